/*
 * Drives the lens page: step buttons that speed up while held, large nudge buttons, a centre
 * button and the lens lock. Button and function names are turned into command keys through the
 * catalogue of the selected projector, and an empty key means the projector lacks that function.
 * Step presses, and nudges on a projector without a nudge mode, go out directly through mSend;
 * lock changes, the stop button and nudges in nudge mode pass through the signal mapper to
 * mForward. The selected address, the nudge support flag and the last forwarded widget are shared
 * by most of these paths, so a new selection or a catalogue refresh has to update them before the
 * buttons are enabled or restyled.
 */
#include "LensMainWidget.h"
#include "catalogue/CatalogueLookup.h"
#include "catalogue/cataloguelabels.h"
#include "ui_LensMainWidget.h"

#include "panelcycle/PanelCommands.h"
#include "registry/ProjectorRegistry.h"

#include <QComboBox>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace {
// The step buttons carry the level 1 names; levelObjectName swaps the closing 1 for the level of
// the press, so a name added here must end in that digit.
const char *const kStepNames[] = {"pushbuttonUp1",     "pushbuttonRight1",     "pushbuttonDown1",
                                  "pushbuttonLeft1",   "pushbuttonZoomIn1",    "pushbuttonZoomOut1",
                                  "pushbuttonFocusNear1", "pushbuttonFocusFar1"};
const char *const kNudgeNames[] = {"pushbuttonUpNudge",     "pushbuttonRightNudge",     "pushbuttonDownNudge",
                                   "pushbuttonLeftNudge",   "pushbuttonZoomInNudge",    "pushbuttonZoomOutNudge",
                                   "pushbuttonFocusNearNudge", "pushbuttonFocusFarNudge"};
// Name parts of the nudges that move the lens. "pushbuttonNudgeStop" contains none of them, which
// is how slotLensMainChanged tells the stop from a direction.
const char *const kHandedNudges[] = {"LeftNudge", "RightNudge", "UpNudge", "DownNudge",
                                     "ZoomInNudge", "ZoomOutNudge", "FocusFarNudge", "FocusNearNudge"};

// Image base names of the nudge buttons in their normal and latched look.
QString nudgeBase(const QString &objectName)
{
    static const struct
    {
        const char *part;
        const char *base;
    } table[] = {{"UpNudge", "Lens_Top01"},        {"RightNudge", "Lens_Right02"},
                 {"DownNudge", "Lens_Down02"},     {"LeftNudge", "Lens_Left01"},
                 {"ZoomInNudge", "Lens_Zoom04"},   {"ZoomOutNudge", "Lens_Zoom01"},
                 {"FocusFarNudge", "Lens_Focus04"}, {"FocusNearNudge", "Lens_Focus01"}};
    for (const auto &row : table) {
        if (objectName.contains(QLatin1String(row.part)))
            return QLatin1String(row.base);
    }
    // The stop button ends up here too; updateNudgeButtons reads an empty base as nothing to
    // latch.
    return QString();
}

// Setting a sheet restyles the button and reads its pictures again; the
// same sheet a second time (a theme applied again) changes nothing.
void setSheet(QWidget *w, const QString &sheet)
{
    if (w->styleSheet() != sheet)
        w->setStyleSheet(sheet);
}

// The pictures fill their buttons: the application's button style must not
// add padding or shrink the buttons below their own size.
QString fitted(const QWidget *w, const QString &sheet)
{
    // An empty sheet stays empty, so that a size rule alone never restyles a button.
    if (sheet.isEmpty())
        return sheet;
    // The zoom and focus buttons have no branch below and keep this size. The sizes of the shift
    // buttons must agree with those in setupLensButtons.
    QSize size(64, 64);
    const QString name = w->objectName();
    if (name == QLatin1String("pushbuttonUp1") || name == QLatin1String("pushbuttonDown1"))
        size = QSize(140, 78);
    else if (name == QLatin1String("pushbuttonLeft1") || name == QLatin1String("pushbuttonRight1"))
        size = QSize(78, 140);
    else if (name == QLatin1String("pushbuttonUpNudge") || name == QLatin1String("pushbuttonDownNudge"))
        size = QSize(235, 99);
    else if (name == QLatin1String("pushbuttonLeftNudge") || name == QLatin1String("pushbuttonRightNudge"))
        size = QSize(99, 235);
    else if (name == QLatin1String("pushbuttonCenterLens"))
        size = QSize(76, 76);
    else if (name == QLatin1String("pushbuttonNudgeStop"))
        size = QSize(94, 94);
    // The two arg() calls bind to the size rule alone, not to the sheet in front of it, so a
    // percent sign in the sheet is left untouched.
    return sheet
           + QStringLiteral("QPushButton { padding: 0px; min-width: %1px; min-height: %2px; }")
                 .arg(size.width())
                 .arg(size.height());
}

