/*
 * Puts one gate, table(), before the questions asked of the command catalogue: with a loaded table
 * the call is forwarded, otherwise a fixed neutral answer is returned. Questions about a control
 * first turn its object name into a function name through the caption table, then go on by
 * function name. The resolution and number queries read the value texts and leave their
 * interpretation to Lookups, and the refresh methods leave the filling of widgets to
 * ControlRefresh. The catalogue and captions are borrowed pointers, so both must outlive the
 * lookup and its copies.
 */
#include "CatalogueLookup.h"

#include "catalogue/captiontable.h"
#include "catalogue/commandcatalogue.h"
#include "catalogue/controlrefresh.h"
#include "common/ProgramDefaults.h"
#include "lookups/ProjectorLookups.h"

#include <QSlider>
#include <QSpinBox>

namespace {
// Zero-based cells of a catalogue row: Category 0, Function Name 1, OP Command 2, Value 3.
const int ValueColumn = 3;
const int FunctionColumn = 1;
} // namespace

// Keeps its own copy of the model name, so a model read later does not reach this lookup.
// mCurrentModelSource stays null, which makes convertCmdResultValue() use the copy.
CatalogueLookup::CatalogueLookup(CommandCatalogue *catalogue, const QMap<QString, QString> *captions,
                                 const QString &currentModel)
    : mCatalogue(catalogue), mCaptions(captions), mCurrentModel(currentModel)
{
}

// Keeps only the address of the model name and reads it at each conversion, so changes are seen at
// once. The string must outlive this lookup and each copy made of it.
CatalogueLookup::CatalogueLookup(CommandCatalogue *catalogue, const QMap<QString, QString> *captions,
                                 const QString *currentModel)
    : mCatalogue(catalogue), mCaptions(captions), mCurrentModelSource(currentModel)
{
}

// Null both without a catalogue and with one whose own table is not there yet. It is evaluated on
// every call and not remembered, so answers turn from neutral to real as soon as the table is
// loaded. What it returns is the catalogue itself, not the inner table.
CommandCatalogue *CatalogueLookup::table() const
{
    return mCatalogue && mCatalogue->table() ? mCatalogue : nullptr;
}

// Returns the text as stored, parentheses included; use Catalogue::functionNameForObject() for a
// name that the catalogue queries can take.
QString CatalogueLookup::functionOfObject(const QString &objectName) const
{
    return mCaptions ? mCaptions->value(objectName) : QString();
}

bool CatalogueLookup::hasCaptionTable() const
{
    return mCaptions && !mCaptions->isEmpty();
}

QString CatalogueLookup::getCMDitemByColumnKeyByIP(const QString &ip, int column, const QString &key,
                                                   int keyColumn) const
{
    return table() ? table()->itemByColumnKeyByIP(ip, column, key, keyColumn) : QString();
}

QString CatalogueLookup::getCMDitemByColumnKey(int column, const QString &key, int keyColumn) const
{
    return table() ? table()->itemByColumnKey(column, key, keyColumn) : QString();
}

QString CatalogueLookup::getCmdValueByIP(const QString &ip, const QString &name) const
{
    return table() ? table()->valueByIP(ip, name) : QString();
}

QString CatalogueLookup::cmdName2opByIP(const QString &name, const QString &ip) const
{
    return table() ? table()->cmdName2opByIP(name, ip) : QString();
}

QString CatalogueLookup::cmdName2opCurrentIP(const QString &name) const
{
    return table() ? table()->cmdName2opCurrentIP(name) : QString();
}

QString CatalogueLookup::cmdName2queryByIP(const QString &name, const QString &ip) const
{
    if (table())
        return table()->cmdName2queryByIP(name, ip);
    // The model query has to be known before any catalogue is; every other name gives an empty
    // query here.
    return name == QLatin1String("Model Name") ? QStringLiteral("op model ?") : QString();
}

