#pragma once

#include "customwarp/CustomWarpParts.h"
#include "customwarp/WarpCommandSender.h"
#include "project/StoredFileWrite.h"

#include <QPointer>
#include <QString>

class CustomWarpItem;
class CustomWarpViewHost;

// Writes the custom warp the current project keeps for a projector back into
// the warp memory the project names for it, as an editor of that projector
// writes it: an editor of its own (never shown) takes the stored warp, the
// projector is switched to its network service mode (when its model has one)
// and asked for the address of its file service, and the editor's send
// sequence puts the warp file there, writes it into the memory and then
// chooses that memory. Every step waits for the answer to its command; a
// refusal, a command left unanswered or a failed send ends the write as
// failed, naming the step.
class StoredWarpWrite : public StoredFileWrite
{
    Q_OBJECT
public:
    StoredWarpWrite(CustomWarpViewHost *host, const CustomWarpParts &parts, QObject *parent = nullptr);
    ~StoredWarpWrite() override;

    void start(const QString &ip) override;
    void cancel() override;

private:
    enum Step { Idle, Starting, NetMode, AddressQuery, Sending };

    // Sends the command of a step; false (and the write failed) when it
    // cannot be formed.
    bool send(Step step, const QString &line, const QString &leading);
    void onReply(int id, const QString &leading, const QString &sIP, const QString &sResult);
    void onEnding(int id, int error);
    void queryAddress();
    void sendFile(const QString &address);
    void end(int outcome, const QString &why) override;
    void dropEditor();

    CustomWarpViewHost *mHost;
    CustomWarpParts mParts;
    WarpCommandSender mSender{299};
    QPointer<CustomWarpItem> mEditor;
    QString mIp;
    QString mStepName; // what is written ("custom warp in memory 1")
    QString mLine;     // the command the step waits for
    QString mKey;      // its key
    Step mStep = Idle;
    int mSlot = 0;
    int mAwaited = 0;  // the command whose answer the step waits for
    int mNextId = 1;
};
