// The lens commands, speed levels, memory numbering, the test-pattern
// pictures and the group model rule, without widgets.
#include "settings/GroupSettingsWidget.h"
#include "lens/LensCommands.h"
#include "settings/TestPatternPreview.h"

#include <QtTest>

// Feeds tables of plain values to the lens command helpers, the picture lookup and the group rule,
// and compares the strings and numbers they return. A slot ending in _data fills the table, and
// the slot with the same name runs once per row and reads the columns back by name and type. Rows
// share no state, so their order does not matter. Only the speed level test keeps an object
// through a run of calls, because there each answer depends on the presses before it.
class TstLensCommands : public QObject
{
    Q_OBJECT
private slots:
    // QtTest pairs a table with its test purely by the _data suffix, so both names have to change
    // together or the test finds no columns to fetch.
    void nudgeBatches_data();
    void nudgeBatches();
    void speedLevels_data();
    void speedLevels();
    void memoryNumbers_data();
    void memoryNumbers();
    void memoryOfCommand_data();
    void memoryOfCommand();
    void patternPictures_data();
    void patternPictures();
    void groupModel_data();
    void groupModel();
};

namespace {
// A catalogue where every function of `known` has a key "k.<function>".
LensCommands::KeyOf keysFor(const QStringList &known)
{
    // The list is captured by value, so the returned function stays usable after the caller's list
    // is gone. The lookup is exact, including case: "Lens ZoomIn" gives "k.lenszoomin", and a name
    // that is not listed gives a null string, which stands for a function without a key.
    return [known](const QString &function) {
        return known.contains(function) ? QStringLiteral("k.") + function.toLower().remove(QLatin1Char(' '))
                                         : QString();
    };
}
const QStringList kAll{QStringLiteral("Lens Nudge Mode"), QStringLiteral("Lens Stop"),   QStringLiteral("Lens Up"),
                       QStringLiteral("Lens Right"),      QStringLiteral("Lens Down"),   QStringLiteral("Lens Left"),
                       QStringLiteral("Lens ZoomIn"),     QStringLiteral("Lens ZoomOut"), QStringLiteral("Lens FocusNear"),
                       QStringLiteral("Lens FocusFar")};
} // namespace

void TstLensCommands::nudgeBatches_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("known");
    QTest::addColumn<QStringList>("batch");
    // The key is the one keysFor() builds from "Lens Nudge Mode". The mode line comes first in
    // each direction's batch, ahead of the move it applies to.
    const QString mode = QStringLiteral("op k.lensnudgemode = 10");
    QTest::newRow("up") << "pushbuttonUpNudge" << kAll << QStringList{mode, "op k.lensup"};
    QTest::newRow("right") << "pushbuttonRightNudge" << kAll << QStringList{mode, "op k.lensright"};
    QTest::newRow("down") << "pushbuttonDownNudge" << kAll << QStringList{mode, "op k.lensdown"};
    QTest::newRow("left") << "pushbuttonLeftNudge" << kAll << QStringList{mode, "op k.lensleft"};
    QTest::newRow("zoom in") << "pushbuttonZoomInNudge" << kAll << QStringList{mode, "op k.lenszoomin"};
    QTest::newRow("zoom out") << "pushbuttonZoomOutNudge" << kAll << QStringList{mode, "op k.lenszoomout"};
    QTest::newRow("focus near") << "pushbuttonFocusNearNudge" << kAll << QStringList{mode, "op k.lensfocusnear"};
    QTest::newRow("focus far") << "pushbuttonFocusFarNudge" << kAll << QStringList{mode, "op k.lensfocusfar"};
    // Stopping has the opposite order: the stop goes out first, and only then is the mode set back
    // to 1.
    QTest::newRow("stop") << "pushbuttonNudgeStop" << kAll
                          << QStringList{"op k.lensstop", "op k.lensnudgemode = 1"};
    // With no key for the mode, its line is left out and the move is still sent.
    QTest::newRow("no nudge mode") << "pushbuttonUpNudge" << QStringList{"Lens Up"} << QStringList{"op k.lensup"};
    QTest::newRow("stop without mode") << "pushbuttonNudgeStop" << QStringList{"Lens Stop"}
                                       << QStringList{"op k.lensstop"};
    // Without any key the batch is empty, not a list of commands with blank keys.
    QTest::newRow("nothing known") << "pushbuttonUpNudge" << QStringList() << QStringList();
}

