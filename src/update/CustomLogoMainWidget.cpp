/*
 * Shows the logo picture and the projector's resolution, and passes button clicks on as signals
 * without doing any logo work itself. Writing needs two things: an imaging projector, reported
 * through the status slot, and a picture chosen by the user, remembered in a flag.
 */
#include "update/CustomLogoMainWidget.h"
#include "ui_CustomLogoMainWidget.h"

#include "registry/ProjectorRegistry.h"
#include "catalogue/CatalogueLookup.h"
#include "picture/ImgProcWidget.h"

#include <QEvent>

namespace {
const char *const DefaultLogo = ":/images/CustomLogo_WUXGA.bmp";
} // namespace

CustomLogoMainWidget::CustomLogoMainWidget(const PanelContext &context, QWidget *parent)
    : QWidget(parent), mContext(context), ui(new Ui::CustomLogoMainWidget)
{
    ui->setupUi(this);
    // Must exist before setLogoImage is called below, which loads into it. As a child of this
    // widget it is deleted with it.
    mImgProc = new ImgProcWidget(this);
    mImgProc->setKeepAspectRatio(true);
    ui->verticalLayout_Background->insertWidget(1, mImgProc);
    setLogoImage(QLatin1String(DefaultLogo));
    // setLogoImage has just set the flag for the default picture; clearing it keeps Write disabled
    // until the user chooses a logo.
    mLogoChosen = false;
    ui->pushButton_Open->hide();
    ui->pushButton_WriteLogo->setEnabled(false);
}

CustomLogoMainWidget::~CustomLogoMainWidget()
{
    delete ui;
}

void CustomLogoMainWidget::setLogoImage(const QString &path)
{
    mImgProc->loadImage(path);
    mLogoChosen = true;
}

void CustomLogoMainWidget::setLogoButtonsEnabled(bool on)
{
    ui->pushButton_OpenLogo->setEnabled(on);
    ui->pushButton_ClearLogo->setEnabled(on);
}

void CustomLogoMainWidget::slotIP_Selected(QString ip)
{
    if (!mContext.registry)
        return;
    // Selecting a projector can only switch buttons off here. Switching them on is left to
    // slotUIServable_checked, when status 2 arrives.
    if (mContext.registry->statusCode(ip) != 2) {
        setLogoButtonsEnabled(false);
        ui->pushButton_WriteLogo->setEnabled(false);
    }
    const QSize resolution = mContext.registry->catalogue().getEffectiveResolution(ip);
    ui->label_Resolution->setText(QStringLiteral("%1 x %2").arg(resolution.width()).arg(resolution.height()));
}

void CustomLogoMainWidget::slotUIServable_checked(int status)
{
    const bool imaging = status == 2;
    setLogoButtonsEnabled(imaging);
    ui->pushButton_WriteLogo->setEnabled(imaging && mLogoChosen);
}

void CustomLogoMainWidget::slotCustomLogo_selected(QString path)
{
    setLogoImage(path);
    ui->pushButton_WriteLogo->setEnabled(true);
}

void CustomLogoMainWidget::on_pushButton_OpenLogo_clicked()
{
    emit sigOpenLogo_clicked();
}

void CustomLogoMainWidget::on_pushButton_WriteLogo_clicked()
{
    emit sigWriteLogo_clicked();
}

void CustomLogoMainWidget::on_pushButton_ClearLogo_clicked()
{
    emit sigClearLogo_clicked();
}

void CustomLogoMainWidget::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    // Before the main window has its caption table the texts stay as built.
    if (!mContext.registry->catalogue().hasCaptionTable()) {
        event->ignore();
        return;
    }
    // retranslateUi puts back the label's text from the form, so the resolution shown is saved
    // first and restored afterwards.
    const QString resolution = ui->label_Resolution->text();
    // Keeps this widget from emitting its own signals during the retranslation; signals of its
    // child widgets are not blocked.
    blockSignals(true);
    ui->retranslateUi(this);
    ui->label_Resolution->setText(resolution);
    blockSignals(false);
    QWidget::changeEvent(event);
}
