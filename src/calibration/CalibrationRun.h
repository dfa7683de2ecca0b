#pragma once

#include "calibration/CalibrationRules.h"
#include "calibration/CalibrationView.h"
#include "camera/CalibrationParts.h"

#include <QList>
#include <QObject>
#include <QPolygon>
#include <QString>
#include <QStringList>

#include <opencv2/core.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CalibrationHost;
class CatalogueLookup;
class CameraCommands;
class ColourRoad;
class GeometryRun;
class ProjectorShutters;
class RunTransfers;

// What a calibration run works on: the chosen group, the method, the
// display outputs and the projectors' family, as the panel sets them.
struct RunSetup
{
    // Pages of the wizard the run is at (the panel tells it which is shown).
    enum Page {
        PageEnvironment = 0, PageControl = 1, PageSmartPhone = 2, PageGeometryFilter = 3,
        PageRunning = 4, PageResult = 5, PageColour = 6
    };

    QStringList projectorIPs;      // the chosen group's projectors
    QStringList calibIPs;          // the projectors of the run (the group's when a run starts)
    int layoutProjectorCount = 0;  // rows x columns of the group's layout
    int layoutRows = 0;
    int layoutCols = 0;
    QString groupTag;              // the group's folder under "/RoruzUviruv/"
    int method = 0;                // 0 none, 2 Screen Alignment, 3 Image Matching (colour), 4 Stacking
    QString methodName;            // "ScreenAlignment", "Color", "Stacking": part of the result files' names
    QList<QList<int>> displayGeometry; // per ticked output: display - 1, x, y, width, height
    bool mosaicAvailable = false;  // the display-layout tool is there
    bool mosaicSpanning = false;   // its grids join outputs
    int mosaicGridSize = 4;        // the largest row or column count of its grids (1: none)
    int mosaicDisplayCount = 4;
    int modelType = 0;             // family code of checkSameModel (CalibrationRules)
    int stepDelayMs = 500;         // extra pacing of the timed command sequences
    int projectorPanelWidth = -1;  // the group's common panel size (the resolution check)
    int projectorPanelHeight = -1;
    bool calibrationStarted = false; // a run started on the first page (cleared by Default, Apply, its end)
    std::vector<cv::Point> roiPoints; // the region of interest in the camera picture
    QPolygon roiPolygon;
    int page = PageGeometryFilter; // the wizard page shown
    // The projector chosen in the projector tree, when it is one of the
    // run's: the lens and colour pages act on it. Its address and its place
    // in calibIPs (the last equal address); empty and -1 for none.
    QString targetIP;
    int targetIndex = -1;

    // The method's item of the panel's method list (0 none, 1 Screen
    // Alignment, 2 Image Matching, 3 Stacking).
    int methodIndex() const { return method >= 2 && method <= 4 ? method - 1 : 0; }
    // One display output feeds each projector (soft calibration).
    bool outputPerProjector() const { return displayGeometry.size() == calibIPs.size(); }
    // Chooses `ip` when it is a projector of the run; false (the choice
    // kept) when it is not.
    bool chooseTarget(const QString &ip)
    {
        const int index = calibIPs.lastIndexOf(ip);
        if (index < 0)
            return false;
        targetIP = ip;
        targetIndex = index;
        return true;
    }
    void clearTarget()
    {
        targetIP.clear();
        targetIndex = -1;
    }
};

// One calibration of a projector group, without widgets: what it was set
// up with, its projector commands and shutters, and its three parts: the
// geometry road (GeometryRun), the colour road (ColourRoad) and the
// reply-driven sequences that reset the projectors and send them the
// results (RunTransfers). The calibration panel drives it and presents
// what it does; what only a window can do it asks of CalibrationView.
class CalibrationRun : public QObject
{
    Q_OBJECT
public:
    // The projectors' keys, ranges and models come from the parts'
    // catalogue (the parts outlive the run).
    CalibrationRun(CalibrationHost *host, const CalibrationParts &parts, CalibrationView *view,
                   QObject *parent = nullptr);
    ~CalibrationRun() override;

    RunSetup &setup() { return mSetup; }
    const RunSetup &setup() const { return mSetup; }
    CalibrationHost *host() const { return mHost; }
    const CatalogueLookup &catalogue() const { return mCatalogue; }
    const CalibrationParts &parts() const { return mParts; }
    CalibrationView *view() const { return mView; }
    ProjectorShutters &shutters() const { return *mShutters; }
    // The projectors' command client of the reset, the finish and the
    // transfers (its dialogs open over the host's window).
    CameraCommands *commands() const { return mCommands; }
    // Makes the command client (once; the panel's first entry does).
    CameraCommands *createCommands();
    GeometryRun &geometry() const { return *mGeometry; }
    ColourRoad &colour() const { return *mColour; }
    RunTransfers &transfers() const { return *mTransfers; }

