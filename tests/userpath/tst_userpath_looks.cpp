// What the window looks like as the user changes it: start-up splash,
// languages, font sizes, and the ribbon corner after a new search.
#include "UserPath.h"

#include "mainwindow/StepTrace.h"
#include "status/StatusBarDelegate.h"

#include <QHeaderView>
#include <QSettings>
#include <QSplashScreen>
#include <QTableView>
#include <QTranslator>

using namespace UserPath;

namespace {

// The shipped translations are still empty; this one stands for a finished
// German translation of a few texts the window sets itself.
class GermanTexts : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "MainWindow") != 0)
            return QString();
        static const QHash<QString, QString> texts{
            {QStringLiteral("Local IP Interface"), QStringLiteral("Lokale IP-Schnittstelle")},
            {QStringLiteral("IP Address"), QStringLiteral("IP-Adresse")},
            {QStringLiteral("Serial Number"), QStringLiteral("Seriennummer")},
        };
        return texts.value(QString::fromUtf8(source));
    }
};

QString cornerAddressText(MainWindow *w)
{
    for (QWidget *c : w->tabToolbar()->CornerWidgets())
        if (auto *b = qobject_cast<QToolButton *>(c))
            if (b->text().contains(QLatin1String(" : 127.")))
                return b->text();
    return {};
}

QString iniValue(const QString &key)
{
    QSettings ini(MainWindow::configIniPath(), QSettings::IniFormat);
    return ini.value(QStringLiteral("Default/") + key).toString();
}

QTableView *statusTable(MainWindow *w)
{
    return w->findChild<QTableView *>(QStringLiteral("tableViewStatus"));
}

// Picks `entry` from the menu of a corner button.
bool pickFromCornerMenu(MainWindow *w, const QString &button, const QString &entry)
{
    QToolButton *b = cornerButton(w, button);
    if (!b)
        return false;
    const auto pick = whenMenuOpens(entry);
    QTest::mouseClick(b, Qt::LeftButton);
    return pick->wait();
}

} // namespace

class tst_UserPathLooks : public QObject
{
    Q_OBJECT
private slots:
    void splashFollowsTheStartUpSearch();
    void languageChangeRetranslatesHeadersAndCorner();
    void fontSizeReachesTreeAndStatusNumbers();
    void newSearchSetsTheCornerAgain();
};

void tst_UserPathLooks::splashFollowsTheStartUpSearch()
{
    Session s;
    QVERIFY(s.start());
    QSplashScreen *splash = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *sp = qobject_cast<QSplashScreen *>(top))
            splash = sp;
    QVERIFY(splash);
    // The start-up probe of the listed projectors reports its progress there.
    QVERIFY2(QRegularExpression(QStringLiteral("^Searching : \\d+%\\n$")).match(splash->message()).hasMatch(),
             qPrintable(splash->message()));
}

void tst_UserPathLooks::languageChangeRetranslatesHeadersAndCorner()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    QTableView *table = statusTable(s.w.get());
    QVERIFY(table);
    QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("IP Address"));

    GermanTexts german;
    QCoreApplication::installTranslator(&german);
    QVERIFY(pickFromCornerMenu(s.w.get(), QStringLiteral("btnLanguage"), QStringLiteral("Deutsch")));
    QTRY_COMPARE(iniValue(QStringLiteral("Language")), QStringLiteral("de_DE"));
    QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("IP-Adresse"));
    QCOMPARE(table->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Seriennummer"));
    QCOMPARE(cornerAddressText(s.w.get()), QStringLiteral("Lokale IP-Schnittstelle : 127.0.0.1"));
    // German is drawn in its own family.
    QVERIFY(s.w->styleSheet().contains(QLatin1String("'Inter'")));

    // Back to English: the source texts again.
    QCoreApplication::removeTranslator(&german);
    QVERIFY(pickFromCornerMenu(s.w.get(), QStringLiteral("btnLanguage"), QStringLiteral("English")));
    QTRY_COMPARE(iniValue(QStringLiteral("Language")), QStringLiteral("en_US"));
    QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("IP Address"));
    QCOMPARE(cornerAddressText(s.w.get()), QStringLiteral("Local IP Interface : 127.0.0.1"));
}

void tst_UserPathLooks::fontSizeReachesTreeAndStatusNumbers()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    auto *delegate = qobject_cast<StatusBarDelegate *>(statusTable(s.w.get())->itemDelegate());
    QVERIFY(delegate);

    struct Step
    {
        const char *entry;
        int level;
        int general;
        int tree;
        int numbers;
    };
    for (const Step &step : {Step{"Large", 2, 18, 17, 15}, Step{"Small", 0, 14, 13, 11}, Step{"Normal", 1, 16, 15, 13}}) {
        QVERIFY2(pickFromCornerMenu(s.w.get(), QStringLiteral("btnFontSize"), QLatin1String(step.entry)), step.entry);
        QTRY_COMPARE(iniValue(QStringLiteral("FontSizeLevel")), QString::number(step.level));
        QVERIFY2(s.w->styleSheet().contains(QStringLiteral("font: %1px").arg(step.general)), step.entry);
        QTreeWidgetItem *projector = s.treeItem(QStringLiteral("127.0.0.2"));
        QVERIFY(projector);
        QCOMPARE(projector->font(1).pixelSize(), step.tree);
        QCOMPARE(delegate->mFontPixelSize, step.numbers);
    }
}

void tst_UserPathLooks::newSearchSetsTheCornerAgain()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    // The start-up search has ended: what follows comes from "Discover".
    QTRY_VERIFY_WITH_TIMEOUT(!s.w->isSearching(), 20000);
    StepTrace::clear();
    const int before = s.probes();
    // "Discover" on a group, with the dialog's preset range (one address).
    whenDialogOpens([](QWidget *d) {
        if (QAbstractButton *ok = buttonByText(d, QStringLiteral("OK")))
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    QVERIFY(s.treeMenu(QStringLiteral("Wall"), QStringLiteral("Discover")));
    QTRY_VERIFY_WITH_TIMEOUT(s.probes() > before, 15000);
    QVERIFY(StepTrace::entries().contains(QStringLiteral("MainWindow::retranslateRibbonLabels")));
    QCOMPARE(cornerAddressText(s.w.get()), QStringLiteral("Local IP Interface : 127.0.0.1"));
}

QTEST_MAIN(tst_UserPathLooks)
#include "tst_userpath_looks.moc"