// The speed level last announced to a projector, for the whole view.
int sLastSpeedLevel = -1;
} // namespace

LensMainWidget::LensMainWidget(const PanelContext &context, int theme, QWidget *parent)
    : QWidget(parent), ui(new Ui::LensMainWidget), mContext(context), mTheme(theme)
{
    ui->setupUi(this);
    ui->checkBox_LensLock->setAccessibleName(QStringLiteral("checkbox_switch"));
    ui->horizontalLayoutTop->addStretch();
    // The hidden box holds the lock state and is what the catalogue fills; the user works the
    // switch, which connectLensButtons ties to it.
    ui->comboboxLensLock->hide();
    connectLensButtons();
    setupLensButtons();
    setButtonTips();
    // After the buttons have moved to their places: a button moved with its
    // sheet set is restyled again, pictures and all.
    applyTheme();
}

LensMainWidget::~LensMainWidget()
{
    // This frees only the struct of pointers. The widgets are children of the view and are deleted
    // by the QWidget base.
    delete ui;
}

// Every picture button says what it moves: the steps (which the form
// marks as repeating while held), the nudges and their stop.
void LensMainWidget::setButtonTips()
{
    // The texts are fetched anew on each call, so changeEvent can call this again after a language
    // change. A step's tip gets two lines, such as "Zoom in" and the repeat hint below it.
    const QString repeat = tr("Press = Auto Repeat");
    const struct
    {
        QPushButton *button;
        QString what;
        bool step;
    } tips[] = {
        {ui->pushbuttonUp1, tr("Shift the lens up"), true},
        {ui->pushbuttonDown1, tr("Shift the lens down"), true},
        {ui->pushbuttonLeft1, tr("Shift the lens left"), true},
        {ui->pushbuttonRight1, tr("Shift the lens right"), true},
        {ui->pushbuttonZoomIn1, tr("Zoom in"), true},
        {ui->pushbuttonZoomOut1, tr("Zoom out"), true},
        {ui->pushbuttonFocusNear1, tr("Focus nearer"), true},
        {ui->pushbuttonFocusFar1, tr("Focus farther"), true},
        {ui->pushbuttonUpNudge, tr("Nudge the lens up"), false},
        {ui->pushbuttonDownNudge, tr("Nudge the lens down"), false},
        {ui->pushbuttonLeftNudge, tr("Nudge the lens left"), false},
        {ui->pushbuttonRightNudge, tr("Nudge the lens right"), false},
        {ui->pushbuttonZoomInNudge, tr("Nudge the zoom in"), false},
        {ui->pushbuttonZoomOutNudge, tr("Nudge the zoom out"), false},
        {ui->pushbuttonFocusNearNudge, tr("Nudge the focus nearer"), false},
        {ui->pushbuttonFocusFarNudge, tr("Nudge the focus farther"), false},
        {ui->pushbuttonNudgeStop, tr("Stop the lens"), false},
    };
    for (const auto &t : tips)
        t.button->setToolTip(t.step ? t.what + QLatin1Char('\n') + repeat : t.what);
}

// findChild searches the whole tree, so the buttons are still found after setupLensButtons has
// given them a new parent. A name the form lacks is passed over, and callers get a shorter list
// without null entries.
QList<QPushButton *> LensMainWidget::stepButtons() const
{
    QList<QPushButton *> list;
    for (const char *name : kStepNames)
        if (auto *b = findChild<QPushButton *>(QLatin1String(name)))
            list << b;
    return list;
}

QList<QPushButton *> LensMainWidget::nudgeButtons() const
{
    QList<QPushButton *> list;
    for (const char *name : kNudgeNames)
        if (auto *b = findChild<QPushButton *>(QLatin1String(name)))
            list << b;
    return list;
}

// Gives an empty key both when no projector is selected and when the catalogue has only blanks or
// nothing for the function, so callers need a single test for either case.
QString LensMainWidget::keyOfFunction(const QString &function) const
{
    if (mProjIP.isEmpty())
        return QString();
    return mContext.registry->catalogue().cmdName2opByIP(PanelCommands::functionName(function), mProjIP).trimmed();
}

