// The calibration library's entry, found by the main window's plug-in loader.
#include "calibration/CalibrationPanel.h"
#include "calibration/CameraMainWidget.h"

#include <QObject>

// Offers the calibration panel as a Qt plug-in: a loader can cast this object to CalibrationPlugin
// through the declared interface ID, and a call to createPanel() makes a new CameraMainWidget
// under the given parent.
class CalibrationPluginImpl : public QObject, public CalibrationPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CalibrationPlugin_iid)
    Q_INTERFACES(CalibrationPlugin)

public:
    CalibrationPanel *createPanel(CalibrationHost *host, const CalibrationParts &parts,
                                  QWidget *parent) const override
    {
        return new CameraMainWidget(host, parts, parent);
    }
};

#include "CalibrationPluginImpl.moc"
