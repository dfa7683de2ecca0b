#pragma once
// What the task panels work with, over a registry that holds a real command
// catalogue and the built-in caption table, for tests that run panels
// without the main window.

#include "catalogue/captiontable.h"
#include "catalogue/commandcatalogue.h"
#include "../support/PanelContextStandIn.h"

#include <QStandardItemModel>

class CataloguePanelHost : public PanelContextStandIn
{
public:
    CataloguePanelHost()
        : catalogue(*registry.commandCatalogue()), map(registry.captions()), ports(sender.ports),
          console(PanelContextStandIn::console.lines)
    {
        Catalogue::ReadableSettings readable;
        Catalogue::parseCaptionTable(QString::fromLatin1(Catalogue::captionTableText()), &map, &readable);
        catalogue.readConsoleFile(QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ/default.csv"), &catalogue);
        // Each value the lookup stores (a reply converted), as "key=value".
        QObject::connect(catalogue.table(), &QAbstractItemModel::dataChanged, &catalogue,
                         [this](const QModelIndex &at) {
                             if (at.column() != CommandCatalogue::ColValue)
                                 return;
                             const QAbstractItemModel *table = at.model();
                             replies << table->index(at.row(), CommandCatalogue::ColOp).data().toString()
                                            + QLatin1Char('=') + at.data().toString();
                         });
    }

    // The projector at ip plays this model, answers on port and is connected:
    // its catalogue block.
    bool addProjector(const QString &ip, const QString &model, int port,
                      const QString &pluginDir = QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"))
    {
        ports[ip] = port;
        registry.addConnected(ip);
        return catalogue.loadBlock(ip, model, pluginDir, {});
    }

    QString value(const QString &ip, const QString &function)
    {
        return catalogue.itemByColumnKeyByIP(ip, CommandCatalogue::ColValue, function, CommandCatalogue::ColFunction);
    }

    // What the panels read, for the test's own checks.
    const CatalogueLookup &lookup() const { return registry.catalogue(); }
    int tcpPortByIP(const QString &ip) const { return sender.getTcpPortByIP(ip); }

    CommandCatalogue &catalogue;
    Catalogue::WidgetFuncMap &map;
    QMap<QString, int> &ports;
    QStringList &console;
    QStringList replies;
};