// Goes in two steps, from object name to catalogue function and from function to key; a widget the
// catalogue doesn't know stops at the first with an empty key.
QString LensMainWidget::keyOfObject(const QString &objectName) const
{
    const QString function = mContext.registry->catalogue().functionOfObject(objectName);
    return function.isEmpty() ? QString() : keyOfFunction(function);
}

void LensMainWidget::connectLensButtons()
{
    for (QWidget *w : findChildren<QWidget *>()) {
        auto *b = qobject_cast<QPushButton *>(w);
        if (!b)
            continue;
        // The accessible name decides which pair of slots a button gets, so changing it in the
        // form cuts the button off from its commands. Pressed is used instead of clicked because
        // the first move must come as the button goes down; a held auto-repeat button then emits
        // pressed and released again on each tick.
        if (b->accessibleName() == QLatin1String("pushButtonLens")) {
            connect(b, &QPushButton::pressed, this, &LensMainWidget::slotPushButtonPressed);
            connect(b, &QPushButton::released, this, &LensMainWidget::slotPushButtonReleased);
        } else if (b->accessibleName() == QLatin1String("pushButtonNudge")) {
            connect(b, &QPushButton::pressed, this, &LensMainWidget::slotPushButtonNudgePressed);
            connect(b, &QPushButton::released, this, &LensMainWidget::slotPushButtonNudgeReleased);
        }
    }
    // The switch mirrors the hidden lens-lock box both ways.
    connect(ui->comboboxLensLock, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { ui->checkBox_LensLock->setChecked(index != 0); });
    // The two connections don't chase each other: turning the switch on sets index 1, whose
    // handler checks a switch that is already checked, and Qt emits nothing for an unchanged
    // value.
    connect(ui->checkBox_LensLock, &QCheckBox::toggled, this,
            [this](bool on) { ui->comboboxLensLock->setCurrentIndex(on ? 1 : 0); });
}

void LensMainWidget::setupLensButtons()
{
    // These buttons overlap, which a layout would not allow, so they become direct children of the
    // view with fixed sizes and are positioned by placeLensButtons.
    const struct
    {
        QWidget *w;
        int width;
        int height;
    } sizes[] = {{ui->pushbuttonUp1, 140, 78},       {ui->pushbuttonDown1, 140, 78},
                 {ui->pushbuttonLeft1, 78, 140},     {ui->pushbuttonRight1, 78, 140},
                 {ui->pushbuttonUpNudge, 235, 99},   {ui->pushbuttonDownNudge, 235, 99},
                 {ui->pushbuttonLeftNudge, 99, 235}, {ui->pushbuttonRightNudge, 99, 235}};
    ui->pushbuttonCenterLens->setParent(this);
    for (const auto &s : sizes) {
        s.w->setParent(this);
        s.w->setFixedSize(s.width, s.height);
    }
    // setParent hides a widget, so each moved button has to be shown again.
    for (QWidget *w : QList<QWidget *>{ui->pushbuttonCenterLens, ui->pushbuttonUp1, ui->pushbuttonDown1,
                       ui->pushbuttonLeft1, ui->pushbuttonRight1, ui->pushbuttonUpNudge, ui->pushbuttonDownNudge,
                       ui->pushbuttonLeftNudge, ui->pushbuttonRightNudge})
        w->show();
    ui->label_Lens->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui->label_Lens->setFixedHeight(120);
    ui->label_Height->setFixedHeight(350);
}

