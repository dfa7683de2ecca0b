#pragma once
// A panel host over a real command catalogue and the built-in caption table,
// for tests that run panels without the main window.

#include "catalogue/captiontable.h"
#include "catalogue/commandcatalogue.h"
#include "catalogue/controlrefresh.h"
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

    QString functionOfObject(const QString &objectName) const override { return map.value(objectName); }
    bool hasCaptionTable() const override { return !map.isEmpty(); }
    QString cmdName2opByIP(const QString &function, const QString &ip) override
    {
        return catalogue.cmdName2opByIP(function, ip);
    }
    bool cmdNameNotFoundByIP(const QString &objectName, const QString &ip) override
    {
        const QString function = Catalogue::functionNameForObject(map, objectName);
        return function.isEmpty() || catalogue.cmdName2opByIP(function, ip).isEmpty();
    }
    QString getCMDitemByColumnKeyByIP(const QString &ip, int column, const QString &key, int keyColumn) override
    {
        return catalogue.itemByColumnKeyByIP(ip, column, key, keyColumn);
    }
    bool isModelFamilyK1(const QString &ip) override { return catalogue.isModelFamilyK1(ip); }
    bool isModelFamilyMKII(const QString &ip) override { return catalogue.isModelFamilyMKII(ip); }
    void convertCmdResultValue(const QString &ip, const QString &key, QString &value) override
    {
        catalogue.convertCmdResultValue(ip, key, value, QString());
        replies << key + QLatin1Char('=') + value;
    }
    void updateComboBox(const char *context, QComboBox *box, const QString &key, const QString &ip,
                        const QStringList &disabled) override
    {
        ControlRefresh::comboBoxByOp(catalogue, context, box, key, ip, disabled);
    }
    void updateSlider(const QString &ip, QSlider *slider, const QString &key) override
    {
        ControlRefresh::sliderByOp(catalogue, ip, slider, key);
    }
    void updateSpinBox(const QString &ip, QSpinBox *spin, const QString &key) override
    {
        ControlRefresh::spinBoxByOp(catalogue, ip, spin, key);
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