QStringList CatalogueLookup::getCmdItemListByIP(const QString &key, int keyColumn, const QString &ip) const
{
    // The neutral answer is a list holding one empty string, not an empty list: isEmpty() is false
    // and first() is valid. Callers have to test the text itself.
    return table() ? table()->itemListByIP(key, keyColumn, ip) : QStringList(QString());
}

QStringList CatalogueLookup::cmdOp2NameList(const QString &op) const
{
    return table() ? table()->cmdOp2NameList(op) : QStringList(QString());
}

QString CatalogueLookup::getCmdValueByObjectName(const QString &ip, const QString &objectName) const
{
    // Without a caption table an empty map takes its place, so the function name comes out empty
    // and the query still runs with that name.
    const QMap<QString, QString> none;
    return getCmdValueByIP(ip, Catalogue::functionNameForObject(mCaptions ? *mCaptions : none, objectName));
}

// Follows object name to function to op command and reports true at the first gap. For a control
// captioned "(Brightness)" the command of "Brightness" is looked up. Before the catalogue is read,
// cmdName2opByIP() is empty for every name, so the result is true for every control.
bool CatalogueLookup::cmdNameNotFoundByIP(const QString &objectName, const QString &ip) const
{
    const QMap<QString, QString> none;
    const QString function = Catalogue::functionNameForObject(mCaptions ? *mCaptions : none, objectName);
    if (function.isEmpty())
        return true;
    return cmdName2opByIP(function, ip).isEmpty();
}

void CatalogueLookup::convertCmdResultValue(const QString &ip, const QString &op, QString &value) const
{
    // Without a table the value stays as the caller passed it. The model read through the pointer
    // takes precedence over the stored copy.
    if (table())
        table()->convertCmdResultValue(ip, op, value, mCurrentModelSource ? *mCurrentModelSource : mCurrentModel);
}

// Pastes expr behind the catalogue pointer and returns neutral when there is none. Both must have
// types that the conditional operator can bring together, hence QString() and not a bare literal.
#define CATALOGUE_QUERY(expr, neutral) return table() ? table()->expr : neutral

QString CatalogueLookup::getModelNameByIP(const QString &ip) const { CATALOGUE_QUERY(modelNameByIP(ip), QString()); }
bool CatalogueLookup::isModelFamilyMKII(const QString &ip) const { CATALOGUE_QUERY(isModelFamilyMKII(ip), false); }
bool CatalogueLookup::isModelFamilyK1(const QString &ip) const { CATALOGUE_QUERY(isModelFamilyK1(ip), false); }
bool CatalogueLookup::isTiAsic7451(const QString &ip) const { CATALOGUE_QUERY(isTiAsic7451(ip), false); }
QString CatalogueLookup::getIChip(const QString &ip) const { CATALOGUE_QUERY(iChip(ip), QString()); }
int CatalogueLookup::getDctVersion(const QString &ip) const { CATALOGUE_QUERY(dctVersion(ip), 0); }
int CatalogueLookup::getDctType(const QString &ip, int width, int height) const
{
    // The size decides only while no table is loaded: 3840 x 2160 and 3840 x 2400 give 3, any
    // other size, such as 1920 x 1200, gives 1.
    CATALOGUE_QUERY(dctType(ip, width, height), (width == 3840 && (height == 2160 || height == 2400)) ? 3 : 1);
}
QString CatalogueLookup::getCmdLeadingByIP(const QString &ip) const
{
    CATALOGUE_QUERY(cmdLeadingByIP(ip), QStringLiteral("op "));
}
QSize CatalogueLookup::getNativeResolution(const QString &ip) const
{
    CATALOGUE_QUERY(nativeResolution(ip), Defaults::PanelSize);
}
// -1 marks "no catalogue", which keeps it apart from a value of 0.
int CatalogueLookup::getSmoothPictureValue(const QString &ip) const { CATALOGUE_QUERY(smoothPictureValue(ip), -1); }
bool CatalogueLookup::hasCustomWarpCmd(const QString &ip) const { CATALOGUE_QUERY(hasCustomWarpCmd(ip), false); }

#undef CATALOGUE_QUERY