void LensMainWidget::placeLensButtons()
{
    QWidget *c = ui->pushbuttonCenterLens;
    // The buttons are children of the view, so the label's position is needed in the view's
    // coordinates, whatever containers the label sits in.
    const QPoint labelPos = ui->label_Lens->mapTo(this, QPoint(0, 0));
    // Everything hangs on this point, the top left corner of the centre button: centred on the
    // label and 210 pixels below its top.
    const int x0 = labelPos.x() + (ui->label_Lens->width() - c->width()) / 2;
    const int y0 = labelPos.y() + 210;
    QWidget *up = ui->pushbuttonUp1;
    QWidget *upN = ui->pushbuttonUpNudge;
    QWidget *right = ui->pushbuttonRight1;
    QWidget *rightN = ui->pushbuttonRightNudge;
    QWidget *down = ui->pushbuttonDown1;
    QWidget *downN = ui->pushbuttonDownNudge;
    QWidget *left = ui->pushbuttonLeft1;
    QWidget *leftN = ui->pushbuttonLeftNudge;
    c->move(x0, y0);
    up->move(x0 + (c->width() - up->width()) / 2, y0 - up->height() + 6);
    // Each arrow is centred on the middle button along one axis and overlaps its neighbour along
    // the other. Upwards, the step is 78 high and starts at y0 - 72; the nudge is 99 high and runs
    // from y0 - 141 to y0 - 42, so it reaches 30 pixels under the step. The other three sides give
    // the same 30 pixels, and a changed button size needs no new offsets.
    upN->move(x0 + (c->width() - upN->width()) / 2, y0 - up->height() - upN->height() + 36);
    right->move(x0 + c->width() - 5, y0 + (c->height() - right->height()) / 2);
    rightN->move(x0 + c->width() + right->width() - 35, y0 + (c->height() - rightN->height()) / 2);
    down->move(x0 + (c->width() - down->width()) / 2, y0 + c->height() - 5);
    downN->move(x0 + (c->width() - downN->width()) / 2, y0 + c->height() + down->height() - 35);
    left->move(x0 - left->width() + 5, y0 + (c->height() - left->height()) / 2);
    leftN->move(x0 - left->width() - leftN->width() + 35, y0 + (c->height() - leftN->height()) / 2);
    ui->gridLayout_Lens->setAlignment(ui->pushbuttonNudgeStop, Qt::AlignCenter);
    // The large arrows lie under the step buttons and the centre.
    for (QWidget *w : {upN, rightN, downN, leftN, up, right, down, left, c})
        w->raise();
}

// The moved buttons belong to no layout, so they follow the label only when they are placed again,
// here and when the view is shown.
void LensMainWidget::resizeEvent(QResizeEvent *event)
{
    Q_UNUSED(event);
    placeLensButtons();
}

void LensMainWidget::showEvent(QShowEvent *event)
{
    Q_UNUSED(event);
    placeLensButtons();
}

void LensMainWidget::reconnectControls()
{
    // The order matters: the mapper must be wired before controls are used, and the nudge look
    // comes last because checkUIServable has just changed the enabled state of the stop button.
    mapControls();
    checkUIServable();
    // The check greys the nudge buttons (they have no command of their own);
    // a lens still moving from a nudge keeps its Stop button.
    updateNudgeButtons();
}

void LensMainWidget::mapControls()
{
    // Wiring happens once for the life of the view. A second pass would double the connections,
    // and each click would then be forwarded twice.
    if (mMapped)
        return;
    mMapped = true;
    for (QWidget *w : findChildren<QWidget *>()) {
        if (auto *box = qobject_cast<QComboBox *>(w)) {
            connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), &mSignalMapper,
                    QOverload<>::of(&QSignalMapper::map));
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            // Among the buttons only the nudges and their stop go through the mapper. Step buttons
            // send on press, the centre has its own slot, and the lock switch is heard through its
            // box.
            if (!w->objectName().contains(QLatin1String("Nudge"), Qt::CaseInsensitive))
                continue;
            connect(b, &QAbstractButton::clicked, &mSignalMapper, QOverload<>::of(&QSignalMapper::map));
        } else {
            continue;
        }
        // map() looks up its sender in this table; without an entry the signal would end there and
        // mappedWidget would not be emitted.
        mSignalMapper.setMapping(w, w);
    }
    connect(&mSignalMapper, &QSignalMapper::mappedWidget, this, &LensMainWidget::slotLensMainChanged);
}

void LensMainWidget::checkUIServable()
{
    for (QWidget *w : findChildren<QWidget *>()) {
        const QString key = keyOfObject(w->objectName());
        // The class name is compared exactly, so labels, check boxes and subclasses of these two
        // keep their state. The result is a first pass by key alone, without regard to the lens
        // lock; applyLensLock decides that.
        if (qstrcmp(w->metaObject()->className(), "QComboBox") == 0) {
            w->setEnabled(!key.isEmpty());
        } else if (qstrcmp(w->metaObject()->className(), "QPushButton") == 0) {
            qDebug().noquote() << "[LensMainWidget] checkUIServable" << (key.isEmpty() ? "Disable Btn:" : "Enable Btn:")
                               << w->objectName();
            w->setEnabled(!key.isEmpty());
        }
    }
}

void LensMainWidget::slotTriggerMainUpdateGUI()
{
    qDebug() << "[LensMainWidget]  slotTriggerMainUpdateGUI";
    updateGUI();
}

