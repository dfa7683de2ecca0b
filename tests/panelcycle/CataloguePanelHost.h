#pragma once
// A panel host over a real command catalogue and the built-in caption table,
// answered through the program's catalogue lookup, for tests that run panels
// without the main window.

#include "catalogue/captiontable.h"
#include "catalogue/commandcatalogue.h"
#include "../support/PanelHostStandIn.h"
#include "projectors/ProjectorStatusCode.h"

#include <QStandardItemModel>

class CataloguePanelHost : public PanelHostStandIn
{
public:
    CataloguePanelHost()
    {
        Catalogue::ReadableSettings readable;
        Catalogue::parseCaptionTable(QString::fromLatin1(Catalogue::captionTableText()), &map, &readable);
        catalogue.readConsoleFile(QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ/default.csv"), &catalogue);
        catalogueLookup = CatalogueLookup(&catalogue, &map, QString());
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

    // The projector at ip plays this model: its catalogue block.
    bool addProjector(const QString &ip, const QString &model, int port,
                      const QString &pluginDir = QStringLiteral(BEAMDESK_BIN_DIR "/pluginPJ"))
    {
        ports[ip] = port;
        connected << ip;
        return catalogue.loadBlock(ip, model, pluginDir, {});
    }

    QString value(const QString &ip, const QString &function)
    {
        return catalogue.itemByColumnKeyByIP(ip, CommandCatalogue::ColValue, function, CommandCatalogue::ColFunction);
    }

    int tcpPortByIP(const QString &ip) override { return ports.value(ip, 7000); }
    int projectorStatusCode(const QString &ip) override
    {
        return projectorStatusCodeFromValue(value(ip, QStringLiteral("Projector Status")));
    }
    QStringList connectedIPs() const override { return connected; }
    void displayLogMessage(const QString &line) override { console << line; }

    CommandCatalogue catalogue;
    Catalogue::WidgetFuncMap map;
    QMap<QString, int> ports;
    QStringList connected;
    QStringList console;
    QStringList replies;
};
