#pragma once

#include <QWidget>

namespace Ui {
class LayoutPreviewIconWidget;
}

// One tile of the layout view: the projector's address, name and native
// resolution on a field coloured by the projector's state. An empty cell of
// the grid holds a placeholder tile that keeps the object name
// "LayoutPreviewIconWidget"; a projector's tile is named after its address.
class LayoutPreviewIconWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LayoutPreviewIconWidget(QWidget *parent = nullptr);
    ~LayoutPreviewIconWidget() override;

    void setIP(const QString &ip);
    void setName(const QString &name);
    void setResolution(int width, int height);
    void setStatus(int code);
    void setSelected(bool selected);
    // Neutral look: grey border, no state colour, no selection border.
    void resetStyle();

    QString ip() const { return mIP; }
    QString name() const { return mName; }
    QString resolution() const { return mResolution; }
    QString text() const;
    int status() const { return mStatus; }
    bool isSelected() const { return mSelected; }
    int theme() const { return mTheme; }

    // The colours of a state for a theme (themes above 2 count as 2).
    static QString frameColor(int code, int theme);
    static QString labelColor(int code, int theme);
    static QString selectionColor(int theme);

public slots:
    void slotChangeTheme(int theme);

signals:
    void sigLayPrevIconClicked(QString sIP);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void updateText();
    void applyIPLabelStyle(const QString &color);

    QString mIP;
    QString mName;
    QString mResolution;
    int mStatus = 6;
    bool mSelected = false;
    bool mPressed = false;
    int mTheme = 0;
    Ui::LayoutPreviewIconWidget *ui;
};
