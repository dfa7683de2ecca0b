/*
 * Drives the user and network settings dialogs through their own widgets and checks what they show
 * and what ends up in the ini file. A test usually fills the file's [Default] group with writeIni,
 * gets a shown dialog from userDialog or networkDialog, changes fields, applies or closes, and
 * then reads the file back with iniValue or compares its bytes. The file path has to be set before
 * the dialog is shown, because showing is what loads it. Tests share the path in mIni, the global
 * logDir and the single dialog held by mDialog, which init sets up anew for each run.
 */
#include "common/DesktopUrl.h"
#include "common/globals.h"
#include "settings/DialogNetworkConfig.h"
#include "settings/DialogUserConfig.h"

#include "../support/TestHelpers.h"
#include "../support/LookChecks.h"
#include "theme/ThemeManager.h"
#include "widgets/ThemeColors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStyleOptionFrame>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Replaces the whole file, so keys written earlier are gone afterwards. The caller passes complete
// "key=value" lines, each with its newline. The file is closed when the function returns, so the
// content is on disk before a dialog loads it. A failed QVERIFY leaves only this helper; the
// calling test goes on.
void writeIni(const QString &path, const QByteArray &defaultGroup)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[Default]\n" + defaultGroup);
}

// Reads a key of the [Default] group through a QSettings object of its own, not through the
// dialog. A missing key gives an invalid QVariant, which turns into 0 or an empty string in the
// comparisons.
QVariant iniValue(const QString &path, const QString &key)
{
    QSettings s(path, QSettings::IniFormat);
    return s.value("Default/" + key);
}

} // namespace

// Qt Test runs the private slots as tests; one ending in "_data" fills the table for the slot of
// the same name without the ending, and init runs before each row of it.
class TestSettingsDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void userFallbacksAndSave();
    void userClamps_data();
    void userClamps();
    void userLanguage_data();
    void userLanguage();
    void userSaveUntouchedKeepsPassThroughValues();
    void userCancelWritesNothing();
    void userFormShowsWhatItShould();
    void userLogFolderButton();
    void userLogFolderReadsInEveryTheme_data();
    void userLogFolderReadsInEveryTheme();

    void networkExactLocalIp_data();
    void networkExactLocalIp();
    void networkSetLocalIpIsExact();
    void networkShowsTheAddressInUse_data();
    void networkShowsTheAddressInUse();
    void networkFallbacksAndFixedUdpPorts();
    void networkPortTyping();
    void networkPortMustBeOneTo65535_data();
    void networkPortMustBeOneTo65535();
    void networkCancelWritesNothing();

    void roundTripKeepsOtherKeys();

private:
    DialogUserConfig *userDialog();
    DialogNetworkConfig *networkDialog(const QStringList &addresses);

    // Declared before mDialog, so that at destruction the dialog goes first and the folder with
    // its file last.
    QScopedPointer<QTemporaryDir> mTemp;
    QString mIni;
    // Owns the dialog last made by a helper. The pointers the helpers return are borrowed and
    // dangle after the next helper call or init.
    QScopedPointer<QDialog> mDialog;
};

// Deletes the old dialog before its folder goes, then points the tests at a new, empty one.
// Config.ini is only named here, not created: a test that doesn't write it sees the dialogs'
// fallback values. logDir is no member and would keep a test's value, so it is set again each
// time.
void TestSettingsDialogs::init()
{
    mDialog.reset();
    mTemp.reset(new QTemporaryDir);
    QVERIFY(mTemp->isValid());
    mIni = mTemp->path() + "/Config.ini";
    logDir = mTemp->path() + "/Log";
}

// Sets the path before show, since the load at show reads from it. Handing the new dialog to
// mDialog deletes the one before.
DialogUserConfig *TestSettingsDialogs::userDialog()
{
    auto *d = new DialogUserConfig;
    d->setConfigFile(mIni);
    mDialog.reset(d);
    d->show(); // loads the file
    return d;
}

