#include "GeoWidget.h"
#include "link/CommandSender.h"
#include "consolelog/ConsoleSink.h"
#include "catalogue/CatalogueLookup.h"
#include "catalogue/cataloguelabels.h"
#include "common/NetworkAddress.h"
#include "ui_GeoWidget.h"

#include "BasicWarpWidget.h"
#include "GeometryHost.h"
#include "panelcycle/PanelCommands.h"
#include "registry/ProjectorRegistry.h"
#include "project/Project.h"
#include "widgets/CMsgBox.h"
#include "widgets/ControlInUse.h"

#include <QComboBox>
#include <QDebug>
#include <QPointer>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTime>
#include <QTimer>

namespace {
const QString kSelector = QStringLiteral("comboboxActiveWarp");
const QString kActiveWarp = QStringLiteral("Active Warp");
const QString kCustomWarp = QStringLiteral("Custom Warp");

PanelCommandCycle::Settings pageCycleSettings()
{
    PanelCommandCycle::Settings s;
    s.panelClass = QStringLiteral("GeoWidget");
    return s;
}

bool correctedModel(const QString &model)
{
    return model == QLatin1String("Talvora Laser 5K") || model == QLatin1String("Astrion Kestrel 7300 UX")
           || model == QLatin1String("Astrion Laser Q4");
}
} // namespace

GeoWidget::GeoWidget(const PanelContext &context, GeometryHost *geometry, QWidget *parent)
    : TaskPanel(context, pageCycleSettings(), parent), ui(new Ui::GeoWidget), mGeometry(geometry)
{
    Q_ASSERT(mGeometry);
    mCycle->setReadKinds({});
    ui->setupUi(this);
    connect(mCycle, &PanelCommandCycle::replyReceived, this, &GeoWidget::onReply);
    connect(this, &GeoWidget::sigGetSetActiveWarpCompleted, this, &GeoWidget::slotGetSetActiveWarpCompleted);
}

GeoWidget::~GeoWidget()
{
    delete ui;
}

QString GeoWidget::updateInfoLine() const
{
    return QStringLiteral("--- Update Geometry Info. ---");
}

void GeoWidget::addWarpPage(QWidget *view, QString name)
{
    view->setObjectName(name);
    ui->stackedWidget->addWidget(view);
}

void GeoWidget::setBusy(bool busy)
{
    mJobBusy = busy;
    showBusy();
}

void GeoWidget::showBusy()
{
    const bool busy = mJobBusy || mNotRead;
    setEnabled(!busy);
    ui->labelBusy->setVisible(busy);
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void GeoWidget::showNotRead()
{
    // Nothing of the warp shown so far is the new projector's: the list and
    // the warp's page go (the empty page of a first visit), and the page
    // waits for the projector's answer, which brings its warp's page back.
    // The multi view's custom warp page stays: it shows the editor of the
    // projector chosen, which the view read with its group.
    mNotRead = true;
    {
        const QSignalBlocker block(&mMapper);
        ui->comboboxActiveWarp->clear();
    }
    QWidget *custom = findChild<QWidget *>(QStringLiteral("CustomWarp"));
    if (!(mGeometry->geoMultiView() && custom && ui->stackedWidget->currentWidget() == custom))
        ui->stackedWidget->setCurrentWidget(ui->page_SingleBasic);
    showBusy();
}

void GeoWidget::showEvent(QShowEvent *event)
{
    TaskPanel::showEvent(event);
    // Another projector chosen while the panel was hidden (its dock closed,
    // the window full screen) was not read then: it is read now that the
    // panel shows, unless a read is on its way already.
    if (!mNotRead)
        return;
    QPointer<GeoWidget> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->mNotRead && self->isVisible() && self->cmdMode() == CmdModeNone && !self->mJobBusy)
            self->refresh();
    });
}

void GeoWidget::takeRead(const QString &ip)
{
    if (!mNotRead || ip != mIP)
        return;
    mNotRead = false;
    showBusy();
}

QWidget *GeoWidget::warpPageParent() const
{
    return ui->stackedWidget;
}

int GeoWidget::cmdMode() const
{
    if (mCycle->openBatchCount() == 0 && (mLastBatchIP.isEmpty() || mCycle->heldCount(mLastBatchIP) == 0))
        return CmdModeNone;
    return mLastMode;
}

bool GeoWidget::userChoiceUnderway() const
{
    return userIsWorking(ui->comboboxActiveWarp) || cmdMode() == CmdModeWrite;
}

