// Reference program for the start-up benchmark: a bare QMainWindow and
// nothing else, timed to its first painted frame by the same probe as the
// real program (run it with BEAMDESK_EXIT_AT_FIRST_FRAME=1).
#include "app/FirstFrameProbe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstFrameProbe::installIfRequested(app);
    QMainWindow window;
    window.show();
    return app.exec();
}
