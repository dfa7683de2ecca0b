/*
 * Gathers catalogue names from two sources into one sorted map and prints it as text. The folder
 * scan enters names with empty model lists, then the model reference replaces those lists or adds
 * names that have no file. The order matters: scanning last would wipe the models.
 */
#include "SupportedModels.h"

#include "catalogue/modelref.h"
#include "project/JsonFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QStringList>
#include <QVariant>

QString supportedModelsText(const QString &pluginDir)
{
    QMap<QString, QStringList> entries;

    const QDir dir(pluginDir);
    const QFileInfoList files = dir.entryInfoList(QStringList() << QStringLiteral("*.csv"),
                                                  QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &file : files) {
        // Cuts at the first dot: "AB.v2.csv" has the base name "AB.v2" and is entered as "AB".
        const QString name = file.completeBaseName().section(QLatin1Char('.'), 0, 0);
        if (Catalogue::isUpdateTagFile(name))
            continue;
        entries.insert(name, QStringList());
    }

    const QString refPath = pluginDir + QStringLiteral("/modelref.json");
    if (QFileInfo::exists(refPath)) {
        // If "models" is absent or not an array, toArray() gives an empty array and the names from
        // the folder stand alone.
        const QJsonArray models = JsonFile().load(refPath).value(QStringLiteral("models")).toArray();
        for (const QJsonValue &element : models) {
            const QJsonObject object = element.toObject();
            const QStringList keys = object.keys(); // ascending
            for (const QString &key : keys) {
                QString catalogue = key;
                catalogue.remove(QStringLiteral(".csv"), Qt::CaseSensitive);
                QStringList names;
                const QJsonArray list = object.value(key).toArray();
                for (const QJsonValue &model : list) {
                    const QString text = model.toVariant().toString();
                    // A model named like its catalogue is left out, as the line already starts
                    // with that name.
                    if (text != catalogue)
                        names.append(text);
                }
                entries.insert(catalogue, names);
            }
        }
    }

    QString text;
    // QMap iterates in ascending key order, which gives the sorted lines although the folder was
    // read unsorted.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        QString line = it.key();
        QStringList models = it.value();
        models.removeAll(it.key());
        if (!models.isEmpty())
            line += QStringLiteral(" : ") + models.join(QStringLiteral(", "));
        text += line + QLatin1Char('\n');
    }
    return text;
}