QString GeoWidget::keyOf(const QString &function, const QString &ip) const
{
    if (ip.isEmpty())
        return QString();
    return mContext.registry->catalogue().cmdName2opByIP(function, ip).trimmed();
}

void GeoWidget::connectSelector()
{
    // The selector is the page's only mapped control: the warp pages it
    // holds have their own.
    if (mControlsConnected)
        return;
    mControlsConnected = true;
    connect(ui->comboboxActiveWarp, QOverload<int>::of(&QComboBox::currentIndexChanged), &mMapper,
            QOverload<>::of(&QSignalMapper::map));
    mMapper.setMapping(ui->comboboxActiveWarp, ui->comboboxActiveWarp);
    connect(&mMapper, &QSignalMapper::mappedWidget, this, &GeoWidget::slotCntrlPnl_Changed);
}

void GeoWidget::refresh()
{
    connectSelector();
    requestNewData();
}

void GeoWidget::refreshActiveWarp(QString ip)
{
    connectSelector();
    requestActiveWarp(ip);
}

void GeoWidget::setProjectorIP(QString ip)
{
    mIP = ip;
    mIChip = mContext.registry->catalogue().getIChip(ip);
    mCmdLeading = mContext.registry->catalogue().getCmdLeadingByIP(ip);
}

void GeoWidget::slotIP_Selected(QString ip)
{
    // The multi view's page is its group's custom warp control, read with
    // the group: it keeps its own way.
    const bool another = ip != mIP && !mGeometry->geoMultiView();
    mIP = ip;
    mCmdLeading = mContext.registry->catalogue().getCmdLeadingByIP(ip);
    mPort = mContext.sender->getTcpPortByIP(ip);
    // The chip decides the value of "Custom Warp": it must be this projector's.
    mIChip = mContext.registry->catalogue().getIChip(ip);
    if (another)
        showNotRead();
}

bool GeoWidget::fixedListFamily(const QString &ip)
{
    return mContext.registry->catalogue().isModelFamilyK1(ip) || mContext.registry->catalogue().isModelFamilyMKII(ip);
}

void GeoWidget::fillFixedList(const QString &ip)
{
    const QSignalBlocker block(&mMapper);
    ui->comboboxActiveWarp->setEnabled(true);
    ui->comboboxActiveWarp->clear();
    // Each entry sends the value the projector's catalogue gives its warp
    // (its place in the list when the catalogue has no such entry), so a
    // projector with an active-warp command is set to the warp chosen.
    const int last = mContext.registry->catalogue().getCMDitemByColumnKeyByIP(ip, 6, kActiveWarp, 1).toInt();
    int place = 0;
    for (const char *warp : {"Keystone", "Corner Adjustment", "Pincushion", "Arc", "Rotation"}) {
        int value = place++;
        for (int k = 0; k <= last; ++k) {
            if (mContext.registry->catalogue().getCMDitemByColumnKeyByIP(ip, 7 + k, kActiveWarp, 1) == QLatin1String(warp)) {
                value = k;
                break;
            }
        }
        CatalogueLabels::addItem(ui->comboboxActiveWarp, "GeoWidget", QLatin1String(warp), value);
    }
}

void GeoWidget::takeFixedList(const QString &ip)
{
    // These families keep the keystone while imaging; their warp values are
    // read once the projector images. Until then nothing of a warp is shown
    // as the projector's: the list stays empty and the views say the warp is
    // not read.
    takeRead(ip);
    if (mContext.registry->statusCode(ip) != 2) {
        if (ip == mIP) {
            const QSignalBlocker block(&mMapper);
            ui->comboboxActiveWarp->clear();
            // Nothing of the page is this projector's: it takes no input.
            checkServable();
        }
        mRefreshBasicWarp = false;
        emit sigGetSetActiveWarpCompleted(ip, QString());
        return;
    }
    QString zero = QStringLiteral("0");
    mContext.registry->catalogue().convertCmdResultValue(ip, QStringLiteral("ACTIVE.WARP"), zero);
    fillFixedList(ip);
    mRefreshBasicWarp = true;
    emit sigGetSetActiveWarpCompleted(ip, QStringLiteral("Keystone"));
}

void GeoWidget::updateGUI()
{
    const QSignalBlocker block(&mMapper);
    if (fixedListFamily(mIP))
        return;
    mContext.registry->catalogue().refreshComboBox("GeoWidget", ui->comboboxActiveWarp, keyOf(kActiveWarp, mIP), mIP, QStringList());
}

