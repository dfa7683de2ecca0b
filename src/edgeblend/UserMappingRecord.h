#pragma once

#include <QJsonObject>
#include <QPixmap>
#include <QString>

// The project's "User Mappings" record ("UserMapping.json"): per projector
// address the last blend gain and bias drawings and the transfer images from
// which the blend files are rebuilt before an upload. Every call reads the
// file anew; every change rewrites it in one step, and a file that does not
// read as a JSON object is never changed. Free of widgets.
class UserMappingRecord
{
public:
    // The record at recordPath of the project whose file is projectFilePath
    // (its name and folder go into a new record).
    UserMappingRecord(const QString &recordPath, const QString &projectFilePath);
    // The current project's record; not valid (every call does nothing and
    // finds nothing) until a project is current.
    static UserMappingRecord current();
    bool isValid() const { return !mPath.isEmpty(); }
    QString path() const { return mPath; }

    // The writers. A null drawing or an unreadable transfer file stores an
    // empty "Data".
    void saveBlendGainUIDrawing(const QString &ip, const QPixmap &drawing) const;
    void saveBlendGainXferFile(const QString &ip, const QString &dbfPath, const QString &transferImagePath) const;
    void saveBlendBiasUIDrawing(const QString &ip, const QPixmap &drawing) const;
    void saveBlendBiasXferFile(const QString &ip, const QString &biasPath) const;

    // The drawings; a null pixmap when the projector has none.
    QPixmap loadBlendGainUIDrawing(const QString &ip) const;
    QPixmap loadBlendBiasUIDrawing(const QString &ip) const;

    // Rebuilds a projector's blend file at target from its entry (the first
    // one of its address): the gain file packed from the transfer image (or
    // the stored file itself), the bias file as stored. False, and nothing
    // written, when there is nothing to rebuild (no entry, an empty image)
    // or it could not be written.
    bool restoreGain(const QString &ip, const QString &target) const;
    bool restoreBias(const QString &ip, const QString &target) const;

private:
    enum class Kind { GainDrawing, GainTransfer, BiasDrawing, BiasTransfer };
    void write(Kind kind, const QString &ip, const QJsonObject &image) const;
    QPixmap loadDrawing(const QString &kindKey, const QString &ip) const;
    bool firstEntry(const QString &ip, QJsonObject *entry) const;

    QString mPath;
    QString mProjectFile;
};
