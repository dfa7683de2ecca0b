/*
 * Shows one grid cell and turns user actions into signals. The labels hold the address and name,
 * so the getters read back what the setters wrote. A drop or a Remove click changes nothing here:
 * it only emits the cell's coordinates, which must have been set beforehand.
 */
#include "layout/LayoutEditorProjWidget.h"
#include "ui_LayoutEditorProjWidget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

LayoutEditorProjWidget::LayoutEditorProjWidget(QWidget *parent)
    : QWidget(parent), ui(new Ui::LayoutEditorProjWidget)
{
    ui->setupUi(this);
    // Must follow setupUi(), which gives an unnamed widget the form's name.
    setObjectName(QString()); // a free cell has no name
    ui->label_Position->hide();
    ui->pushButton_Remove->hide();
    setAcceptDrops(true);
}

LayoutEditorProjWidget::~LayoutEditorProjWidget()
{
    delete ui;
}

QString LayoutEditorProjWidget::ip() const
{
    return ui->label_IP->text();
}

QString LayoutEditorProjWidget::name() const
{
    return ui->label_ProjName->text();
}

// Leaves the object name alone, so the caller has to keep it in step.
void LayoutEditorProjWidget::setIP(const QString &ip)
{
    ui->label_IP->setText(ip);
    // A free cell has nothing to remove.
    ui->pushButton_Remove->setVisible(!ip.isEmpty());
}

void LayoutEditorProjWidget::setName(const QString &name)
{
    ui->label_ProjName->setText(name);
}

QString LayoutEditorProjWidget::positionText() const
{
    return ui->label_Position->text();
}

// setColumn() and setRow() don't refresh this text; column 2, row 0 reads "2, 0".
void LayoutEditorProjWidget::updatePosition()
{
    ui->label_Position->setText(QStringLiteral("%1, %2").arg(mColumn).arg(mRow));
}

void LayoutEditorProjWidget::on_pushButton_Remove_clicked()
{
    emit sigRemoved(mColumn, mRow);
}

// Only drags that the editor itself started from its list of projectors are
// taken: text dragged in from another program names no projector.
bool LayoutEditorProjWidget::acceptsSource(const QObject *source) const
{
    // The drag's source must be the top-level window itself; a child widget as source is refused.
    return source != nullptr && source == window();
}

void LayoutEditorProjWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (acceptsSource(event->source()) && event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void LayoutEditorProjWidget::dropEvent(QDropEvent *event)
{
    if (!acceptsSource(event->source()) || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // ip() and name() still describe the cell as it was before the drop.
    emit sigDropped(event->mimeData()->text(), ip(), name(), mColumn, mRow);
}
