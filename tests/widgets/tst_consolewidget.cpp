/*
 * Drives ConsoleWidget from the outside: lines go in through appendText(), and the results are
 * read back from its inner text pane, its actions, the clipboard and files on disk. The pane and
 * the actions are found by object name, so the tests depend on those names. Each test builds its
 * own widget, while the temporary folder and the global `dataDir` are shared and set up in init().
 * The context menu and the save dialogs block their caller, so those tests arm a timer first and
 * answer from inside the nested event loop.
 */
#include "common/globals.h"
#include "widgets/CMsgBox.h"
#include "widgets/ConsoleWidget.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTranslator>
#include <QtTest>

namespace {

// Searches the whole child tree by object name. Renaming the pane in the widget gives null here,
// and the callers use the result unchecked.
QPlainTextEdit *textPane(ConsoleWidget &c)
{
    return c.findChild<QPlainTextEdit *>(QStringLiteral("plainTextConsole"));
}

QAction *action(ConsoleWidget &c, const char *name)
{
    return c.findChild<QAction *>(QLatin1String(name));
}

// Translates one single text, "Copy" in the context "ConsoleWidget", so that a test can tell a
// retranslated action from an untouched one without a catalogue file.
class CopyTranslator : public QTranslator
{
public:
    // A QTranslator with nothing loaded counts as empty, and installTranslator() reports failure
    // for an empty one.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QLatin1String(context) == QLatin1String("ConsoleWidget") && QLatin1String(source) == QLatin1String("Copy"))
            return QStringLiteral("Kopieren");
        // A null string means "no translation here", so Qt goes on to the source text: "Save"
        // stays "Save".
        return QString();
    }
};

} // namespace

class TestConsoleWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void appendKeepsFormatAndScrollsToEnd();
    void recolourGivesEveryLineItsColour();
    void menuOrder();
    void rightClickShowsMenu();
    void copyAndSelectAll();
    void clear();
    void saveToDefaultFileName();
    void saveErrorShowsBox();
    void languageChangeWaitsForFunctionMap();

private:
    // Shared by all tests of the run and deleted with the test object, so each test that writes
    // uses a file name of its own.
    QTemporaryDir m_dir;
};

void TestConsoleWidget::init()
{
    // QtTest calls init() before every test function; when this check fails, that test function is
    // not run.
    QVERIFY(m_dir.isValid());
    // The default save name is built from this global, so it has to point into the temporary
    // folder before a test asks for the name or saves.
    dataDir = m_dir.path();
}

void TestConsoleWidget::appendKeepsFormatAndScrollsToEnd()
{
    ConsoleWidget console(nullptr);
    // Kept low so that 60 lines do not fit and the scroll bar has a range to move in.
    console.resize(300, 120);
    console.show();
    QVERIFY(QTest::qWaitForWindowExposed(&console));
    QPlainTextEdit *pane = textPane(console);
    QVERIFY(pane->isReadOnly());

    // Starts from the current format and changes only the foreground, so the other properties stay
    // as the widget set them.
    QTextCharFormat red = console.currentCharFormat();
    red.setForeground(QColor(Qt::red));
    console.setCurrentCharFormat(red);
    for (int i = 0; i < 60; ++i)
        console.appendText(QStringLiteral("line %1").arg(i));
    // An empty document already has one block. The first line has to fill it, or there would be 61
    // blocks here.
    QCOMPARE(pane->blockCount(), 60);
    QCOMPARE(pane->document()->lastBlock().text(), QStringLiteral("line 59"));
    QCOMPARE(pane->document()->lastBlock().begin().fragment().charFormat().foreground().color(),
             QColor(Qt::red));

    // The user scrolls up; the next line brings the view back to the end
    // (from the event loop's next turn, once for all lines that came).
    QScrollBar *bar = pane->verticalScrollBar();
    bar->setValue(0);
    console.appendText(QStringLiteral("newest"));
    QCOMPARE(pane->document()->lastBlock().text(), QStringLiteral("newest"));
    QTRY_COMPARE(bar->value(), bar->maximum());
    // Without a scroll range the comparison above would hold as 0 == 0; this shows that the view
    // really moved.
    QVERIFY(bar->value() > 0);
    QVERIFY(!pane->textCursor().hasSelection());
    QVERIFY(pane->textCursor().atEnd());
}

