/*
 * Checks the list of supported models and the About dialog that shows it. The list is built from
 * the file names of a folder and an optional modelref.json in it, so most cases fill a temporary
 * folder and compare the whole text, while the fixture folder serves one larger comparison and the
 * dialog. The dialog's parts are found by their object names, which therefore have to stay as they
 * are in the form.
 */
#include "about/About.h"
#include "about/SupportedModels.h"
#include "common/ShippedDocuments.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>

namespace {

// A failed open marks the running test as failed but returns only from this helper.
void touch(const QString &path, const QByteArray &bytes = "Category,Function Name\n")
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Compared exactly, down to the blank after the last comma of the Zeta line. The order is by
// character code, so M10 comes before M9 and Zeta before alpha, and a name listed twice stays
// twice.
const char kFixtureText[] = "M10\n"
                            "M9\n"
                            "QL-1080\n"
                            "QT-4K750 : QT-4K700, QT-4K720\n"
                            "QX-W9000 : QX-W8000, QX-W8000\n"
                            "Zeta : Z1, 5, true, \n"
                            "alpha\n";

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT
private slots:
    void fixtureFolderText();
    void cases_data();
    void cases();
    void missingFolderGivesNothing();
    void dialogShowsModelsVersionAndCredits();
    void noticeShownWholeAtTheLargestFont();
};

void TestAbout::fixtureFolderText()
{
    QCOMPARE(supportedModelsText(QStringLiteral(BEAMDESK_TEST_DATA_DIR "/pluginPJ")),
             QString::fromLatin1(kFixtureText));
}

// An empty `modelref` means that no such file is written, not an empty one.
void TestAbout::cases_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QByteArray>("modelref");
    QTest::addColumn<QString>("expected");
    // The model's name ends at the first dot, and files sharing it give one line.
    QTest::newRow("two files of one name") << QStringList{"A.csv", "A.old.csv"} << QByteArray() << "A\n";
    QTest::newRow("own name not repeated")
        << QStringList{"A.csv"} << QByteArray(R"({"models":[{"A.csv":["A","B","C"]}]})") << "A : B, C\n";
    // Models come from both sources: a key needs no file, and a file needs no key.
    QTest::newRow("key without file, file without key")
        << QStringList{"B.csv"} << QByteArray(R"({"models":[{"A":["X"]}]})") << "A : X\nB\n";
    // "A.csv" and "A" name the same model; the later list replaces the earlier one, so X is gone
    // rather than joined with Y.
    QTest::newRow("later list wins")
        << QStringList{} << QByteArray(R"({"models":[{"A.csv":["X"]},{"A":["Y"]}]})") << "A : Y\n";
    // Once the own name is dropped the list is empty, and the colon goes with it.
    QTest::newRow("only own name") << QStringList{} << QByteArray(R"({"models":[{"A.csv":["A"]}]})") << "A\n";
    // The tags count only at the start of a file name; the last file has one further in and is
    // listed.
    QTest::newRow("update tags left out")
        << QStringList{"$update$A.csv", "$undo$A.csv", "$undoupdate$A.csv", "$undoempty$A.csv", "$toremove$A.csv",
                       "x$update$.csv"}
        << QByteArray() << "x$update$\n";
    QTest::newRow("text order") << QStringList{"b.csv", "Z.csv", "N9.csv", "N10.csv"} << QByteArray()
                                << "N10\nN9\nZ\nb\n";
    // A reference that cannot be used costs only the further names; the files are still listed.
    QTest::newRow("broken model reference") << QStringList{"A.csv"} << QByteArray("{ not json") << "A\n";
    QTest::newRow("models not an array")
        << QStringList{"A.csv"} << QByteArray(R"({"models":{"A.csv":["X"]}})") << "A\n";
    QTest::newRow("empty folder") << QStringList{} << QByteArray() << "";
}

// Each row gets a folder of its own, removed at the end, so no file of one row shows up in the
// next.
void TestAbout::cases()
{
    QFETCH(QStringList, files);
    QFETCH(QByteArray, modelref);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &f : files)
        touch(dir.path() + "/" + f);
    if (!modelref.isEmpty())
        touch(dir.path() + "/modelref.json", modelref);
    QCOMPARE(supportedModelsText(dir.path()), expected);
}

void TestAbout::missingFolderGivesNothing()
{
    // A null and an empty string compare equal, so this asks only that there is no text.
    QCOMPARE(supportedModelsText(QStringLiteral("/nonexistent/pluginPJ")), QString());
}

