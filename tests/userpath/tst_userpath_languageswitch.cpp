// A live language switch through the ribbon's language menu, and back, with
// the task panels already built: every dock, ribbon page, button, group box,
// tab, section, combo box and table header follows the switch in both
// directions, and the combo boxes filled from the catalogue keep their
// selection and their untranslated values.
//
// Under the chosen language lies the pseudo translation of every marked text
// (scripts/ts-pseudo.py), so that each text has a translation whatever the
// state of that language's file.
#include "UserPath.h"
#include "ShownTexts.h"

#include "catalogue/cataloguelabels.h"
#include "status/StatusColumns.h"

#include <QDockWidget>
#include <QTranslator>

using namespace UserPath;

namespace {

const QChar PseudoOpen(0x27e6);

// Texts of the kinds a language switch must set again; labels are left out,
// as some show live values that may change meanwhile.
QMap<QString, QString> switchedTexts(QWidget *root)
{
    QMap<QString, QString> out;
    for (const ShownTexts::Text &t : ShownTexts::collect(root)) {
        const QString path = t.path;
        if (path.contains(QLatin1String("#tip")) || path.contains(QLatin1String("#placeholder")))
            continue;
        // Names: the window's title (the product), the languages of the
        // language menu, the catalogue's model on the command page.
        if (path == QLatin1String("MainWindow#title") || path.contains(QLatin1String("btnLanguage>"))
            || (path.contains(QLatin1String("/widgetCmdButtons/")) && path.endsWith(QLatin1String("/btnCmdModel"))))
            continue;
        QObject *o = nullptr;
        const QString objectPart = path.section(QLatin1Char('#'), 0, 0).section(QLatin1Char('>'), 0, 0);
        for (QObject *c : root->findChildren<QObject *>())
            if (ShownTexts::objectPath(c) == objectPart) {
                o = c;
                break;
            }
        if (qobject_cast<QLabel *>(o) && !path.contains(QLatin1Char('#')))
            continue;
        out.insert(path, t.text);
    }
    return out;
}

// One catalogue-filled combo box and what it holds.
struct Choice
{
    QPointer<QComboBox> box;
    int index = -1;
    QVariant data;
    QString label;

    static Choice of(QComboBox *box)
    {
        return {box, box->currentIndex(), box->currentData(), CatalogueLabels::currentLabel(box)};
    }
    QString kept() const
    {
        if (!box)
            return QStringLiteral("box gone");
        if (box->currentIndex() != index || box->currentData() != data || CatalogueLabels::currentLabel(box) != label)
            return QStringLiteral("%1: %2 %3 \"%4\" became %5 %6 \"%7\"")
                .arg(box->objectName())
                .arg(index)
                .arg(data.toString(), label)
                .arg(box->currentIndex())
                .arg(box->currentData().toString(), CatalogueLabels::currentLabel(box));
        return QString();
    }
};

QList<Choice> catalogueChoices(QWidget *root)
{
    QList<Choice> out;
    for (QComboBox *box : root->findChildren<QComboBox *>())
        if (box->count() > 1 && box->currentIndex() >= 0
            && box->itemData(box->currentIndex(), CatalogueLabels::LabelRole).isValid())
            out << Choice::of(box);
    return out;
}

// Empty when the language's entry was clicked, else what went wrong.
QString chooseLanguage(MainWindow *w, const QString &code)
{
    auto *b = w->findChild<QToolButton *>(QStringLiteral("btnLanguage"));
    if (!b || !b->menu())
        return QStringLiteral("no language button with a menu");
    QAction *entry = nullptr;
    for (QAction *a : b->menu()->actions())
        if (a->data().toString() == code)
            entry = a;
    if (!entry)
        return QStringLiteral("no entry for ") + code;
    const auto pick = whenMenuOpens(shown(entry->text()));
    QTest::mouseClick(b, Qt::LeftButton);
    if (pick->wait())
        return QString();
    if (pick->seen.isEmpty())
        return QStringLiteral("the language menu did not open (button %1, enabled %2)")
            .arg(b->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"))
            .arg(b->isEnabled());
    return QStringLiteral("no entry \"%1\" among %2").arg(shown(entry->text()), pick->seen.join(QStringLiteral(", ")));
}

// The status table's error description of a projector, as the table shows it.
QString errorDescription(MainWindow *w, const QString &ip)
{
    auto *table = w->findChild<QTableView *>(QStringLiteral("tableViewStatus"));
    if (!table)
        return QString();
    const QAbstractItemModel *model = table->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, StatusColumns::IpAddress).data().toString() == ip)
            return model->index(row, StatusColumns::ErrorDesc).data().toString();
    return QString();
}