// A theme change recolours the lines written before it, each by its text.
void TestConsoleWidget::recolourGivesEveryLineItsColour()
{
    ConsoleWidget console(nullptr);
    QTextCharFormat white = console.currentCharFormat();
    white.setForeground(QColor(Qt::white));
    console.setCurrentCharFormat(white);
    // One line that starts with '>', two that do not, and an empty one between them, which must
    // survive as a block of its own.
    const QStringList lines{QStringLiteral(">op status ?"), QStringLiteral("<<127.0.0.2"), QString(),
                            QStringLiteral("<<<OP STATUS = 2")};
    for (const QString &l : lines)
        console.appendText(l);
    console.recolourLines([](const QString &line) {
        return line.startsWith(QLatin1Char('>')) ? QColor(Qt::darkMagenta) : QColor(0x22, 0x22, 0x22);
    });
    QPlainTextEdit *pane = textPane(console);
    QCOMPARE(pane->blockCount(), lines.size());
    for (QTextBlock b = pane->document()->begin(); b.isValid(); b = b.next()) {
        // An empty block has no text fragment and so no colour to compare.
        if (b.text().isEmpty())
            continue;
        const QColor want = b.text().startsWith(QLatin1Char('>')) ? QColor(Qt::darkMagenta) : QColor(0x22, 0x22, 0x22);
        // A block can consist of several fragments with different formats, so each one is checked;
        // a single run left white fails the test.
        for (auto it = b.begin(); !it.atEnd(); ++it)
            QCOMPARE(it.fragment().charFormat().foreground().color(), want);
    }
    // Recolouring may change formats only: same text, same order, and the empty line still there.
    QCOMPARE(pane->toPlainText(), lines.join(QLatin1Char('\n')));
}

void TestConsoleWidget::menuOrder()
{
    ConsoleWidget console(nullptr);
    QStringList texts;
    // A separator is written as "-" so that its position is compared along with the texts.
    for (QAction *a : console.contextMenu()->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(texts, QStringList({"Copy", "Select All", "Save", "-", "Clear"}));
    QCOMPARE(action(console, "actionCopy")->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    QCOMPARE(action(console, "actionSelectAll")->shortcut(), QKeySequence(QStringLiteral("Ctrl+A")));
}

void TestConsoleWidget::rightClickShowsMenu()
{
    ConsoleWidget console(nullptr);
    console.resize(300, 200);
    console.show();
    QVERIFY(QTest::qWaitForWindowExposed(&console));
    QWidget *shown = nullptr;
    // Armed before the event is sent, because sendEvent() is expected to return only after the
    // menu has closed. The timer fires in the menu's event loop, notes the popup and closes it;
    // otherwise `shown` would still be null at the comparison.
    QTimer::singleShot(0, [&]() {
        QTRY_VERIFY(QApplication::activePopupWidget());
        shown = QApplication::activePopupWidget();
        shown->close();
    });
    QWidget *viewport = textPane(console)->viewport();
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20), viewport->mapToGlobal(QPoint(20, 20)));
    QCoreApplication::sendEvent(viewport, &click);
    QCOMPARE(shown, console.contextMenu());
}

void TestConsoleWidget::copyAndSelectAll()
{
    ConsoleWidget console(nullptr);
    console.appendText(QStringLiteral("first"));
    console.appendText(QStringLiteral("second"));
    // Emptied first, so that text left from earlier cannot pass for the result of the copy.
    QApplication::clipboard()->clear();
    action(console, "actionSelectAll")->trigger();
    // QTextCursor separates blocks with U+2029 rather than a newline; the clipboard text below has
    // to carry a plain "\n" instead.
    QCOMPARE(textPane(console)->textCursor().selectedText(),
             QStringLiteral("first") + QChar(QChar::ParagraphSeparator) + QStringLiteral("second"));
    action(console, "actionCopy")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("first\nsecond"));
}