DialogNetworkConfig *TestSettingsDialogs::networkDialog(const QStringList &addresses)
{
    auto *d = new DialogNetworkConfig;
    d->setConfigFile(mIni);
    // The lambda holds its own copy of the list, so the dialog can ask for it after this function
    // has returned.
    d->setAddressSource([addresses] { return addresses; });
    // With an empty address given here, the choice comes from LocalIP in the file, which
    // networkExactLocalIp relies on.
    d->setLocalIP(QString());
    mDialog.reset(d);
    d->show();
    return d;
}

// No file exists at this point, so the values shown are the fallbacks. Applying writes them all
// out, including the command file and the language, whose fields are not visible on the form.
void TestSettingsDialogs::userFallbacksAndSave()
{
    DialogUserConfig *d = userDialog();
    QCOMPARE(child<QSpinBox>(d, "spinBox_StatusPoll")->value(), 5);
    QCOMPARE(child<QSpinBox>(d, "spinBox_KeepLog")->value(), 7);
    QVERIFY(child<QCheckBox>(d, "checkBox_Polling")->isChecked());
    QVERIFY(child<QCheckBox>(d, "checkBox_OTA")->isChecked());
    QCOMPARE(child<QLineEdit>(d, "lineEdit_CmdFile")->text(), QStringLiteral("KT5521R.csv"));
    QCOMPARE(child<QComboBox>(d, "comboBoxLanguage")->currentText(), QStringLiteral("English"));

    // A real click also covers the button's connection to its slot, which the direct slot calls in
    // other tests skip.
    QTest::mouseClick(child<QPushButton>(d, "pushButtonApply"), Qt::LeftButton);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(iniValue(mIni, "StatusPoll").toInt(), 5);
    QCOMPARE(iniValue(mIni, "KeepLog").toInt(), 7);
    QCOMPARE(iniValue(mIni, "EnableStatusPoll").toString(), QStringLiteral("true"));
    QCOMPARE(iniValue(mIni, "OTA_OnStartup").toString(), QStringLiteral("true"));
    QCOMPARE(iniValue(mIni, "CmdFile").toString(), QStringLiteral("KT5521R.csv"));
    // The box shows the language's name, but the file gets its code: "English" is stored as
    // "en_US".
    QCOMPARE(iniValue(mIni, "Language").toString(), QStringLiteral("en_US"));
}

// The poll value is held to 1..60 and the days of log to 7..30. For each key one row lies below
// the range, one above and one inside, so 0 becomes 1, 90 becomes 60 and 12 stays 12.
void TestSettingsDialogs::userClamps_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("shown");
    QTest::newRow("poll 0") << "StatusPoll" << "0" << 1;
    QTest::newRow("poll 90") << "StatusPoll" << "90" << 60;
    QTest::newRow("poll 12") << "StatusPoll" << "12" << 12;
    QTest::newRow("keep 3") << "KeepLog" << "3" << 7;
    QTest::newRow("keep 45") << "KeepLog" << "45" << 30;
    QTest::newRow("keep 14") << "KeepLog" << "14" << 14;
}

void TestSettingsDialogs::userClamps()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(int, shown);
    writeIni(mIni, (key + "=" + stored + "\n").toUtf8());
    DialogUserConfig *d = userDialog();
    const char *spin = key == "StatusPoll" ? "spinBox_StatusPoll" : "spinBox_KeepLog";
    QCOMPARE(child<QSpinBox>(d, spin)->value(), shown);
    d->on_pushButtonApply_clicked();
    // The save stores the limited value, not the one read: a file with StatusPoll=90 holds 60
    // afterwards.
    QCOMPARE(iniValue(mIni, key).toInt(), shown);
}