// The test's own translator put in or taken out, and the window's answer to
// that change waited for: the shown panel reads its projector again, behind
// its wait box. The language menu opened before that read has begun would
// race it: the wait box that shows then closes the menu, as any dialog that
// shows closes the open menus, and the pick finds no menu.
bool translatorChangeTakenIn(TaskPanel *shown, const std::function<void()> &change)
{
    PanelReads reads(shown);
    change();
    return reads.wait(QStringLiteral("127.0.0.2"));
}

// Picks the language and waits until the window has taken it in: the
// switch is done (signalled inside the menu's pick, so the spy is made
// before it) and what the window posted for it (the font, the restyle, the
// catalogue's words in the combo boxes) has run.
// Empty when done, else what went wrong.
QString switchLanguage(MainWindow *w, const QString &code)
{
    QSignalSpy changed(w, &MainWindow::sigLanguageChanged);
    const QString notChosen = chooseLanguage(w, code);
    if (!notChosen.isEmpty())
        return notChosen;
    if (!QTest::qWaitFor([&changed] { return changed.count() > 0; }, 10000))
        return QStringLiteral("the entry was clicked, but the language did not change (window language %1)")
            .arg(w->settings().language());
    settleLayout();
    return QString();
}

} // namespace

class tst_UserPathLanguageSwitch : public QObject
{
    Q_OBJECT
private slots:
    void switchThereAndBack();
};

