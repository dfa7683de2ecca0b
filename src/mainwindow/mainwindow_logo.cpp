// The others panel's custom-logo work, fed by the window's lookups.
#include "catalogue/captiontable.h"
#include "registry/ProjectorRegistry.h"
#include "mainwindow/mainwindow.h"
#include "status/StatusCheckCycle.h"
#include "status/StatusExport.h"
#include "link/ProjectorLink.h"
#include "others/OthersLogo.h"
#include "customwarp/CustomWarpWidget.h"
#include "picture/PictureWidget.h"
#include "others/OthersWidget.h"
#include "widgets/CMsgBox.h"

// Connects the custom-logo work to the window through a set of callbacks. Each lambda captures the
// window and asks the registry, catalogue, settings, command link or status check when it is
// called, so an answer reflects the state at that moment and not at set-up. The finished host goes
// into a new OthersLogo, which is then handed to the others panel; that panel must exist before
// this runs, because it is both an argument of the constructor and the receiver of the result.
void MainWindow::createLogoWork()
{
    OthersLogoHost h;
    h.upload.commandKey = [this](const QString &objectName, const QString &ip) {
        // The lookup takes two steps: the control's object name gives a function name through the
        // captions, and that name with the address gives the command.
        const QString function = Catalogue::functionNameForObject(mRegistry->captions(), objectName);
        return function.isEmpty() ? QString() : catalogueLookup().cmdName2opByIP(function, ip);
    };
    h.upload.queryLine = [this](const QString &objectName, const QString &ip) {
        const QString function = Catalogue::functionNameForObject(mRegistry->captions(), objectName);
        return function.isEmpty() ? QString() : catalogueLookup().cmdName2queryByIP(function, ip);
    };
    h.upload.iChip = [this](const QString &ip) { return catalogueLookup().getIChip(ip); };
    h.upload.modelName = [this](const QString &ip) { return catalogueLookup().getModelNameByIP(ip); };
    h.upload.intValue = [this](const QString &ip, const QString &name, int def) {
        return catalogueLookup().getCmdIntValueByIP(ip, name, def);
    };
    h.upload.logLine = [this](const QString &line) { displayLogMessage(line); };
    h.upload.attention = [this](const QString &text) {
        CMsgBox::ask(this, tr("Attention"), text, QDialogButtonBox::Ok);
    };
    h.tcpPort = [this](const QString &ip) { return mCommandLink->getTcpPortByIP(ip); };
    h.productLine = ModelFamily::classify;
    h.resolution = [this](const QString &ip) { return catalogueLookup().getEffectiveResolution(ip); };
    h.statusPollEnabled = [this] { return mSettings.statusPollEnabled(); };
    h.setStatusPollEnabled = [this](bool on) { mSettings.setStatusPollEnabled(on); };
    h.checkStatusNow = [this](const QString &ip) { mStatusCheck->slotNewCheckStatusByIP(true, ip); };
    auto *logo = new OthersLogo(h, this, mOthersWidget);
    // The panel hands its selected projector on to the logo work.
    mOthersWidget->setLogo(logo);
}
