/*
 * Fills the About dialog in its constructor and afterwards keeps the legal notice tall enough for
 * its text. The constructor sets up the form first, since the later steps write to the widgets in
 * ui, and sets mBuilt last. From then on event() calls fitNotice() after the events that can
 * change the notice's width, font or wording. The close button and the Ok button both end in
 * reject().
 */
#include "About.h"
#include "ui_About.h"

#include "widgets/CTitlebar.h"
#include "widgets/DialogTitlebar.h"

#include <QToolButton>

#include "about/SupportedModels.h"
#include "common/ShippedDocuments.h"
#include "common/globals.h"
#include "widgets/CMsgBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QUrl>

#ifndef BEAMDESK_VERSION_STRING
// Used when the build defines no version; label_Version then shows 0.
#define BEAMDESK_VERSION_STRING "0"
#endif

About::About(QWidget *parent, const QString &pluginDir) : CDialog(parent), ui(new Ui::About), mPluginDir(pluginDir)
{
    ui->setupUi(this);
    CTitlebar *titleBar = installDialogTitlebar(this, ui->frameTitlebar);
    connect(titlebarCloseButton(titleBar), &QToolButton::clicked, this, &QDialog::reject);
    setWindowTitle(tr("About") + QLatin1Char(' ') + QStringLiteral("Beamdesk"));

    loadSupportedModels();

    QLabel *const links[] = {ui->label_Qt,     ui->label_OpenCV,       ui->label_QuaZip,
                             ui->label_Hidapi, ui->label_NotoSansCJK, ui->label_DejaVu};
    for (QLabel *label : links) {
        label->setTextFormat(Qt::RichText);
        label->setOpenExternalLinks(true);
    }
    // The release notes shipped beside the user guide; when they cannot be
    // shown a box says why.
    const QString notes = ShippedDocuments::releaseNotesPath();
    ui->label_ReleaseNotes->setTextFormat(Qt::RichText);
    ui->label_ReleaseNotes->setText(
        linkHtml(QString::fromLatin1(QUrl::fromLocalFile(notes).toEncoded()), tr("Release notes")));
    // The notes label does not get setOpenExternalLinks here: with it on, QLabel opens the target
    // itself and does not emit linkActivated. The path is captured by value because the lambda
    // outlives the constructor.
    connect(ui->label_ReleaseNotes, &QLabel::linkActivated, this, [this, notes] {
        const QString problem = ShippedDocuments::open(notes);
        if (problem.isEmpty())
            return;
        CMsgBox::ask(this, tr("Release notes"), tr("The release notes cannot be shown.") + QLatin1Char('\n') + problem,
                     QDialogButtonBox::Ok, QSize());
    });

    const struct
    {
        QLabel *label;
        const char *url;
    } credits[] = {
        {ui->label_Qt, "https://www.qt.io"},
        {ui->label_OpenCV, "https://opencv.org"},
        {ui->label_QuaZip, "https://github.com/stachenov/quazip"},
        {ui->label_Hidapi, "https://github.com/libusb/hidapi"},
        {ui->label_NotoSansCJK, "https://github.com/notofonts/noto-cjk"},
        {ui->label_DejaVu, "https://dejavu-fonts.github.io"},
    };
    for (const auto &credit : credits) {
        const QString url = QString::fromLatin1(credit.url);
        credit.label->setText(linkHtml(url, url));
    }

    ui->label_Version->setText(QStringLiteral(BEAMDESK_VERSION_STRING));
    ui->label_Copyright->setText(tr("Copyright \u00A9 Corvane. All rights reserved."));
    mBuilt = true;
}

About::~About()
{
    delete ui;
}

QString About::linkHtml(const QString &url, const QString &text)
{
    // The two-argument arg() fills both places in one pass. With two chained calls, an encoded
    // comma in url (%2C) would be taken for the second place marker.
    return QStringLiteral("<a href=%1 style=color:#0CC9E2; text-decoration:none>%2</a>").arg(url, text);
}

bool About::event(QEvent *event)
{
    const bool done = CDialog::event(event);
    // Before the constructor has finished, the pointers in ui may not be set, so fitNotice() must
    // not run yet.
    if (!mBuilt)
        return done;
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LanguageChange:
        fitNotice();
        break;
    default:
        break;
    }
    return done;
}

void About::fitNotice()
{
    QPlainTextEdit *notice = ui->plainTextEdit_About;
    const int margin = int(notice->document()->documentMargin());
    // The width left for wrapping: a viewport of 400 with a document margin of 4 leaves 392.
    const int width = notice->viewport()->width() - 2 * margin;
    if (width <= 0)
        return;
    // The height of 1 << 20 is just a bound too large to matter, so the width alone decides the
    // wrapping.
    const QRect text = notice->fontMetrics().boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap,
                                                          notice->toPlainText());
    // The design's 90 pixels are the least; a larger font or a longer
    // translation makes the box taller rather than cut.
    const int height = qMax(90, text.height() + 2 * margin + 2 * notice->frameWidth() + notice->fontMetrics().descent());
    // Setting the height can cause another layout and bring more events back here, so an unchanged
    // height is left alone.
    if (notice->height() != height)
        notice->setFixedHeight(height);
}

void About::loadSupportedModels()
{
    const QString base = appDir.isEmpty() ? QCoreApplication::applicationDirPath() : appDir;
    const QString dir = mPluginDir.isEmpty() ? base + QStringLiteral("/pluginPJ") : mPluginDir;
    ui->plainTextEdit->setPlainText(supportedModelsText(dir));
}

void About::on_pushButton_Ok_clicked()
{
    reject();
}
