// Developer demo of the widget kit.
//   beamdesk-widgets-demo [--light] [--notice] [--no-box] [--grab-box FILE]
// --grab-box draws the message box as a see-through window (as under a
// compositor) onto a grey backdrop, saves it to FILE and quits.
#include "common/globals.h"
#include "widgets/CFramelessWindow.h"
#include "widgets/CMsgBox.h"
#include "widgets/CTitlebar.h"
#include "widgets/CToolBox.h"
#include "widgets/ConsoleWidget.h"
#include "widgets/ThemeColors.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Builds a form page with one 0 to 100 slider per name. Starting values climb by 15 from 30, so
// three names give 30, 45 and 60. A sixth name would ask for 105, which QSlider clamps to 100. The
// page is returned without a parent, so the caller has to hand it to an owner.
QWidget *sliderPage(const QStringList &names)
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    form->setContentsMargins(10, 8, 10, 8);
    int value = 30;
    for (const QString &name : names) {
        auto *slider = new QSlider(Qt::Horizontal);
        slider->setRange(0, 100);
        slider->setValue(value);
        value += 15;
        form->addRow(name, slider);
    }
    return page;
}

// The whole window is built in the constructor. Log colours come from ThemeColors while it runs,
// so the palette must be applied before an instance is created; the theme argument goes only to
// the tool box.
class DemoWindow : public CFramelessWindow
{
public:
    explicit DemoWindow(int theme)
    {
        setObjectName(QStringLiteral("MainWindow"));
        auto *central = new QWidget(this);
        auto *layout = new QVBoxLayout(central);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);

        auto *titleFrame = new QFrame(central);
        titleFrame->setObjectName(QStringLiteral("frameTitlebar"));
        titleFrame->setFixedHeight(40);
        auto *titleLayout = new QVBoxLayout(titleFrame);
        // The 5 pixel margins above and below leave the title bar 30 of the frame's 40 pixels.
        titleLayout->setContentsMargins(0, 5, 0, 5);
        auto *titleBar = new CTitlebar(this);
        titleLayout->addWidget(titleBar);
        // As an event filter, the title bar sees the window's events before the window handles
        // them.
        installEventFilter(titleBar);
        setTitleBar(titleBar);
        // The lookup goes by object name and yields null if no child label carries it, so these
        // strings must match the names set inside the title bar.
        addIgnoredWidget(titleBar->findChild<QLabel *>(QStringLiteral("label_WindowTitle")));
        addIgnoredWidget(titleBar->findChild<QLabel *>(QStringLiteral("label_Icon")));
        layout->addWidget(titleFrame);

        auto *splitter = new QSplitter(central);
        auto *toolBox = new CToolBox(splitter);
        toolBox->addItem(sliderPage({tr("Brightness"), tr("Contrast"), tr("Saturation")}),
                         tr("Picture"));
        toolBox->addItem(sliderPage({tr("Zoom"), tr("Focus")}), tr("Lens"));
        auto *blend = sliderPage({tr("Width"), tr("Gamma")});
        toolBox->addItem(blend, tr("Edge Blend"));
        // Index 2 is the third page added, the blend page. Inserting a page ahead of it means
        // changing this number.
        toolBox->setItemEnabled(2, false);
        auto *hidden = new QWidget;
        hidden->setObjectName(QStringLiteral("pageHide"));
        toolBox->addItem(hidden, QStringLiteral("Hide"));
        auto *settings = new QWidget;
        auto *settingsLayout = new QVBoxLayout(settings);
        settingsLayout->addWidget(new QCheckBox(tr("Poll status")));
        settingsLayout->addWidget(new QPushButton(tr("Apply")));
        settingsLayout->addStretch();
        toolBox->addItem(settings, tr("Settings"));
        toolBox->setCurrentIndex(0);
        toolBox->slotChangeTheme(theme);
        toolBox->setMinimumWidth(300);

        auto *console = new ConsoleWidget(this, splitter);
        const QColor normal = ThemeColors::text();
        const QList<QPair<QColor, QString>> lines = {
            {normal, QStringLiteral("12:00:01.120 Starting UDP RX...")},
            {QColor(QStringLiteral("#3BA55C")), QStringLiteral("12:00:01.480 Found IP: 127.0.0.2")},
            {normal, QStringLiteral("12:00:02.004 127.0.0.2 > op status ?")},
            {normal, QStringLiteral("12:00:02.031 127.0.0.2 < OP STATUS = 1")},
            {QColor(QStringLiteral("#E5534B")), QStringLiteral("#12:00:10.513 127.0.0.3 999Timeout!")},
        };
        for (const auto &line : lines) {
            // Starting from the current format and replacing only the foreground keeps the
            // console's font and other character settings for each line.
            QTextCharFormat format = console->currentCharFormat();
            format.setForeground(line.first);
            console->setCurrentCharFormat(format);
            console->appendText(line.second);
        }
        // Adding a widget that already sits in the splitter moves it to the end, so these two
        // calls fix the order: tool box at 0, console at 1. The stretch factor below relies on
        // that, giving extra width to the console.
        splitter->addWidget(toolBox);
        splitter->addWidget(console);
        splitter->setStretchFactor(1, 1);
        layout->addWidget(splitter, 1);

