// "Save as" from the project of the first start ("Untitled") after a day's
// work: a custom warp written, a mask written, a blend gain file opened, a
// colour changed and another task visited. The new project holds every
// projector's warp mesh, mask and blend files byte for byte as "Untitled"
// held them.
#include "ProjectPath.h"
#include "../edgeblend/BlendFiles.h"

#include "colour/ColorWidget.h"
#include "edgeblend/EdgeMainWidget.h"
#include "edgeblend/EdgeWidget.h"
#include "widgets/CToolBox.h"

#include <QFileDialog>
#include <QComboBox>

using namespace UserPath;
using namespace ProjectPath;

namespace {

// The blend task's "User Mapping" page of the first projector, a gain file
// of the user's opened there (the project keeps it as the projector's blend
// file). True once the project's record holds it.
bool openGainFile(Session &s, const QString &file)
{
    if (!s.clickTree(MaskPath::kFirst) || !s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Blend")))
        return false;
    auto *panel = s.w->findChild<EdgeWidget *>();
    auto *page = s.w->findChild<EdgeMainWidget *>();
    if (!QTest::qWaitFor([&] { return panel && page && blendSettled(panel) && panel->isEnabled(); }, 30000))
        return false;
    QTest::mouseClick(buttonByText(page, QStringLiteral("Single View")), Qt::LeftButton);
    QTest::mouseClick(buttonByText(panel->toolBox(), QStringLiteral("User Mapping")), Qt::LeftButton);
    QAbstractButton *open = nullptr;
    if (!QTest::qWaitFor([&] { return (open = buttonByToolTip(panel, QStringLiteral("Open DBF (Gain) file"))); },
                         10000))
        return false;
    whenDialogOpensMatching([](QWidget *m) { return qobject_cast<QFileDialog *>(m) != nullptr; },
                            [file](QWidget *m) {
                                m->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(file);
                                static_cast<QDialog *>(m)->accept();
                            });
    QTest::mouseClick(open, Qt::LeftButton);
    const QString record = projectDir + QStringLiteral("/UserMapping.json");
    return QTest::qWaitFor([&] { return readAll(record).contains(MaskPath::kFirst.toLatin1()); }, 15000);
}

// A colour setting of the projector changed on the "Color" task, as a user
// picks another entry of a list with the keyboard; true once the projector
// was told.
bool changeColour(Session &s)
{
    if (!s.clickTree(kProjector) || !openAdjustTask(s, QStringLiteral("Color"), kProjector))
        return false;
    auto *panel = s.w->findChild<ColorWidget *>();
    QComboBox *used = nullptr;
    for (QComboBox *c : panel->findChildren<QComboBox *>())
        if (!used && c->isVisible() && c->isEnabled() && c->count() > 1)
            used = c;
    if (!used)
        return false;
    const int before = s.received(kProjector).size();
    used->setFocus();
    QTest::keyClick(used, used->currentIndex() + 1 < used->count() ? Qt::Key_Down : Qt::Key_Up);
    return QTest::qWaitFor(
        [&] {
            for (const QString &line : s.received(kProjector).mid(before))
                if (line.startsWith(QLatin1String("op ")) && line.contains(QLatin1String(" = ")))
                    return true;
            return false;
        },
        15000);
}

} // namespace

class tst_UserPathProjectSaveAs : public QObject
{
    Q_OBJECT
private slots:
    void saveAsFromUntitledKeepsWarpsMasksAndBlends();
};

void tst_UserPathProjectSaveAs::saveAsFromUntitledKeepsWarpsMasksAndBlends()
{
    Session s;
    QVERIFY(MaskPath::startKeepingFiles(s, kProjectors));
    UnansweredBoxes unanswered(30000);
    DeclineLeavingWrites declined;
    const QString untitled = projectFile;
    QVERIFY2(untitled.endsWith(QLatin1String("/Untitled.bdk")), qPrintable(untitled));

    QVERIFY(!writeCustomWarp(s).isEmpty());
    QVERIFY(!writeMask(s).isEmpty());
    const QString gain = s.dir.filePath(QStringLiteral("wall.dbf"));
    {
        QFile f(gain);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(gainFile(1920, 1080));
    }
    QVERIFY(openGainFile(s, gain));
    QVERIFY(changeColour(s));
    // Another task visited.
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Common")));

    const QStringList first = keptFor(untitled, MaskPath::kFirst);
    const QStringList second = keptFor(untitled, MaskPath::kSecond);
    const QByteArray blends = readAll(projectDir + QStringLiteral("/UserMapping.json"));
    QVERIFY(first.filter(QStringLiteral("<SurfaceMesh")).size() == 1);
    // The mesh holds its warp table.
    QVERIFY2(!first.filter(QStringLiteral("<SurfaceMesh")).first().contains(QLatin1String("<DCT_Data ></DCT_Data>")),
             qPrintable(first.join('\n').left(3000)));
    QVERIFY(first.filter(QStringLiteral("<MaskingSlot")).size() == 1);
    QVERIFY(!blends.isEmpty());

    QVERIFY(saveAs(s, QStringLiteral("Copy")));
    const QString copy = Project::projectFilePathFor(QStringLiteral("Copy"));
    QCOMPARE(projectFile, copy);
    // Byte for byte what "Untitled" held: each projector's custom warp
    // memory and mesh, its masking memory and masks, and the blend files.
    QCOMPARE(keptFor(copy, MaskPath::kFirst), first);
    QCOMPARE(keptFor(copy, MaskPath::kSecond), second);
    QCOMPARE(readAll(QFileInfo(copy).absolutePath() + QStringLiteral("/UserMapping.json")), blends);
    // "Untitled" itself is as it was.
    QCOMPARE(keptFor(untitled, MaskPath::kFirst), first);
    QVERIFY2(unanswered.none(), qPrintable(unanswered.texts()));
}

QTEST_MAIN(tst_UserPathProjectSaveAs)
#include "tst_userpath_projectsaveas.moc"