QString GeoWidget::activeWarp() const
{
    // The list's own state: while a geometry job runs the whole panel is
    // disabled, and the warp it shows is no less the projector's.
    return ui->comboboxActiveWarp->isEnabledTo(this) ? CatalogueLabels::currentLabel(ui->comboboxActiveWarp)
                                                      : QStringLiteral("NA");
}

QString GeoWidget::catalogueActiveWarp(const QString &ip)
{
    const QString value = mContext.registry->catalogue().getCMDitemByColumnKeyByIP(ip, 3, kActiveWarp, 1);
    const int open = value.indexOf(QLatin1Char('['));
    const int close = value.lastIndexOf(QLatin1Char(']'));
    if (open >= 0 && close > open)
        return value.mid(open + 1, close - open - 1);
    return QStringLiteral("NA");
}

PanelCommandCycle::SendResult GeoWidget::sendLines(int mode, const QString &ip, const QStringList &lines,
                                                   const QString &slot)
{
    PanelBatch batch;
    batch.kind = mode;
    batch.ip = ip;
    // The sender applies the port rule (the projector's own port, else the
    // configured one).
    batch.port = mContext.sender->getTcpPortByIP(ip);
    batch.commands = lines;
    batch.controls = QStringList{kSelector};
    const PanelCommandCycle::SendResult result = mCycle->send(batch, slot);
    if (result != PanelCommandCycle::Nothing) {
        mLastMode = mode;
        mLastBatchIP = ip;
    }
    return result;
}