void LensMainWidget::updateGUI()
{
    {
        // Filling a box changes its index, and with the mapper open that would be forwarded as if
        // the user had changed the lock. Only the mapper is blocked, so the box still moves the
        // visible switch. The inner scope lifts the block before the calls below.
        const QSignalBlocker block(&mSignalMapper);
        for (QWidget *w : findChildren<QWidget *>()) {
            if (!w->objectName().startsWith(QLatin1String("combobox")))
                continue;
            auto *box = qobject_cast<QComboBox *>(w);
            if (!box)
                continue;
            mContext.registry->catalogue().refreshComboBox("LensMainWidget", box, keyOfObject(w->objectName()), mProjIP, QStringList());
            // The switch is no combo box and is not refreshed itself, so it takes over the enabled
            // state of the box.
            ui->checkBox_LensLock->setEnabled(box->isEnabled());
        }
    }
    // Both calls need the refreshed catalogue state: the first asks again for the nudge mode, the
    // second reads the label and enabled state the lock box has just been given.
    updateNudgeSupport();
    applyLensLock();
}

void LensMainWidget::applyLensLock()
{
    // A disabled lock box counts as locked, as does a label that contains "On". The stop button is
    // left out of what follows, since it depends on a running nudge and is handled by
    // updateNudgeButtons.
    const bool free = ui->comboboxLensLock->isEnabled()
                      && !CatalogueLabels::currentLabel(ui->comboboxLensLock).contains(QLatin1String("On"), Qt::CaseInsensitive);
    for (QPushButton *b : stepButtons())
        b->setEnabled(free);
    ui->pushbuttonCenterLens->setEnabled(free);
    setNudgeButtonsEnabled(free ? 2 : 0);
}

void LensMainWidget::setNudgeButtonsEnabled(int mode)
{
    const QList<QPushButton *> nudges = nudgeButtons();
    // Mode 0 turns all direction nudges off and mode 1 turns them on; any other value lets the
    // catalogue decide.
    if (mode == 0 || mode == 1) {
        for (QPushButton *b : nudges)
            b->setEnabled(mode == 1);
        return;
    }
    // With a nudge mode every direction works. Without one, a nudge is played as a level 3 step,
    // so each group is enabled when one of its functions has a level 3 key: a projector with only
    // "Lens ZoomIn 3" gets the two zoom nudges and no others.
    const bool all = hasKey(QStringLiteral("Lens Nudge Mode"));
    for (QPushButton *b : nudges)
        b->setEnabled(all);
    const bool shift = hasKey(QStringLiteral("Lens Up 3"));
    const bool zoom = hasKey(QStringLiteral("Lens ZoomIn 3"));
    const bool focus = hasKey(QStringLiteral("Lens FocusNear 3"));
    if (shift)
        for (QWidget *w : {ui->pushbuttonUpNudge, ui->pushbuttonRightNudge, ui->pushbuttonDownNudge,
                           ui->pushbuttonLeftNudge})
            w->setEnabled(true);
    if (zoom)
        for (QWidget *w : {ui->pushbuttonZoomInNudge, ui->pushbuttonZoomOutNudge})
            w->setEnabled(true);
    if (focus)
        for (QWidget *w : {ui->pushbuttonFocusNearNudge, ui->pushbuttonFocusFarNudge})
            w->setEnabled(true);
}

void LensMainWidget::slotIP_Selected(QString ip)
{
    // Set before anything else, because the key lookups go by this address.
    mProjIP = ip;
    // A connected projector chosen again (after a group or an unconnected
    // one) takes input again, as a view built at this point would.
    setEnabled(mContext.registry->connectedIPs().contains(ip));
    updateNudgeSupport();
    qDebug().noquote() << "[LensMainWidget] slotIP_Selected: mProjIP = " + ip
                              + ", mIsNudgeCmdSupport = " + (mIsNudgeCmdSupport ? "true" : "false");
}

// Whether the projector moves its lens continuously on a nudge command. A
// projector picked before its model was known has no catalogue block yet,
// so this is asked again whenever the view refreshes from the catalogue.
void LensMainWidget::updateNudgeSupport()
{
    // The flag picks one of two ways to nudge: with it a click is forwarded by
    // slotLensMainChanged, without it slotPushButtonNudgePressed sends steps.
    mIsNudgeCmdSupport = hasKey(QStringLiteral("Lens Nudge Mode"));
    mLevels.setNudgeMode(mIsNudgeCmdSupport);
    // Without a nudge mode the motion comes from repeated steps, so a held button has to tick.
    // With it one click starts the motion and repeats would only send the start again.
    for (QPushButton *b : nudgeButtons())
        b->setAutoRepeat(!mIsNudgeCmdSupport);
}

