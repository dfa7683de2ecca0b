/*
 * Wraps a plain text pane whose lines come in through appendText() and leave as a file through
 * saveToFile(). The form's setup connects the on_... slots by object name, so renaming a slot or
 * its form object breaks the link without a compile error. The context menu holds the form's own
 * actions, so the texts changeEvent() gives them show in the menu too.
 */
#include "ConsoleWidget.h"
#include "ui_ConsoleWidget.h"

#include "common/globals.h"
#include "widgets/CMsgBox.h"

#include <QCursor>
#include <QFileDialog>
#include <QMenu>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextStream>
#include <QTimer>

ConsoleWidget::ConsoleWidget(QWidget *mainWindow, QWidget *parent)
    : QWidget(parent), ui(new Ui::ConsoleWidget), m_mainWindow(mainWindow)
{
    ui->setupUi(this);
    ui->plainTextConsole->ensureCursorVisible();
    ui->plainTextConsole->setReadOnly(true);
    ui->plainTextConsole->setCenterOnScroll(false);

    m_menu = new QMenu(this);
    m_menu->addAction(ui->actionCopy);
    m_menu->addAction(ui->actionSelectAll);
    m_menu->addAction(ui->actionSave);
    m_menu->addSeparator();
    m_menu->addAction(ui->actionClear);
}

ConsoleWidget::~ConsoleWidget()
{
    // Frees only the struct of pointers; the form's widgets are children of this widget and go
    // with it.
    delete ui;
}

QTextCharFormat ConsoleWidget::currentCharFormat() const
{
    return ui->plainTextConsole->currentCharFormat();
}

void ConsoleWidget::setCurrentCharFormat(const QTextCharFormat &format)
{
    ui->plainTextConsole->setCurrentCharFormat(format);
}

void ConsoleWidget::recolourLines(const std::function<QColor(const QString &line)> &colourOf)
{
    QTextDocument *doc = ui->plainTextConsole->document();
    QTextCursor cursor(doc);
    // One edit block lets the document take in the changes of all lines together instead of after
    // each line.
    cursor.beginEditBlock();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        // A block's length counts its closing separator: an empty line has length 1 and is
        // skipped, while "abc" at position 10 has length 4, so positions 10 to 13 are selected.
        if (block.length() <= 1)
            continue;
        QTextCharFormat format;
        format.setForeground(colourOf(block.text()));
        cursor.setPosition(block.position());
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
}

void ConsoleWidget::appendText(const QString &text)
{
    ui->plainTextConsole->appendPlainText(text);
    // The text is there at once; moving the caret to the end and scrolling
    // to it happen once per turn of the event loop, however many lines came
    // in it (a reply from each of a hundred projectors).
    if (mScrollPending)
        return;
    mScrollPending = true;
    // With this widget as its context, the timer is dropped if the widget is destroyed first.
    QTimer::singleShot(0, this, [this] {
        mScrollPending = false;
        QTextCursor cursor = ui->plainTextConsole->textCursor();
        cursor.movePosition(QTextCursor::End);
        ui->plainTextConsole->setTextCursor(cursor);
        ui->plainTextConsole->ensureCursorVisible();
    });
}

void ConsoleWidget::setFunctionNameMap(const QMap<QString, QString> *objectName2FuncName)
{
    m_funcNameMap = objectName2FuncName;
}

void ConsoleWidget::contextMenuEvent(QContextMenuEvent *)
{
    // The text pane asks for its own menu; the widget shows none of its own.
}

void ConsoleWidget::on_plainTextConsole_customContextMenuRequested(QPoint)
{
    m_menu->exec(QCursor::pos());
}

void ConsoleWidget::on_actionCopy_triggered()
{
    ui->plainTextConsole->copy();
}

void ConsoleWidget::on_actionSelectAll_triggered()
{
    ui->plainTextConsole->selectAll();
}

void ConsoleWidget::on_actionClear_triggered()
{
    ui->plainTextConsole->clear();
}

QString ConsoleWidget::defaultSaveFileName()
{
    return dataDir + QStringLiteral("/NoNameLog.txt");
}

bool ConsoleWidget::saveToFile(const QString &fileName)
{
    // QSaveFile writes to a temporary file that commit() puts in place, so a failed save leaves an
    // earlier file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << ui->plainTextConsole->toPlainText();
    // The stream buffers its text and could otherwise still hold some of it when commit() closes
    // the file.
    out.flush();
    return file.commit();
}

void ConsoleWidget::on_actionSave_triggered()
{
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Save Log File As"),
                                                          defaultSaveFileName(),
                                                          QStringLiteral("Text(*.txt)"));
    if (fileName.isEmpty())
        return;
    if (saveToFile(fileName))
        return;
    CMsgBox::ask(this, tr("Error"), tr("Log file save Error!"), QDialogButtonBox::Ok);
}

void ConsoleWidget::changeEvent(QEvent *event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    if (m_funcNameMap && m_funcNameMap->isEmpty())
        return;
    // Blocks only this widget's own signals, such as windowTitleChanged; the actions still emit
    // theirs.
    blockSignals(true);
    setWindowTitle(tr("Form"));
    ui->actionCopy->setText(tr("Copy"));
    ui->actionSelectAll->setText(tr("Select All"));
    ui->actionClear->setText(tr("Clear"));
    ui->actionSave->setText(tr("Save"));
    blockSignals(false);
}