void TstLensCommands::nudgeBatches()
{
    QFETCH(QString, control);
    QFETCH(QStringList, known);
    QFETCH(QStringList, batch);
    // The stop batch depends on the known keys alone, so the control's name only selects the
    // function here. The match is case-sensitive.
    const QStringList got = control.contains(QLatin1String("Stop"))
                                ? LensCommands::nudgeStopBatch(keysFor(known))
                                : LensCommands::nudgeBatch(control, keysFor(known));
    // Comparing whole lists also checks the order and that no extra line was added.
    QCOMPARE(got, batch);
}

void TstLensCommands::speedLevels_data()
{
    QTest::addColumn<bool>("nudgeMode");
    QTest::addColumn<QList<int>>("levels"); // level of presses 1, 2, 3, ...
    // Level 1 lasts for presses 1 to 3, level 2 for presses 4 to 7, and level 3 starts at press 8.
    QTest::newRow("without nudge mode")
        << false << QList<int>{1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3};
    // Nudge mode keeps level 2 for longer, over presses 4 to 12, so level 3 starts at press 13.
    QTest::newRow("with nudge mode")
        << true << QList<int>{1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3};
}

void TstLensCommands::speedLevels()
{
    QFETCH(bool, nudgeMode);
    QFETCH(QList<int>, levels);
    LensCommands::SpeedLevels s(nudgeMode);
    QList<int> got;
    for (int i = 0; i < levels.size(); ++i)
        got << s.press();
    QCOMPARE(got, levels);
    // A release starts the next hold at level 1 again.
    s.release();
    // Both rows end at level 3, so a 1 here can only come from the release.
    QCOMPARE(s.press(), 1);
    // The level replaces the digit at the end of the level 1 button's name.
    QCOMPARE(LensCommands::levelObjectName(QStringLiteral("pushbuttonUp1"), 2), QStringLiteral("pushbuttonUp2"));
    QCOMPARE(LensCommands::levelObjectName(QStringLiteral("pushbuttonFocusFar1"), 3),
             QStringLiteral("pushbuttonFocusFar3"));
}

// The memory a sent memory command names, for the message when the
// projector refuses it.
void TstLensCommands::memoryOfCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("memory");
    QTest::newRow("load by key") << "op lens.memoryload = 3" << 3;
    QTest::newRow("fixed load") << "op lens.load = 10" << 10;
    // The value starts with a number too, so the 4 in the key has to win over the 7.
    QTest::newRow("rename names it in its key") << "op lens.mem.4 = 7 Hall" << 4;
    // The answer for no memory is -1, since 0 can be a real memory number.
    QTest::newRow("no value") << "op lens.memoryload" << -1;
    QTest::newRow("no number") << "op lens.memoryload = three" << -1;
}

void TstLensCommands::memoryOfCommand()
{
    QFETCH(QString, command);
    QFETCH(int, memory);
    QCOMPARE(LensCommands::memoryNumberOf(command), memory);
}

void TstLensCommands::memoryNumbers_data()
{
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("entries");
    // The index counts from 0, so the number is minimum plus index, 1 + 2 = 3, and the entries are
    // 10 - 1 + 1 = 10.
    QTest::newRow("from 1") << "1" << "10" << 2 << 3 << 10;
    // A list that starts at the catalogue's 0 or 3: its third entry is
    // memory 2 or 5, not 3.
    QTest::newRow("from 0") << "0" << "3" << 2 << 2 << 4;
    QTest::newRow("from 3") << "3" << "5" << 2 << 5 << 3;
    // Limits that cannot be read as numbers fall back to the range 1 to 10.
    QTest::newRow("not numbers") << "" << "x" << 0 << 1 << 10;
    // A maximum below the minimum is kept as it is: 4 - 5 + 1 = 0 entries, while index 0 still
    // maps to 5.
    QTest::newRow("empty range") << "5" << "4" << 0 << 5 << 0;
}

void TstLensCommands::memoryNumbers()
{
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(int, index);
    QFETCH(int, number);
    QFETCH(int, entries);
    int lo = 0;
    int hi = 0;
    // Both limits come back through the pointers. Had they stayed 0, the count below would be 1,
    // which no row expects.
    LensCommands::memoryRange(minimum, maximum, &lo, &hi);
    QCOMPARE(qMax(0, hi - lo + 1), entries);
    QCOMPARE(LensCommands::memoryNumber(lo, index), number);
    QCOMPARE(LensCommands::memoryLabel(number, QString()), QStringLiteral("Memory %1").arg(number));
    // A given name replaces the whole label, number included.
    QCOMPARE(LensCommands::memoryLabel(number, QStringLiteral("Stage left")), QStringLiteral("Stage left"));
}

