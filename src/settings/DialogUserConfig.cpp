/*
 * Edits general program options: status polling, log retention and the update check, with language
 * and command file carried along in hidden controls. Each opening colours the folder button for
 * the current theme, then copies the INI group into the controls; applying copies them back and
 * closes, while closing discards them. The log folder stands apart: it comes from setLogFolder()
 * or the global logDir and is not saved here.
 */
#include "DialogUserConfig.h"
#include "ui_DialogUserConfig.h"

#include "widgets/CTitlebar.h"
#include "widgets/DialogTitlebar.h"
#include "widgets/ThemeColors.h"

#include <QToolButton>

#include "common/DesktopUrl.h"
#include "common/globals.h"
#include "theme/Theme.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QSettings>
#include <QStandardItemModel>
#include <QUrl>

DialogUserConfig::DialogUserConfig(QWidget *parent) : CDialog(parent), ui(new Ui::DialogUserConfig)
{
    ui->setupUi(this);
    CTitlebar *titleBar = installDialogTitlebar(this, ui->frameTitlebar);
    connect(titlebarCloseButton(titleBar), &QToolButton::clicked, this, &QDialog::reject);

    ui->checkBox_Polling->setAccessibleName(QStringLiteral("checkbox_switch"));
    ui->checkBox_OTA->setAccessibleName(QStringLiteral("checkbox_switch"));
    ui->lineEdit_StatusPoll->hide();

    ui->spinBox_StatusPoll->setToolTip(
        QStringLiteral("%1~%2").arg(ui->spinBox_StatusPoll->minimum()).arg(ui->spinBox_StatusPoll->maximum()));
    ui->spinBox_KeepLog->setToolTip(
        QStringLiteral("%1~%2").arg(ui->spinBox_KeepLog->minimum()).arg(ui->spinBox_KeepLog->maximum()));

    ui->toolButtonClearLog->setStyleSheet(
        QStringLiteral("QToolButton { image: url(:/images/%1.png); background: transparent; min-width: 20px; "
                       "min-height: 20px;}QToolButton:hover { image: url(:/images/%1_hover.png); background: "
                       "transparent; }")
            .arg(QStringLiteral("scheduler_del")));

    ui->label_CmdFiles->hide();
    ui->lineEdit_CmdFile->hide();
    ui->toolButtonClearLog->hide();
    ui->label_Language->hide();
    ui->comboBoxLanguage->hide();
}

DialogUserConfig::~DialogUserConfig()
{
    delete ui;
}

QString DialogUserConfig::configFile() const
{
    return mConfigFile.isEmpty() ? configIniPath() : mConfigFile;
}

void DialogUserConfig::showEvent(QShowEvent *event)
{
    // Restyled at each opening, so a theme changed in between is picked up.
    styleLogFolderButton();
    loadSettings();
    CDialog::showEvent(event);
}

// The folder button in the colours of the theme in force: its own dark
// grey on the dark theme, a light button with dark text on the light theme
// and the light base style (where a dark one stands out as a block).
void DialogUserConfig::styleLogFolderButton()
{
    const int theme = ThemeColors::index();
    const QString colours = theme == 1 ? QStringLiteral("background: #FFFFFF;border: 1px solid #8A8A8A;color: #222222;")
                            : theme == 2
                                ? QStringLiteral("background: #F5F5F5;border: 1px solid #808080;color: #000000;")
                                : QStringLiteral("background: #3D4247;border: 1px solid #828282;color: #CACACA;");
    ui->toolButtonLogFolder->setStyleSheet(colours + QStringLiteral("min-width: 20px;min-height: 20px;"));
}

// The log folder's field as wide as its path (the dialog widens with it),
// up to most of the screen; a path longer than that shows from its start.
void DialogUserConfig::fitLogFolderField()
{
    QLineEdit *edit = ui->lineEdit_LogFilesLocation;
    // Font and style sheet take effect on polishing, which may not have happened before the first
    // show; measuring earlier could give a wrong width.
    edit->ensurePolished();
    // What the field's frame, padding and margins take of its width, and
    // the 2 px a line edit keeps free on either side of its text.
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    // 1000 is only a trial width: the style reports how much of it is left for text, and the
    // difference is the fixed overhead. The field's current width does not matter.
    opt.rect = QRect(0, 0, 1000, edit->height());
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    const QRect field =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit).marginsRemoved(edit->textMargins());
    // With 988 of the 1000 px left and a text 300 px wide, the need is 300 + 12 + 4 + 1 = 317 px;
    // the 4 is the 2 px on both sides, the 1 a spare pixel.
    const int need = edit->fontMetrics().horizontalAdvance(edit->text()) + (1000 - field.width()) + 4 + 1;
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // An available width of 1920 px gives a limit of 1280. Without a screen the need itself is the
    // limit, so nothing is cut.
    const int most = screen ? screen->availableGeometry().width() * 2 / 3 : need;
    // The inner qMax() keeps the upper bound from falling below 171 on a narrow screen, as
    // qBound() needs a minimum not above its maximum. For 240 px, most is 160 and the result is
    // 171.
    edit->setMinimumWidth(qBound(171, need, qMax(171, most)));
    // setText() leaves the cursor at the end, which would scroll a long path to its tail.
    edit->setCursorPosition(0);
}