void TestAbout::dialogShowsModelsVersionAndCredits()
{
    About about(nullptr, QStringLiteral(BEAMDESK_TEST_DATA_DIR "/pluginPJ"));
    about.show();
    QCOMPARE(about.windowTitle(), QStringLiteral("About Beamdesk"));
    auto *models = about.findChild<QPlainTextEdit *>("plainTextEdit");
    QVERIFY(models && models->isReadOnly());
    QCOMPARE(models->toPlainText(), QString::fromLatin1(kFixtureText));
    QCOMPARE(about.findChild<QLabel *>("label_Version")->text(), QStringLiteral("3.1.10.9749"));
    // The release notes beside the program; missing there, a click on the
    // link says so in a box instead of handing the desktop a dead link.
    auto *notes = about.findChild<QLabel *>("label_ReleaseNotes");
    const QString target = QUrl::fromLocalFile(ShippedDocuments::releaseNotesPath()).toEncoded();
    // The blank behind the address is part of the check: the attribute has no quotes, so the blank
    // is what ends the link.
    QVERIFY2(notes->text().contains(QStringLiteral("href=") + target + QLatin1Char(' ')), qPrintable(notes->text()));
    QVERIFY(target.endsWith(QLatin1String("/doc/_Release_Notes.html")));
    QVERIFY(!QFileInfo::exists(ShippedDocuments::releaseNotesPath()));
    QString said;
    QTimer answer;
    // The message box is modal and holds up the signal below until it is closed, so the timer
    // answers from within the box's event loop. It tries again every 20 ms until a box is up, and
    // reads the labels before closing it.
    connect(&answer, &QTimer::timeout, [&said, &answer] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        for (QLabel *l : box->findChildren<QLabel *>())
            said += l->text() + QLatin1Char(' ');
        answer.stop();
        box->close();
    });
    // Has to run before the signal is emitted, as nothing after that line is reached while the box
    // is open.
    answer.start(20);
    emit notes->linkActivated(target);
    QVERIFY2(said.contains(QLatin1String("The release notes cannot be shown."))
                 && said.contains(QLatin1String("_Release_Notes.html is missing")),
             qPrintable(said));

    QString credits;
    for (QLabel *label : about.findChildren<QLabel *>())
        credits += label->text() + "\n";
    for (const char *name : {"Qt", "OpenCV", "QuaZip", "hidapi", "Noto Sans CJK", "DejaVu"})
        QVERIFY2(credits.contains(QLatin1String(name)), name);
    // Case is ignored here, unlike above, so that no spelling of these names slips through.
    for (const char *name : {"TabToolbar", "qtftp", "Frameless"})
        QVERIFY2(!credits.contains(QLatin1String(name), Qt::CaseInsensitive), name);
    auto *opencv = about.findChild<QLabel *>("label_OpenCV");
    QCOMPARE(opencv->text(),
             QStringLiteral("<a href=https://opencv.org style=color:#0CC9E2; text-decoration:none>https://opencv.org</a>"));

    QTest::mouseClick(about.findChild<QPushButton *>("pushButton_Ok"), Qt::LeftButton);
    // Rejected is also the result a dialog starts with; the visibility check is what shows that
    // the click closed it.
    QCOMPARE(about.result(), int(QDialog::Rejected));
    QVERIFY(!about.isVisible());
}

// At the largest font, in any language, the legal notice is not cut: its
// box has nothing to scroll.
void TestAbout::noticeShownWholeAtTheLargestFont()
{
    About about(nullptr, QStringLiteral(BEAMDESK_TEST_DATA_DIR "/pluginPJ"));
    about.setStyleSheet(QStringLiteral("* { font: 18px; }"));
    // The height is asked for after the font is set, so that it is the height for the large font.
    about.resize(560, about.sizeHint().height());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto *notice = about.findChild<QPlainTextEdit *>("plainTextEdit_About");
    QVERIFY(notice);
    // Makes sure the style sheet reached the box; with a smaller font the check below would prove
    // nothing.
    QCOMPARE(notice->font().pixelSize(), 18);
    // Polled, because the scroll range may still change while the layout settles after showing.
    QTRY_COMPARE(notice->verticalScrollBar()->maximum(), 0);
}

// Creates the QApplication that the dialog's widgets need.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