void TestSettingsDialogs::userLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("saved");
    QTest::newRow("Finnish") << "sv_FI" << "Finnish" << "sv_FI";
    QTest::newRow("traditional Chinese") << "zh_TW" << QString::fromUtf8("繁體中文") << "zh_TW";
    // The code is found whatever its letter case, and the save writes it in the list's own
    // spelling: "DE_de" becomes "de_DE".
    QTest::newRow("letter case ignored") << "DE_de" << "Deutsch" << "de_DE";
    // A code that isn't in the list leaves the box without a text, yet the save must not replace
    // it with a fallback or an empty value.
    QTest::newRow("unknown kept") << "xx_XX" << "" << "xx_XX";
}

void TestSettingsDialogs::userLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, saved);
    writeIni(mIni, ("Language=" + stored + "\n").toUtf8());
    DialogUserConfig *d = userDialog();
    auto *box = child<QComboBox>(d, "comboBoxLanguage");
    // The count is the same for the unknown code too, so such a code is not added to the list.
    QCOMPARE(box->count(), 12);
    QCOMPARE(box->currentText(), shown);
    d->on_pushButtonApply_clicked();
    QCOMPARE(iniValue(mIni, "Language").toString(), saved);
}

void TestSettingsDialogs::userSaveUntouchedKeepsPassThroughValues()
{
    // Each value differs from its fallback (9 against 5, 20 against 7, false against true), so a
    // save that wrote fallbacks instead of the loaded values would show up here.
    writeIni(mIni, "Language=ja_JP\nCmdFile=QT-4K750.csv\nEnableStatusPoll=false\nStatusPoll=9\n"
                   "KeepLog=20\nOTA_OnStartup=false\n");
    DialogUserConfig *d = userDialog();
    QCOMPARE(child<QLineEdit>(d, "lineEdit_CmdFile")->toolTip(), QStringLiteral("QT-4K750.csv"));
    QVERIFY(!child<QCheckBox>(d, "checkBox_Polling")->isChecked());
    d->on_pushButtonApply_clicked();
    QCOMPARE(iniValue(mIni, "Language").toString(), QStringLiteral("ja_JP"));
    QCOMPARE(iniValue(mIni, "CmdFile").toString(), QStringLiteral("QT-4K750.csv"));
    QCOMPARE(iniValue(mIni, "EnableStatusPoll").toString(), QStringLiteral("false"));
    QCOMPARE(iniValue(mIni, "StatusPoll").toInt(), 9);
    QCOMPARE(iniValue(mIni, "KeepLog").toInt(), 20);
    QCOMPARE(iniValue(mIni, "OTA_OnStartup").toString(), QStringLiteral("false"));

    // The dialog reloads at every show: a change made elsewhere is what it shows.
    d->hide();
    // This leaves StatusPoll as the only key. The value 33 lies within 1..60, so it must appear
    // unchanged, and it differs from both the 9 loaded before and the fallback 5.
    writeIni(mIni, "StatusPoll=33\n");
    d->show();
    QCOMPARE(child<QSpinBox>(d, "spinBox_StatusPoll")->value(), 33);
}

void TestSettingsDialogs::userCancelWritesNothing()
{
    writeIni(mIni, "EnableStatusPoll=true\nStatusPoll=9\n");
    // Comparing the bytes catches any write at all, even one that stores the same values in
    // another order or layout.
    const QByteArray before = readAll(mIni);
    DialogUserConfig *d = userDialog();
    child<QCheckBox>(d, "checkBox_Polling")->click();
    // The file has no OTA_OnStartup key, so a save would change the file by adding one.
    child<QCheckBox>(d, "checkBox_OTA")->click();
    child<QSpinBox>(d, "spinBox_StatusPoll")->setValue(30);
    QTest::mouseClick(child<QPushButton>(d, "pushButtonClose"), Qt::LeftButton);
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QCOMPARE(readAll(mIni), before);
}

