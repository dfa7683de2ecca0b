#pragma once

#include <QWidget>

namespace Ui {
class LayoutEditorProjWidget;
}

// One cell of the layout editor's grid. Its object name is the address of
// the projector it holds, empty while the cell is free. A projector dragged
// from the editor's list is dropped onto the cell; the Remove button gives
// the cell's projector back to the list.
class LayoutEditorProjWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LayoutEditorProjWidget(QWidget *parent = nullptr);
    ~LayoutEditorProjWidget() override;

    QString ip() const;
    QString name() const;
    void setIP(const QString &ip);
    void setName(const QString &name);
    int column() const { return mColumn; }
    int row() const { return mRow; }
    void setColumn(int column) { mColumn = column; }
    void setRow(int row) { mRow = row; }
    void updatePosition();
    QString positionText() const;

signals:
    void sigDropped(QString fromIP, QString toIP, QString wgtProjName, int col, int row);
    void sigRemoved(int col, int row);

public slots:
    void on_pushButton_Remove_clicked();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool acceptsSource(const QObject *source) const;

    int mColumn = -1;
    int mRow = -1;
    Ui::LayoutEditorProjWidget *ui;
};
