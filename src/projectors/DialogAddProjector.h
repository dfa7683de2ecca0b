#pragma once

#include "common/ProgramDefaults.h"
#include "widgets/CDialog.h"
#include <QStringList>

class CTitlebar;

namespace Ui { class DialogAddProjector; }

// Asks for a new projector's name, address, port and group.
class DialogAddProjector : public CDialog
{
    Q_OBJECT
public:
    DialogAddProjector(const QStringList &groups, QWidget *parent = nullptr);
    ~DialogAddProjector() override;

    void setExistingIPs(const QStringList &ips) { mExistingIPs = ips; }
    // Shows that group in the combo box when it lists it.
    void setGroup(const QString &group);

    int groupIndex() const { return mGroupIndex; }
    QString name() const { return mName; }
    QString ip() const { return mIP; }
    int port() const { return mPort; }

    // For the close button of the title bar.
    void on_btnCloseWin_clicked();

public slots:
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();

private:
    Ui::DialogAddProjector *ui;
    CTitlebar *m_titleBar = nullptr;
    QStringList mExistingIPs;
    int mGroupIndex = -1;
    QString mName;
    QString mIP;
    int mPort = Defaults::CommandPort;
};
