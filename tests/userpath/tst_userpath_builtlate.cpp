// The panels and views the window builds on first use show, when built after
// the user has worked with the window for a while, exactly what they show
// when built with the window and kept up since: the same user steps (a
// projector clicked, the theme changed, the group clicked, a projector
// clicked again) leave the same state in the part whether it was built
// before the steps or after them. And building a part sends nothing to the
// projectors: only using it does.
#include "CustomWarpPath.h"

#include "geometry/BasicWarpSingleMain.h"
#include "geometry/BasicWarpWidget.h"
#include "geometry/GeoMultiMain.h"
#include "lens/LensMainWidget.h"
#include "link/MyTcpSocket.h"
#include "MainWindowTestAccess.h"
#include "mainwindow/StepTrace.h"
#include "masking/MaskLayoutWidget.h"
#include "masking/MaskSingleWidget.h"
#include "masking/MaskingWidget.h"
#include "settings/GroupSettingsWidget.h"
#include "widgets/CToolBox.h"
#include "warp/WarpModel.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCryptographicHash>
#include <QToolBox>

#include <functional>

using namespace UserPath;

namespace {

const QString kLeft = QStringLiteral("127.0.0.2");
const QString kRight = QStringLiteral("127.0.0.3");

// A picture as the user sees it (the theme picks most of them).
QString pictureOf(const QIcon &icon)
{
    if (icon.isNull())
        return QStringLiteral("none");
    const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray(reinterpret_cast<const char *>(image.constBits()), int(image.sizeInBytes())),
                                 QCryptographicHash::Sha1)
            .toHex()
            .left(12));
}

// What a part shows: every widget of it with what the user reads off it
// (texts, values, checks, pictures, what is enabled and what its form
// hides) and its style sheet (the theme in force), by its place in the part.
QStringList shownState(QWidget *part)
{
    QStringList out;
    if (!part)
        return {QStringLiteral("(not built)")};
    const QList<QWidget *> widgets = QList<QWidget *>{part} + part->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        // Qt's own parts (a scroll area's bars) follow the size the part was
        // last laid out at, not what it shows.
        bool own = false;
        for (QWidget *p = w; p && p != part; p = p->parentWidget())
            own = own || p->objectName().startsWith(QLatin1String("qt_"));
        if (own)
            continue;
        QString path = w->objectName();
        for (QWidget *p = w->parentWidget(); p && p != part->parentWidget(); p = p->parentWidget())
            path = p->objectName() + QLatin1Char('/') + path;
        QString line = QStringLiteral("%1 %2 enabled=%3 hidden=%4")
                           .arg(path, QLatin1String(w->metaObject()->className()))
                           .arg(w->isEnabled())
                           .arg(w != part && !w->isVisibleTo(part));
        if (auto *box = qobject_cast<QComboBox *>(w))
            line += QStringLiteral(" current=%1 of %2").arg(box->currentText()).arg(box->count());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            line += QStringLiteral(" text=%1 checked=%2 picture=%3")
                        .arg(button->text())
                        .arg(button->isChecked())
                        .arg(pictureOf(button->icon()));
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            line += QStringLiteral(" value=%1").arg(spin->text());
        else if (auto *slider = qobject_cast<QAbstractSlider *>(w))
            line += QStringLiteral(" value=%1").arg(slider->value());
        else if (auto *edit = qobject_cast<QLineEdit *>(w))
            line += QStringLiteral(" text=%1").arg(edit->text());
        else if (auto *label = qobject_cast<QLabel *>(w))
            line += QStringLiteral(" text=%1").arg(label->text());
        else if (auto *pages = qobject_cast<QToolBox *>(w))
            for (int i = 0; i < pages->count(); ++i)
                line += QStringLiteral(" page %1 %2 picture=%3")
                            .arg(i)
                            .arg(pages->itemText(i), pictureOf(pages->itemIcon(i)));
        if (auto *box = qobject_cast<CToolBox *>(w))
            line += QStringLiteral(" theme=%1").arg(box->theme());
        if (!w->styleSheet().isEmpty())
            line += QStringLiteral(" style=") + w->styleSheet().simplified();
        out << line;
    }
    return out;
}