void TestSettingsDialogs::userFormShowsWhatItShould()
{
    DialogUserConfig *d = userDialog();
    QCOMPARE(d->windowTitle(), QStringLiteral("Users Config"));
    QCOMPARE(child<QSpinBox>(d, "spinBox_StatusPoll")->toolTip(), QStringLiteral("1~60"));
    QCOMPARE(child<QSpinBox>(d, "spinBox_KeepLog")->toolTip(), QStringLiteral("7~30"));
    // These widgets exist but stay hidden. They can't be dropped lightly: other tests here read
    // the command file and the language from them.
    for (const char *hidden : {"label_CmdFiles", "lineEdit_CmdFile", "toolButtonClearLog", "label_Language",
                               "comboBoxLanguage", "lineEdit_StatusPoll"})
        QVERIFY2(!d->findChild<QWidget *>(hidden)->isVisible(), hidden);
    // isVisible is true for a child only while its window is shown too, which userDialog has seen
    // to.
    for (const char *shown : {"checkBox_Polling", "spinBox_StatusPoll", "checkBox_OTA", "lineEdit_LogFilesLocation",
                              "toolButtonLogFolder", "spinBox_KeepLog", "pushButtonApply", "pushButtonClose"})
        QVERIFY2(d->findChild<QWidget *>(shown)->isVisible(), shown);
    QCOMPARE(child<QCheckBox>(d, "checkBox_Polling")->accessibleName(), QStringLiteral("checkbox_switch"));
    // The doubled "&" is Qt's way to write a literal one; a single "&" would mark a shortcut
    // letter instead.
    QCOMPARE(child<QPushButton>(d, "pushButtonApply")->text(), QStringLiteral("Save && Close"));
    QCOMPARE(child<QLineEdit>(d, "lineEdit_LogFilesLocation")->text(), logDir);
}

void TestSettingsDialogs::userLogFolderButton()
{
    // The handler stands in for the desktop, so no file manager opens during the test; returning
    // true reports the folder as opened.
    QList<QUrl> opened;
    setDesktopUrlHandler([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    DialogUserConfig *d = userDialog();
    QTest::mouseClick(child<QToolButton>(d, "toolButtonLogFolder"), Qt::LeftButton);
    // Taken out before the comparison: a failing QCOMPARE returns at once and would leave a
    // handler installed that refers to the local list.
    setDesktopUrlHandler({});
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(logDir)});
}

void TestSettingsDialogs::userLogFolderReadsInEveryTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("dark") << 0;
    QTest::newRow("light") << 1;
    QTest::newRow("base") << 2;
}

