#include "catalogue/modelref.h"

#include "log/QsLog.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Catalogue {

bool isUpdateTagFile(const QString &name)
{
    static const char *const tags[] = {"$update$", "$undo$", "$undoupdate$", "$undoempty$", "$toremove$"};
    for (const char *tag : tags) {
        if (name.startsWith(QLatin1String(tag)))
            return true;
    }
    return false;
}

// Reads {"<arrayKey>": [{"file": ["name", ...]}, ...]} into map (name -> file,
// later entries winning). `label` names the file in the log. False when the
// file is missing, unreadable or no JSON document.
static bool readReferenceJson(const QString &path, const char *label, const QString &arrayKey,
                              QMap<QString, QString> *map)
{
    QFile file(path);
    if (!file.exists()) {
        LOG_INFO() << "file : " << label << " not exist.";
        return false;
    }
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        LOG_ERROR() << "file : " << label << " open fail." << file.errorString();
        return false;
    }
    QByteArray bytes = file.readAll();
    file.close();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (doc.isNull()) {
        LOG_ERROR() << "Cannot parse" << path << ":" << label << "parsing err = " << error.errorString()
                    << "at offset" << error.offset;
        return false;
    }
    const QJsonArray entries = doc.object().value(arrayKey).toArray();
    for (const QJsonValue &entry : entries) {
        const QJsonObject object = entry.toObject();
        if (object.isEmpty())
            continue;
        // Of several members the one whose name sorts first.
        const QString target = object.keys().first();
        const QJsonArray names = object.value(target).toArray();
        for (const QJsonValue &name : names) {
            const QString text = name.toString();
            if (!text.isEmpty())
                map->insert(text, target);
        }
    }
    return true;
}

static QStringList folderFiles(const QString &pluginDir, const QString &suffix)
{
    return QDir(pluginDir).entryList(QStringList() << (QStringLiteral("*") + suffix), QDir::Files);
}

QMap<QString, QString> buildModelRef(const QString &pluginDir)
{
    QMap<QString, QString> map;
    // Without a readable reference file the map stays empty: the catalogue
    // loader then finds a model by its own "<model>.csv".
    if (!readReferenceJson(pluginDir + QStringLiteral("/modelref.json"), "modelref.json", QStringLiteral("models"),
                           &map))
        return map;
    for (const QString &name : folderFiles(pluginDir, QStringLiteral(".csv"))) {
        if (!isUpdateTagFile(name))
            map.insert(name.left(name.size() - 4), name);
    }
    qDebug() << "mapModel =" << map;
    return map;
}

QMap<QString, QString> buildPhotoRef(const QString &pluginDir)
{
    // Every picture under its own base name, then the reference file's names over them.
    QMap<QString, QString> map;
    for (const QString &name : folderFiles(pluginDir, QStringLiteral(".png")))
        map.insert(name.left(name.size() - 4), name);
    readReferenceJson(pluginDir + QStringLiteral("/photoref.json"), "mapPhoto.json", QStringLiteral("photos"), &map);
    qDebug() << "mapPhoto =" << map;
    return map;
}

QStringList listCmdCsvFiles(const QString &pluginDir)
{
    QStringList names;
    const QFileInfoList files = QDir(pluginDir).entryInfoList(QStringList() << QStringLiteral("*.csv"),
                                                              QDir::Files, QDir::Unsorted);
    for (const QFileInfo &info : files) {
        const QString name = info.fileName().section(QLatin1Char('.'), 0, 0);
        qDebug() << name;
        names.append(name);
    }
    return names;
}

} // namespace Catalogue
