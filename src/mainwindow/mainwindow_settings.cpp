// The window's side of the settings file "Config.ini": the settings object
// reads it (ProgramSettings), the window shows what the values change on
// screen, and the single-key writers of the ribbon's corner choices.

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include "widgets/OperatorScreen.h"

void MainWindow::readIni()
{
    mSettings.read();
    if (ui)
        ui->lineEdit_Port->setText(QString::number(mSettings.tcpPort()));
    // The display outputs that feed projectors: the program's windows keep
    // off them.
    OperatorScreen::setOutputs(mSettings.displayOutputs());
    applyThemeColorsStep(mSettings.theme());
}

void MainWindow::slotSaveTheme(int theme)
{
    ProgramSettings::saveTheme(theme);
}

void MainWindow::slotSaveLanguage(QString lang)
{
    ProgramSettings::saveLanguage(lang);
}

void MainWindow::slotSaveFontSizeLevel(int level)
{
    ProgramSettings::saveFontSizeLevel(level);
}