// In the theme in force: the log folder's field shows its whole path (the
// dialog widens for it), and the "..." button beside it reads on the panel
// as a button, not as a dark block on a light one.
void TestSettingsDialogs::userLogFolderReadsInEveryTheme()
{
    QFETCH(int, theme);
    // The theme is applied before the dialog exists, so the dialog is built and measured with that
    // theme's fonts and frames.
    ThemeManager::applyApplicationStyleSheet(theme);
    ThemeColors::apply(theme);
    // A longer path than the one from init, set before the dialog is shown because the width is
    // fitted to it. The folder need not exist for this.
    logDir = mTemp->path() + "/.local/share/Beamdesk/Log";
    DialogUserConfig *d = userDialog();
    // Sizes and positions are dependable only once the window is on the screen and its layout has
    // run.
    QVERIFY(QTest::qWaitForWindowExposed(d));
    auto *edit = child<QLineEdit>(d, "lineEdit_LogFilesLocation");
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.rect = edit->rect();
    opt.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit);
    // This is the room the style leaves for text inside the frame, less the field's own text
    // margins; the widget's full width would let a cut-off path pass.
    const QRect field = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit).marginsRemoved(edit->textMargins());
    const int text = edit->fontMetrics().horizontalAdvance(edit->displayText());
    // Four pixels of the room are kept back: in a field with 300 px for text the path may take
    // 296.
    QVERIFY2(text <= field.width() - 4, qPrintable(QStringLiteral("%1 px of path in %2 px").arg(text).arg(field.width() - 4)));

    // The dialog's panel as drawn, and the button on it; the panel's colour
    // taken in its bottom margin, below its buttons.
    auto *frame = child<QFrame>(d, "frameRadius");
    auto *button = child<QToolButton>(d, "toolButtonLogFolder");
    // Grabbing the frame draws its children as well, so button and panel come from one picture.
    // Widget coordinates serve as pixel positions below, which holds at a device pixel ratio of 1.
    const QImage shot = frame->grab().toImage();
    const QRect r(button->mapTo(frame, QPoint(0, 0)), button->size());
    const QColor panel = shot.pixelColor(frame->width() / 2, frame->height() - 5);
    // Two pixels in from the corner lies within the button's border and away from the dots in its
    // middle, so this is the plain fill.
    const QColor fill = shot.pixelColor(r.left() + 2, r.top() + 2);
    // 1 is the ratio of two equal colours. The loop keeps the strongest contrast found, because
    // the smoothed edges of the dots are paler than their cores.
    double caption = 1.0;
    // Two pixels are left out on every side so that the border isn't taken for the caption. As
    // bottom() is the last row itself, a button on rows 0 to 19 is scanned from 2 to 17.
    for (int y = r.top() + 2; y < r.bottom() - 1; ++y)
        for (int x = r.left() + 2; x < r.right() - 1; ++x)
            caption = qMax(caption, LookChecks::contrast(shot.pixelColor(x, y), fill));
    QVERIFY2(caption >= 4.5, qPrintable(QStringLiteral("\"...\" at %1:1 on %2").arg(caption, 0, 'f', 2).arg(fill.name())));
    // A low ratio is wanted here: the fill has to stay close to the panel's colour. The dark
    // theme, 0, is exempt.
    if (theme != 0)
        QVERIFY2(LookChecks::contrast(fill, panel) < 1.6,
                 qPrintable(QStringLiteral("button %1 on the panel's %2").arg(fill.name(), panel.name())));
    // Style sheet and colours belong to the whole application and would otherwise carry over into
    // the tests that follow.
    qApp->setStyleSheet(QString());
    ThemeColors::apply(0);
}

void TestSettingsDialogs::networkExactLocalIp_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("saved");
    QTest::newRow("not a prefix of .10") << "10.0.0.1" << "10.0.0.1" << "10.0.0.1";
    QTest::newRow("the .10 itself") << "10.0.0.10" << "10.0.0.10" << "10.0.0.10";
    // Blanks around the stored address neither prevent the match nor return to the file.
    QTest::newRow("surrounding blanks") << " 192.168.1.5 " << "192.168.1.5" << "192.168.1.5";
    // An address no interface has now leaves the box without a choice, but saving keeps it in the
    // file.
    QTest::newRow("unlisted kept") << "172.16.0.9" << "" << "172.16.0.9";
    QTest::newRow("part of an address") << "0.0.1" << "" << "0.0.1";
}

void TestSettingsDialogs::networkExactLocalIp()
{
    QFETCH(QString, stored);
    QFETCH(QString, current);
    QFETCH(QString, saved);
    writeIni(mIni, ("LocalIP=" + stored + "\n").toUtf8());
    DialogNetworkConfig *d = networkDialog({"10.0.0.10", "10.0.0.1", "192.168.1.5"});
    auto *box = child<QComboBox>(d, "comboBoxLocalIP");
    QCOMPARE(box->currentText(), current);
    // No match has to mean no selection, index -1, and not an entry with an empty text.
    QCOMPARE(box->currentIndex() < 0, current.isEmpty());
    d->on_pushButtonApply_clicked();
    QCOMPARE(iniValue(mIni, "LocalIP").toString(), saved);
}