    // The folder of the group's calibration files (data folder,
    // "/RoruzUviruv/", group tag); empty without a data folder or a group.
    QString runFolder() const;
    // A step to the console (and the system log); a failure ("#S...") also
    // to the program log.
    void log(const QString &line);
    // One line to a projector on the configured port.
    void send(const QString &ip, const QString &line);
    // `step` in `ms` on the GUI thread, reading the run when it fires; it
    // goes with the run.
    void after(int ms, std::function<void()> step);
    // The wait between the steps of a geometry run (2 s: the projectors,
    // the pattern windows and the camera show the new picture); the
    // wizard's other waits are scaled with it.
    int chainDelayMs() const { return mChainDelayMs; }
    void setChainDelay(int ms) { mChainDelayMs = qMax(0, ms); }
    int scaled(int ms) const { return int(qint64(ms) * mChainDelayMs / 2000); }

    // ---- Projector commands ("op KEY = VALUE" with the projector's own key) ----
    enum Side { SideLeft = 0, SideRight = 1, SideTop = 2, SideBottom = 3 };
    void sendCatalogueCommand(const QString &function, const QString &ip, const QString &value);
    void sendEdgeBlend(const QString &ip, int value);
    void sendEdgeBlendAlignPattern(const QString &ip, int value);
    void edgeBlendAll(const QStringList &ips, int value);
    // One side's white level of `ip` for a blend width of the calibration
    // picture (CalibrationRules::whiteLevelFor): the line, empty when the
    // model has no such function, or empty with `why` when the width is no
    // number or the catalogue's range does not hold it (it is not sent).
    QString whiteLevelLine(Side side, const QString &ip, const QString &width, QString *why) const;
    void sendEdgeBlendWhiteLevel(Side side, const QString &ip, const QString &value);
    // The first blend width of `widths` (per projector of the run: left,
    // right, top, bottom) that a projector cannot take, said; empty when
    // every one can go out.
    QString unsendableWhiteLevel(const QList<QStringList> &widths) const;
    // Refuses a width that cannot go out, in a box: nothing is sent.
    void refuseWhiteLevel(const QString &why);
    // The group's side to "0"; to the blend widths of blendingAreas(); one
    // projector of the run; every side of the run, timed; from the group's
    // last Screen Alignment files.
    void zeroWhiteLevels(Side side);
    void restoreWhiteLevels(Side side);
    void restoreWhiteLevel(Side side, int index);
    void restoreWhiteLevelsTimed();
    void restoreWhiteLevelsFromFiles();
    // Every shutter of the group to `value` on its own connection
    // (awaited), or open through the command client (its replies count).
    void setShutterAll(int value);
    void openShuttersByClient();
    // Per projector of the run its blend widths (left, right, top, bottom,
    // and its address when a run computed them): the previews, the files
    // and the white levels all read this one list.
    QList<QStringList> &blendingAreas() { return mBlendingAreas; }
    const QList<QStringList> &blendingAreas() const { return mBlendingAreas; }

    // ---- Before a run ----
    // Why the group cannot be calibrated with the chosen method (title and
    // text of the refusal); none when it can. It sends nothing.
    struct Refusal
    {
        QString title;
        QString text;
        bool mixedModels = false; // told already (checkSameModel)
    };
    // `refreshDisplays` lists the display outputs again before the models
    // are checked.
    std::optional<Refusal> resetRefusal(bool runStarting, const std::function<void()> &refreshDisplays);
    // The models' family of the group (setup().modelType, pacing); a mixed
    // group is told in a box and gives false.
    bool checkSameModel();
    // The reset of the group that a run starts with (or the Default
    // button), for Screen Alignment's `function`: true when its replies will
    // end it (restoreDisplay or the colour reset's end); false when nothing
    // waits for replies.
    bool startReset(int function);
    // The run is over (the wizard back on its first page): nothing of it
    // goes on from there, and the next run starts as the first one did.
    void endRun();
    // A run is under way: started on the first page and not ended, or the
    // wizard is past its first page.
    bool inProgress() const;
    // The user leaves a run before its end (the task or the program): its
    // chains, timed steps, colour match and warp transfer stop, and every
    // shutter it closed opens again. True when there was a run to leave.
    bool leave();

signals:
    // The wizard's controls that start a run: usable or not (a reset or a
    // transfer holds them).
    void wizardEnabled(bool enabled);
    // The group's lens frame usable (the supported family).
    void lensControlEnabled(bool enabled);
    // The mask button frame shown (a geometry reset starts).
    void maskFrameShown();
    // The camera stops (the results go to the projectors).
    void cameraStopWanted();

private:
    void shutterFailed(const QString &ip, int value);
    bool hasWarpMemory(const QString &ip) const;

    CalibrationHost *mHost;
    CalibrationParts mParts;
    const CatalogueLookup &mCatalogue;
    CalibrationView *mView;
    RunSetup mSetup;
    ProjectorShutters *mShutters = nullptr;
    CameraCommands *mCommands = nullptr;
    QList<QStringList> mBlendingAreas;
    int mChainDelayMs = 2000;
    quint64 mLeft = 0; // runs left so far: the timed steps of a left run do not run
    std::unique_ptr<GeometryRun> mGeometry;
    std::unique_ptr<ColourRoad> mColour;
    std::unique_ptr<RunTransfers> mTransfers;
};