QString CatalogueLookup::getCmdValueTextByIP(const QString &ip, const QString &name) const
{
    // Finds the row whose function cell equals the name and takes its value cell; the number and
    // resolution queries below build on this text.
    return getCMDitemByColumnKeyByIP(ip, ValueColumn, name, FunctionColumn);
}

int CatalogueLookup::getCmdIntValueByIP(const QString &ip, const QString &name, int defaultValue) const
{
    // Before the catalogue is read the text is empty, and the default goes along for that case.
    return Lookups::intValue(getCmdValueTextByIP(ip, name), defaultValue);
}

QSize CatalogueLookup::getModelNativeResolution(const QString &ip) const
{
    return Lookups::modelNativeResolution(getCmdValueTextByIP(ip, QStringLiteral("Native Resolution Width")),
                                          getCmdValueTextByIP(ip, QStringLiteral("Native Resolution Height")));
}

QSize CatalogueLookup::getEffectiveResolution(const QString &ip) const
{
    Lookups::EffectiveResolutionSources sources;
    // The sources are handed over as functions, not as values. They hold a copy of ip but only a
    // pointer to this lookup, so they must not be kept beyond its life.
    sources.smoothPicture = [this, ip] { return getSmoothPictureValue(ip); };
    sources.signalResolution = [this, ip] { return getNativeResolution(ip); };
    sources.modelName = [this, ip] { return getModelNameByIP(ip); };
    return Lookups::effectiveResolution(getCmdValueTextByIP(ip, QStringLiteral("Native Resolution Width")),
                                        getCmdValueTextByIP(ip, QStringLiteral("Native Resolution Height")),
                                        sources);
}

// --- control refreshes ----------------------------------------------------

void CatalogueLookup::refreshSlider(const QString &ip, QSlider *slider, const QString &op) const
{
    // The null check guards only the branch that touches the slider here; with a table the pointer
    // is passed on as it is.
    if (table())
        ControlRefresh::sliderByOp(*table(), ip, slider, op);
    else if (slider)
        slider->setEnabled(false);
}

void CatalogueLookup::refreshSpinBox(const QString &ip, QSpinBox *spin, const QString &op) const
{
    if (table())
        ControlRefresh::spinBoxByOp(*table(), ip, spin, op);
    else if (spin)
        spin->setEnabled(false);
}

void CatalogueLookup::refreshComboBox(const char *context, QComboBox *box, const QString &op, const QString &ip,
                                      const QStringList &disabledLabels) const
{
    // No else branch, so choices and selection already in the box survive a refresh that comes too
    // early.
    if (table())
        ControlRefresh::comboBoxByOp(*table(), context, box, op, ip, disabledLabels);
}

void CatalogueLookup::refreshSliderFromProject(const QString &ip, QSlider *slider, const QString &function,
                                               const QString &value) const
{
    // Takes a function name and a value from the project, where refreshSlider() takes an op
    // command and no value.
    if (table())
        ControlRefresh::sliderFromProject(*table(), ip, slider, function, value);
    else if (slider)
        slider->setEnabled(false);
}

void CatalogueLookup::refreshSpinBoxFromProject(const QString &ip, QSpinBox *spin, const QString &function,
                                                const QString &value) const
{
    if (table())
        ControlRefresh::spinBoxFromProject(*table(), ip, spin, function, value);
    else if (spin)
        spin->setEnabled(false);
}

void CatalogueLookup::refreshComboBoxFromProject(const QString &ip, const char *context, QComboBox *box,
                                                 const QString &function, const QString &value) const
{
    if (table())
        ControlRefresh::comboBoxFromProject(*table(), ip, context, box, function, value);
}

void CatalogueLookup::refreshComboBoxForProjector(const QString &ip, const char *context, QComboBox *box,
                                                  const QString &op) const
{
    // Here ip comes before the context, while refreshComboBox() takes the context first and ip
    // fourth.
    if (table())
        ControlRefresh::comboBoxForProjector(*table(), ip, context, box, op);
}
