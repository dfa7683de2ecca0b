// Developer demo of the layout view and the layout editor.
//   beamdesk-layout-demo [--theme N] [--grab DIR]
// Without --grab it shows the view of a sample group; its Edit button opens
// the editor on a copy of the sample list in a temporary folder.
#include "common/ProgramDefaults.h"
#include "layout/LayoutEditor.h"
#include "layout/LayoutPreviewIconWidget.h"
#include "layout/LayoutWidget.h"
#include "projectors/DialogSearchProjector.h"
#include "widgets/CDialog.h"
#include "widgets/ThemeColors.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The line under the header is the group: its Col and Row give the grid, 3 columns by 2 rows. Five
// projectors have a cell, three in row 0 and two in row 1, which leaves the cell at column 2, row
// 1 empty. Spare and Booth have no Col or Row, so the sample also covers projectors without a
// place.
const QByteArray kSample =
    "Group, Select, IP, Name, Col, Row, Port, Model\n"
    "Hall,1,,,3,2\n"
    " ,1,127.0.0.2,Left wall,0,0,7000,\n"
    " ,1,127.0.0.3,Centre,1,0,7000,\n"
    " ,1,127.0.0.4,Right wall,2,0,7000,\n"
    " ,1,127.0.0.5,Floor,0,1,7000,\n"
    " ,1,127.0.0.6,Ceiling,1,1,7000,\n"
    " ,1,127.0.0.7,Spare,,,7000,\n"
    " ,1,127.0.0.8,Booth,,,7000,\n";

// Theme 1 takes the white style sheet, 0 and 2 share the black one and differ only through
// ThemeColors. If the sheet cannot be opened, the previous one stays in force.
void applyTheme(QApplication &app, int theme)
{
    ThemeColors::apply(theme);
    QFile qss(theme == 1 ? QStringLiteral(":/qss/style_white.qss") : QStringLiteral(":/qss/style_black.qss"));
    if (qss.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(qss.readAll()));
}

// Gives the view fixed answers in place of a running application. theme is captured by reference:
// the view reads the caller's variable each time it asks, so that variable must outlive the view,
// and a temporary must not be passed.
void setUpView(LayoutWidget &view, const QString &file, const int &theme)
{
    view.setProjectorFile(file);
    view.setCurrentGroupProvider([]() { return QStringLiteral("Hall"); });
    view.setThemeProvider([&theme]() { return theme; });
    view.setStatusProvider([](const QString &ip) {
        static const QMap<QString, int> states = {{"127.0.0.2", 2}, {"127.0.0.3", 0}, {"127.0.0.4", 4},
                                                  {"127.0.0.5", 1}, {"127.0.0.6", 6}};
        // Spare and Booth are not in the map and get 6, the same state as Ceiling.
        return states.value(ip, 6);
    });
    view.setResolutionProvider([](const QString &ip) {
        // One projector with another panel size, so the group mixes resolutions.
        return ip == QLatin1String("127.0.0.3") ? QSize(3840, 2160) : Defaults::PanelSize;
    });
    view.setGroupName(QStringLiteral("Hall"));
    view.loadLayout();
    // Comes after loadLayout(), which creates the tile to be selected.
    view.selectTile(QStringLiteral("127.0.0.3"));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("theme"), QStringLiteral("Theme 0, 1 or 2."), QStringLiteral("n"), "0"});
    parser.addOption({QStringLiteral("grab"), QStringLiteral("Save pictures to <dir> and quit."),
                      QStringLiteral("dir")});
    parser.process(app);

    // Deletes the folder when main() ends. It is declared before the views, so it is still there
    // while they use the file, and edits touch only this copy.
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("Projectors.csv"));
    {
        // The inner block closes the file, which writes out the buffered text before a view reads
        // it.
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(kSample);
    }

    const QString grabDir = parser.value(QStringLiteral("grab"));
    if (!grabDir.isEmpty()) {
        CDialog::setTranslucencyOverride(0);
        QDir().mkpath(grabDir);
        // Saves four pictures per theme, twelve in all, from view-0.png to search-2.png. View,
        // editor and dialog are built anew in each round, so no state carries over from the theme
        // before.
        for (int theme = 0; theme < 3; ++theme) {
            applyTheme(app, theme);
            LayoutWidget view;
            setUpView(view, file, theme);
            view.slotChangeTheme(theme);
            view.resize(420, 300);
            view.show();
            // Lets the pending show and layout events run; the picture would otherwise be taken of
            // a widget not yet laid out.
            QCoreApplication::processEvents();
            view.grab().save(QStringLiteral("%1/view-%2.png").arg(grabDir).arg(theme));
            // Same view and same theme as the picture before, so the two files differ only by this
            // reset.
            view.resetTileStyles();
            view.grab().save(QStringLiteral("%1/view-reset-%2.png").arg(grabDir).arg(theme));

            LayoutEditor editor;
            editor.setFilePath(file);
            editor.setGroup(QStringLiteral("Hall"));
            editor.show();
            QCoreApplication::processEvents();
            editor.grab().save(QStringLiteral("%1/editor-%2.png").arg(grabDir).arg(theme));

            DialogSearchProjector search(QStringLiteral("192.168.10.5"));
            search.show();
            QCoreApplication::processEvents();
            search.grab().save(QStringLiteral("%1/search-%2.png").arg(grabDir).arg(theme));
        }
        return 0;
    }

    const int theme = parser.value(QStringLiteral("theme")).toInt();
    applyTheme(app, theme);
    LayoutWidget view;
    setUpView(view, file, theme);
    view.slotChangeTheme(theme);
    // The editor works on the file, not on the view, so the tiles are dropped and read again once
    // it returns. This happens whatever the outcome; after a cancelled edit the same layout is
    // loaded again.
    QObject::connect(&view, &LayoutWidget::sigLayoutEditClicked, &view, [&view, &file]() {
        LayoutEditor::run(&view, file, QStringLiteral("Hall"));
        view.clearTiles();
        view.loadLayout();
    });
    view.resize(420, 300);
    view.show();
    return app.exec();
}
