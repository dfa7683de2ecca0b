#pragma once

class MainWindow;
struct PanelContext;
class QString;
class WarpModel;

// The few inner parts of the main window that tests reach which neither a
// host interface nor the window's widgets (found by their object names, as
// the user finds them) expose: each is named here, and nothing else of the
// window's inside is open to a test. Built into the tests' own library
// (beamdesk_test_access), never into the core the program ships.
class MainWindowTestAccess
{
public:
    // One tick of the status poll, now rather than when its timer runs out.
    static void statusPollTick(MainWindow &window);
    // The ribbon page and task the window takes as shown, set without the
    // task switch (and what the switch does on the way).
    static void setTaskState(MainWindow &window, int ribbonPage, int task);
    // The geometry task's view mode (1 multi view, 0 single view) and
    // whether its multi view waits for a rebuild, set without a switch.
    static void setGeometryViewMode(MainWindow &window, int mode);
    static void setGeometryLayoutStale(MainWindow &window, bool stale);
    // The docks split as a first start splits them on a maximised window
    // of the window's present size (the test screen is smaller than the
    // windows the looks take): both columns, or (when the task dock first
    // shows) the right one alone.
    static void splitDocksAsOnFirstStart(MainWindow &window, bool leftToo);
    // Whether the window's first show has run.
    static bool shownOnce(const MainWindow &window);
    // Whether a geometry layout build or warp transfer runs or waits.
    static bool geometryJobsRunning(const MainWindow &window);
    // The geometry jobs not done yet: the one running and those waiting.
    static int geometryJobsLeft(const MainWindow &window);
    // The window's basic warp models, one of each kind.
    struct WarpModels
    {
        WarpModel *keystone;
        WarpModel *fourCorners;
        WarpModel *arc;
    };
    static WarpModels warpModels(const MainWindow &window);
    // What the window builds its task panels with, for a panel a test builds
    // beside them.
    static PanelContext panelContext(const MainWindow &window);
};
