#pragma once
// Catalogue blocks of models a test makes up: a projector plays a model
// that has only the catalogue rows the test names (a panel size, a chip, a
// function's value), read by the program's catalogue code from a file of
// the shipped catalogues' form, so that the program's lookup answers it as
// it would a shipped model.
#include "catalogue/commandcatalogue.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class PlayedModels
{
public:
    // A "Property" row of a made-up model ("I Chip", "Native Resolution Width").
    static QString property(const QString &name, const QString &value)
    {
        return QStringLiteral("Property,%1,,%2,,,").arg(name, value);
    }
    // The rows of a panel as the catalogue files give it.
    static QStringList panel(const QString &width, const QString &height)
    {
        return {property(QStringLiteral("Native Resolution Width"), width),
                property(QStringLiteral("Native Resolution Height"), height)};
    }
    static QStringList panel(int width, int height)
    {
        return panel(QString::number(width), QString::number(height));
    }

    // The projector at ip plays, from now on, a model made of these rows
    // (category, function, key, value, access, minimum, maximum, labels);
    // a block it had goes. The catalogue must have its table (see
    // CommandCatalogue::readConsoleFile). True when the block was loaded.
    bool play(CommandCatalogue &catalogue, const QString &ip, const QStringList &rows)
    {
        if (!catalogue.table())
            catalogue.readConsoleFile(QString(), &catalogue);
        catalogue.removeBlock(ip);
        const QString model = QStringLiteral("Played-%1").arg(++mModels);
        QFile file(mFolder.filePath(model + QStringLiteral(".csv")));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write("Category,Function Name,OP Command,Value,Access,Minimum,Maximum,Labels\n");
        for (const QString &row : rows)
            file.write(row.toLatin1() + '\n');
        file.close();
        return catalogue.loadBlock(ip, model, mFolder.path(), {});
    }

private:
    QTemporaryDir mFolder;
    int mModels = 0;
};