void LensMainWidget::slotUIServable_checked(int status)
{
    // Any status but 2 disables the view and, with it, all its buttons.
    setEnabled(status == 2);
}

void LensMainWidget::slotChangeTheme(int theme)
{
    mTheme = theme;
    applyTheme();
}

void LensMainWidget::sendLensCmd(const QString &objectName)
{
    // Key and address are both read at the time of the call, so a step delayed by
    // slotPushButtonPressed goes by the projector selected when the timer fires. Without a
    // command, an address or a sender the call does nothing.
    const QString cmd = PanelCommands::actionCommand(keyOfObject(objectName));
    if (cmd.isEmpty() || mProjIP.isEmpty() || !mSend)
        return;
    mSend(mProjIP, cmd);
}

void LensMainWidget::slotPushButtonPressed()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    // The mode key is looked up on each press, so the speed rule fits the projector now selected.
    // This slot runs for the first press and for each repeat tick, and each run counts as one
    // press in mLevels.
    const QString modeKey = keyOfFunction(QStringLiteral("(Lens Nudge Mode)"));
    mLevels.setNudgeMode(!modeKey.isEmpty());
    const int level = mLevels.press();
    bool announced = false;
    // The mode is sent only when the level changes, not on every tick. Levels run from 1 to 3 and
    // the mode from 0 to 2, so a hold that climbs to level 3 sends mode 2.
    if (level != sLastSpeedLevel) {
        if (!modeKey.isEmpty() && mSend && !mProjIP.isEmpty()) {
            mSend(mProjIP, PanelCommands::setCommand(modeKey, level - 1));
            announced = true;
        }
        sLastSpeedLevel = level;
    }
    QString name = LensCommands::levelObjectName(button->objectName(), level);
    // A projector without this speed falls back to the slowest step: if "pushbuttonUp3" is
    // unknown, "pushbuttonUp1" is sent. The level itself stays at 3, so the count goes on as
    // before.
    if (mContext.registry->catalogue().cmdNameNotFoundByIP(name, mProjIP))
        name = LensCommands::levelObjectName(button->objectName(), 1);
    if (announced) {
        // After the mode has gone out; dropped with the view.
        QTimer::singleShot(310, this, [this, name] { sendLensCmd(name); });
    } else {
        sendLensCmd(name);
    }
}

void LensMainWidget::slotPushButtonReleased()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    // An auto-repeat tick releases while the button is still held.
    if (button && button->isDown())
        return;
    // Clears the count at the real end of the hold, so the next press starts at level 1 again.
    // Doing so on a repeat tick would keep the speed from ever climbing.
    mLevels.release();
}

void LensMainWidget::sendNudgeStep(const QString &function)
{
    // The function is looked up in brackets, so "Lens Up 3" is passed on as "(Lens Up 3)".
    const QString cmd = PanelCommands::actionCommand(keyOfFunction(QStringLiteral("(%1)").arg(function)));
    if (cmd.isEmpty() || mProjIP.isEmpty() || !mSend)
        return;
    mSend(mProjIP, cmd);
}

void LensMainWidget::slotPushButtonNudgePressed()
{
    // With a nudge mode the click that follows is forwarded by slotLensMainChanged; sending here
    // as well would move the lens twice.
    if (mIsNudgeCmdSupport)
        return;
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    const QString name = button->objectName();
    QString function;
    // Each group is tested by the key of one member, as in setNudgeButtonsEnabled.
    // "pushbuttonLeftNudge" gives "Lens Left" and then "Lens Left 3"; if the group has no level 3
    // key the function stays empty and nothing is sent.
    if (hasKey(QStringLiteral("Lens Up 3"))) {
        for (const char *part : {"UpNudge", "RightNudge", "DownNudge", "LeftNudge"}) {
            if (name.contains(QLatin1String(part))) {
                function = LensCommands::nudgeFunction(name) + QStringLiteral(" 3");
                break;
            }
        }
    }
    if (function.isEmpty() && hasKey(QStringLiteral("Lens ZoomIn 3"))
        && (name.contains(QLatin1String("ZoomOutNudge")) || name.contains(QLatin1String("ZoomInNudge"))))
        function = LensCommands::nudgeFunction(name) + QStringLiteral(" 3");
    if (function.isEmpty() && hasKey(QStringLiteral("Lens FocusNear 3"))
        && (name.contains(QLatin1String("FocusNearNudge")) || name.contains(QLatin1String("FocusFarNudge"))))
        function = LensCommands::nudgeFunction(name) + QStringLiteral(" 3");
    if (!function.isEmpty())
        sendNudgeStep(function);
}