// Works on a dialog that is never shown and has no file set, so the box is filled by setLocalIP
// alone, which asks the address source on each call.
void TestSettingsDialogs::networkSetLocalIpIsExact()
{
    DialogNetworkConfig d;
    d.setAddressSource([] { return QStringList{"10.0.0.10", "10.0.0.1"}; });
    auto *box = child<QComboBox>(&d, "comboBoxLocalIP");
    d.setLocalIP("10.0.0.1");
    QCOMPARE(box->currentText(), QStringLiteral("10.0.0.1"));
    QCOMPARE(box->count(), 2);
    // Both entries begin with "10.0.0"; the earlier choice must be cleared and neither of them
    // taken.
    d.setLocalIP("10.0.0");
    QCOMPARE(box->currentIndex(), -1);
    d.setLocalIP("10.0.0.10");
    QCOMPARE(box->currentText(), QStringLiteral("10.0.0.10"));
    QCOMPARE(box->count(), 2); // refilled, not appended
    QVERIFY(box->placeholderText().isEmpty());
    // No interface but loopback: an empty list, and the box says why.
    d.setAddressSource([] { return QStringList(); });
    // setLocalIP does not add the address it is given, so the list stays empty. Only the address
    // in use is offered without being listed, as networkShowsTheAddressInUse checks.
    d.setLocalIP("127.0.0.1");
    QCOMPARE(box->count(), 0);
    QCOMPARE(box->placeholderText(), QStringLiteral("No interface found"));
    d.setAddressSource([] { return QStringList{"10.0.0.10"}; });
    d.setLocalIP("10.0.0.10");
    QVERIFY(box->placeholderText().isEmpty());
}

// The address projectors are reached through now (the ribbon's) is the
// dialog's choice, offered also on a machine whose only network is
// loopback; saving keeps it.
void TestSettingsDialogs::networkShowsTheAddressInUse_data()
{
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("inUse");
    // The entries expected in the box: an address in use that the source lacks adds one (0 + 1 =
    // 1), while a listed one is not added twice (2 stays 2).
    QTest::addColumn<int>("count");
    QTest::newRow("loopback only") << QStringList() << "127.0.0.1" << "127.0.0.1" << 1;
    QTest::newRow("another than stored") << QStringList{"10.0.0.1", "192.168.1.5"} << "10.0.0.1" << "192.168.1.5"
                                         << 2;
    QTest::newRow("stored interface gone") << QStringList{"192.168.1.5"} << "10.0.0.1" << "192.168.1.5" << 1;
}

void TestSettingsDialogs::networkShowsTheAddressInUse()
{
    QFETCH(QStringList, addresses);
    QFETCH(QString, stored);
    QFETCH(QString, inUse);
    QFETCH(int, count);
    writeIni(mIni, ("LocalIP=" + stored + "\n").toUtf8());
    // Built here and not by networkDialog, since the address in use has to be set before the
    // dialog is shown.
    auto *d = new DialogNetworkConfig;
    mDialog.reset(d);
    d->setConfigFile(mIni);
    d->setAddressSource([addresses] { return addresses; });
    d->setLocalIP(stored);
    d->setAddressInUse(inUse);
    d->show();
    auto *box = child<QComboBox>(d, "comboBoxLocalIP");
    QCOMPARE(box->currentText(), inUse);
    QCOMPARE(box->count(), count);
    QVERIFY(box->placeholderText().isEmpty());
    d->on_pushButtonApply_clicked();
    QCOMPARE(iniValue(mIni, "LocalIP").toString(), inUse);
}