// One part built on first use: how its first use builds it, and what it
// shows (its widgets and what it keeps beside them).
struct Part
{
    std::function<void(MainWindow *)> build;
    std::function<QStringList(MainWindow *)> state;
};

Part partNamed(const QString &name)
{
    Part p;
    if (name == QLatin1String("lens panel")) {
        p.build = [](MainWindow *w) { w->lensWidget(); };
        p.state = [](MainWindow *w) {
            auto *panel = w->findChild<LensWidget *>();
            return QStringList{QStringLiteral("projector ") + (panel ? panel->currentIP() : QString())}
                   + shownState(panel);
        };
    } else if (name == QLatin1String("lens view")) {
        p.build = [](MainWindow *w) { w->lensMainWidget(); };
        p.state = [](MainWindow *w) {
            auto *view = w->findChild<LensMainWidget *>();
            return QStringList{QStringLiteral("projector ") + (view ? view->currentIP() : QString())} + shownState(view);
        };
    } else if (name == QLatin1String("geometry and basic warp panels")) {
        p.build = [](MainWindow *w) { w->geoWidget(); };
        p.state = [](MainWindow *w) {
            auto *geo = w->findChild<GeoWidget *>();
            auto *basic = w->findChild<BasicWarpWidget *>();
            auto *custom = w->findChild<CustomWarpWidget *>();
            const MainWindowTestAccess::WarpModels models = MainWindowTestAccess::warpModels(*w);
            QStringList out{QStringLiteral("projectors %1 %2 %3")
                                .arg(geo ? geo->selectedIP() : QString(), basic ? basic->selectedIP() : QString(),
                                     custom ? custom->projectorIP() : QString())};
            for (WarpModel *m : {models.keystone, models.fourCorners, models.arc})
                out << (m ? QStringLiteral("model panel %1 x %2").arg(m->panelWidth()).arg(m->panelHeight())
                          : QStringLiteral("no model"));
            return out + shownState(geo);
        };
    } else if (name == QLatin1String("geometry views")) {
        p.build = [](MainWindow *w) { w->geoMultiMain(); };
        p.state = [](MainWindow *w) {
            auto *multi = w->findChild<GeoMultiMain *>();
            auto *single = w->findChild<CustomWarpSingleMain *>();
            auto *basic = w->findChild<BasicWarpSingleMain *>();
            QStringList out{QStringLiteral("projectors %1 %2")
                                .arg(multi ? multi->selectedIP() : QString(), single ? single->selectedIP() : QString()),
                            QStringLiteral("themes %1 %2 %3")
                                .arg(multi ? multi->theme() : -1)
                                .arg(single ? single->theme() : -1)
                                .arg(basic ? basic->theme() : -1)};
            return out + shownState(multi) + shownState(single) + shownState(basic);
        };
    } else if (name == QLatin1String("custom warp single view")) {
        // Its editor is made when the page first takes a projector (the first
        // "Single View" on a custom warp); made with the window it took the
        // placeholder projector, then followed the selection.
        p.build = [](MainWindow *w) {
            const QString ip = w->registry()->activeIP();
            w->customWarpSingleMain()->setProjectorIP(ip.isEmpty() ? QStringLiteral("192.168.0.100") : ip);
        };
        p.state = [](MainWindow *w) {
            auto *single = w->findChild<CustomWarpSingleMain *>();
            CustomWarpItem *editor = single ? single->currentEditor() : nullptr;
            if (!editor)
                return QStringList{QStringLiteral("no editor")};
            const CustomWarpData &d = editor->data();
            QStringList out{QStringLiteral("projector %1 transfer %2 memory %3")
                                .arg(d.mProjIP, d.mTransferIP)
                                .arg(d.mWarpSlot),
                            QStringLiteral("panel %1 x %2, tables %3 x %4 at %5")
                                .arg(d.mResolution.width())
                                .arg(d.mResolution.height())
                                .arg(d.PM_XMAX)
                                .arg(d.PM_YMAX)
                                .arg(d.mPixelPitch),
                            QStringLiteral("grid %1 x %2").arg(d.mMeshColumns).arg(d.mMeshRows)};
            for (const QVector<QPointF> &row : d.mControlPoints) {
                QString line;
                for (const QPointF &point : row)
                    line += QStringLiteral(" (%1, %2)").arg(point.x()).arg(point.y());
                out << QStringLiteral("nodes") + line;
            }
            return out + shownState(editor);
        };
    } else if (name == QLatin1String("masking")) {
        p.build = [](MainWindow *w) { w->maskingWidget(); };
        p.state = [](MainWindow *w) {
            auto *panel = w->findChild<MaskingWidget *>();
            auto *grid = w->findChild<MaskLayoutWidget *>();
            auto *single = w->findChild<MaskSingleWidget *>();
            QStringList out{QStringLiteral("projectors %1 %2 %3")
                                .arg(panel ? panel->projectorIP() : QString(), grid ? grid->selectedIP() : QString(),
                                     single ? single->selectedIP() : QString()),
                            QStringLiteral("themes %1 %2 %3")
                                .arg(panel ? panel->theme() : -1)
                                .arg(grid ? grid->theme() : -1)
                                .arg(single ? single->theme() : -1)};
            return out + shownState(panel) + shownState(grid) + shownState(single);
        };
    } else if (name == QLatin1String("group settings")) {
        // Its first use is the click on the group, one of the steps.
        p.build = [](MainWindow *w) { w->groupSettingsWidget(); };
        p.state = [](MainWindow *w) { return shownState(w->findChild<GroupSettingsWidget *>()); };
    }
    return p;
}

