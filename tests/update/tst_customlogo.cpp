// The custom-logo page on its own, offscreen: its picture and resolution,
// and which of its buttons a user can press after what the others panel and
// the projector selection told it.
#include "catalogue/CatalogueLookup.h"
#include "catalogue/commandcatalogue.h"
#include "../support/PanelContextStandIn.h"
#include "update/CustomLogoMainWidget.h"
#include "picture/ImgProcWidget.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// The projector "imaging" plays the QT-4K750 (a 3840 x 2160 panel), the
// others the QW-5300 (1920 x 1200), their catalogue answered through the
// registry's lookup, in the state a status check reported; the
// caption table is built when captions is set.
class Host : public PanelContextStandIn
{
public:
    // The catalogue comes from the CSV and plug-in files in the build's binary directory, so those
    // must be in place before the test runs. The caption table stays empty here until a test calls
    // setCaptions(true).
    Host()
    {
        CommandCatalogue *catalogue = registry.commandCatalogue();
        catalogue->readConsoleFile(QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ/default.csv"), catalogue);
        const QString plugins = QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ");
        catalogue->loadBlock(QStringLiteral("imaging"), QStringLiteral("QT-4K750"), plugins, {});
        catalogue->loadBlock(QStringLiteral("standby"), QStringLiteral("QW-5300"), plugins, {});
        // The two projectors get different states on purpose of the button rows: choosing
        // "imaging" leaves enabled buttons as they are, choosing "standby" turns them off.
        registry.reportState(QStringLiteral("imaging"), QStringLiteral("2"));
        registry.reportState(QStringLiteral("standby"), QStringLiteral("0"));
    }
    // The table is cleared first, so false leaves it empty. One entry is enough for the page to
    // take the table as built.
    void setCaptions(bool built)
    {
        registry.captions().clear();
        if (built)
            registry.captions().insert(QStringLiteral("pushButton_WriteLogo"), QStringLiteral("(Custom Logo)"));
    }
};

// Puts every text of the view's context into upper case.
class UpperTranslator : public QTranslator
{
public:
    // QTranslator reports itself empty when no translation file was loaded, and
    // installTranslator() sends no language change for an empty translator. Without this override
    // the page would never be told.
    bool isEmpty() const override { return false; }
    // A null string tells Qt to go on to the next translator and at last to the source text, so
    // other contexts keep their wording.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return QLatin1String(context) == QLatin1String("CustomLogoMainWidget") ? QString::fromUtf8(source).toUpper()
                                                                               : QString();
    }
};

} // namespace

class tst_CustomLogo : public QObject
{
    Q_OBJECT
private slots:
    void startsWithTheDefaultPicture();
    // Qt Test runs this first and then calls buttonStates() once for each row.
    void buttonStates_data();
    void buttonStates();
    void buttonsReachThePanel();
    void languageChangeWaitsForTheCaptionTable();

private:
    // findChild() returns null for an unknown name and the callers use the result at once, so the
    // names must match the page's object names.
    static QPushButton *button(CustomLogoMainWidget &w, const char *name)
    {
        return w.findChild<QPushButton *>(QLatin1String(name));
    }
    static QString resolution(CustomLogoMainWidget &w)
    {
        return w.findChild<QLabel *>(QStringLiteral("label_Resolution"))->text();
    }
};

void tst_CustomLogo::startsWithTheDefaultPicture()
{
    // Declared before the page, the host is destroyed after it, so the context outlives the widget
    // that was given it.
    Host host;
    CustomLogoMainWidget w(host.context());
    // Children of a window that was never shown do not count as visible, and the layout gives the
    // geometry compared below once the page is shown.
    w.show();
    QCOMPARE(w.imageView()->sourceImage().size(), QSize(1920, 1200));
    QVERIFY(w.imageView()->isVisible());
    QVERIFY(w.imageView()->keepAspectRatio());
    QVERIFY(!w.logoChosen());
    QCOMPARE(resolution(w), QStringLiteral("1920 x 1200"));
    QVERIFY(!button(w, "pushButton_Open")->isVisible());
    QVERIFY(button(w, "pushButton_OpenLogo")->isEnabled());
    QVERIFY(button(w, "pushButton_ClearLogo")->isEnabled());
    QVERIFY(!button(w, "pushButton_WriteLogo")->isEnabled());
    // The picture sits between the title and the buttons.
    QVERIFY(w.imageView()->geometry().top() >= w.findChild<QWidget *>("frame_Title")->geometry().bottom());
    QVERIFY(w.imageView()->geometry().bottom() <= w.findChild<QWidget *>("frame_Bottom")->geometry().top());

    // The label follows the projector's panel, not the loaded picture, which is still the 1920 x
    // 1200 default. Going back to "standby" shows that the value is worked out again at every
    // choice made here.
    w.slotIP_Selected(QStringLiteral("imaging"));
    QCOMPARE(resolution(w), QStringLiteral("3840 x 2160"));
    w.slotIP_Selected(QStringLiteral("standby"));
    QCOMPARE(resolution(w), QStringLiteral("1920 x 1200"));
}

