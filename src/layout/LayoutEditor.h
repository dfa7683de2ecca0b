#pragma once

#include "projectors/ProjectorTreeHost.h"
#include "widgets/CDialog.h"

#include <QList>
#include <QStringList>

class CTitlebar;
class LayoutEditorProjWidget;
class QWidget;

namespace Ui {
class LayoutEditor;
}

// Modal editor of one group's layout: the group's projectors without a cell
// on the left, the grid of columns x rows on the right. Projectors are dragged
// from the list onto cells, taken off with a cell's Remove button, and the
// grid is resized with the two spin boxes (at most 100 cells). "Save && Close"
// writes the group's size and its projectors' cells into "Projectors.csv".
//
// Use: construct, setFilePath(), setGroup(), exec(), then read columns(),
// rows(), cells(), isSaved(); run() does all of it for the projector tree.
class LayoutEditor : public CDialog
{
    Q_OBJECT
public:
    explicit LayoutEditor(QWidget *parent = nullptr);
    ~LayoutEditor() override;

    // Runs an editor for the group of this projector file and hands back the
    // outcome (ProjectorTreeHost::runLayoutEditor).
    static LayoutEditorOutcome run(QWidget *parent, const QString &projectorFile, const QString &group);

    void setFilePath(const QString &path);
    void setGroup(const QString &group);

    QString filePath() const { return mFilePath; }
    QString group() const { return mGroup; }
    int columns() const { return mColumns; }
    int rows() const { return mRows; }
    bool isSaved() const { return mSaved; }
    QStringList outputLines() const { return mOutputLines; }
    // Cells in row-major order, free cells with empty address and name.
    QList<LayoutCellInfo> cells() const;

    void addEmptyCell(int column, int row);
    bool checkGridLimit(const QString &spinBoxName);
    void resizeGrid(Qt::Orientation along, int value);

    // The cell at a grid position, or nullptr.
    LayoutEditorProjWidget *cellAt(int column, int row) const;

    static constexpr int kMaxCells = 100;

    // The title bar's close button (connected in the constructor).
    void on_btnCloseWin_clicked();

public slots:
    void on_pushButtonSave_clicked();
    void on_pushButtonCancel_clicked();
    void on_spinBoxCol_valueChanged(int value);
    void on_spinBoxRow_valueChanged(int value);
    void slotGridDropped(QString fromIP, QString toIP, QString wgtProjName, int col, int row);
    void slotGridRemoved(int col, int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Row
    {
        QString group;      // current group of the line
        bool isGroupRow = false;
        QStringList fields;
        QString line;       // trimmed
        QByteArray raw;     // the trimmed line as stored, written back unchanged
        QList<QByteArray> rawFields;
        QByteArray rawField(int n) const { return n < rawFields.size() ? rawFields.at(n) : QByteArray(); }
        QString field(int n) const { return n < fields.size() ? fields.at(n) : QString(); }
    };
    enum class ReadResult { Ok, Missing, Failed, Damaged };

    ReadResult readFile(QList<Row> *rows, QString *error = nullptr) const;
    void analyse(const QList<Row> &rows);
    void loadUnplacedList();
    void buildGrid();
    void showGridLimitMessage();
    void addListEntry(const QString &ip, const QString &name);
    void connectCell(LayoutEditorProjWidget *cell);
    void showSaveFailed(const QString &reason);

    QString mFilePath;
    bool mSaved = false;
    QStringList mOutputLines;
    Ui::LayoutEditor *ui;
    CTitlebar *mTitleBar;
    QString mGroup;
    int mColumns = 0;
    int mRows = 0;

    // What the file gave for the group when it was opened.
    struct Placed
    {
        QString ip;
        QString name;
        int col;
        int row;
    };
    QList<Placed> mPlaced;
    QList<QPair<QString, QString>> mUnplaced;
    bool mSizeFound = false;
    int mFileColumns = 0;
    int mFileRows = 0;
    bool mFileWasRead = false;
};
