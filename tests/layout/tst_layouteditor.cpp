// The layout editor: list and grid built from the projector list file, the
// file's bytes after placing, swapping, removing and resizing, the 100-cell
// limit, saves that must not destroy a list they could not read, and the
// grid's letters as the Layout dock writes them in every language.
#include "ModalCatcher.h"

#include "layout/LayoutEditor.h"
#include "layout/LayoutEditorProjWidget.h"
#include "layout/LayoutWidget.h"
#include "theme/Theme.h"

#include <QDragEnterEvent>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Checks the layout editor against real bytes: a test writes a projector list to a temporary file,
// opens an editor on it by path and group, works it through its spin boxes, buttons and drop slot,
// saves, and compares the file. A group row carries columns and rows in its fifth and sixth field;
// the projector rows below it start with an empty field and carry their placed column and row in
// the same two. Projectors without a usable position appear in the list instead of the grid.
// Saving reads the file again, which the failure tests rely on.
const QByteArray kHeader = "Group, Select, IP, Name, Col, Row, Port, Model\n";

// Hall: 2 x 1, Left placed at 0,0; Right and Spare unplaced (Spare's row has
// seven fields). Lobby follows with a CR LF line and a blank line.
const QByteArray kFixture = kHeader
    + "Hall,1,,,2,1\n"
      " ,1,10.0.0.1,Left,0,0,7000,K1\n"
      " ,1,10.0.0.2,Right,,,7000,\n"
      " ,1,10.0.0.3,Spare,,,23\n"
      "\n"
      "Lobby,1,,,1,1\r\n"
      " ,1,10.0.1.1,Solo,0,0,7000,\r\n";

// What every save writes for Lobby: trimmed, the projector row without its blank.
const QByteArray kLobby = "Lobby,1,,,1,1\n"
                          ",1,10.0.1.1,Solo,0,0,7000,\n";

} // namespace

class TestLayoutEditor : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void opensWithListAndGrid();
    void sizeFromPlacedCells();
    void damagedPositionsGoToTheList();
    void rewrite_data();
    void rewrite();
    void removeFreeCellChangesNothing();
    void limit_data();
    void limit();
    void cancelWritesNothing();
    void saveFailureKeepsDialogOpen();
    void neverSaveOverAFailedRead_data();
    void neverSaveOverAFailedRead();
    void missingFileSavesHeaderOnly();
    void foreignDropsAreRefused();
    void otherBytesPassThrough();
    void gridLettersAsTheDockWrites_data();
    void gridLettersAsTheDockWrites();

private:
    void writeFile(const QByteArray &bytes);
    QByteArray readFile() const;
    QStringList listIPs(LayoutEditor &editor) const;
    QSpinBox *spin(LayoutEditor &editor, const char *name) const
    {
        return editor.findChild<QSpinBox *>(QLatin1String(name));
    }
    QPushButton *button(LayoutEditor &editor, const char *name) const
    {
        return editor.findChild<QPushButton *>(QLatin1String(name));
    }

    QTemporaryDir mDir;
    QString mFile;
};

// Qt Test runs this before every test function and each row of a table. mDir is shared by all of
// them, so the list has to be written anew; a failed check here skips the test.
void TestLayoutEditor::init()
{
    QVERIFY(mDir.isValid());
    mFile = mDir.filePath(QStringLiteral("Projectors.csv"));
    writeFile(kFixture);
}

