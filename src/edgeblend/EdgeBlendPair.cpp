#include "EdgeBlendPair.h"

#include "EdgeMainWidget.h"
#include "EdgeWidget.h"

namespace EdgeBlend {

namespace {
// Connects a value signal of the panel to the slot of the page's relay that
// takes it, called on the relay itself: the relay is not the page's first
// base, so a pointer to its member taken as the page's would be called on
// an address that is not the page's own.
template <typename Signal, typename... Values>
void relayTo(EdgeWidget *panel, Signal signal, EdgeMainWidget *page, void (EdgeBlendRelay::*slot)(Values...))
{
    EdgeBlendRelay *relay = page;
    QObject::connect(panel, signal, page, [relay, slot](Values... values) { (relay->*slot)(values...); });
}
} // namespace

void connectPanelAndPage(EdgeWidget *panel, EdgeMainWidget *page)
{
    if (!panel || !page)
        return;
    QObject::connect(panel, &EdgeWidget::sigChangeDimensions, page, &EdgeMainWidget::slotChangeDimensions);
    // The values go to the page's relay.
    relayTo(panel, &EdgeWidget::sigBlendTop, page, &EdgeBlendRelay::slotBlendTop);
    relayTo(panel, &EdgeWidget::sigBlendLeft, page, &EdgeBlendRelay::slotBlendLeft);
    relayTo(panel, &EdgeWidget::sigBlendRight, page, &EdgeBlendRelay::slotBlendRight);
    relayTo(panel, &EdgeWidget::sigBlendBottom, page, &EdgeBlendRelay::slotBlendBottom);
    QObject::connect(panel, &EdgeWidget::sigEdgeBlendEnable_changed, page,
                     &EdgeMainWidget::slotEdgeBlendEnable_changed);
    relayTo(panel, &EdgeWidget::sigLevelMode_changed, page, &EdgeBlendRelay::slotLevelMode_changed);
    relayTo(panel, &EdgeWidget::sigAlignPattern_changed, page, &EdgeBlendRelay::slotAlignPattern_changed);
    relayTo(panel, &EdgeWidget::sigStartTop, page, &EdgeBlendRelay::slotStartTop);
    relayTo(panel, &EdgeWidget::sigStartLeft, page, &EdgeBlendRelay::slotStartLeft);
    relayTo(panel, &EdgeWidget::sigStartRight, page, &EdgeBlendRelay::slotStartRight);
    relayTo(panel, &EdgeWidget::sigStartBottom, page, &EdgeBlendRelay::slotStartBottom);

    relayTo(panel, &EdgeWidget::sigLevelTop, page, &EdgeBlendRelay::slotLevelTop);
    relayTo(panel, &EdgeWidget::sigLevelRight, page, &EdgeBlendRelay::slotLevelRight);
    relayTo(panel, &EdgeWidget::sigLevelBottom, page, &EdgeBlendRelay::slotLevelBottom);
    relayTo(panel, &EdgeWidget::sigLevelLeft, page, &EdgeBlendRelay::slotLevelLeft);
    relayTo(panel, &EdgeWidget::sigLevelTopLeft, page, &EdgeBlendRelay::slotLevelTopLeft);
    relayTo(panel, &EdgeWidget::sigLevelTopRight, page, &EdgeBlendRelay::slotLevelTopRight);
    relayTo(panel, &EdgeWidget::sigLevelBottomLeft, page, &EdgeBlendRelay::slotLevelBottomLeft);
    relayTo(panel, &EdgeWidget::sigLevelBottomRight, page, &EdgeBlendRelay::slotLevelBottomRight);
    relayTo(panel, &EdgeWidget::sigGainRed, page, &EdgeBlendRelay::slotGainRed);
    relayTo(panel, &EdgeWidget::sigGainGreen, page, &EdgeBlendRelay::slotGainGreen);
    relayTo(panel, &EdgeWidget::sigGainBlue, page, &EdgeBlendRelay::slotGainBlue);

    QObject::connect(page, &EdgeMainWidget::sigEdgeItemSelected, panel, &EdgeWidget::slotIP_Selected);
    QObject::connect(panel, &EdgeWidget::sigTriggerMainUpdateGUI, page, &EdgeMainWidget::slotTriggerMainUpdateGUI);
    QObject::connect(panel, &EdgeWidget::sigUpdateDbfGainGraphic, page, &EdgeMainWidget::slotUpdateDbfGainGraphic);
    QObject::connect(panel, &EdgeWidget::sigUpdateDbfBiasGraphic, page, &EdgeMainWidget::slotUpdateDbfBiasGraphic);
    QObject::connect(panel, &EdgeWidget::sigDbfDownloadFromProjector, page,
                     &EdgeMainWidget::slotDbfDownloadFromProjector);
    QObject::connect(panel, &EdgeWidget::sigDbfUploadToProjector, page, &EdgeMainWidget::slotDbfUploadToProjector);
    QObject::connect(panel, &EdgeWidget::sigDbfDeleteInProjector, page, &EdgeMainWidget::slotDbfDeleteInProjector);
    QObject::connect(panel, &EdgeWidget::sigDbfGainOpenFile, page, &EdgeMainWidget::slotDbfGainOpenFile);
    QObject::connect(panel, &EdgeWidget::sigDbfBiasOpenFile, page, &EdgeMainWidget::slotDbfBiasOpenFile);
    QObject::connect(panel, &EdgeWidget::sigDbfGainSaveFile, page, &EdgeMainWidget::slotDbfGainSaveFile);
    QObject::connect(panel, &EdgeWidget::sigDbfBiasSaveFile, page, &EdgeMainWidget::slotDbfBiasSaveFile);
    QObject::connect(panel, QOverload<QString, int, int, int, int>::of(&EdgeWidget::sigUIServable_checked), page,
                     &EdgeMainWidget::slotUIServable_checked);

    // The group read has stored every projector's values: each preview of
    // the multi view shows its own (restored before the read, it showed what
    // the project held then), the selected one as the panel shows it.
    QObject::connect(panel, &EdgeWidget::groupReadFinished, page, [panel, page] {
        page->updateGUI_FromProject();
        panel->updateGUI();
    });
}

} // namespace EdgeBlend
