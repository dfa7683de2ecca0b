#pragma once

// The custom-logo view as far as the logo work needs it: the picture, the
// Open, Write and Default buttons, and the native resolution. Its own
// reactions to projector selection and language changes are still to come.

#include "mainwindow/placeholders/stubtrace.h"

class QLabel;
class QPushButton;

class CustomLogoMainWidget : public PlaceholderWidget
{
    Q_OBJECT
public:
    CustomLogoMainWidget(MainWindow *mainWindow, QWidget *parent = nullptr);

    bool logoChosen() const { return mLogoChosen; }

public slots:
    // Shows the picture and enables Write.
    void slotCustomLogo_selected(QString path);
    // Imaging (2): Open and Default enabled, Write when a logo is chosen; else all off.
    void slotUIServable_checked(int status);
signals:
    void sigOpenLogo_clicked();
    void sigWriteLogo_clicked();
    void sigClearLogo_clicked();

private:
    void setLogoImage(const QString &path);

    QLabel *mPicture = nullptr;
    QLabel *mResolution = nullptr;
    QPushButton *mOpen = nullptr;
    QPushButton *mWrite = nullptr;
    QPushButton *mClear = nullptr;
    bool mLogoChosen = false;
};
