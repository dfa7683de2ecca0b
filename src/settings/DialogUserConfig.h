#pragma once

#include "widgets/CDialog.h"
#include <QString>

class QStandardItemModel;

namespace Ui {
class DialogUserConfig;
}

// "Users Config": status polling on/off and its interval, the update check at
// start-up, the days log files are kept, and the log folder. Every value comes
// from and goes back to group "Default" of the settings file; the controls are
// reloaded from the file each time the dialog is shown. The language and
// command-file controls stay hidden but pass their values through.
class DialogUserConfig : public CDialog
{
    Q_OBJECT
public:
    explicit DialogUserConfig(QWidget *parent = nullptr);
    ~DialogUserConfig() override;

    // The settings file read and written; configIniPath() by default.
    void setConfigFile(const QString &path) { mConfigFile = path; }
    QString configFile() const;
    // The log folder shown; the global logDir by default.
    void setLogFolder(const QString &path) { mLogFolder = path; }

    void loadSettings();
    void saveSettings();

public slots:
    void on_pushButtonApply_clicked();
    void on_pushButtonClose_clicked();
    void on_toolButtonLogFolder_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void styleLogFolderButton();
    void fitLogFolderField();
    Ui::DialogUserConfig *ui;
    QStandardItemModel *mLanguages = nullptr;
    QString mConfigFile;
    QString mLogFolder;
    // A stored language code that no entry matches is written back unchanged.
    QString mUnmatchedLanguage;
};