// Nothing of the window is talking to a projector.
bool quiet(MainWindow *w)
{
    return w->findChildren<MyTcpSocket *>().isEmpty();
}

// The steps the user takes, the same whether the part is built yet or not:
// a projector clicked, the theme changed, the group clicked, the other
// projector clicked. True once each step has been taken in.
bool userSteps(Session &s)
{
    MainWindow *w = s.w.get();
    if (!s.clickTree(kRight))
        return false;
    if (!QTest::qWaitFor([w] { return w->registry()->activeIP() == kRight; }, 10000))
        return false;
    QAbstractButton *theme = buttonByToolTip(w->tabToolbar(), QStringLiteral("Theme"));
    const int before = w->settings().theme();
    if (!theme)
        return false;
    QTest::mouseClick(theme, Qt::LeftButton);
    if (!QTest::qWaitFor([w, before] { return w->settings().theme() != before; }, 5000))
        return false;
    if (!s.clickTree(QStringLiteral("Wall")))
        return false;
    if (!QTest::qWaitFor([w] { return w->findChild<GroupSettingsWidget *>()
                                      && w->findChild<GroupSettingsWidget *>()->isVisible(); },
                         10000))
        return false;
    if (!s.clickTree(kLeft))
        return false;
    return QTest::qWaitFor([w] { return w->registry()->activeIP() == kLeft && w->tabToolbar()->IsPageEnabled(1); }, 10000);
}

// A session on the two projectors of the wall (on the custom warp), both
// connected.
bool startWall(Session &s)
{
    s.simTftp = true;
    s.simExtra = QStringList{QStringLiteral("--preset"), QStringLiteral("active_warp=5")};
    return s.start({kLeft + QStringLiteral(",model=QL-1080,state=2"), kRight + QStringLiteral(",model=QL-1080,state=2")})
           && s.waitConnected(2);
}