void TestSettingsDialogs::networkFallbacksAndFixedUdpPorts()
{
    // The stored UDP port is there to be ignored: the field shows 35069 all the same, and the save
    // puts 35069 in place of 1234.
    writeIni(mIni, "UdpPort=1234\n");
    DialogNetworkConfig *d = networkDialog({"192.168.1.5"});
    QCOMPARE(d->windowTitle(), QStringLiteral("Network Config"));
    QCOMPARE(child<QComboBox>(d, "comboBoxLocalIP")->currentIndex(), -1); // 127.0.0.1 is never listed
    QCOMPARE(child<QLineEdit>(d, "lineEdit_IpTotal")->text(), QStringLiteral("25"));
    QCOMPARE(child<QLineEdit>(d, "lineEdit_TcpPort")->text(), QStringLiteral("7000"));
    QCOMPARE(child<QLineEdit>(d, "lineEdit_UdpPortRX")->text(), QStringLiteral("35069"));
    QCOMPARE(child<QLineEdit>(d, "lineEdit_UdpPortTX")->text(), QStringLiteral("35070"));
    QVERIFY(child<QLineEdit>(d, "lineEdit_UdpPortRX")->isReadOnly());
    QVERIFY(child<QLineEdit>(d, "lineEdit_UdpPortTX")->isReadOnly());
    QVERIFY(!child<QLineEdit>(d, "lineEdit_IpTotal")->isVisible());
    QVERIFY(!child<QLabel>(d, "label_IpTotal")->isVisible());
    QTest::mouseClick(child<QPushButton>(d, "pushButtonApply"), Qt::LeftButton);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(iniValue(mIni, "IpTotal").toString(), QStringLiteral("25"));
    QCOMPARE(iniValue(mIni, "TcpPort").toString(), QStringLiteral("7000"));
    QCOMPARE(iniValue(mIni, "UdpPort").toString(), QStringLiteral("35069"));
    // Saving without a choice writes the fallback address, although the box could not show it.
    QCOMPARE(iniValue(mIni, "LocalIP").toString(), QStringLiteral("127.0.0.1"));
}

void TestSettingsDialogs::networkPortTyping()
{
    writeIni(mIni, "IpTotal=40\n");
    DialogNetworkConfig *d = networkDialog({});
    auto *port = child<QLineEdit>(d, "lineEdit_TcpPort");
    port->clear();
    // Typed key by key, because setText bypasses a field's validator. 70000 has five digits and
    // can be typed in full; Return then brings it down to 65535.
    QTest::keyClicks(port, "70000");
    QTest::keyClick(port, Qt::Key_Return);
    QCOMPARE(port->text(), QStringLiteral("65535"));
    port->clear();
    QTest::keyClicks(port, "-123456");
    // The minus sign is refused and the sixth digit no longer fits, so of "-123456" only "12345"
    // remains.
    QCOMPARE(port->text(), QStringLiteral("12345"));

    auto *total = child<QLineEdit>(d, "lineEdit_IpTotal");
    QCOMPARE(total->text(), QStringLiteral("40"));
    total->clear();
    QTest::keyClicks(total, "999");
    QTest::keyClick(total, Qt::Key_Return);
    // The same correction at Return, here to a limit of 255; all three digits of 999 are accepted
    // while typing.
    QCOMPARE(total->text(), QStringLiteral("255"));
}

// The rows 1 and 65535 are the ends of the allowed range, zero lies just below it, and an empty
// field is no port at all.
void TestSettingsDialogs::networkPortMustBeOneTo65535_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << "" << false;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("one") << "1" << true;
    QTest::newRow("23") << "23" << true;
    QTest::newRow("65535") << "65535" << true;
}

void TestSettingsDialogs::networkPortMustBeOneTo65535()
{
    QFETCH(QString, port);
    QFETCH(bool, accepted);
    writeIni(mIni, "TcpPort=7000\n");
    const QByteArray before = readAll(mIni);
    DialogNetworkConfig *d = networkDialog({"192.168.1.5"});
    auto *edit = child<QLineEdit>(d, "lineEdit_TcpPort");
    // The stored port is removed first, as the keys would otherwise add to it. The empty row types
    // nothing and leaves the field blank.
    edit->clear();
    QTest::keyClicks(edit, port);
    auto *apply = child<QPushButton>(d, "pushButtonApply");
    QCOMPARE(apply->isEnabled(), accepted);
    d->on_pushButtonApply_clicked(); // even a direct call does not store a bad port
    // A good port closes the dialog; with a bad one it stays open so the user can correct it.
    QCOMPARE(d->isVisible(), !accepted);
    if (accepted)
        QCOMPARE(iniValue(mIni, "TcpPort").toString(), port);
    else
        QCOMPARE(readAll(mIni), before);
}