void tst_UserPathLanguageSwitch::switchThereAndBack()
{
    Session s;
    // Every projector reports a fan fault: the status table describes it.
    s.simExtra = QStringList{QStringLiteral("--preset"), QStringLiteral("error.code=0611")};
    QVERIFY(s.start(fourProjectors(), fourList()));
    QVERIFY(s.waitConnected(4));
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_VERIFY_WITH_TIMEOUT(s.w->tabToolbar()->IsPageEnabled(1), 10000);
    // The panels built in English, the picture task shown.
    for (const QString &task : {QStringLiteral("Color"), QStringLiteral("Lens"), QStringLiteral("Picture")})
        QVERIFY2(openAdjustTask(s, task, QStringLiteral("127.0.0.2")), qPrintable(task));
    TaskPanel *picture = adjustTaskPanel(s.w.get(), QStringLiteral("Picture"));
    QDockWidget *panelDock = nullptr;
    for (QDockWidget *d : s.w->findChildren<QDockWidget *>())
        if (d->isVisible() && d->windowTitle() == QLatin1String("Picture"))
            panelDock = d;
    QVERIFY(panelDock);
    QList<Choice> choices;
    QTRY_VERIFY_WITH_TIMEOUT(!(choices = catalogueChoices(s.w.get())).isEmpty(), 15000);
    const QMap<QString, QString> english = switchedTexts(s.w.get());
    QVERIFY(english.size() > 50);
    QString englishError;
    QTRY_VERIFY_WITH_TIMEOUT(
        (englishError = errorDescription(s.w.get(), QStringLiteral("127.0.0.2"))).contains(QLatin1String("Init Fail")),
        15000);

    QTranslator pseudo;
    QVERIFY(pseudo.load(QStringLiteral(BEAMDESK_PSEUDO_QM)));
    QVERIFY(translatorChangeTakenIn(picture, [&pseudo] { QCoreApplication::installTranslator(&pseudo); }));
    std::unique_ptr<PanelReads> reads = std::make_unique<PanelReads>(picture);
    {
        const QString notSwitched = switchLanguage(s.w.get(), QStringLiteral("de_DE"));
        QVERIFY2(notSwitched.isEmpty(), qPrintable(notSwitched));
    }
    // The shown panel reads its projector again after the change.
    QVERIFY(reads->wait(QStringLiteral("127.0.0.2")));
    QStringList faults;
    // Everything the switch must reach shows its translation (or the text
    // itself where the language's file keeps it so).
    const ShownTexts::LanguageFile file =
        ShownTexts::readLanguageFile(QStringLiteral(BEAMDESK_SOURCE_DIR "/resources/translations/Beamdesk_de_DE.ts"));
    const QMap<QString, QString> german = switchedTexts(s.w.get());
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        if (!ShownTexts::hasWords(it.value()) || !german.contains(it.key()))
            continue;
        if (german.value(it.key()) == it.value() && !file.keptAlike.contains(it.value()))
            faults << QStringLiteral("still English after the switch: %1 \"%2\"").arg(it.key(), it.value());
    }
    QCOMPARE(panelDock->windowTitle(), QCoreApplication::translate("MainWindow", "Picture"));
    // The error description follows at once, not at the next status poll.
    const QString germanError = errorDescription(s.w.get(), QStringLiteral("127.0.0.2"));
    const QString initFail = QCoreApplication::translate("ErrorCodeDecoder", "Init Fail");
    QVERIFY(initFail != QLatin1String("Init Fail"));
    if (!germanError.contains(initFail))
        faults << QStringLiteral("error description not translated: \"%1\"").arg(germanError);
    for (const Choice &c : qAsConst(choices)) {
        if (!c.kept().isEmpty())
            faults << QStringLiteral("after the switch: ") + c.kept();
        else if (c.box->currentText() == c.label && ShownTexts::hasWords(c.label) && !file.keptAlike.contains(c.label))
            faults << QStringLiteral("%1 still shows \"%2\"").arg(c.box->objectName(), c.label);
    }

    // And back: the English of before, nothing of the other language left.
    QVERIFY(translatorChangeTakenIn(picture, [&pseudo] { QCoreApplication::removeTranslator(&pseudo); }));
    reads = std::make_unique<PanelReads>(picture);
    {
        const QString notSwitched = switchLanguage(s.w.get(), QStringLiteral("en_US"));
        QVERIFY2(notSwitched.isEmpty(), qPrintable(notSwitched));
    }
    QVERIFY(reads->wait(QStringLiteral("127.0.0.2")));
    const QMap<QString, QString> back = switchedTexts(s.w.get());
    for (auto it = english.cbegin(); it != english.cend(); ++it)
        if (back.contains(it.key()) && back.value(it.key()) != it.value())
            faults << QStringLiteral("not English again: %1 \"%2\" (was \"%3\")")
                          .arg(it.key(), back.value(it.key()), it.value());
    for (const ShownTexts::Text &t : ShownTexts::collect(s.w.get()))
        if (t.text.contains(PseudoOpen))
            faults << QStringLiteral("left from the other language: %1 \"%2\"").arg(t.path, t.text);
    QCOMPARE(panelDock->windowTitle(), QStringLiteral("Picture"));
    QCOMPARE(errorDescription(s.w.get(), QStringLiteral("127.0.0.2")), englishError);
    for (const Choice &c : qAsConst(choices)) {
        if (!c.kept().isEmpty())
            faults << QStringLiteral("back: ") + c.kept();
        else if (c.box->currentText() != c.label)
            faults << QStringLiteral("%1 shows \"%2\" for \"%3\"").arg(c.box->objectName(), c.box->currentText(), c.label);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(listFaults(faults)));
}

QTEST_MAIN(tst_UserPathLanguageSwitch)
#include "tst_userpath_languageswitch.moc"
