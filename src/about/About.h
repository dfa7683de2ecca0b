#pragma once

#include "widgets/CDialog.h"
#include <QString>

namespace Ui {
class About;
}

// The About dialog: program version, release-notes link, the projector models
// of the installed command catalogues, the legal notice and the credits of
// what the program is built on.
class About : public CDialog
{
    Q_OBJECT
public:
    // pluginDir: the command catalogue folder; appDir + "/pluginPJ" when empty.
    explicit About(QWidget *parent = nullptr, const QString &pluginDir = QString());
    ~About() override;

    void loadSupportedModels();

    // One link as the dialog shows it: target and text the same address.
    static QString linkHtml(const QString &url, const QString &text);

public slots:
    void on_pushButton_Ok_clicked();

protected:
    bool event(QEvent *event) override;

private:
    // The legal notice is shown whole, whatever the font size.
    void fitNotice();

    Ui::About *ui;
    QString mPluginDir;
    bool mBuilt = false; // the form is set up (events come during setupUi)
};
