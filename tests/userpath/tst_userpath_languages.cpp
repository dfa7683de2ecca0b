// The whole program in one language: the window switched through its own
// language menu, then every ribbon page, dock, task panel, the calibration
// page, the dialogs of the ribbon and of the projector tree, each as the user
// opens it; every text they show (ShownTexts) is checked.
//
// BEAMDESK_TEST_LANGUAGE names the language:
// - "pseudo": a pseudo translation of every text marked in the sources is put
//   in force (each text between the markers of scripts/ts-pseudo.py); a shown
//   text with words and without a marker never passed the translator.
// - a code of the language menu ("de_DE", ...): a shown text with words that
//   is still an English source text (marked in the sources, or unfinished in
//   that language's file), and that the file does not translate by itself,
//   is an English leftover.
// With BEAMDESK_TEST_FIT set, every page and dialog of the tour is looked at
// in the three font sizes instead (LookChecks: no text cut, nothing reaching
// past its place), for the longest languages and one of the CJK ones.
// Names and units (allowed) are no leftovers. With BEAMDESK_LEFTOVERS_DIR
// set, the leftovers are also written to "<dir>/54-leftovers-<code>.txt",
// one text per line with the object path of its widget.
#include "RibbonTour.h"
#include "ShownTexts.h"

#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QSplashScreen>
#include <QTranslator>

using namespace UserPath;

namespace {

const QChar PseudoOpen(0x27e6);

class Tour : public RibbonTour
{
public:
    QList<ShownTexts::Text> texts;

    explicit Tour(Session &session)
        : RibbonTour(session)
    {
    }

    bool recording = true;
    // Fit: each page and dialog also looked at in the three font sizes
    // (LookChecks: nothing clipped, nothing reaching past its place).
    bool fit = false;
    QString language;
    QStringList fitFaults;

    void look(QWidget *root, const QString &name)
    {
        if (!fit || !recording)
            return;
        for (int level : {0, 1, 2}) {
            putFontSizeInForce(s.w.get(), level);
            fitFaults += lookNow(s.w.get(), language + QLatin1Char('-') + name, root, 3000);
        }
        putFontSizeInForce(s.w.get(), 1);
    }

    void record(QWidget *root)
    {
        if (recording)
            texts += ShownTexts::collect(root);
    }

    // Records the entries of a menu as it opens.
    std::function<void(QMenu *)> menuTexts(const QString &menuPath)
    {
        return [this, menuPath](QMenu *menu) { ShownTexts::menuTexts(&texts, menuPath, menu); };
    }

    bool chooseLanguage(const QString &code)
    {
        return RibbonTour::chooseLanguage(code, menuTexts(QStringLiteral("btnLanguage")));
    }

    void seen(const QString &name, QWidget *window) override
    {
        record(window);
        if (!name.startsWith(QLatin1String("leave")))
            look(window, name.mid(name.startsWith(QLatin1String("action")) ? 6 : 0).toLower());
    }

    // The pages, docks and task panels (which are built on first use).
    void panels()
    {
        MainWindow *w = s.w.get();
        record(w);
        look(w, QStringLiteral("monitor"));
        // Every page of the ribbon.
        for (int page = 0; page < w->tabToolbar()->TabBar()->count(); ++page) {
            if (page == 1)
                continue; // the tasks below
            openPage(page);
            settleLayout();
            record(w);
        }
        // Every dock.
        for (const char *dock : {"actionViewProjectors", "actionLayout", "actionViewConsole"}) {
            clickRibbon(3, dock);
            settleLayout();
        }
        // Every task with its panel.
        for (const char *task : {"actionPicture", "actionLens", "actionEdgeBlend", "actionGeometry2", "actionMasking",
                                 "actionColor", "actionOthers"}) {
            if (!clickRibbon(1, task))
                continue;
            QAction *a = w->ribbonAction(QLatin1String(task));
            if (!QTest::qWaitFor([a] { return a->isChecked(); }, 10000))
                trouble << QLatin1String(task) + QStringLiteral(" not shown");
            if (!settleTasks())
                trouble << QLatin1String(task) + QStringLiteral(" still reading");
            record(w);
            look(w, QString::fromLatin1(task).mid(6).toLower());
        }
        // The calibration page, left through its question.
        if (clickRibbon(0, "actionCamera")) {
            QAction *a = w->ribbonAction(QStringLiteral("actionCamera"));
            if (!QTest::qWaitFor([a] { return a->isChecked(); }, 10000))
                trouble << QStringLiteral("actionCamera not shown");
            settleLayout();
            record(w);
            look(w, QStringLiteral("calibration"));
            window(QStringLiteral("leave calibration"), [this] { clickRibbon(0, "actionMonitor"); },
                   [](QWidget *box) { answer(box, QDialogButtonBox::Yes); });
        }
    }

