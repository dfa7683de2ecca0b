#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

class LayoutPreviewIconWidget;
class ProjectorRegistry;
class QTreeWidgetItem;

namespace Ui {
class LayoutWidget;
}

// The layout view: the projectors of the current group as a grid of tiles,
// placed where the group's layout in "Projectors.csv" puts them, each tile
// coloured by its projector's state. The main window owns it and drives it;
// what the view needs of the main window it gets through the providers below.
//
// Main window wiring:
//   sigOpenProject_clicked  -> slotOpenProject_clicked
//   sigChangeTheme(int)     -> slotChangeTheme
//   sigLayoutEditClicked    -> MainWindow::slotLayout
//   sigLayPrevIconClicked   -> MainWindow::slotLayPrevIconClicked
//   sigChangeIPGroup        -> the calibration panel
// and on a group change, an opened project and the tree's sigLayoutRenew /
// sigLayoutSaved: clearTiles(), then loadLayout() (or buildTiles() with the
// "Found" items); after a group change selectTile() and setGroupName().
class LayoutWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LayoutWidget(QWidget *parent = nullptr);
    ~LayoutWidget() override;

    // Providers (the registry's state code, the model's panel size,
    // _currGroup and current theme index). Without them: state 6, 1920 x 1200,
    // no group, theme 0.
    void setStatusProvider(std::function<int(const QString &ip)> provider);
    void setResolutionProvider(std::function<QSize(const QString &ip)> provider);
    void setCurrentGroupProvider(std::function<QString()> provider);
    void setThemeProvider(std::function<int()> provider);
    // Shows the projectors as the registry knows them: their states, their
    // models' panels and the current group, each tile following what it is
    // told from then on (sets the first three providers).
    void follow(ProjectorRegistry *registry);
    // The projector list file; projectDir + "/Projectors.csv" when not set.
    void setProjectorFile(const QString &path);
    QString projectorFile() const;

    void loadLayout();
    // Two tiles a row in the items' order; past the first slice the tiles
    // arrive through the event loop. clearTiles() stops what is still to come.
    void buildTiles(const QList<QTreeWidgetItem *> &items);
    void clearTiles();

    void refreshStatus(const QString &ip, const QString &key, const QString &value);
    void updateTileResolution(const QString &ip);
    // The projector of an address has a new name: its tile shows it.
    void renameTile(const QString &ip, const QString &name);
    void selectTile(const QString &ip);
    void resetTileStyles();
    void setGroupName(const QString &name);
    void setEditEnabled(bool enabled);

    int gridColumnCount() const;
    int gridRowCount() const;
    int columnCount() const { return mColumns; }
    int rowCount() const { return mRows; }
    int theme() const { return mTheme; }

    // Every tile of the view, placeholders included.
    QList<LayoutPreviewIconWidget *> tiles() const;

public slots:
    void slotOpenProject_clicked();
    void slotChangeTheme(int theme);
    void on_toolButton_Edit_clicked();

signals:
    void sigLayoutEditClicked();
    void sigChangeIPGroup(QString GroupName);
    // A click on a projector's tile (connect to MainWindow::slotLayPrevIconClicked).
    void sigLayPrevIconClicked(QString sIP);
    // Carries theme changes to the projector tiles.
    void sigTileTheme(int theme);

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateEditIcon();
    struct TileEntry
    {
        bool present = false;
        QString ip;
        QString name;
    };
    void addTileSlice(const std::shared_ptr<QVector<TileEntry>> &entries, int from, quint64 generation);
    QWidget *tileParent();
    LayoutPreviewIconWidget *makeTile(const QString &ip, const QString &name);
    void showSize(int columns, int rows);
    int statusOf(const QString &ip) const;
    QSize resolutionOf(const QString &ip) const;

    quint64 mTileGeneration = 0;
    int mColumns = 0;
    int mRows = 0;
    int mTheme = 0;
    QString mProjectorFile;
    std::function<int(const QString &)> mStatusProvider;
    std::function<QSize(const QString &)> mResolutionProvider;
    std::function<QString()> mGroupProvider;
    std::function<int()> mThemeProvider;
    Ui::LayoutWidget *ui;
};
