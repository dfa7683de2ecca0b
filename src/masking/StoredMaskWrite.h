#pragma once

#include "project/StoredFileWrite.h"

#include <QPointer>
#include <QString>

class MaskView;
class MaskingHost;

// Writes the mask the current project keeps for a projector back into the
// mask memory the project names for it, as a mask view writes it: a view of
// its own (never shown) takes the stored mask, makes the mask image and
// masking-project file from it, and its mask transfer finds the projector's
// file service, sends both files, writes them into the memory and then
// chooses that memory. The view's end of the write is the end of this one.
class StoredMaskWrite : public StoredFileWrite
{
    Q_OBJECT
public:
    explicit StoredMaskWrite(MaskingHost *host, QObject *parent = nullptr);
    ~StoredMaskWrite() override;

    void start(const QString &ip) override;
    void cancel() override;

private:
    void end(int outcome, const QString &why) override;
    void dropView();

    MaskingHost *mHost;
    QPointer<MaskView> mView;
    QString mStepName;
    bool mRunning = false;
};
