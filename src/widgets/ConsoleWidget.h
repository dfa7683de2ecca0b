#pragma once

#include <QMap>
#include <QColor>
#include <QString>
#include <QTextCharFormat>
#include <QWidget>

#include <functional>

class QMenu;

namespace Ui {
class ConsoleWidget;
}

// Read-only log pane of the main window. The main window decides what is
// written and in which colour; the user gets a context menu to copy, select
// all, save and clear the text.
class ConsoleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ConsoleWidget(QWidget *mainWindow, QWidget *parent = nullptr);
    ~ConsoleWidget() override;

    QTextCharFormat currentCharFormat() const;
    void setCurrentCharFormat(const QTextCharFormat &format);
    void appendText(const QString &text);
    // Gives every line shown so far the colour `colourOf` names for it (a
    // new theme: lines written in the old one's colours would vanish on the
    // new background).
    void recolourLines(const std::function<QColor(const QString &line)> &colourOf);

    // The main window's widget-to-function map: while it is still empty (the
    // main window is being built), language changes leave the texts alone.
    // Without a map every language change retranslates.
    void setFunctionNameMap(const QMap<QString, QString> *objectName2FuncName);

    QMenu *contextMenu() const { return m_menu; }
    // The file name the save dialog proposes.
    static QString defaultSaveFileName();
    // Writes the whole text to `fileName`; false when the file cannot be written.
    bool saveToFile(const QString &fileName);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_plainTextConsole_customContextMenuRequested(QPoint pos);
    void on_actionCopy_triggered();
    void on_actionSelectAll_triggered();
    void on_actionClear_triggered();
    void on_actionSave_triggered();

private:
    Ui::ConsoleWidget *ui;
    QWidget *m_mainWindow;
    const QMap<QString, QString> *m_funcNameMap = nullptr;
    QMenu *m_menu;
    bool mScrollPending = false;
};
