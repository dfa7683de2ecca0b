/*
 * Passes picture control values on to an ImgProcWidget, which does the computing and painting, and
 * runs the Open button beside it. The constructor sets up the form first, then the view, then
 * loads the built-in picture, because loading and the value slots go through the view pointer.
 * Wheel and language events are handled here as well.
 */
#include "PictureMainWidget.h"
#include "catalogue/CatalogueLookup.h"
#include "ui_PictureMainWidget.h"

#include "ImgProcWidget.h"
#include "registry/ProjectorRegistry.h"

#include <QEvent>
#include <QFileDialog>
#include <QSignalBlocker>
#include <QWheelEvent>

PictureMainWidget::PictureMainWidget(const PanelContext &context, QWidget *parent)
    : QWidget(parent), mContext(context), ui(new Ui::PictureMainWidget)
{
    ui->setupUi(this);
    mImgProc = new ImgProcWidget(this);
    mImgProc->setKeepAspectRatio(true);
    ui->verticalLayout_Background->insertWidget(0, mImgProc);
    loadImage(QStringLiteral(":/images/Picture_sim.jpg"));
    ui->pushButton_Open->hide();
}

PictureMainWidget::~PictureMainWidget()
{
    delete ui;
}

void PictureMainWidget::loadImage(const QString &path)
{
    mImgProc->loadImage(path);
}

void PictureMainWidget::slotSetBri(int v)
{
    mImgProc->slotSetBri(v);
}

void PictureMainWidget::slotSetCon(int v)
{
    mImgProc->slotSetCon(v);
}

void PictureMainWidget::slotSetSat(int v)
{
    mImgProc->slotSetSat(v);
}

void PictureMainWidget::slotSetHue(int v)
{
    mImgProc->slotSetHue(v);
}

void PictureMainWidget::slotSetSha(int v)
{
    mImgProc->slotSetSha(v);
}

void PictureMainWidget::slotUIServable_checked(int status)
{
    ui->pushButton_Open->setEnabled(status == 2);
}

void PictureMainWidget::slotIP_Selected(QString ip)
{
    // Only disables: a connected address leaves the button as it is, and enabling is left to
    // slotUIServable_checked.
    if (!mContext.registry->connectedIPs().contains(ip))
        ui->pushButton_Open->setEnabled(false);
}

void PictureMainWidget::on_pushButton_Open_clicked()
{
    QFileDialog dialog(this, tr("Open Image"), QStringLiteral("."), tr("Image Files(*.bmp *.jpg *.jpeg *.png)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    loadImage(dialog.selectedFiles().first());
}

void PictureMainWidget::wheelEvent(QWheelEvent *event)
{
    // Accepting the event keeps it from travelling on to the parent widget.
    event->accept();
}

void PictureMainWidget::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    // Without a caption table the texts stay as they are and the base class does not get the
    // event.
    if (!mContext.registry->catalogue().hasCaptionTable())
        return;
    {
        // Silences this widget's own signals, such as windowTitleChanged, while the texts change;
        // the block ends before the base class gets the event.
        const QSignalBlocker block(this);
        setWindowTitle(tr("Form"));
        ui->pushButton_Open->setText(tr("Open"));
    }
    QWidget::changeEvent(event);
}