// Nothing is left to undo here: a stepped nudge sends one action per tick, and a continuous one
// runs on until the stop button is used.
void LensMainWidget::slotPushButtonNudgeReleased() {}

// setupUi connects this slot by its name, so it has to be renamed together with the button.
void LensMainWidget::on_pushbuttonCenterLens_clicked()
{
    if (mForward)
        mForward(ui->pushbuttonCenterLens);
}

void LensMainWidget::slotLensMainChanged(QWidget *w)
{
    if (!w)
        return;
    const QString name = w->objectName();
    bool directionNudge = false;
    for (const char *part : kHandedNudges)
        directionNudge = directionNudge || name.contains(QLatin1String(part), Qt::CaseInsensitive);
    // These nudges were already sent as steps on press. Returning here also keeps them from being
    // latched, since no motion is running that Stop would have to end.
    if (directionNudge && !mIsNudgeCmdSupport)
        return;
    if (mForward)
        mForward(w);
    // A change of the lock box arrives here too, so the buttons are locked or freed at once.
    applyLensLock();
    // Must be stored before the call below, which reads it to decide which button is latched and
    // whether Stop is enabled.
    mLastLensWidget = w;
    updateNudgeButtons();
}

// Returns a template in which %1 is the image base name; the caller fills it in for each button.
// Theme 0 is the dark one.
QString LensMainWidget::lensButtonStyle() const
{
    if (mTheme == 0)
        return QStringLiteral(
            "QPushButton { image: url(:/images/Lens/%1_BB.png); background: transparent; border: 0px;}"
            "QPushButton:hover { image: url(:/images/Lens/%1-hover_BB.png); background: transparent; border: 0px;}"
            "QPushButton:pressed { image: url(:/images/Lens/%1-pressed_WB-BB.png); background: transparent; border: "
            "0px;}"
            "QPushButton:disabled { image: url(:/images/Lens/%1-disabled_BB.png); background: transparent; border: "
            "0px;}");
    // The light set serves every theme but the dark one.
    return QStringLiteral(
            "QPushButton { image: url(:/images/Lens/%1_WB.png); background: transparent; border: 0px; }"
            "QPushButton:hover { image: url(:/images/Lens/%1-hover_WB.png); background: transparent; border: 0px; }"
            "QPushButton:pressed { image: url(:/images/Lens/%1-pressed_WB-BB.png); background: transparent; border: "
            "0px; }"
            "QPushButton:disabled { image: url(:/images/Lens/%1-disabled_WB.png); background: transparent; border: "
            "0px; }");
}

void LensMainWidget::applyTheme()
{
    const QString style = lensButtonStyle();
    const struct
    {
        QWidget *w;
        const char *base;
    } table[] = {{ui->pushbuttonCenterLens, "Lens_center"},   {ui->pushbuttonUp1, "Lens_Top02"},
                 {ui->pushbuttonRight1, "Lens_Right01"},      {ui->pushbuttonDown1, "Lens_Down01"},
                 {ui->pushbuttonLeft1, "Lens_Left02"},        {ui->pushbuttonZoomOut1, "Lens_Zoom02"},
                 {ui->pushbuttonZoomIn1, "Lens_Zoom03"},      {ui->pushbuttonZoomOutNudge, "Lens_Zoom01"},
                 {ui->pushbuttonZoomInNudge, "Lens_Zoom04"},  {ui->pushbuttonFocusNear1, "Lens_Focus02"},
                 {ui->pushbuttonFocusFar1, "Lens_Focus03"},   {ui->pushbuttonFocusNearNudge, "Lens_Focus01"},
                 {ui->pushbuttonFocusFarNudge, "Lens_Focus04"}};
    for (const auto &row : table)
        setSheet(row.w, fitted(row.w, style.isEmpty() ? QString() : style.arg(QLatin1String(row.base))));
    // The centre's picture replaces its letter.
    ui->pushbuttonCenterLens->setText(style.isEmpty() ? QStringLiteral("C") : QString());
    // Comes last because the loop has given every zoom and focus nudge its plain look; this puts
    // the latched look back on the nudge used last.
    updateNudgeButtons();
}