// QVERIFY returns from this function only, not from the calling test, and needs a void function
// for it. The file is closed, and so flushed, when f goes out of scope, before an editor opens it.
void TestLayoutEditor::writeFile(const QByteArray &bytes)
{
    QFile f(mFile);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// An unreadable file gives a marker rather than empty bytes, so that it cannot compare equal to a
// file that was emptied.
QByteArray TestLayoutEditor::readFile() const
{
    QFile f(mFile);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

QStringList TestLayoutEditor::listIPs(LayoutEditor &editor) const
{
    QStringList ips;
    // The address stands in column 1 of the tree. The order of the items is kept, because the
    // tests also check where a returned projector is put in.
    auto *tree = editor.findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        ips << tree->topLevelItem(i)->text(1);
    return ips;
}

void TestLayoutEditor::opensWithListAndGrid()
{
    LayoutEditor editor;
    editor.setFilePath(mFile);
    editor.setGroup(QStringLiteral("Hall"));

    QCOMPARE(listIPs(editor), QStringList({"10.0.0.2", "10.0.0.3"}));
    QCOMPARE(editor.columns(), 2);
    QCOMPARE(editor.rows(), 1);
    QCOMPARE(spin(editor, "spinBoxCol")->value(), 2);
    QCOMPARE(spin(editor, "spinBoxRow")->value(), 1);
    QVERIFY(!button(editor, "pushButtonSave")->isEnabled());
    // A double ampersand is how Qt writes a plain one in a button's text; a single one would mark
    // a shortcut key.
    QCOMPARE(button(editor, "pushButtonSave")->text(), QStringLiteral("Save && Close"));

    const QList<LayoutCellInfo> cells = editor.cells();
    QCOMPARE(cells.size(), 2);
    QCOMPARE(cells.at(0).ip, QStringLiteral("10.0.0.1"));
    QCOMPARE(cells.at(0).name, QStringLiteral("Left"));
    QVERIFY(cells.at(1).ip.isEmpty());
    QCOMPARE(cells.at(1).col, 1);
    QCOMPARE(editor.cellAt(1, 0)->positionText(), QStringLiteral("1, 0"));
}

void TestLayoutEditor::sizeFromPlacedCells()
{
    writeFile(kHeader
              + "Hall,1,,,\n"
                " ,1,10.0.0.1,Left,2,1,7000,\n"
                "Bare,1\n");
    LayoutEditor editor;
    editor.setFilePath(mFile);
    editor.setGroup(QStringLiteral("Hall"));
    // With no size in the group row the placed cell sets it: counting from 0, column 2 and row 1
    // need 3 columns and 2 rows, 6 cells in all.
    QCOMPARE(editor.columns(), 3);
    QCOMPARE(editor.rows(), 2);
    QCOMPARE(editor.cells().size(), 6);

    // A group row that ends after two fields and has no projectors still gives a grid of one free
    // cell.
    LayoutEditor bare;
    bare.setFilePath(mFile);
    bare.setGroup(QStringLiteral("Bare"));
    QCOMPARE(bare.columns(), 1);
    QCOMPARE(bare.rows(), 1);
    QCOMPARE(bare.cells().size(), 1);
    QVERIFY(bare.cells().first().ip.isEmpty());
}

void TestLayoutEditor::damagedPositionsGoToTheList()
{
    writeFile(kHeader
              + "Hall,1,,,2,1\n"
                " ,1,10.0.0.1,Left,0,0,7000,\n"
                " ,1,10.0.0.2,Twin,0,0,7000,\n"
                " ,1,10.0.0.3,Neg,-1,0,7000,\n"
                " ,1,10.0.0.4,Outside,5,0,7000,\n"
                " ,1,10.0.0.5,Text,a,b,7000,\n");
    LayoutEditor editor;
    editor.setFilePath(mFile);
    editor.setGroup(QStringLiteral("Hall"));
    // Left came first and keeps 0,0, so Twin goes to the list. The others are negative, beyond the
    // 2 columns, or not numbers. The stored size holds: column 5 does not widen the grid.
    QCOMPARE(listIPs(editor), QStringList({"10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.0.5"}));
    QCOMPARE(editor.cells().size(), 2);
}

void TestLayoutEditor::rewrite_data()
{
    // The steps are a small script split at semicolons: "drop address column row", "remove column
    // row", "rows count" and "cols count". The list column gives the addresses left unplaced, in
    // order.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QByteArray>("expected");

    // Saving writes Hall's projector rows with eight fields, so Spare's row of seven gains a
    // comma. Rows stay in file order whatever was moved, and the blank line before Lobby is gone.
    QTest::newRow("place on a free cell")
        << "drop 10.0.0.2 1 0" << QStringList{"10.0.0.3"}
        << kHeader + "Hall,1,,,2,1\n"
                     " ,1,10.0.0.1,Left,0,0,7000,K1\n"
                     " ,1,10.0.0.2,Right,1,0,7000,\n"
                     " ,1,10.0.0.3,Spare,,,23,\n"
            + kLobby;
    QTest::newRow("swap with a placed projector")
        << "drop 10.0.0.3 0 0" << QStringList{"10.0.0.2", "10.0.0.1"}
        << kHeader + "Hall,1,,,2,1\n"
                     " ,1,10.0.0.1,Left,,,7000,K1\n"
                     " ,1,10.0.0.2,Right,,,7000,\n"
                     " ,1,10.0.0.3,Spare,0,0,23,\n"
            + kLobby;
    QTest::newRow("remove")
        << "remove 0 0" << QStringList{"10.0.0.2", "10.0.0.3", "10.0.0.1"}
        << kHeader + "Hall,1,,,2,1\n"
                     " ,1,10.0.0.1,Left,,,7000,K1\n"
                     " ,1,10.0.0.2,Right,,,7000,\n"
                     " ,1,10.0.0.3,Spare,,,23,\n"
            + kLobby;
    QTest::newRow("grow and place")
        << "rows 3;drop 10.0.0.2 1 2" << QStringList{"10.0.0.3"}
        << kHeader + "Hall,1,,,2,3\n"
                     " ,1,10.0.0.1,Left,0,0,7000,K1\n"
                     " ,1,10.0.0.2,Right,1,2,7000,\n"
                     " ,1,10.0.0.3,Spare,,,23,\n"
            + kLobby;
    QTest::newRow("shrink columns: projector back to the list")
        << "drop 10.0.0.2 1 0;cols 1" << QStringList{"10.0.0.3", "10.0.0.2"}
        << kHeader + "Hall,1,,,1,1\n"
                     " ,1,10.0.0.1,Left,0,0,7000,K1\n"
                     " ,1,10.0.0.2,Right,,,7000,\n"
                     " ,1,10.0.0.3,Spare,,,23,\n"
            + kLobby;
    QTest::newRow("shrink rows 3 to 1: lower rows first")
        << "rows 3;drop 10.0.0.2 0 1;drop 10.0.0.3 1 2;rows 1"
        << QStringList{"10.0.0.3", "10.0.0.2"}
        << kHeader + "Hall,1,,,2,1\n"
                     " ,1,10.0.0.1,Left,0,0,7000,K1\n"
                     " ,1,10.0.0.2,Right,,,7000,\n"
                     " ,1,10.0.0.3,Spare,,,23,\n"
            + kLobby;
}

void TestLayoutEditor::rewrite()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, list);
    QFETCH(QByteArray, expected);

    LayoutEditor editor;
    editor.setFilePath(mFile);
    editor.setGroup(QStringLiteral("Hall"));
    for (const QString &step : steps.split(QLatin1Char(';'))) {
        const QStringList p = step.split(QLatin1Char(' '));
        if (p.at(0) == QLatin1String("drop")) {
            LayoutEditorProjWidget *cell = editor.cellAt(p.at(2).toInt(), p.at(3).toInt());
            QVERIFY(cell);
            // The slot takes the dropped address and then the target cell's present content and
            // position. An empty address there means a plain placing, a filled one a swap. The
            // cell is looked up in each step, so this is what the earlier steps left.
            editor.slotGridDropped(p.at(1), cell->ip(), cell->name(), cell->column(), cell->row());
        } else if (p.at(0) == QLatin1String("remove")) {
            LayoutEditorProjWidget *cell = editor.cellAt(p.at(1).toInt(), p.at(2).toInt());
            QVERIFY(cell);
            cell->findChild<QPushButton *>(QStringLiteral("pushButton_Remove"))->click();
        } else if (p.at(0) == QLatin1String("rows")) {
            spin(editor, "spinBoxRow")->setValue(p.at(1).toInt());
        } else if (p.at(0) == QLatin1String("cols")) {
            spin(editor, "spinBoxCol")->setValue(p.at(1).toInt());
        }
    }
    QCOMPARE(listIPs(editor), list);
    QVERIFY(button(editor, "pushButtonSave")->isEnabled());
    button(editor, "pushButtonSave")->click();

    QVERIFY(editor.isSaved());
    QCOMPARE(readFile(), expected);
    QCOMPARE(editor.outputLines().join(QString()).toUtf8(), expected.mid(kHeader.size()));
    // The counts and cells the projector tree reads afterwards.
    QCOMPARE(editor.cells().size(), editor.columns() * editor.rows());
}

