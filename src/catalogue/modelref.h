#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace Catalogue {

// True for the names the plug-in update gives to pending, undo and
// to-be-removed copies of catalogue files.
bool isUpdateTagFile(const QString &name);

// Model name -> catalogue file name (with extension): the model lists of
// "modelref.json" ({"models": [{"file.csv": ["model", ...]}, ...]}), then every
// "*.csv" of the folder but tag files under its name without ".csv" (these
// win). Empty when "modelref.json" is missing, unreadable or no JSON.
QMap<QString, QString> buildModelRef(const QString &pluginDir);

// Panel or model name -> picture file: every "*.png" of the folder under its
// name without ".png", then "photoref.json" ({"photos": [...]} in the same
// form) over them.
QMap<QString, QString> buildPhotoRef(const QString &pluginDir);

// Base names (up to the first dot) of the "*.csv" files of the folder.
QStringList listCmdCsvFiles(const QString &pluginDir);

} // namespace Catalogue
