/*
 * Declares the edit dialog for one projector, whose members hold the starting or last accepted
 * values rather than what the fields currently show. Call the setters first, run the dialog, and
 * read the getters after it was accepted.
 */
#pragma once

#include "common/ProgramDefaults.h"
#include "widgets/CDialog.h"
#include <QStringList>

class CTitlebar;

namespace Ui { class DialogRenameProjector; }

// "Edit Projector": changes a projector's name, address and port.
class DialogRenameProjector : public CDialog
{
    Q_OBJECT
public:
    explicit DialogRenameProjector(QWidget *parent = nullptr);
    ~DialogRenameProjector() override;

    void setIP(const QString &ip);
    // Has to be set before OK is pressed, which reads the list when the address has changed.
    void setExistingIPs(const QStringList &ips) { mExistingIPs = ips; }
    void setName(const QString &name);
    void setPort(int port);

    QString ip() const { return mIP; }
    QString name() const { return mName; }
    int port() const { return mPort; }

    // For the close button of the title bar.
    void on_btnCloseWin_clicked();

public slots:
    // setupUi connects these slots by their names, so renaming one cuts the link without a compile
    // error.
    void on_lineeditIpAddress_editingFinished();
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();

private:
    Ui::DialogRenameProjector *ui;
    CTitlebar *m_titleBar = nullptr;
    QString mIP;
    QStringList mExistingIPs;
    QString mName;
    int mPort = Defaults::CommandPort;
};