void TestLayoutEditor::removeFreeCellChangesNothing()
{
    LayoutEditor editor;
    editor.setFilePath(mFile);
    editor.setGroup(QStringLiteral("Hall"));
    editor.cellAt(1, 0)->findChild<QPushButton *>(QStringLiteral("pushButton_Remove"))->click();
    QVERIFY(!button(editor, "pushButtonSave")->isEnabled());
    QCOMPARE(listIPs(editor).size(), 2);
    // A drop without text does nothing either.
    editor.slotGridDropped(QString(), QString(), QString(), 1, 0);
    QVERIFY(!button(editor, "pushButtonSave")->isEnabled());
}

void TestLayoutEditor::limit_data()
{
    QTest::addColumn<QString>("steps"); // "c10" sets the columns, "r10" the rows
    QTest::addColumn<int>("expectCols");
    QTest::addColumn<int>("expectRows");
    QTest::addColumn<int>("messages");

    QTest::newRow("10 x 10") << "c10 r10" << 10 << 10 << 0;
    QTest::newRow("100 x 1") << "c100" << 100 << 1 << 0;
    QTest::newRow("1 x 100") << "r100" << 1 << 100 << 0;
    QTest::newRow("columns to 11 at 10 rows") << "c10 r10 c11" << 10 << 10 << 1;
    QTest::newRow("rows to 11 at 10 columns") << "c10 r10 r11" << 10 << 10 << 1;
    // The limit holds for the product, not for each count: 51 x 2 is 102 and refused, so the rows
    // fall back to 1, while 100 x 1 passes.
    QTest::newRow("51 columns, rows to 2") << "c51 r2" << 51 << 1 << 1;
    // A refusal must not block later input: 50 x 3 is 150 and puts the rows back to 1, then 50 x 2
    // is exactly 100 and allowed.
    QTest::newRow("refused, then allowed") << "c50 r3 r2" << 50 << 2 << 1;
}