        setCentralWidget(central);
        setWindowTitle(QStringLiteral("Beamdesk widget kit"));
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // A default-constructed QSettings derives its storage location from these two names, so they
    // are set before any widget is created.
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Beamdesk"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Widget kit demo"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("light"), QStringLiteral("Use the light theme.")});
    parser.addOption({QStringLiteral("notice"),
                      QStringLiteral("Show a self-closing notice instead of a question.")});
    parser.addOption({QStringLiteral("no-box"), QStringLiteral("Do not open the message box.")});
    parser.addOption({QStringLiteral("grab-box"),
                      QStringLiteral("Save the see-through message box to <file> and quit."),
                      QStringLiteral("file")});
    // Exits the process on --help, an unknown option or a missing option value, so the code below
    // sees only well-formed arguments.
    parser.process(app);

    dataDir = QDir::tempPath();
    const int theme = parser.isSet(QStringLiteral("light")) ? 1 : 0;
    // Must come before DemoWindow is constructed, because its constructor picks up the text colour
    // for the log lines.
    ThemeColors::apply(theme);
    QFile qss(theme == 1 ? QStringLiteral(":/qss/style_white.qss")
                         : QStringLiteral(":/qss/style_black.qss"));
    // If the resource can't be opened, the demo still runs, just without a style sheet. The bytes
    // are read as Latin-1, so UTF-8 characters beyond ASCII would come out garbled.
    if (qss.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromLatin1(qss.readAll()));

    // Empty when the option is absent, so an empty name also means no grab.
    const QString grabFile = parser.value(QStringLiteral("grab-box"));
    if (!grabFile.isEmpty())
        CDialog::setTranslucencyOverride(1);

    // Declared after the application object, so it is destroyed first, as Qt requires of widgets.
    DemoWindow window(theme);
    window.setGeometry(60, 50, 1040, 660);
    window.show();

    // Tested first, so --notice opens its box even when --no-box is also given.
    if (parser.isSet(QStringLiteral("notice"))) {
        auto *box = new CMsgBox(&window);
        box->setModal(true);
        box->setTitle(QObject::tr("Save"));
        box->setText(QObject::tr("The project is saved as file:") + QLatin1Char('\n')
                     + QStringLiteral("/home/user/Beamdesk/Project/Hall/Hall.bdk"));
        box->setTextAlignment(Qt::AlignCenter);
        box->setStandardButtons(QDialogButtonBox::NoButton);
        box->setMinimizeButtonVisible(false);
        box->setMaximizeButtonVisible(false);
        box->resize(400, 200);
        // Passing the box as context drops the timer if the box is destroyed first, so the lambda
        // can't run with a dangling pointer.
        QTimer::singleShot(200, box, [box]() {
            box->show();
            box->startCountdown(15000);
        });
    } else if (!parser.isSet(QStringLiteral("no-box"))) {
        auto *box = new CMsgBox(&window);
        box->setTitle(QObject::tr("Attention"));
        box->setText(QObject::tr("Save changes to projector before leaving ?"));
        box->setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
        box->setMinimizeButtonVisible(false);
        box->setMaximizeButtonVisible(false);
        box->resize(420, 200);
        // show() returns at once instead of blocking, which leaves the event loop free to fire the
        // grab timer below.
        QTimer::singleShot(200, box, [box]() { box->show(); });
        if (!grabFile.isEmpty()) {
            // Due 600 ms after the show timer, giving the box time to be laid out and painted
            // before it is captured.
            QTimer::singleShot(800, box, [box, grabFile]() {
                const QPixmap shot = box->grab();
                QPixmap backdrop(shot.size());
                // A new QPixmap has undefined contents, so it needs filling before anything is
                // blended onto it. Where the shot is fully transparent the grey stays #808080;
                // half-transparent black would darken it to about #404040.
                backdrop.fill(QColor(QStringLiteral("#808080")));
                QPainter painter(&backdrop);
                painter.drawPixmap(0, 0, shot);
                // Ends painting explicitly, so the pixmap is no longer in use by the painter when
                // it is saved.
                painter.end();
                backdrop.save(grabFile);
                QCoreApplication::quit();
            });
        }
    }
    return app.exec();
}