// What the projectors hear from `act` on up to the end of the next status
// round that they had not heard before (the status questions of the round
// were all asked before, at the start and on the clicks). The round is the
// window's own (its tick, then two seconds later the status questions and
// what their answers start), so it comes after anything `act` puts off, and
// all of it has been answered when no connection of the window is left.
bool statusRound(Session &s, const std::function<void()> &act, QStringList *heard)
{
    const int leftBefore = s.received(kLeft).size();
    const int rightBefore = s.received(kRight).size();
    const QStringList known = s.received(kLeft) + s.received(kRight);
    act();
    const QString round = QStringLiteral("op status ?");
    MainWindowTestAccess::statusPollTick(*s.w);
    if (!QTest::qWaitFor(
            [&] {
                return s.received(kLeft).mid(leftBefore).contains(round)
                       && s.received(kRight).mid(rightBefore).contains(round) && quiet(s.w.get());
            },
            30000))
        return false;
    heard->clear();
    for (const QString &line : s.received(kLeft).mid(leftBefore) + s.received(kRight).mid(rightBefore))
        if (!known.contains(line))
            *heard << line;
    return true;
}

// The start-up round over, nothing being sent, and one status round run to
// its end, so that the projectors have heard every question of a round.
bool settled(Session &s)
{
    QStringList heard;
    return QTest::qWaitFor(
               [&s] {
                   return StepTrace::entries().contains(QStringLiteral("MainWindow::startupStatusSweep"))
                          && quiet(s.w.get());
               },
               30000)
           && statusRound(s, [] {}, &heard);
}

// The lines that differ between two states, for the failure message.
QString difference(const QStringList &early, const QStringList &late)
{
    QStringList out;
    for (int i = 0; i < std::max(early.size(), late.size()); ++i)
        if (early.value(i) != late.value(i))
            out << QStringLiteral("built early: %1\n built late: %2").arg(early.value(i), late.value(i));
    return out.mid(0, 6).join(QLatin1Char('\n'));
}

} // namespace

class tst_UserPathBuiltLate : public QObject
{
    Q_OBJECT
private slots:
    void partBuiltLateShowsWhatBuiltEarlyShows_data();
    void partBuiltLateShowsWhatBuiltEarlyShows();
};

void tst_UserPathBuiltLate::partBuiltLateShowsWhatBuiltEarlyShows_data()
{
    QTest::addColumn<QString>("part");
    for (const char *name : {"lens panel", "lens view", "geometry and basic warp panels", "geometry views",
                             "custom warp single view", "masking", "group settings"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void tst_UserPathBuiltLate::partBuiltLateShowsWhatBuiltEarlyShows()
{
    QFETCH(QString, part);
    const Part p = partNamed(part);
    QVERIFY(p.build && p.state);

    // Built with the window, before the user did anything.
    QStringList early;
    {
        Session s;
        QVERIFY(startWall(s));
        p.build(s.w.get());
        QVERIFY(userSteps(s));
        QVERIFY(settled(s));
        QStringList heard;
        QVERIFY(statusRound(s, [] {}, &heard));
        QVERIFY2(heard.isEmpty(), qPrintable(heard.join('\n')));
        early = p.state(s.w.get());
    }

    // Built after the same steps, as its first use builds it.
    Session s;
    QVERIFY(startWall(s));
    QVERIFY(userSteps(s));
    QVERIFY(settled(s));
    // Building sends nothing: the projectors hear only the status round.
    QStringList heard;
    QVERIFY(statusRound(s, [&] { p.build(s.w.get()); }, &heard));
    QVERIFY2(heard.isEmpty(), qPrintable(heard.join('\n')));
    const QStringList late = p.state(s.w.get());
    QVERIFY2(early == late, qPrintable(difference(early, late)));
}

QTEST_MAIN(tst_UserPathBuiltLate)
#include "tst_userpath_builtlate.moc"