void TestLayoutEditor::limit()
{
    QFETCH(QString, steps);
    QFETCH(int, expectCols);
    QFETCH(int, expectRows);
    QFETCH(int, messages);

    writeFile(kHeader + "Hall,1,,,1,1\n");
    LayoutEditor editor;
    editor.setFilePath(mFile);
    editor.setGroup(QStringLiteral("Hall"));
    // Must exist before the first step: a refused value opens its box inside setValue(), which
    // returns only when the box is closed.
    ModalCatcher catcher;
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        QSpinBox *box = spin(editor, step.startsWith(QLatin1Char('c')) ? "spinBoxCol" : "spinBoxRow");
        box->setValue(step.mid(1).toInt());
    }
    QCOMPARE(catcher.texts.size(), messages);
    for (const QString &text : catcher.texts)
        QCOMPARE(text, QStringLiteral("V x H must be less than or equal to 100\n"));
    for (const QString &title : catcher.titles)
        QCOMPARE(title, QStringLiteral("Attention"));

    QCOMPARE(editor.columns(), expectCols);
    QCOMPARE(editor.rows(), expectRows);
    QCOMPARE(spin(editor, "spinBoxCol")->value(), expectCols);
    QCOMPARE(spin(editor, "spinBoxRow")->value(), expectRows);
    QCOMPARE(editor.cells().size(), expectCols * expectRows);

    button(editor, "pushButtonSave")->click();
    QCOMPARE(readFile(), kHeader + QStringLiteral("Hall,1,,,%1,%2\n").arg(expectCols).arg(expectRows).toUtf8());
}

void TestLayoutEditor::cancelWritesNothing()
{
    LayoutEditor editor;
    editor.setFilePath(mFile);
    editor.setGroup(QStringLiteral("Hall"));
    editor.slotGridDropped(QStringLiteral("10.0.0.2"), QString(), QString(), 1, 0);
    button(editor, "pushButtonCancel")->click();
    QVERIFY(!editor.isSaved());
    // Byte for byte the fixture, with the CR LF line and the blank line that a save would have
    // changed.
    QCOMPARE(readFile(), kFixture);
    // The caller still reads the arrangement.
    QCOMPARE(editor.cells().at(1).ip, QStringLiteral("10.0.0.2"));
}