    // The dialogs and boxes of the ribbon and of the projector tree.
    void dialogs()
    {
        for (const RibbonDialog &d : ribbonDialogs())
            window(QLatin1String(d.action), [this, d] { clickRibbon(d.page, d.action); });
        // The projector tree's menus and dialogs.
        openPage(0);
        settleLayout();
        for (const TreeDialog &t : treeDialogs())
            window(QLatin1String(t.action), [this, t] {
                treeMenu(QLatin1String(t.line), t.action, menuTexts(QStringLiteral("tree menu ") + QLatin1String(t.line)));
            });
    }
};

QStringList leftovers(const QList<ShownTexts::Text> &texts, const std::function<bool(const ShownTexts::Text &)> &isLeftover)
{
    QStringList lines;
    QSet<QString> seen;
    for (const ShownTexts::Text &t : texts) {
        if (seen.contains(t.text) || !isLeftover(t))
            continue;
        seen.insert(t.text);
        lines << t.text + QLatin1Char('\t') + t.path;
    }
    lines.sort();
    return lines;
}

void writeLeftovers(const QString &code, const QStringList &lines)
{
    const QString dir = qEnvironmentVariable("BEAMDESK_LEFTOVERS_DIR");
    if (dir.isEmpty())
        return;
    QSaveFile f(dir + QStringLiteral("/54-leftovers-") + code + QStringLiteral(".txt"));
    if (f.open(QIODevice::WriteOnly)) {
        f.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        f.commit();
    }
}

} // namespace

class tst_UserPathLanguages : public QObject
{
    Q_OBJECT
private slots:
    void everyTextInTheLanguage();
};

void tst_UserPathLanguages::everyTextInTheLanguage()
{
    const QString code = qEnvironmentVariable("BEAMDESK_TEST_LANGUAGE", QStringLiteral("pseudo"));
    const bool pseudo = code == QLatin1String("pseudo");
    Session s;
    // A look by hand in another theme than the dark one (BEAMDESK_TEST_THEME=1 or 2).
    if (const QString theme = qEnvironmentVariable("BEAMDESK_TEST_THEME"); !theme.isEmpty())
        s.configLines << QStringLiteral("Theme=") + theme;
    QVERIFY(s.start(fourProjectors(), fourList()));
    QVERIFY(s.waitConnected(4));
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    Tour tour(s);
    tour.language = code;
    const bool fit = qEnvironmentVariableIsSet("BEAMDESK_TEST_FIT");

    // Every panel built in English first: the switch below must reach the
    // texts they set themselves.
    tour.recording = false;
    tour.panels();
    tour.recording = true;
    tour.fit = fit;
    QTranslator pseudoTexts;
    if (pseudo) {
        // Away from English and back, with the pseudo translation in force:
        // the switch back retranslates everything from it alone.
        QVERIFY(tour.chooseLanguage(QStringLiteral("de_DE")));
        QVERIFY(pseudoTexts.load(QStringLiteral(BEAMDESK_PSEUDO_QM)));
        QCoreApplication::installTranslator(&pseudoTexts);
        QVERIFY(tour.chooseLanguage(QStringLiteral("en_US")));
    } else {
        QVERIFY(tour.chooseLanguage(code));
    }
    tour.texts.clear();
    settleLayout();
    tour.panels();
    tour.dialogs();
    if (pseudo)
        QCoreApplication::removeTranslator(&pseudoTexts);

    QStringList found;
    if (pseudo) {
        found = leftovers(tour.texts, [](const ShownTexts::Text &t) {
            return ShownTexts::hasWords(t.text) && !ShownTexts::namesAndData(t.text)
                   && !t.path.contains(QLatin1String("/widgetCmdButtons/")) && !t.text.contains(PseudoOpen);
        });
    } else {
        // Every text marked in the sources (beside the pseudo translation)
        // besides the language's file: one the file does not hold yet shows
        // in English too.
        QSet<QString> marked;
        QFile sources(QStringLiteral(BEAMDESK_PSEUDO_QM ".sources"));
        if (sources.open(QIODevice::ReadOnly))
            for (const QByteArray &line : sources.readAll().split('\n'))
                marked.insert(ShownTexts::plain(QString::fromUtf8(line).replace(QLatin1String("\\n"), QLatin1String("\n"))));
        const ShownTexts::EnglishLeftovers english(
            ShownTexts::readLanguageFile(QStringLiteral(BEAMDESK_SOURCE_DIR "/resources/translations/Beamdesk_") + code
                                         + QStringLiteral(".ts")),
            marked);
        found = leftovers(tour.texts, [&english](const ShownTexts::Text &t) { return english.contains(t); });
    }
    if (fit) {
        QVERIFY2(tour.trouble.isEmpty(), qPrintable(tour.trouble.join(QLatin1String("; "))));
        QVERIFY2(tour.fitFaults.isEmpty(), qPrintable(listFaults(tour.fitFaults)));
        return;
    }
    writeLeftovers(code, found);
    for (const QString &t : qAsConst(tour.trouble))
        qWarning("%s", qPrintable(t));
    QVERIFY2(tour.trouble.isEmpty(), qPrintable(tour.trouble.join(QLatin1String("; "))));
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 texts not in %2, the first: ").arg(found.size()).arg(code)
                                         + listFaults(found)));
}

QTEST_MAIN(tst_UserPathLanguages)
#include "tst_userpath_languages.moc"
