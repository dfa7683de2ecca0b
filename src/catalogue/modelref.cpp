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

// Reads {"<arrayKey>": [{"file": ["name", ...]}, ...]} into map (name -> file).
static void readReferenceJson(const QString &path, const QString &arrayKey, QMap<QString, QString> *map)
{
    const QString fileName = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.exists()) {
        qDebug() << "file :" << fileName << "not exist.";
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "file :" << fileName << "open fail.";
        LOG_ERROR() << "Cannot open" << path << file.errorString();
        return;
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qDebug() << fileName << "parsing err =" << error.errorString();
        LOG_ERROR() << "Cannot parse" << path << ":" << error.errorString() << "at offset" << error.offset;
        return;
    }
    const QJsonArray entries = doc.object().value(arrayKey).toArray();
    for (const QJsonValue &entry : entries) {
        const QJsonObject object = entry.toObject();
        if (object.isEmpty())
            continue;
        const QString target = object.keys().first();
        const QJsonArray names = object.value(target).toArray();
        for (const QJsonValue &name : names) {
            const QString text = name.toString();
            if (!text.isEmpty())
                map->insert(text, target);
        }
    }
}

static void addFolderFiles(const QString &pluginDir, const QString &suffix, QMap<QString, QString> *map)
{
    const QFileInfoList files =
        QDir(pluginDir).entryInfoList(QStringList() << (QStringLiteral("*") + suffix), QDir::Files);
    for (const QFileInfo &info : files) {
        const QString name = info.fileName();
        if (isUpdateTagFile(name))
            continue;
        map->insert(name.left(name.size() - suffix.size()), name);
    }
}

QMap<QString, QString> buildModelRef(const QString &pluginDir)
{
    QMap<QString, QString> map;
    readReferenceJson(pluginDir + QStringLiteral("/modelref.json"), QStringLiteral("models"), &map);
    addFolderFiles(pluginDir, QStringLiteral(".csv"), &map);
    qDebug() << "mapModel =" << map;
    return map;
}

QMap<QString, QString> buildPhotoRef(const QString &pluginDir)
{
    QMap<QString, QString> map;
    readReferenceJson(pluginDir + QStringLiteral("/photoref.json"), QStringLiteral("photos"), &map);
    addFolderFiles(pluginDir, QStringLiteral(".png"), &map);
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