void TestLayoutEditor::saveFailureKeepsDialogOpen()
{
    // The file's folder turns into a place that cannot be written: the
    // projector file itself becomes a folder after the editor opened.
    LayoutEditor editor;
    const QString path = mDir.filePath(QStringLiteral("sub/Projectors.csv"));
    QVERIFY(QDir().mkpath(mDir.filePath(QStringLiteral("sub"))));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kFixture);
    }
    editor.setFilePath(path);
    editor.setGroup(QStringLiteral("Hall"));
    // Shown because the check after the failed save needs isVisible() to tell an open dialog from
    // a closed one.
    editor.show();
    editor.slotGridDropped(QStringLiteral("10.0.0.2"), QString(), QString(), 1, 0);
    QFile::remove(path);
    QVERIFY(QDir().mkpath(path)); // reading now fails

    ModalCatcher catcher;
    button(editor, "pushButtonSave")->click();
    QVERIFY(!editor.isSaved());
    QVERIFY(editor.isVisible());
    QCOMPARE(catcher.titles, QStringList{QStringLiteral("Error")});
    QVERIFY(catcher.texts.first().startsWith(QStringLiteral("Save failed\n") + path));

    // A second attempt after the file is back writes every line once.
    QVERIFY(QDir(path).removeRecursively());
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kFixture);
    }
    button(editor, "pushButtonSave")->click();
    QVERIFY(editor.isSaved());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Counts of one show that lines gathered by the failed attempt are not written again by the
    // second, and that the drop made before the failure was kept.
    QCOMPARE(bytes.count("Lobby"), 1);
    QCOMPARE(bytes.count("10.0.0.2,Right,1,0"), 1);
}

void TestLayoutEditor::neverSaveOverAFailedRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("removeBeforeSave");

    // The NUL byte stands in the middle of the file, with Lobby behind it: saving what was read up
    // to there would lose that group. It is added as a QByteArray of its own, because a literal
    // converted to QByteArray ends at the first NUL.
    QTest::newRow("cut short by a NUL byte")
        << QByteArray(kHeader + "Hall,1,,,2,1\n ,1,10.0.0.1,Left,0,0,7000,\n"
                      + QByteArray(1, '\0') + "Lobby,1,,,1,1\n ,1,10.0.1.1,Solo,0,0,7000,\n")
        << false;
    // Here the file was read when the editor opened and is missing at the save, which is an error;
    // a file missing from the start is not, as missingFileSavesHeaderOnly shows.
    QTest::newRow("gone since the editor opened") << kFixture << true;
}

void TestLayoutEditor::neverSaveOverAFailedRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, removeBeforeSave);

    writeFile(bytes);
    LayoutEditor editor;
    editor.setFilePath(mFile);
    editor.setGroup(QStringLiteral("Hall"));
    spin(editor, "spinBoxCol")->setValue(3);
    if (removeBeforeSave)
        QVERIFY(QFile::remove(mFile));

    ModalCatcher catcher;
    button(editor, "pushButtonSave")->click();
    QVERIFY(!editor.isSaved());
    QCOMPARE(catcher.titles, QStringList{QStringLiteral("Error")});
    if (removeBeforeSave)
        QVERIFY(!QFile::exists(mFile));
    else
        QCOMPARE(readFile(), bytes);
}

void TestLayoutEditor::missingFileSavesHeaderOnly()
{
    QVERIFY(QFile::remove(mFile));
    LayoutEditor editor;
    editor.setFilePath(mFile);
    editor.setGroup(QStringLiteral("Hall"));
    QVERIFY(listIPs(editor).isEmpty());
    QCOMPARE(editor.columns(), 1);
    QCOMPARE(editor.rows(), 1);
    QCOMPARE(editor.cells().size(), 1);
    spin(editor, "spinBoxCol")->setValue(2);
    button(editor, "pushButtonSave")->click();
    QVERIFY(editor.isSaved());
    // The file had no row for Hall and the editor does not add one, so the changed width has no
    // row to go to and the header is all that is written.
    QCOMPARE(readFile(), kHeader);
}