void TstLensCommands::patternPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("picture");
    QTest::newRow("cross hatch") << "CrossHatch" << "TP_CrossHatch4";
    // The name also contains a plain colour, so the cross has to be recognised before the colour
    // fields. These rows vary case and spacing as well, and neither may matter.
    QTest::newRow("red cross") << "Cross Hatch Red" << "TP_CrossHatch_Red";
    QTest::newRow("green cross") << "green crosshatch" << "TP_CrossHatch_Green";
    QTest::newRow("blue cross") << "CROSS BLUE" << "TP_CrossHatch_Blue";
    QTest::newRow("colour bar") << "Color Bar" << "TP_ColorBar";
    QTest::newRow("checkerboard") << "Checkerboard" << "TP_Checkboard";
    QTest::newRow("h burst") << "H Burst" << "TP_H_Burst";
    QTest::newRow("v burst") << "V Burst" << "TP_V_Burst";
    QTest::newRow("white") << "White" << "TP_White";
    QTest::newRow("red field") << "Red" << "TP_Red";
    QTest::newRow("green field") << "Green" << "TP_Green";
    QTest::newRow("blue field") << "Blue" << "TP_Blue";
    QTest::newRow("black") << "Black" << "TP_Black";
    QTest::newRow("grid") << "Grid" << "TP_Grid";
    QTest::newRow("horizontal lines") << "Horizontal Lines" << "TP_Horizontal_Lines";
    QTest::newRow("vertical lines") << "Vertical Lines" << "TP_Vertical_Lines";
    // Without a direction the name means the diagonal picture, so the horizontal and vertical
    // names must be told apart from it first. "Ramp" works the same way with the RGB picture.
    QTest::newRow("lines") << "Lines" << "TP_Diagonal_Lines";
    QTest::newRow("horizontal ramp") << "Horizontal Ramp" << "TP_Horizontal_Ramps";
    QTest::newRow("vertical ramp") << "Vertical Ramp" << "TP_Vertical_Ramps";
    QTest::newRow("ramp") << "Ramp" << "TP_RGB_Ramps";
    QTest::newRow("steps") << "16 Step Bars" << "TP_16Step_Bars";
    QTest::newRow("off") << "Off" << "";
    // A list position as text names no pattern.
    QTest::newRow("number") << "7" << "";
}

void TstLensCommands::patternPictures()
{
    QFETCH(QString, name);
    QFETCH(QString, picture);
    const QString path = TestPatternPreview::pictureFor(name);
    QCOMPARE(path, picture.isEmpty() ? QString() : QStringLiteral(":/images/%1.png").arg(picture));
    // A path starting with ":/" is looked up in the resources built into the test program, so a
    // misspelt or unregistered picture fails here even when the mapping matches.
    if (!path.isEmpty())
        QVERIFY2(QFile::exists(path), qPrintable(path));
}

void TstLensCommands::groupModel_data()
{
    using Members = QList<QPair<QString, QString>>;
    QTest::addColumn<Members>("members");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("ref");
    const auto m = [](const char *ip, const char *model) { return qMakePair(QString(ip), QString(model)); };
    QTest::newRow("one model") << Members{m("a", "QT"), m("b", "QT"), m("c", "QT")} << "QT" << "a";
    // One differing model clears both the model and the reference address.
    QTest::newRow("mixed") << Members{m("a", "QT"), m("b", "QX"), m("c", "QT")} << "" << "";
    // Members without a model are skipped until the first one that has it, and that member becomes
    // the reference.
    QTest::newRow("first without model") << Members{m("a", ""), m("b", "QT"), m("c", "QT")} << "QT" << "b";
    // Once a model has been found, a member without one counts as a mismatch, so the position of
    // the gap decides the result.
    QTest::newRow("later without model") << Members{m("a", "QT"), m("b", "")} << "" << "";
    QTest::newRow("no models") << Members{m("a", ""), m("b", "")} << "" << "";
    QTest::newRow("empty group") << Members{} << "" << "";
}

void TstLensCommands::groupModel()
{
    using Members = QList<QPair<QString, QString>>;
    // The alias is needed because the comma inside QPair would split the macro's arguments. The
    // type must be the one the column was added with.
    QFETCH(Members, members);
    QFETCH(QString, model);
    QFETCH(QString, ref);
    const GroupModel g = groupModelOf(members);
    QCOMPARE(g.model, model);
    QCOMPARE(g.refIP, ref);
}

// This main creates only a QCoreApplication, so the functions tested here must not create widgets
// or pixmaps.
QTEST_GUILESS_MAIN(TstLensCommands)
#include "tst_lenscommands.moc"