void DialogUserConfig::loadSettings()
{
    QSettings settings(configFile(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Default"));

    // Built on the first load and reused afterwards; the dialog owns it.
    if (!mLanguages) {
        mLanguages = new QStandardItemModel(this);
        // The ribbon's language menu and this list offer the same languages.
        for (const Theme::Language &l : Theme::menuLanguages()) {
            auto *item = new QStandardItem(l.name);
            item->setData(l.code, Qt::UserRole);
            mLanguages->appendRow(item);
        }
        ui->comboBoxLanguage->setModel(mLanguages);
    }
    const QString language = settings.value(QStringLiteral("Language"), QStringLiteral("en_US")).toString();
    int current = -1;
    for (int i = 0; i < mLanguages->rowCount(); ++i) {
        // The entry's code has to contain the stored one, so "en" would match an entry "en_US",
        // but not the other way round. The first hit wins, and a later save stores that entry's
        // full code.
        if (mLanguages->item(i)->data(Qt::UserRole).toString().contains(language, Qt::CaseInsensitive)) {
            current = i;
            break;
        }
    }
    ui->comboBoxLanguage->setCurrentIndex(current);
    mUnmatchedLanguage = current < 0 ? language : QString();

    const QString cmdFile = settings.value(QStringLiteral("CmdFile"), QStringLiteral("KT5521R.csv")).toString();
    ui->lineEdit_CmdFile->setText(cmdFile);
    ui->lineEdit_CmdFile->setToolTip(cmdFile);

    ui->checkBox_Polling->setChecked(settings.value(QStringLiteral("EnableStatusPoll"), true).toBool());
    // The spin boxes pull a value outside their range to the nearest limit, and a later save
    // writes that limit to the file.
    ui->spinBox_StatusPoll->setValue(settings.value(QStringLiteral("StatusPoll"), 5).toInt());
    ui->spinBox_KeepLog->setValue(settings.value(QStringLiteral("KeepLog"), 7).toInt());

    const QString logFolder = mLogFolder.isEmpty() ? logDir : mLogFolder;
    ui->lineEdit_LogFilesLocation->setText(logFolder);
    ui->lineEdit_LogFilesLocation->setToolTip(logFolder);
    // Has to follow setText(), as the width is measured from the field's text.
    fitLogFolderField();

    ui->checkBox_OTA->setChecked(settings.value(QStringLiteral("OTA_OnStartup"), true).toBool());
    settings.endGroup();
}

void DialogUserConfig::saveSettings()
{
    {
        QSettings settings(configFile(), QSettings::IniFormat);
        settings.beginGroup(QStringLiteral("Default"));
        // With no entry selected, currentData() would be empty and overwrite the stored code, so
        // the one kept by loadSettings() is written.
        const QString language = ui->comboBoxLanguage->currentIndex() >= 0
                                     ? ui->comboBoxLanguage->currentData(Qt::UserRole).toString()
                                     : mUnmatchedLanguage;
        settings.setValue(QStringLiteral("Language"), language);
        settings.setValue(QStringLiteral("CmdFile"), ui->lineEdit_CmdFile->text());
        settings.setValue(QStringLiteral("EnableStatusPoll"), ui->checkBox_Polling->isChecked());
        settings.setValue(QStringLiteral("StatusPoll"), ui->spinBox_StatusPoll->value());
        settings.setValue(QStringLiteral("KeepLog"), ui->spinBox_KeepLog->value());
        settings.setValue(QStringLiteral("OTA_OnStartup"), ui->checkBox_OTA->isChecked());
        settings.endGroup();
        // In the file when this returns: whoever reads it next finds it.
        settings.sync();
    }
}

void DialogUserConfig::on_pushButtonApply_clicked()
{
    saveSettings();
    accept();
}

void DialogUserConfig::on_pushButtonClose_clicked()
{
    reject();
}

void DialogUserConfig::on_toolButtonLogFolder_clicked()
{
    // fromLocalFile() makes a file URL of the plain path, so a drive letter is not taken for a
    // scheme.
    openDesktopUrl(QUrl::fromLocalFile(ui->lineEdit_LogFilesLocation->text()));
}