void GeoWidget::requestNewData()
{
    if (!mGeometry->geoMultiView() && !mContext.registry->connectedIPs().contains(mIP)) {
        // Nothing to wait for: the page says the projector is offline.
        takeRead(mIP);
        emit sigGetSetActiveWarpCompleted(mIP, QStringLiteral("Offline"));
        return;
    }
    if (fixedListFamily(mIP)) {
        takeFixedList(mIP);
        return;
    }
    const QString key = keyOf(kActiveWarp, mIP);
    qDebug().noquote() << "[GeoWidget] requestNewData:" << key;
    if (mIP.isEmpty())
        return;
    if (key.isEmpty()) {
        // A model without the command: there is nothing to read.
        takeRead(mIP);
        return;
    }
    mContext.console->displayLogMessage(updateInfoLine() + QStringLiteral("@")
                             + QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    const PanelCommandCycle::SendResult sent =
        sendLines(CmdModeRead, mIP, {mCmdLeading + key + QStringLiteral(" ?")}, QStringLiteral("read"));
    if (mNotRead && sent == PanelCommandCycle::Held && mCycle->heldCount(mIP) == 0) {
        // Dropped as the repeat of the same read answered a moment ago
        // (the projector chosen again at once): that answer is the
        // projector's warp. Shown as it is, nothing read again.
        takeRead(mIP);
        updateGUI();
        const bool refreshBasic = mRefreshBasicWarp;
        mRefreshBasicWarp = false;
        slotGetSetActiveWarpCompleted(mIP, CatalogueLabels::currentLabel(ui->comboboxActiveWarp));
        mRefreshBasicWarp = refreshBasic;
    }
}

void GeoWidget::requestActiveWarp(QString ip)
{
    if (!mContext.registry->connectedIPs().contains(ip))
        return;
    if (fixedListFamily(ip)) {
        takeFixedList(ip);
        return;
    }
    const QString key = keyOf(kActiveWarp, ip);
    if (key.isEmpty())
        return;
    mContext.console->displayLogMessage(updateInfoLine() + QStringLiteral("@")
                             + QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    sendLines(CmdModeReadActiveWarp, ip, {mContext.registry->catalogue().getCmdLeadingByIP(ip) + key + QStringLiteral(" ?")},
              QStringLiteral("read"));
}

void GeoWidget::sendLater(int delayMs, int mode, const QString &ip, const QString &line, const QString &slot)
{
    qDebug().noquote() << "[GeoWidget] correction in" << delayMs << "ms:" << ip << line;
    // The page counts as busy until it has gone (later()).
    ++mPendingCorrections;
    later(delayMs, [this, mode, ip, line, slot] {
        --mPendingCorrections;
        sendLines(mode, ip, {line}, slot);
    });
}

void GeoWidget::onReply(const PanelBatch &batch, const QString &reply)
{
    qDebug().noquote() << QStringLiteral("[GeoWidget]  slotCmdResult: IP = %1, sResult = %2").arg(batch.ip, reply.simplified());
    const QStringList parts = reply.split(QLatin1Char('='), Qt::KeepEmptyParts);
    QString head = parts.value(0).simplified();
    const QString value = parts.size() >= 2 ? parts.at(1).section(QLatin1Char('\r'), 0, 0).simplified() : QString();
    const bool refused = head.startsWith(QLatin1String("nack"), Qt::CaseInsensitive);
    if (refused) {
        head = head.mid(4).simplified();
        if (batch.kind == CmdModeWrite && !mRefused.contains(batch.id))
            mRefused << batch.id;
        if (parts.size() >= 2 && !head.isEmpty()) {
            // The refusal carries the value the projector keeps.
            QString v = value;
            mContext.registry->catalogue().convertCmdResultValue(batch.ip, head, v);
        }
    } else if (head.startsWith(QLatin1String("OP "), Qt::CaseInsensitive)) {
        head = head.mid(3);
    } else if (head.startsWith(QLatin1String("ack "), Qt::CaseInsensitive)) {
        head = PanelCommands::parseReply(reply).key;
    }
    if (parts.size() < 2)
        return;
    if (!head.contains(QLatin1String("ACTIVE.WARP")) && !head.contains(QLatin1String("WARP.MODE")))
        return;
    const QString ip = batch.ip;
    const QString model = mContext.registry->catalogue().getModelNameByIP(ip);
    const QString activeKey = keyOf(kActiveWarp, ip);
    const QString customKey = keyOf(kCustomWarp, ip);
    if (value == QLatin1String("NA") && correctedModel(model)) {
        if (!activeKey.isEmpty())
            sendLater(300, CmdModeAutoReset, ip, QStringLiteral("op ") + activeKey + QStringLiteral(" = 0"),
                      QStringLiteral("auto:active"));
        if (!customKey.isEmpty())
            sendLater(1300, CmdModeRestoreSlot, ip,
                      QStringLiteral("op %1 = %2").arg(customKey).arg(Project::loadCustomWarpSlot(ip)),
                      QStringLiteral("auto:custom"));
    }
    if ((model == QLatin1String("Talvora Laser 5K") || model == QLatin1String("Astrion Kestrel 7300 UX"))
        && value != QLatin1String("0") && !customKey.isEmpty())
        sendLater(300, CmdModeAutoReset, ip, QStringLiteral("op ") + customKey + QStringLiteral(" = 0"),
                  QStringLiteral("auto:custom"));
}

QStringList GeoWidget::unwrittenIPs() const { return NetworkAddress::inAddressOrder(mUnwritten); }

void GeoWidget::setNeedWrite(const QString &ip, bool v)
{
    if (v)
        mUnwritten.insert(ip);
    else
        mUnwritten.remove(ip);
}

void GeoWidget::slotCntrlPnl_Changed(QWidget *widget)
{
    auto *box = qobject_cast<QComboBox *>(widget);
    if (!box)
        return;
    qDebug().noquote() << "[GeoWidget] slotCntrlPnl_Changed:" << box->objectName() << functionOf(box->objectName());
    const QString text = CatalogueLabels::currentLabel(box);
    if (needWrite(mIP) && mActiveWarp.contains(QLatin1String("Custom")) && !text.contains(QLatin1String("Custom"))) {
        if (CMsgBox::ask(this, tr("Attention"), tr("Save changes to projector before leaving ?"),
                         QDialogButtonBox::Yes | QDialogButtonBox::No, QSize())
            == QDialogButtonBox::Yes) {
            // The new active warp goes out once the custom warp is written.
            QPointer<GeoWidget> self(this);
            QPointer<QComboBox> chosen(box);
            mGeometry->uploadWarp(mIP, [self, chosen] {
                if (self && chosen)
                    self->applyChoice(chosen);
            });
            return;
        }
    }
    applyChoice(box);
}

void GeoWidget::applyChoice(QComboBox *box)
{
    const QString function = functionOf(box->objectName());
    int value = box->currentData().toInt();
    const QString text = CatalogueLabels::currentLabel(box);
    mActiveWarp = text;
    if (text.contains(QLatin1String("Custom Warp"), Qt::CaseInsensitive)
        && (mIChip.contains(QLatin1String("472")) || mContext.registry->catalogue().getModelNameByIP(mIP) == QLatin1String("Talvora Laser 5K")))
        value = 6;
    const QString key = keyOf(function, mIP);
    if (key.isEmpty()) {
        if (!function.contains(kActiveWarp))
            return;
        // A model without the command: the basic page follows the choice locally.
        auto *basic = qobject_cast<BasicWarpWidget *>(findChild<QWidget *>(QStringLiteral("BasicWarp")));
        if (!basic)
            return;
        ui->stackedWidget->setCurrentWidget(basic);
        basic->setActiveWarp(text);
        basic->updateGUI();
        if (mRefreshBasicWarp)
            basic->refresh();
        return;
    }
    if (mContext.registry->connectedIPs().isEmpty() || mIP.isEmpty())
        return;
    sendLines(CmdModeWrite, mIP, {QStringLiteral("%1%2 = %3").arg(mCmdLeading, key).arg(value)},
              QStringLiteral("set"));
}

void GeoWidget::onBatchCompleted(const PanelBatch &batch)
{
    qDebug() << "[GeoWidget]  slotCmdResultCompleted";
    if (batch.kind == CmdModeReadActiveWarp)
        mRefreshBasicWarp = mGeometry->lastDiscoveredModelFamilyOne();
    else
        mRefreshBasicWarp = true;
    switch (batch.kind) {
    case CmdModeWrite:
        if (mRefused.removeAll(batch.id) > 0) {
            // The projector kept its warp: show what it has.
            mContext.console->displayLogMessage(QStringLiteral("Active warp refused by %1: %2").arg(batch.ip, batch.commands.join(QLatin1Char(' '))));
            later(300, [this] { requestNewData(); });
            break;
        }
        saveToProject(batch.ip, {kSelector}, CmdProcControl);
        // The outcome is told as the projector confirms it: told later, a
        // read answered meanwhile would report before the user's choice.
        emit sigGetSetActiveWarpCompleted(batch.ip, batch.ip == mIP ? CatalogueLabels::currentLabel(ui->comboboxActiveWarp)
                                                                    : catalogueActiveWarp(batch.ip));
        break;
    case CmdModeRead:
    case CmdModeReadActiveWarp:
        saveToProject(batch.ip, {kSelector}, CmdProcReadAll);
        if (batch.ip == mIP) {
            takeRead(mIP);
            updateGUI();
            emit sigGetSetActiveWarpCompleted(batch.ip, CatalogueLabels::currentLabel(ui->comboboxActiveWarp));
        } else {
            emit sigGetSetActiveWarpCompleted(batch.ip, catalogueActiveWarp(batch.ip));
        }
        break;
    default:
        break;
    }
    emit sigCmdResultCompleted();
}

void GeoWidget::onBatchFailed(const PanelBatch &batch, int error, const QString &message)
{
    mRefused.removeAll(batch.id);
    // The page's projector did not answer: the page takes input again, its
    // list left empty (nothing read).
    if (batch.kind == CmdModeRead || batch.kind == CmdModeReadActiveWarp)
        takeRead(batch.ip);
    qDebug().noquote() << QStringLiteral("[GeoWidget] (%1)Err:%2 Msg:%3").arg(batch.ip).arg(error).arg(message);
}

void GeoWidget::slotGetSetActiveWarpCompleted(QString ip, QString activeWarp)
{
    qDebug().noquote() << "[GeoWidget]  GetSetActiveWarpCompleted, ip =" << ip << "text =" << activeWarp;
    // The page shows the warp of its own projector: the answers of the
    // others (the multi view reading the group, a late answer after another
    // projector was chosen) are for the multi view only.
    if (ip != mIP)
        return;
    // A list the projector's model leaves off, not the panel held busy by a
    // layout build or a transfer (the answer then comes in meanwhile).
    if (!ui->comboboxActiveWarp->isEnabledTo(this))
        activeWarp = QStringLiteral("NA");
    if (activeWarp.contains(QLatin1String("Custom"))) {
        if (QWidget *custom = findChild<QWidget *>(QStringLiteral("CustomWarp")))
            ui->stackedWidget->setCurrentWidget(custom);
        return;
    }
    if (activeWarp.contains(QLatin1String("Free"))) {
        ui->stackedWidget->setCurrentIndex(2);
        return;
    }
    auto *basic = qobject_cast<BasicWarpWidget *>(findChild<QWidget *>(QStringLiteral("BasicWarp")));
    if (!basic)
        return;
    ui->stackedWidget->setCurrentWidget(basic);
    basic->setActiveWarp(activeWarp);
    basic->updateGUI();
    if (mRefreshBasicWarp)
        basic->refresh();
}

void GeoWidget::retranslateForm()
{
    ui->label_FreeTips->setText(tr("This function is required OSD operation."));
}

void GeoWidget::refreshAfterLanguageChange()
{
    refresh();
}
