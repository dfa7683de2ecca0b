// Developer demo of the ribbon, the themes, the languages and the font sizes
// on the main window, started in folders of its own.
//   beamdesk-ribbon-demo [--theme 0|1|2] [--size 0|1|2] [--lang CODE] [--page N]
//                        [--task-off ACTION] [--grab FILE]
// The choices go into the demo's own "Config.ini" before the window is built,
// as the user's would. --grab saves the window to FILE once it is shown and quits.
#include "common/globals.h"
#include "mainwindow/mainwindow.h"
#include "ribbon/TabToolbar.h"
#include "theme/ThemeManager.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Corvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Beamdesk"));
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("theme"), QStringLiteral("Theme index."), QStringLiteral("n"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("size"), QStringLiteral("Font size level."), QStringLiteral("n"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("lang"), QStringLiteral("Language code."), QStringLiteral("code"), QStringLiteral("en_US")});
    parser.addOption({QStringLiteral("page"), QStringLiteral("Ribbon page."), QStringLiteral("n"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("task-off"), QStringLiteral("Disable a task action."), QStringLiteral("action")});
    parser.addOption({QStringLiteral("grab"), QStringLiteral("Save the window and quit."), QStringLiteral("file")});
    parser.addOption({QStringLiteral("open-language"), QStringLiteral("Open the language menu.")});
    parser.process(app);

    QTemporaryDir tmp;
    appDir = QCoreApplication::applicationDirPath();
    dataDir = tmp.filePath(QStringLiteral("data"));
    logDir = dataDir + QStringLiteral("/Log");
    configDir = tmp.filePath(QStringLiteral("config"));
    for (const QString &d : {dataDir, logDir, configDir})
        QDir().mkpath(d);
    {
        QSettings ini(configIniPath(), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Default"));
        ini.setValue(QStringLiteral("Theme"), parser.value(QStringLiteral("theme")).toInt());
        ini.setValue(QStringLiteral("FontSizeLevel"), parser.value(QStringLiteral("size")).toInt());
        ini.setValue(QStringLiteral("Language"), parser.value(QStringLiteral("lang")));
        ini.setValue(QStringLiteral("OtaOnStartup"), false);
        ini.endGroup();
    }

    MainWindow w;
    if (parser.isSet(QStringLiteral("task-off"))) {
        if (QAction *a = w.ribbonAction(parser.value(QStringLiteral("task-off")))) {
            a->setEnabled(false);
            a->setIcon(ThemeManager::themedIcon(a->objectName(), QStringLiteral("wb")));
        }
    }
    const int page = parser.value(QStringLiteral("page")).toInt();
    QTimer::singleShot(800, &w, [&w, page] { w.tabToolbar()->SetCurrentTab(page); });
    if (parser.isSet(QStringLiteral("open-language"))) {
        QTimer::singleShot(1000, &w, [&w] {
            if (auto *btn = w.findChild<QToolButton *>(QStringLiteral("btnLanguage")))
                btn->menu()->popup(btn->mapToGlobal(QPoint(0, btn->height())));
        });
    }
    if (parser.isSet(QStringLiteral("grab"))) {
        const QString file = parser.value(QStringLiteral("grab"));
        QTimer::singleShot(1500, &w, [&w, file] {
            // The whole screen, so that open menus show too.
            w.screen()->grabWindow(0).save(file);
            QApplication::quit();
        });
    }
    return app.exec();
}
