#include "geometry/CustomWarpView.h"

#include "customwarp/CustomWarpItem.h"
#include "customwarp/CustomWarpLink.h"
#include "geometry/CustomWarpViewHost.h"
#include "geometry/GeoWidget.h"
#include "warpeditor/MeshWidget.h"

CustomWarpView::CustomWarpView(CustomWarpViewHost *host, QWidget *parent) : QWidget(parent), mHost(host) {}

CustomWarpItem *CustomWarpView::actingEditor() const
{
    return isVisible() ? currentEditor() : nullptr;
}

QString CustomWarpView::sequenceOutcome(const QString &sequence, bool ok)
{
    QString what;
    if (sequence == QLatin1String("send"))
        what = ok ? tr("Custom warp written to the projector.") : tr("Writing the custom warp failed.");
    else if (sequence == QLatin1String("play"))
        what = ok ? tr("Custom warp shown on the projector.") : tr("Showing the custom warp failed.");
    else if (sequence == QLatin1String("receive"))
        what = ok ? tr("Custom warp read from the projector.") : tr("Reading the custom warp failed.");
    else if (sequence == QLatin1String("clear"))
        what = ok ? tr("Custom warp memory cleared.") : tr("Clearing the custom warp memory failed.");
    else
        what = ok ? tr("Grab point shown on the projector.") : tr("Showing the grab point failed.");
    return ok ? what : tr("Error: %1").arg(what);
}

void CustomWarpView::attachEditor(CustomWarpItem *editor)
{
    connect(editor, qOverload<QString>(&CustomWarpItem::sigCustWarpItemSelected), this,
            &CustomWarpView::sigCustWarpItemSelected);
    connect(editor, &CustomWarpItem::sigEnableWarpControls, this, &CustomWarpView::sigEnableWarpControls);
    connect(editor, &CustomWarpItem::sigSetGridSizeControl, this, &CustomWarpView::sigSetGridSizeControl);
    connect(editor, &CustomWarpItem::sigSetScreenTypeControl, this, &CustomWarpView::sigSetScreenTypeControl);
    connect(editor, &CustomWarpItem::sigSetSymmetricByControl, this, &CustomWarpView::sigSetSymmetricByControl);
    connect(editor, &CustomWarpItem::sigSetSnapModeControl, this, &CustomWarpView::sigSetSnapModeControl);
    connect(editor, &CustomWarpItem::sigSetSpreadModeControl, this, &CustomWarpView::sigSetSpreadModeControl);
    if (GeoWidget *page = mHost ? mHost->geometryPage() : nullptr)
        connect(editor, &CustomWarpItem::sigSetNeedWrite, page, &GeoWidget::slotSetNeedWrite);
    // The outcome of every projector sequence reaches the status bar; a
    // failure stays there until the next message.
    if (CustomWarpLink *link = editor->link()) {
        connect(link, &CustomWarpLink::sigSequenceFinished, this, [this](const QString &sequence, bool ok) {
            // A grab point follows every selection: only its failure is news.
            if (mHost && !(ok && sequence == QLatin1String("long")))
                mHost->displayStatusMessage(sequenceOutcome(sequence, ok));
        });
    }
    if (MeshWidget *mesh = editor->meshWidget()) {
        mesh->setDistance1(mDistance1);
        mesh->setDistance2(mDistance2);
        mesh->setDistance3(mDistance3);
    }
}

void CustomWarpView::slotWarpSlotChanged(CustomWarp::WarpSlot slot, QString sObjName, bool runCmd, bool openFile)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotWarpSlotChanged(slot, sObjName, runCmd, openFile);
}

void CustomWarpView::slotResetWarp()
{
    if (CustomWarpItem *e = actingEditor())
        e->slotResetWarp();
}

void CustomWarpView::slotPlayWarpFile()
{
    if (CustomWarpItem *e = actingEditor())
        e->slotPlayWarpFile();
}

void CustomWarpView::slotUploadWarpFile(CustomWarp::WarpSlot slot)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotUploadWarpFile(slot);
}

void CustomWarpView::slotDeleteWarpFile(CustomWarp::WarpSlot slot)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotDeleteWarpFile(slot);
}

void CustomWarpView::slotGridX_valueChanged(int v)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotGridX_valueChanged(v);
}

void CustomWarpView::slotGridY_valueChanged(int v)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotGridY_valueChanged(v);
}

void CustomWarpView::slotScreenType_currentIndexChanged(int index)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotScreenType_currentIndexChanged(index);
}

void CustomWarpView::slotSymmetric_currentIndexChanged(int index)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotSymmetric_currentIndexChanged(index);
}

void CustomWarpView::slotSnapMode_currentIndexChanged(int index)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotSnapMode_currentIndexChanged(index);
}

void CustomWarpView::slotSpreadMode_currentIndexChanged(int index)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotSpreadMode_currentIndexChanged(index);
}

void CustomWarpView::slotResetMesh()
{
    if (CustomWarpItem *e = actingEditor())
        e->doResetMesh();
}

void CustomWarpView::slotNodeColor(QColor color)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotNodeColor(color);
}

void CustomWarpView::slotNodeBorder(QColor color)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotNodeBorder(color);
}

void CustomWarpView::slotSelectedNode(QColor color)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotSelectedNode(color);
}

void CustomWarpView::slotSelectedBorder(QColor color)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotSelectedBorder(color);
}

void CustomWarpView::slotLineColor(QColor color)
{
    if (CustomWarpItem *e = actingEditor())
        e->slotLineColor(color);
}

void CustomWarpView::slotUpdateMesh()
{
    if (CustomWarpItem *e = actingEditor())
        e->update();
}

void CustomWarpView::slotOpenProject1(QString fileName)
{
    if (CustomWarpItem *e = actingEditor()) {
        e->onFileOpen1(fileName);
        e->slotPlayWarpFile();
    }
}

void CustomWarpView::slotSaveProject()
{
    if (CustomWarpItem *e = actingEditor())
        e->onFileSave();
}

void CustomWarpView::slotSaveProjectAs()
{
    if (CustomWarpItem *e = actingEditor())
        e->onMeshFileSaveAs();
}

// The distances are kept for editors made later, also while the view is hidden.
void CustomWarpView::slotDistanceChanged(double v)
{
    mDistance1 = v;
    if (CustomWarpItem *e = currentEditor())
        e->meshWidget()->setDistance1(v);
}

void CustomWarpView::slotDistance2Changed(double v)
{
    mDistance2 = v;
    if (CustomWarpItem *e = currentEditor())
        e->meshWidget()->setDistance2(v);
}

void CustomWarpView::slotDistance3Changed(double v)
{
    mDistance3 = v;
    if (CustomWarpItem *e = currentEditor())
        e->meshWidget()->setDistance3(v);
}
