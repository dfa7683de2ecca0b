#pragma once

#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// Pure rules of the calibration's projector commands: the lens buttons, the
// model families, the expected feature grid, the reply stages of the reset
// and finish sequences, and the display-layout tool's lines.
namespace CalibrationRules {

// ---- Lens page -----------------------------------------------------------

enum LensButton { LensUp, LensDown, LensLeft, LensRight, ZoomIn, ZoomOut, FocusNear, FocusFar };

// The line a lens button sends: the base command at step index 0
// ("op lens.up"), else the base command, "." and the step's text
// ("op lens.up.2").
QString lensCommand(LensButton button, int stepIndex, const QString &stepText);
// The repeat interval of a held button: 350, 500 or 650 ms for step index
// 0, 1 or 2; -1 (no repeat) for any other index.
int lensRepeatMs(int stepIndex);

// ---- Timed start of a run -----------------------------------------------

// What a timed step of the projectors' reset does to every projector.
enum StartStep { ZeroLeft, ZeroRight, ZeroTop, ZeroBottom, OpenShutters };
struct TimedStep
{
    int delayMs;
    StartStep step;
};

// The timed steps of the colour method's reset, d being the command spacing:
// a run started by the wizard zeroes the white levels side by side before
// the shutters open; the Default button only opens the shutters.
QList<TimedStep> colourResetSchedule(bool startedByWizard, int d);
// The geometry methods open the shutters after d + 1700 ms.
QList<TimedStep> geometryResetSchedule(int d);

// ---- Model families -------------------------------------------------------

enum ModelFamily { OlderFamily = 1, SupportedFamily = 2, OtherModels = 3, MixedModels = 4 };

// The family of a model name (fragments compared case-sensitively); the
// catalogue's own family marks ("MKII", "K1") make a model older. When
// `stepDelayMs` is given it receives the command spacing the family asks
// for: 0 for the supported family's fragment, 300 for a listed model, and
// it is left alone otherwise.
int modelFamily(const QString &modelName, bool markedOlder, int *stepDelayMs = nullptr);
// The model-number fragments of the families.
QStringList olderFamilyFragments();
QString supportedFamilyFragment();

// ---- Edge-blend white levels -----------------------------------------------

// One side's white level as a projector takes it: the catalogue function
// and the value.
struct WhiteLevel
{
    QString function;
    int value = 0;
};
// A blend width of the calibration picture (panel pixels of 1920 x 1200) as
// the white level of one side (0 left, 1 right, 2 top, 3 bottom) of a
// projector whose panel is `panel`: the same share of its own panel, through
// the side's " 4K" function on a panel 3840 wide (as the edge-blend panel
// does). A panel of no known size (not imaging) keeps the width.
WhiteLevel whiteLevelFor(int side, int width, QSize panel);
// Whether the catalogue's range (its minimum and maximum texts) holds the
// value; a range the catalogue does not give holds every value.
bool rangeHolds(const QString &minimum, const QString &maximum, int value);

// ---- Detection -----------------------------------------------------------

// The expected feature grid of the circle pattern (pitch 93 x 95 pixels,
// sampled at half pitch), rows top to bottom.
QList<QList<QPointF>> buildFeatureGrid(int width, int height);

// True when two of the display rows (each beginning with its display index)
// name the same display.
bool hasRepeatedDisplay(const QList<QList<int>> &displays);

// ---- Reply stages --------------------------------------------------------

// The reply count of a sequence of five stages of one command per projector:
// a stage ends when every projector has answered it well. A failed reply
// adds to the error count of the running stage; once that count is above
// five the next reply ends the sequence as failed.
class StageCounter
{
public:
    enum Step {
        Counted,    // a good reply inside a stage
        NextStage,  // a good reply that ends a stage: send stage()'s commands
        Finished,   // the last good reply
        Resend,     // a failed reply: send the running stage's command again
        Failed      // too many failures: the sequence ends
    };

    explicit StageCounter(int projectors = 0, int stages = 5) : mProjectors(projectors), mStages(stages) {}
    void start(int projectors, int sendIndex = 0)
    {
        mProjectors = projectors;
        mSendIndex = sendIndex;
        mErrors = 0;
        mDone = false;
    }

    Step onReply(bool good);
    // The stage a good reply count falls in (1 to stages), or the stage the
    // next commands belong to after NextStage.
    int stage() const;
    int sendIndex() const { return mSendIndex; }
    int errors() const { return mErrors; }
    bool done() const { return mDone; }

private:
    int mProjectors = 0;
    int mStages = 5;
    int mSendIndex = 0;
    int mErrors = 0;
    bool mDone = false;
};

// ---- Display layout ------------------------------------------------------

// The arguments (without the program) that split the joined outputs back
// into one display per output: "set rows=1 cols=1 out=0,0" and
// " nextgrid rows=1 cols=1 out=0,i" for each further output.
QStringList splitLayoutArguments(int outputCount);

// What a joined layout of the projectors needs.
struct LayoutParameters
{
    int rows = 1;
    int cols = 1;
    QList<int> outputs;      // per layout cell (row by row), the output that feeds it
    int overlapH = 0;
    int overlapV = 0;
    QList<int> singleOutputs; // further outputs, each a display of its own
};

// The parameters of a Screen Alignment layout: overlaps only along the
// sides with more than one projector; the outputs not feeding a projector
// become displays of their own unless exactly four outputs are selected.
LayoutParameters layoutParameters(int rows, int cols, const QList<int> &outputsInLayoutOrder, int blendH, int blendV,
                                  int selectedCount, int outputRows);
QStringList layoutArguments(const LayoutParameters &p);
// The command line as the command file holds it: the program name and the
// arguments joined by blanks.
QString commandLine(const QString &program, const QStringList &arguments);
// Reads a stored command line back into layout parameters; nothing when the
// line is not exactly a layout line (any other word, value or program).
std::optional<LayoutParameters> parseLayoutLine(const QString &line, const QString &program);

// The command file of a group: "<tag>.txt".
QString commandFileName(const QString &groupTag);

} // namespace CalibrationRules
