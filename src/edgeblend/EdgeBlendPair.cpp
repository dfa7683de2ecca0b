#include "EdgeBlendPair.h"

#include "EdgeMainWidget.h"
#include "EdgeWidget.h"

namespace EdgeBlend {

void connectPanelAndPage(EdgeWidget *panel, EdgeMainWidget *page)
{
    if (!panel || !page)
        return;
    QObject::connect(panel, &EdgeWidget::sigChangeDimensions, page, &EdgeMainWidget::slotChangeDimensions);
    // The value slots are the page's relay base's; as the page's members
    // they connect like its own.
    using WidthSlot = void (EdgeMainWidget::*)(int, bool);
    QObject::connect(panel, &EdgeWidget::sigBlendTop, page, WidthSlot(&EdgeMainWidget::slotBlendTop));
    QObject::connect(panel, &EdgeWidget::sigBlendLeft, page, WidthSlot(&EdgeMainWidget::slotBlendLeft));
    QObject::connect(panel, &EdgeWidget::sigBlendRight, page, WidthSlot(&EdgeMainWidget::slotBlendRight));
    QObject::connect(panel, &EdgeWidget::sigBlendBottom, page, WidthSlot(&EdgeMainWidget::slotBlendBottom));
    QObject::connect(panel, &EdgeWidget::sigEdgeBlendEnable_changed, page,
                     &EdgeMainWidget::slotEdgeBlendEnable_changed);
    QObject::connect(panel, &EdgeWidget::sigLevelMode_changed, page,
                     static_cast<void (EdgeMainWidget::*)(int)>(&EdgeMainWidget::slotLevelMode_changed));
    QObject::connect(panel, &EdgeWidget::sigAlignPattern_changed, page,
                     static_cast<void (EdgeMainWidget::*)(bool)>(&EdgeMainWidget::slotAlignPattern_changed));
    QObject::connect(panel, &EdgeWidget::sigStartTop, page, WidthSlot(&EdgeMainWidget::slotStartTop));
    QObject::connect(panel, &EdgeWidget::sigStartLeft, page, WidthSlot(&EdgeMainWidget::slotStartLeft));
    QObject::connect(panel, &EdgeWidget::sigStartRight, page, WidthSlot(&EdgeMainWidget::slotStartRight));
    QObject::connect(panel, &EdgeWidget::sigStartBottom, page, WidthSlot(&EdgeMainWidget::slotStartBottom));

    using LevelSlot = void (EdgeMainWidget::*)(int);
    QObject::connect(panel, &EdgeWidget::sigLevelTop, page, LevelSlot(&EdgeMainWidget::slotLevelTop));
    QObject::connect(panel, &EdgeWidget::sigLevelRight, page, LevelSlot(&EdgeMainWidget::slotLevelRight));
    QObject::connect(panel, &EdgeWidget::sigLevelBottom, page, LevelSlot(&EdgeMainWidget::slotLevelBottom));
    QObject::connect(panel, &EdgeWidget::sigLevelLeft, page, LevelSlot(&EdgeMainWidget::slotLevelLeft));
    using CornerSlot = void (EdgeMainWidget::*)(QPointF);
    QObject::connect(panel, &EdgeWidget::sigLevelTopLeft, page, CornerSlot(&EdgeMainWidget::slotLevelTopLeft));
    QObject::connect(panel, &EdgeWidget::sigLevelTopRight, page, CornerSlot(&EdgeMainWidget::slotLevelTopRight));
    QObject::connect(panel, &EdgeWidget::sigLevelBottomLeft, page,
                     CornerSlot(&EdgeMainWidget::slotLevelBottomLeft));
    QObject::connect(panel, &EdgeWidget::sigLevelBottomRight, page,
                     CornerSlot(&EdgeMainWidget::slotLevelBottomRight));
    QObject::connect(panel, &EdgeWidget::sigGainRed, page, LevelSlot(&EdgeMainWidget::slotGainRed));
    QObject::connect(panel, &EdgeWidget::sigGainGreen, page, LevelSlot(&EdgeMainWidget::slotGainGreen));
    QObject::connect(panel, &EdgeWidget::sigGainBlue, page, LevelSlot(&EdgeMainWidget::slotGainBlue));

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