void tst_CustomLogo::buttonStates_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("enabled"); // Open, Write, Default as 0/1
    QTest::newRow("built") << QStringList() << "101";
    QTest::newRow("imaging, default picture") << QStringList{"servable 2"} << "101";
    QTest::newRow("imaging, logo chosen") << QStringList{"servable 2", "logo"} << "111";
    QTest::newRow("logo, then not imaging") << QStringList{"logo", "servable 0"} << "000";
    // The chosen logo is remembered while the buttons are off, so Write returns without a second
    // choice.
    QTest::newRow("logo, off, on again") << QStringList{"logo", "servable 0", "servable 2"} << "111";
    QTest::newRow("standby projector chosen") << QStringList{"servable 2", "logo", "select standby"} << "000";
    // Choosing an imaging projector does not turn the buttons back on; in these rows that takes a
    // later servable report.
    QTest::newRow("imaging chosen after standby") << QStringList{"select standby", "select imaging"} << "000";
    QTest::newRow("imaging chosen keeps") << QStringList{"servable 2", "logo", "select imaging"} << "111";
    // Choosing a logo enables Write by itself, whatever was reported before, while Open and
    // Default stay off.
    QTest::newRow("logo while off") << QStringList{"servable 0", "logo"} << "010";
}

void tst_CustomLogo::buttonStates()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, enabled);
    Host host;
    CustomLogoMainWidget w(host.context());
    for (const QString &step : steps) {
        // "servable " has 9 characters, so "servable 2" yields 2; "select " has 7. A step that
        // matches no branch is skipped silently, so a misspelt one would weaken its row.
        if (step.startsWith("servable "))
            w.slotUIServable_checked(step.mid(9).toInt());
        else if (step == "logo")
            w.slotCustomLogo_selected(QStringLiteral(":/images/CustomLogo_WUXGA.bmp"));
        else if (step.startsWith("select "))
            w.slotIP_Selected(step.mid(7));
    }
    // A bool goes in as an int, giving "0" or "1", and the digits must be joined in the order
    // Open, Write, Default used by the rows.
    const QString state = QString::number(button(w, "pushButton_OpenLogo")->isEnabled())
                          + QString::number(button(w, "pushButton_WriteLogo")->isEnabled())
                          + QString::number(button(w, "pushButton_ClearLogo")->isEnabled());
    QCOMPARE(state, enabled);
}

void tst_CustomLogo::buttonsReachThePanel()
{
    Host host;
    CustomLogoMainWidget w(host.context());
    w.show();
    QSignalSpy open(&w, &CustomLogoMainWidget::sigOpenLogo_clicked);
    QSignalSpy write(&w, &CustomLogoMainWidget::sigWriteLogo_clicked);
    QSignalSpy clear(&w, &CustomLogoMainWidget::sigClearLogo_clicked);
    // A new page has Write disabled, and a disabled button ignores clicks, so a logo must be
    // chosen before the three clicks.
    w.slotCustomLogo_selected(QStringLiteral(":/images/CustomLogo_WUXGA.bmp"));
    QTest::mouseClick(button(w, "pushButton_OpenLogo"), Qt::LeftButton);
    QTest::mouseClick(button(w, "pushButton_WriteLogo"), Qt::LeftButton);
    QTest::mouseClick(button(w, "pushButton_ClearLogo"), Qt::LeftButton);
    // The total covers the third signal too: 3 in all, less one open and one write, leaves one
    // clear.
    QCOMPARE(open.count() + write.count() + clear.count(), 3);
    QCOMPARE(open.count(), 1);
    QCOMPARE(write.count(), 1);
    // A picture that cannot be read leaves the view blank, not the old picture.
    w.slotCustomLogo_selected(QStringLiteral("/nonexistent/logo.bmp"));
    QVERIFY(w.imageView()->sourceImage().isNull());
}

void tst_CustomLogo::languageChangeWaitsForTheCaptionTable()
{
    Host host;
    CustomLogoMainWidget w(host.context());
    // This moves the label away from its starting 1920 x 1200, so a language change that reset it
    // would show in the last comparison.
    w.slotIP_Selected(QStringLiteral("imaging"));
    UpperTranslator upper;
    QCoreApplication::installTranslator(&upper);
    // Qt posts the language change to the windows, so the page sees it once the event loop has
    // run.
    QCoreApplication::processEvents();
    QCOMPARE(button(w, "pushButton_ClearLogo")->text(), QStringLiteral("Default"));

    host.setCaptions(true);
    // Filling the table tells the page nothing; installing the translator again raises a new
    // language change. By the time the events are handled the translator is back in place, hence
    // the upper-case texts.
    QCoreApplication::removeTranslator(&upper);
    QCoreApplication::installTranslator(&upper);
    QCoreApplication::processEvents();
    QCOMPARE(button(w, "pushButton_ClearLogo")->text(), QStringLiteral("DEFAULT"));
    // The text comes from the page's own translated wording, not from the "(Custom Logo)" entry in
    // the caption table.
    QCOMPARE(button(w, "pushButton_WriteLogo")->text(), QStringLiteral("WRITE TO PROJECTOR"));
    // The projector's resolution stays.
    QCOMPARE(resolution(w), QStringLiteral("3840 x 2160"));
    QCoreApplication::removeTranslator(&upper);
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(tst_CustomLogo)
#include "tst_customlogo.moc"
