#pragma once

#include <QDialog>
#include <functional>

namespace Ui { class DialogRenameGroup; }

// Gives a group a new name. Refuses names the projector list file already
// has as a group, and names the file cannot hold.
class DialogRenameGroup : public QDialog
{
    Q_OBJECT
public:
    // With a ProjectorTreeWidget as parent the dialog asks it whether a
    // group exists in the file.
    explicit DialogRenameGroup(QWidget *parent = nullptr);
    ~DialogRenameGroup() override;

    void setName(const QString &name);
    void setGroupName(const QString &name) { setName(name); }
    QString name() const { return mName; }

    // Replaces the existence check (the parent's file by default).
    void setGroupExists(std::function<bool(const QString &)> check) { mGroupExists = std::move(check); }

    // For the close button of the title bar.
    void on_btnCloseWin_clicked();

public slots:
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();

private:
    Ui::DialogRenameGroup *ui;
    QString mName;
    std::function<bool(const QString &)> mGroupExists;
};
