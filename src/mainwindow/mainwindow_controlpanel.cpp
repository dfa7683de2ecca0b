// Control refresh members of the main window: forwarders to ControlRefresh.
#include "mainwindow/mainwindow.h"

#include "catalogue/commandcatalogue.h"
#include "catalogue/controlrefresh.h"

#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

// Refreshes need a command table; before there is one they only disable.
#define WITH_CATALOGUE(control, call)                                                                  \
    do {                                                                                                \
        if (mCatalogue) {                                                                               \
            call;                                                                                       \
        } else if (control) {                                                                           \
            (control)->setEnabled(false);                                                               \
        }                                                                                               \
    } while (0)

// For example, with no catalogue a valid slider is greyed out and a null one is skipped. With a
// catalogue the slider is passed on unchecked, even when null.
void MainWindow::tabWidgetControlPanel_updateSliderFromCMDCSVByIP(const QString &ip, QSlider *slider,
                                                                  const QString &op)
{
    // The catalogue is dereferenced inside the macro argument, which is expanded only in the
    // branch where the pointer has been tested. Moving that expression out in front of the macro
    // would lose this protection.
    WITH_CATALOGUE(slider, ControlRefresh::sliderByOp(*mCatalogue, ip, slider, op));
}

// The function and its value are both given by the caller as neighbouring strings, so swapping
// them compiles without complaint.
void MainWindow::tabWidgetControlPanel_updateSliderFromProject(const QString &ip, QSlider *slider,
                                                               const QString &function, const QString &value)
{
    WITH_CATALOGUE(slider, ControlRefresh::sliderFromProject(*mCatalogue, ip, slider, function, value));
}

// The same rule as for sliders: a spin box disabled for want of a catalogue is not enabled again
// by this code, only by whatever a later refresh does.
void MainWindow::tabWidgetControlPanel_updateSpinBoxFromCMDCSVByIP(const QString &ip, QSpinBox *spin,
                                                                   const QString &op)
{
    WITH_CATALOGUE(spin, ControlRefresh::spinBoxByOp(*mCatalogue, ip, spin, op));
}

void MainWindow::tabWidgetControlPanel_updateSpinBoxFromProject(const QString &ip, QSpinBox *spin,
                                                                const QString &function, const QString &value)
{
    WITH_CATALOGUE(spin, ControlRefresh::spinBoxFromProject(*mCatalogue, ip, spin, function, value));
}

// Unlike sliders and spin boxes, a combo box is left exactly as it was when there is no catalogue:
// neither disabled nor emptied.
void MainWindow::tabWidgetControlPanel_updateComboBoxFromCMDCSV1(const char *context, QComboBox *box,
                                                                 const QString &op, const QString &ip,
                                                                 const QStringList &disabledLabels)
{
    // The operation goes before the address here, while the slider and spin box calls take the
    // address first; both are strings, so the compiler will not catch a mix-up.
    if (mCatalogue)
        ControlRefresh::comboBoxByOp(*mCatalogue, context, box, op, ip, disabledLabels);
}

// Here the address comes first again, ahead of the context.
void MainWindow::tabWidgetControlPanel_updateComboBoxFromProject(const QString &ip, const char *context,
                                                                 QComboBox *box, const QString &function,
                                                                 const QString &value)
{
    if (mCatalogue)
        ControlRefresh::comboBoxFromProject(*mCatalogue, ip, context, box, function, value);
}

// No address is passed, so the choice of projector is left to ControlRefresh and the catalogue.
// Use the variant with an address when a particular projector is meant.
void MainWindow::tabWidgetControlPanel_updateComboBoxFromCMDCSV(const char *context, QComboBox *box,
                                                                const QString &op)
{
    if (mCatalogue)
        ControlRefresh::comboBoxForCurrent(*mCatalogue, context, box, op);
}

#undef WITH_CATALOGUE
