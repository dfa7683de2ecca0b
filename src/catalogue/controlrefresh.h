#pragma once

#include <QString>
#include <QStringList>

class CommandCatalogue;
class QComboBox;
class QLineEdit;
class QSlider;
class QSpinBox;

// Refreshes one control's range, value or choices from the command table.
// Each operation disables the control first and enables it again only when
// the refresh succeeded; no signals are blocked. A control the user is
// working at that moment (userIsWorking) is left as it is.
namespace ControlRefresh {

// By function name (with or without parentheses); value from the table, or
// from valueText for the *FromProject variants.
void sliderByName(const CommandCatalogue &cat, const QString &ip, QSlider *slider, const QString &function);
void sliderFromProject(const CommandCatalogue &cat, const QString &ip, QSlider *slider,
                       const QString &function, const QString &valueText);
void spinBoxByName(const CommandCatalogue &cat, const QString &ip, QSpinBox *spin, const QString &function);
void spinBoxFromProject(const CommandCatalogue &cat, const QString &ip, QSpinBox *spin,
                        const QString &function, const QString &valueText);
// By OP command; value from the table.
void sliderByOp(const CommandCatalogue &cat, const QString &ip, QSlider *slider, const QString &op);
void spinBoxByOp(const CommandCatalogue &cat, const QString &ip, QSpinBox *spin, const QString &op);
void lineEditByOp(const CommandCatalogue &cat, const QString &ip, QLineEdit *edit, const QString &op);

// Choices and value from the OP command's row of the address; item data are
// the label indexes; labels in disabledLabels become unselectable and grey.
void comboBoxByOp(const CommandCatalogue &cat, const char *context, QComboBox *box, const QString &op,
                  const QString &ip, const QStringList &disabledLabels);
// Choices from the function's row of the address, value from the caller.
void comboBoxFromProject(const CommandCatalogue &cat, const QString &ip, const char *context,
                         QComboBox *box, const QString &function, const QString &valueText);
// Choices and value from the OP command's row of the address (both from the
// same projector); item data are the labels.
void comboBoxForProjector(const CommandCatalogue &cat, const QString &ip, const char *context, QComboBox *box,
                          const QString &op);

} // namespace ControlRefresh

// Makes the item of one label unselectable and grey.
void setComboItemDisabled(QComboBox *box, const QString &label);
