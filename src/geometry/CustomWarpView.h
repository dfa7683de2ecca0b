#pragma once

#include "customwarp/CustomWarp.h"
#include "warp/mesh/MeshTypes.h"

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>
#include <QVector4D>
#include <QWidget>

class CustomWarpItem;
class CustomWarpViewHost;

// What the two custom-warp views of the geometry task share: the relays of
// the custom warp panel's editing requests to the view's current editor, the
// keyboard move distances, the signals the main window listens to, and the
// wiring of every editor the view builds.
//
// A relay acts only while the view is visible and has a current editor, so
// the panel always drives the editor of the view that is shown.
class CustomWarpView : public QWidget
{
    Q_OBJECT
public:
    CustomWarpView(CustomWarpViewHost *host, QWidget *parent);

    // The editor the relays act on; none by default.
    virtual CustomWarpItem *currentEditor() const { return nullptr; }

    // Status-bar text of a finished editor sequence ("send", "play",
    // "receive", "clear", "long"); failures start with "Error".
    static QString sequenceOutcome(const QString &sequence, bool ok);

    double distance1() const { return mDistance1; }
    double distance2() const { return mDistance2; }
    double distance3() const { return mDistance3; }

public slots:
    void slotWarpSlotChanged(CustomWarp::WarpSlot slot, QString sObjName, bool runCmd, bool openFile);
    void slotResetWarp();
    void slotPlayWarpFile();
    void slotUploadWarpFile(CustomWarp::WarpSlot slot);
    void slotDeleteWarpFile(CustomWarp::WarpSlot slot);
    void slotGridX_valueChanged(int v);
    void slotGridY_valueChanged(int v);
    void slotScreenType_currentIndexChanged(int index);
    void slotSymmetric_currentIndexChanged(int index);
    void slotSnapMode_currentIndexChanged(int index);
    void slotSpreadMode_currentIndexChanged(int index);
    void slotResetMesh();
    void slotNodeColor(QColor color);
    void slotNodeBorder(QColor color);
    void slotSelectedNode(QColor color);
    void slotSelectedBorder(QColor color);
    void slotLineColor(QColor color);
    void slotUpdateMesh();
    void slotOpenProject1(QString fileName);
    void slotSaveProject();
    void slotSaveProjectAs();
    void slotDistanceChanged(double v);
    void slotDistance2Changed(double v);
    void slotDistance3Changed(double v);

signals:
    void sigCustWarpItemSelected(QString sIP);
    void sigEnableWarpControls(bool enabled);
    void sigCusomWarpMainRefreshed();
    void sigFullScreen(bool enabled);
    void sigCustomWarp_ReadGropu_clicked();
    void sigCustomWarp_WriteGropu_clicked();
    void sigChangeViewMode();
    void sigSetWarpParm(QString prjIP, ScreenType screenType, QSize dimension, QSize grid,
                        QList<QVector4D> &correctionList);
    void sigSetDefWarpParm();
    // The current editor's grid size and modes, for the custom warp panel.
    void sigSetGridSizeControl(int rows, int cols);
    void sigSetScreenTypeControl(ScreenType screenType);
    void sigSetSymmetricByControl(int index);
    void sigSetSnapModeControl(int index);
    void sigSetSpreadModeControl(int index);

protected:
    // Connects an editor the view built: its selection, its control
    // enabling, its grid size and modes and its "needs write" reports; hands
    // it the move distances.
    void attachEditor(CustomWarpItem *editor);
    // The current editor while the view is shown; null otherwise.
    CustomWarpItem *actingEditor() const;

    CustomWarpViewHost *mHost;

private:
    double mDistance1 = 1.0;
    double mDistance2 = 10.0;
    double mDistance3 = 0.1;
};