void TestConsoleWidget::clear()
{
    ConsoleWidget console(nullptr);
    console.appendText(QStringLiteral("something"));
    action(console, "actionClear")->trigger();
    QVERIFY(textPane(console)->toPlainText().isEmpty());
    // Saving after Clear writes an empty file.
    const QString file = m_dir.filePath(QStringLiteral("empty.txt"));
    QVERIFY(console.saveToFile(file));
    // QFileInfo gives size 0 for a missing file too, so it takes the true result of saveToFile()
    // above to read this as an empty file.
    QCOMPARE(QFileInfo(file).size(), 0);
}

// Save proposes "NoNameLog.txt" in the shared data folder and writes the text there.
void TestConsoleWidget::saveToDefaultFileName()
{
    ConsoleWidget console(nullptr);
    console.appendText(QStringLiteral("12:00:00.000 hello"));
    console.appendText(QStringLiteral("12:00:01.000 world"));
    const QString expected = m_dir.path() + QStringLiteral("/NoNameLog.txt");
    QCOMPARE(ConsoleWidget::defaultSaveFileName(), expected);

    QString proposed;
    // Runs inside the dialog that trigger() opens below, which keeps `proposed` alive while the
    // lambda writes to it.
    QTimer::singleShot(0, [&]() {
        QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Save Log File As"));
        // value(0) gives an empty string for an empty list, so a missing proposal shows up as a
        // failed comparison and not as an assertion.
        proposed = dialog->selectedFiles().value(0);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    action(console, "actionSave")->trigger();
    QCOMPARE(proposed, expected);
    QFile saved(expected);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Compared byte for byte: lines are joined by "\n" and none follows the last one.
    QCOMPARE(saved.readAll(), QByteArray("12:00:00.000 hello\n12:00:01.000 world"));
}

void TestConsoleWidget::saveErrorShowsBox()
{
    ConsoleWidget console(nullptr);
    console.appendText(QStringLiteral("kept"));
    // Neither "missing" nor "folder" is ever created, so opening this path for writing fails.
    const QString unwritable = m_dir.filePath(QStringLiteral("missing/folder/log.txt"));
    QString boxTitle, boxText;
    QTimer::singleShot(0, [&]() {
        QTRY_VERIFY(qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        dialog->selectFile(unwritable);
        // Accept the typed name without the dialog's own existence checks.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->findChild<QLineEdit *>()->setText(unwritable);
        QMetaObject::invokeMethod(dialog, "accept");
        // Second stage: the error box can open only after the file dialog has ended, so another
        // timer waits for it. It uses just the two strings of the test function, which live on
        // because trigger() has not returned yet.
        QTimer::singleShot(0, [&]() {
            QTRY_VERIFY(qobject_cast<CMsgBox *>(QApplication::activeModalWidget()));
            auto *box = qobject_cast<CMsgBox *>(QApplication::activeModalWidget());
            boxTitle = box->windowTitle();
            boxText = box->findChild<QLabel *>(QStringLiteral("label_Text"))->text();
            box->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
    });
    action(console, "actionSave")->trigger();
    QCOMPARE(boxTitle, QStringLiteral("Error"));
    QCOMPARE(boxText, QStringLiteral("Log file save Error!"));
    // A failed save leaves the log in the pane.
    QCOMPARE(textPane(console)->toPlainText(), QStringLiteral("kept"));
}

void TestConsoleWidget::languageChangeWaitsForFunctionMap()
{
    QMap<QString, QString> functionMap;
    ConsoleWidget console(nullptr);
    // The widget gets a pointer, and the entry inserted further down has to be noticed without a
    // second call.
    console.setFunctionNameMap(&functionMap);
    CopyTranslator translator;

    QCoreApplication::installTranslator(&translator);
    // Sent straight to the widget, so the check that follows needs no turn of the event loop. With
    // the map still empty the texts must stay as they are, although the translator is already
    // installed.
    QEvent early(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&console, &early);
    QCOMPARE(action(console, "actionCopy")->text(), QStringLiteral("Copy"));

    // One entry is enough: the same kind of event now makes the widget retranslate its actions.
    functionMap.insert(QStringLiteral("sliderBrightness"), QStringLiteral("(Brightness)"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&console, &change);
    QCOMPARE(action(console, "actionCopy")->text(), QStringLiteral("Kopieren"));
    QCOMPARE(action(console, "actionSave")->text(), QStringLiteral("Save"));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestConsoleWidget)
#include "tst_consolewidget.moc"