void TestLayoutEditor::foreignDropsAreRefused()
{
    LayoutEditor editor;
    editor.setFilePath(mFile);
    editor.setGroup(QStringLiteral("Hall"));
    LayoutEditorProjWidget *cell = editor.cellAt(1, 0);
    QSignalSpy drops(cell, &LayoutEditorProjWidget::sigDropped);

    // Text dragged in from another program has no source in this program.
    QMimeData mime;
    mime.setText(QStringLiteral("rm -rf /"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cell, &enter);
    QVERIFY(!enter.isAccepted());
    // Qt would not deliver a drop after a refused enter; it is sent all the same to check the drop
    // handler by itself.
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cell, &drop);
    QCOMPARE(drops.count(), 0);

    // An address that is not in the list changes nothing.
    editor.slotGridDropped(QStringLiteral("10.9.9.9"), QString(), QString(), 1, 0);
    QVERIFY(cell->ip().isEmpty());
}

// Lines of other groups are written back as stored (trimmed), also when a
// name is not UTF-8; a six-field row is written with empty port and model.
void TestLayoutEditor::otherBytesPassThrough()
{
    // The byte E9 followed by a comma or a letter is not valid UTF-8. The e after it is written
    // \x65, because a hex escape takes in all hex digits that follow and would swallow a plain e.
    writeFile(kHeader
              + "Hall,1,,,1,1,extra\n"
                " ,1,10.0.0.1,Left,0,0\n"
                " ,1,10.0.0.2,Right,,,7000,K1,more\n"
                "Caf\xe9,1,,,1,1\n"
                "  ,1,10.0.1.1,Entr\xe9\x65,0,0,7000,  \n"
                "hall,1,,,1,1\n"
                " ,1,10.0.2.1,Other,0,0,7000,\n");
    LayoutEditor editor;
    editor.setFilePath(mFile);
    editor.setGroup(QStringLiteral("Hall"));
    spin(editor, "spinBoxCol")->setValue(2);
    editor.slotGridDropped(QStringLiteral("10.0.0.2"), QString(), QString(), 1, 0);
    button(editor, "pushButtonSave")->click();
    QVERIFY(editor.isSaved());
    // Hall's own rows are rebuilt: the seventh field of its group row and the ninth of Right's are
    // dropped. The group "hall" differs in case alone and passes through as foreign, so group
    // names are told apart by case.
    QCOMPARE(readFile(), kHeader
                 + "Hall,1,,,2,1\n"
                   " ,1,10.0.0.1,Left,0,0,,\n"
                   " ,1,10.0.0.2,Right,1,0,7000,K1\n"
                   "Caf\xe9,1,,,1,1\n"
                   ",1,10.0.1.1,Entr\xe9\x65,0,0,7000,\n"
                   "hall,1,,,1,1\n"
                   ",1,10.0.2.1,Other,0,0,7000,\n");
}

// The macro and the moc file need only the complete class declared above, so test functions can
// still be defined below.
QTEST_MAIN(TestLayoutEditor)
#include "tst_layouteditor.moc"

void TestLayoutEditor::gridLettersAsTheDockWrites_data()
{
    QTest::addColumn<QString>("code");
    // The rows come from the program's own language list, so a language added there is tested
    // without a change here; its code names the row.
    for (const Theme::Language &l : Theme::menuLanguages())
        QTest::newRow(qPrintable(l.code)) << l.code;
}

// The editor's boxes are captioned with the letters the Layout dock writes
// the grid's size with ("V:3     H:2"), in every language.
void TestLayoutEditor::gridLettersAsTheDockWrites()
{
    QFETCH(QString, code);
    QTranslator translator;
    // English is the language of the source texts, so it runs without a translator. For the others
    // it has to be installed before the widgets are built, so that their texts are looked up in
    // it.
    if (code != QLatin1String("en_US")) {
        QVERIFY(translator.load(Theme::translationResource(code)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    writeFile(kHeader + "Hall,1,,,3,2\n");
    LayoutEditor editor;
    editor.setFilePath(mFile);
    editor.setGroup(QStringLiteral("Hall"));
    LayoutWidget dock;
    dock.setProjectorFile(mFile);
    dock.setCurrentGroupProvider([] { return QStringLiteral("Hall"); });
    dock.loadLayout();
    const QString size = dock.findChild<QLabel *>(QStringLiteral("label_HV"))->text();
    QCoreApplication::removeTranslator(&translator);

    const QString columns = editor.findChild<QLabel *>(QStringLiteral("label_Col"))->text();
    const QString rows = editor.findChild<QLabel *>(QStringLiteral("label_Row"))->text();
    QCOMPARE(size.simplified(), QStringLiteral("%1:3 %2:2").arg(columns, rows));
}