void TestSettingsDialogs::networkCancelWritesNothing()
{
    writeIni(mIni, "LocalIP=192.168.1.5\nTcpPort=23\n");
    const QByteArray before = readAll(mIni);
    DialogNetworkConfig *d = networkDialog({"192.168.1.5", "10.0.0.1"});
    child<QComboBox>(d, "comboBoxLocalIP")->setCurrentIndex(1);
    // 4352 is a valid port, so it is closing without saving that keeps it out of the file, not the
    // range check.
    child<QLineEdit>(d, "lineEdit_TcpPort")->setText("4352");
    QTest::mouseClick(child<QPushButton>(d, "pushButtonClose"), Qt::LeftButton);
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QCOMPARE(readAll(mIni), before);
}

void TestSettingsDialogs::roundTripKeepsOtherKeys()
{
    // Theme, Status_Model and LastProject belong to neither dialog. Each dialog also has to leave
    // the other's keys alone, so a save may change its own keys but never rebuild the file from
    // them.
    writeIni(mIni, "Theme=1\nStatus_Model=true\nLastProject=/p/x.bdk\nStatusPoll=9\nTcpPort=7000\n"
                   "LocalIP=10.0.0.1\n");
    {
        DialogUserConfig *d = userDialog();
        child<QSpinBox>(d, "spinBox_StatusPoll")->setValue(15);
        child<QCheckBox>(d, "checkBox_OTA")->setChecked(false);
        QTest::mouseClick(child<QPushButton>(d, "pushButtonApply"), Qt::LeftButton);
    }
    {
        // This call deletes the user dialog of the block above; the blocks keep its dead pointer
        // out of reach. The network save comes second, so the 15 stored before has to survive it.
        DialogNetworkConfig *d = networkDialog({"10.0.0.10", "10.0.0.1"});
        auto *edit = child<QLineEdit>(d, "lineEdit_TcpPort");
        edit->clear();
        QTest::keyClicks(edit, "4352");
        QTest::mouseClick(child<QPushButton>(d, "pushButtonApply"), Qt::LeftButton);
    }
    // Both dialogs read back what was stored.
    {
        // New dialogs are made for the reading, so the values can only come from the file and not
        // from fields still filled.
        DialogUserConfig *d = userDialog();
        QCOMPARE(child<QSpinBox>(d, "spinBox_StatusPoll")->value(), 15);
        QVERIFY(!child<QCheckBox>(d, "checkBox_OTA")->isChecked());
    }
    {
        DialogNetworkConfig *d = networkDialog({"10.0.0.10", "10.0.0.1"});
        QCOMPARE(child<QLineEdit>(d, "lineEdit_TcpPort")->text(), QStringLiteral("4352"));
        QCOMPARE(child<QComboBox>(d, "comboBoxLocalIP")->currentText(), QStringLiteral("10.0.0.1"));
    }
    QCOMPARE(iniValue(mIni, "Theme").toInt(), 1);
    QCOMPARE(iniValue(mIni, "Status_Model").toString(), QStringLiteral("true"));
    QCOMPARE(iniValue(mIni, "LastProject").toString(), QStringLiteral("/p/x.bdk"));
    QCOMPARE(iniValue(mIni, "LocalIP").toString(), QStringLiteral("10.0.0.1"));
}

// Widgets need a full QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestSettingsDialogs)
#include "tst_settingsdialogs.moc"
