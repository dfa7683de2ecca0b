#pragma once

#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>

class CommandCatalogue;
class QComboBox;
class QSlider;
class QSpinBox;

// The catalogue's answers as the panels, the views and the command link ask
// them: by projector address, with the caption table for object names and
// the model last read for reply values. Before the catalogue is read (early
// start-up) every answer is the neutral one: nothing found, the default
// command lead "op ", the default panel size. The program's one lookup is
// the projector registry's (it sees the catalogue as it changes); a copy is
// cheap and answers the same.
class CatalogueLookup
{
public:
    // No catalogue: every answer the neutral one.
    CatalogueLookup() = default;
    // The model for reply values given once, or read where it is kept.
    CatalogueLookup(CommandCatalogue *catalogue, const QMap<QString, QString> *captions,
                    const QString &currentModel);
    CatalogueLookup(CommandCatalogue *catalogue, const QMap<QString, QString> *captions,
                    const QString *currentModel);

    QString getCMDitemByColumnKeyByIP(const QString &ip, int column, const QString &key, int keyColumn) const;
    QString getCMDitemByColumnKey(int column, const QString &key, int keyColumn) const;
    QString getCmdValueByIP(const QString &ip, const QString &name) const;
    QString cmdName2opByIP(const QString &name, const QString &ip) const;
    QString cmdName2opCurrentIP(const QString &name) const;
    // The query of a function; "op model ?" for "Model Name" before the catalogue is read.
    QString cmdName2queryByIP(const QString &name, const QString &ip) const;
    QStringList getCmdItemListByIP(const QString &key, int keyColumn, const QString &ip) const;
    QStringList cmdOp2NameList(const QString &op) const;
    // The value of the function that the caption table names for a control.
    QString getCmdValueByObjectName(const QString &ip, const QString &objectName) const;
    // True when the caption table names no function for a control, or the
    // projector's catalogue has no command for it.
    bool cmdNameNotFoundByIP(const QString &objectName, const QString &ip) const;
    // Turns a reply value into its display text and stores it (see CommandCatalogue).
    void convertCmdResultValue(const QString &ip, const QString &op, QString &value) const;

    QString getModelNameByIP(const QString &ip) const;
    bool isModelFamilyMKII(const QString &ip) const;
    bool isModelFamilyK1(const QString &ip) const;
    bool isTiAsic7451(const QString &ip) const;
    QString getIChip(const QString &ip) const;
    int getDctVersion(const QString &ip) const;
    int getDctType(const QString &ip, int width, int height) const;
    QString getCmdLeadingByIP(const QString &ip) const;
    QSize getNativeResolution(const QString &ip) const;
    int getSmoothPictureValue(const QString &ip) const;
    bool hasCustomWarpCmd(const QString &ip) const;

    // The "Value" text of a function of the projector's model.
    QString getCmdValueTextByIP(const QString &ip, const QString &name) const;
    int getCmdIntValueByIP(const QString &ip, const QString &name, int defaultValue) const;
    // The model's panel size, and the size that warp grids, masks, blend
    // images, logos and calibration output are made for (see Lookups).
    QSize getModelNativeResolution(const QString &ip) const;
    QSize getEffectiveResolution(const QString &ip) const;

    // A control's range, choices and value from the projector's catalogue
    // (see ControlRefresh), or from a value the project holds. Before the
    // catalogue is read a slider or spin box is only disabled and a combo
    // box stays as it is.
    void refreshSlider(const QString &ip, QSlider *slider, const QString &op) const;
    void refreshSpinBox(const QString &ip, QSpinBox *spin, const QString &op) const;
    void refreshComboBox(const char *context, QComboBox *box, const QString &op, const QString &ip,
                         const QStringList &disabledLabels) const;
    void refreshSliderFromProject(const QString &ip, QSlider *slider, const QString &function,
                                  const QString &value) const;
    void refreshSpinBoxFromProject(const QString &ip, QSpinBox *spin, const QString &function,
                                   const QString &value) const;
    void refreshComboBoxFromProject(const QString &ip, const char *context, QComboBox *box,
                                    const QString &function, const QString &value) const;
    // Choices and value of the projector at ip; item data are the labels.
    void refreshComboBoxForProjector(const QString &ip, const char *context, QComboBox *box, const QString &op) const;

    // The caption table's function of a control ("(Color Mode)"); empty
    // when the table names none. hasCaptionTable: the table is built.
    QString functionOfObject(const QString &objectName) const;
    bool hasCaptionTable() const;

private:
    // The catalogue once it holds a table (null before).
    CommandCatalogue *table() const;

    CommandCatalogue *mCatalogue = nullptr; // may be null; convertCmdResultValue writes to it
    const QMap<QString, QString> *mCaptions = nullptr;
    QString mCurrentModel;
    const QString *mCurrentModelSource = nullptr;
};