// Sets the look of the nudges and the state of Stop from mLastLensWidget. Before any use, or after
// a control that is no nudge, Stop is off; after Stop itself all nudges return to their plain look
// and Stop is off; after a direction nudge that button is latched and Stop is on.
void LensMainWidget::updateNudgeButtons()
{
    const QString set = mTheme != 0 ? QStringLiteral("WB") : QStringLiteral("BB");
    setSheet(ui->pushbuttonNudgeStop, fitted(ui->pushbuttonNudgeStop,
        QStringLiteral("QPushButton { image: url(:/images/Lens/%1_%2.png); background: transparent; border: 0px; }"
                       "QPushButton:disabled { image: url(:/images/Lens/%1-disabled_%2.png); }"
                       "QPushButton:pressed { image: url(:/images/Lens/%1-pressed_WB-BB.png); }"
                       "QPushButton:hover { image: url(:/images/Lens/%1-hover_%2.png); }")
            .arg(QStringLiteral("Lens_stop"), set)));
    const QString style = lensButtonStyle();
    // Gives the four shift arrows their plain pictures. setSheet skips those that already have
    // them, so calling this often costs little.
    const auto resetShift = [&] {
        const struct
        {
            QWidget *w;
            const char *base;
        } shift[] = {{ui->pushbuttonUpNudge, "Lens_Top01"},
                     {ui->pushbuttonRightNudge, "Lens_Right02"},
                     {ui->pushbuttonDownNudge, "Lens_Down02"},
                     {ui->pushbuttonLeftNudge, "Lens_Left01"}};
        for (const auto &row : shift)
            setSheet(row.w, fitted(row.w, style.isEmpty() ? QString() : style.arg(QLatin1String(row.base))));
    };
    QWidget *last = mLastLensWidget;
    if (!last) {
        resetShift();
        ui->pushbuttonNudgeStop->setEnabled(false);
        return;
    }
    if (!last->objectName().contains(QLatin1String("Nudge"))) {
        ui->pushbuttonNudgeStop->setEnabled(false);
        return;
    }
    // Latching one shift arrow releases the one latched before. Zoom and focus nudges are not
    // reset here and keep their latched look until Stop or a new theme.
    resetShift();
    if (last->objectName() == ui->pushbuttonNudgeStop->objectName()) {
        const struct
        {
            QWidget *w;
            const char *base;
        } others[] = {{ui->pushbuttonZoomInNudge, "Lens_Zoom04"},
                      {ui->pushbuttonZoomOutNudge, "Lens_Zoom01"},
                      {ui->pushbuttonFocusFarNudge, "Lens_Focus04"},
                      {ui->pushbuttonFocusNearNudge, "Lens_Focus01"}};
        for (const auto &row : others)
            setSheet(row.w, fitted(row.w, style.isEmpty() ? QString() : style.arg(QLatin1String(row.base))));
        ui->pushbuttonNudgeStop->setEnabled(false);
        return;
    }
    // Shows the pressed picture in the normal, hover and pressed states, so the button looks held
    // down after the mouse has let go. For "pushbuttonUpNudge" the base is "Lens_Top01" and the
    // picture "Lens_Top01-pressed_WB-BB.png"; only the disabled picture depends on the theme.
    const QString latched = QStringLiteral(
        "QPushButton { image: url(:/images/Lens/%1-pressed_WB-BB.png); background: transparent; border: 0px; }"
        "QPushButton:hover { image: url(:/images/Lens/%1-pressed_WB-BB.png); background: transparent; border: 0px;}"
        "QPushButton:pressed { image: url(:/images/Lens/%1-pressed_WB-BB.png); background: transparent; border: 0px;}"
        "QPushButton:disabled { image: url(:/images/Lens/%1-disabled_%2.png); background: transparent; border: 0px;}");
    const QString base = nudgeBase(last->objectName());
    if (!base.isEmpty())
        setSheet(last, fitted(last, latched.arg(base, set)));
    ui->pushbuttonNudgeStop->setEnabled(true);
}

void LensMainWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        if (!mContext.registry->catalogue().hasCaptionTable())
            return;
        // The guards hold to the end of this block. Retranslating can change the lock box's items
        // and index, and neither that nor putting the index back may reach the mapper as a change
        // made by the user.
        const QSignalBlocker blockView(this);
        const QSignalBlocker blockMapper(&mSignalMapper);
        const QSignalBlocker blockBox(ui->comboboxLensLock);
        // Read before retranslateUi, which can move the index. With nothing selected it is -1, and
        // the first item is chosen below.
        const int lock = ui->comboboxLensLock->currentIndex();
        ui->retranslateUi(this);
        // These tips are set in code, so they have to be built again in the new language.
        setButtonTips();
        // The lock keeps its setting; its items were put back in catalogue order.
        ui->comboboxLensLock->setCurrentIndex(lock < 0 ? 0 : lock);
    }
    QWidget::changeEvent(event);
}
