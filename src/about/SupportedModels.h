#pragma once

#include <QString>

// The "Supported Model" text of the About dialog for a plug-in folder: one
// line per command catalogue, in text order of the catalogue names, each the
// name followed by " : " and its models from "modelref.json" when it has any,
// every line ended by "\n". Catalogues are the folder's "*.csv" files (name
// up to the first dot; update tag files left out) and the keys of the model
// reference; a later key of the same catalogue replaces the earlier list.
QString supportedModelsText(const QString &pluginDir);
