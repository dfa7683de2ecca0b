#pragma once
// Projects as a user works them with projectors: a custom warp and a mask
// written to a simulated projector through their panels, a project opened or
// saved under a new name through the ribbon, and what the project file keeps
// of a projector's warps, masks and blend files.
#include "status/StatusColumns.h"
#include "CustomWarpPath.h"
#include "MaskPath.h"

#include "discovery/ProjectorDiscovery.h"
#include "registry/ProjectorRegistry.h"
#include "project/Project.h"
#include "widgets/CMsgBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QListWidget>
#include <QRegularExpression>

namespace ProjectPath {

using namespace UserPath;

// The sum the simulator printed for the last file it wrote into memory
// `slot` ("written slot=N file=NAME bytes=B sum=S"), from lines without
// their "KIND ADDRESS:PORT" head; empty when none.
inline QString writtenSum(const QStringList &lines, int slot)
{
    const QRegularExpression written(QStringLiteral("written slot=%1 \\S+ bytes=\\d+ sum=(\\w+)").arg(slot));
    QString sum;
    for (const QString &l : lines) {
        const QRegularExpressionMatch m = written.match(l);
        if (m.hasMatch())
            sum = m.captured(1);
    }
    return sum;
}

// The warp lines of kProjector without their head.
inline QStringList warpMemoryLines(Session &s)
{
    QStringList r;
    for (const QString &l : memLines(s))
        r << l.section(QLatin1Char(' '), 2);
    return r;
}

// Custom warp of kProjector: the geometry task in single view, "Custom Warp"
// as the active warp, memory "User 1" (then `afterMemoryPicked`, when given,
// which may visit other views and come back to the single view), a node
// moved with the keyboard (the warp is played and kept in the project), then
// "Write to projector". The sum the projector printed for the written warp
// file; empty when a step failed (it says which).
inline QString writeCustomWarp(Session &s, const std::function<bool()> &afterMemoryPicked = {})
{
    auto fail = [&s](int step) {
        qWarning("the custom warp was not written (step %d); the projector's warp memory said:\n%s", step,
                 qPrintable(memLines(s).join(QLatin1Char('\n'))));
        return QString();
    };
    CustomWarpItem *editor = openCustomWarp(s);
    CustomWarpWidget *panel = editor ? shownPanel(s) : nullptr;
    if (!panel || !pickMemory(s, panel, QStringLiteral("User 1"), 1))
        return fail(1);
    if (afterMemoryPicked) {
        if (!afterMemoryPicked())
            return fail(8);
        // The single view's editor, as it is now.
        auto *view = s.w->findChild<CustomWarpSingleMain *>();
        editor = view ? view->currentEditor() : nullptr;
        panel = shownPanel(s);
        if (!editor || !panel)
            return fail(9);
    }
    if (!QTest::qWaitFor([editor] { return editor->data().mWarpSlot == 1; }, 5000))
        return fail(2);
    auto *graphics = editor->findChild<QGraphicsView *>(QStringLiteral("graphicsView"));
    if (!graphics || !QTest::qWaitFor([editor] { return editor->meshScene()->isActive(); }, 10000))
        return fail(3);
    const int plays = memLines(s).filter(QStringLiteral(" play file=")).size();
    const int taken = bendsTaken(s, kProjector).size();
    const QPoint at = graphics->mapFromScene(editor->meshScene()->mapPanel(editor->data().mControlPoints[1][1]));
    QTest::mouseClick(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    graphics->setFocus();
    if (!QTest::qWaitFor([editor] { return editor->playWarpState() == 0; }, 15000))
        return fail(4);
    QTest::keyClick(graphics, Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(graphics, Qt::Key_Down, Qt::AltModifier);
    // The moved warp played (a play asked for earlier may come first on a
    // slow machine).
    if (!QTest::qWaitFor(
            [&] {
                const QList<int> bends = bendsTaken(s, kProjector).mid(taken);
                return memLines(s).filter(QStringLiteral(" play file=")).size() > plays
                       && std::any_of(bends.begin(), bends.end(), [](int b) { return b > 0; });
            },
            15000))
        return fail(5);
    QToolButton *write = toolButtonByTip(panel, QStringLiteral("Write to projector"));
    if (!write
        || !QTest::qWaitFor([&] {
               return write->isEnabled() && editor->link()->playState() == 0 && editor->link()->longCmdState() == 0;
           }, 15000))
        return fail(6);
    const int writes = memLines(s).filter(QStringLiteral(" written slot=1 ")).size();
    QTest::mouseClick(write, Qt::LeftButton);
    if (!QTest::qWaitFor([&] { return memLines(s).filter(QStringLiteral(" written slot=1 ")).size() > writes; },
                         20000)
        || !QTest::qWaitFor([editor] { return editor->link()->uploadState() == 0; }, 20000))
        return fail(7);
    return writtenSum(warpMemoryLines(s), 1);
}

// The masking panel's tool button with the tool tip `tip`.
inline QToolButton *maskPanelButton(MaskingWidget *panel, const QString &tip)
{
    for (QToolButton *b : panel->findChildren<QToolButton *>())
        if (b->toolTip() == tip)
            return b;
    return nullptr;
}

// Mask of the first projector (MaskPath::kFirst): the Masking task, memory
// "User 1", the top edge drawn down, "Write to projector". The sums the
// projector printed for the image and the project it wrote into memory 1
// (slots 1 and 101); empty when a step failed (it says which).
inline QStringList writeMask(Session &s)
{
    auto fail = [](int step) {
        qWarning("the mask was not written (step %d)", step);
        return QStringList();
    };
    MaskPath::Masking2 m;
    if (!MaskPath::openMasking(s, m))
        return fail(1);
    MaskPath::chooseSlot(m.memory, 1);
    if (!QTest::qWaitFor([&] { return m.left->slot() == Masking::Slot1; }, 5000)
        || !QTest::qWaitFor([&] { return MaskPath::maskLines(s, MaskPath::kFirst).contains(QStringLiteral("slot 1")); },
                            15000))
        return fail(2);
    MaskPath::drag(m.left, QPoint(960, 0), QPoint(960, 150));
    if (!QTest::qWaitFor([&] { return m.left->scene()->edge(Masking::Top)->startPoint().y() > 100; }, 5000))
        return fail(3);
    QToolButton *write = maskPanelButton(m.panel, QStringLiteral("Write to projector"));
    if (!write)
        return fail(4);
    QTest::mouseClick(write, Qt::LeftButton);
    if (!QTest::qWaitFor(
            [&] {
                return MaskPath::maskLines(s, MaskPath::kFirst).filter(QStringLiteral("written slot=101 ")).size() == 1
                       && !m.panel->needWrite();
            },
            60000))
        return fail(5);
    const QStringList lines = MaskPath::maskLines(s, MaskPath::kFirst);
    return {writtenSum(lines, 1), writtenSum(lines, 101)};
}

// An element as text: its tag, its attributes in name order, its text and
// its child elements, each the same way (the order a document writes its
// attributes in is its own).
inline QString canonical(const QDomElement &e)
{
    QStringList attributes;
    const QDomNamedNodeMap map = e.attributes();
    for (int i = 0; i < map.count(); ++i)
        attributes << map.item(i).nodeName() + QLatin1Char('=') + map.item(i).nodeValue();
    attributes.sort();
    QString text = QLatin1Char('<') + e.tagName() + QLatin1Char(' ') + attributes.join(QLatin1Char(' ')) + QLatin1Char('>');
    for (QDomNode n = e.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (n.isElement())
            text += canonical(n.toElement());
        else if (n.isText() || n.isCDATASection())
            text += n.nodeValue();
    }
    return text + QStringLiteral("</") + e.tagName() + QLatin1Char('>');
}

// What the project file at `path` keeps of a projector's warps and masks:
// each "SurfaceMesh", "CustomWarp" and "MaskingSlot"/"MaskingProj" element
// of the address, as its text, in file order.
inline QStringList keptFor(const QString &path, const QString &ip)
{
    QFile file(path);
    QDomDocument doc;
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
        return {QStringLiteral("unreadable: ") + path};
    QStringList kept;
    for (const char *tag : {"CustomWarp", "SurfaceMesh", "MaskingProj", "MaskingSlot"}) {
        const QDomNodeList list = doc.elementsByTagName(QLatin1String(tag));
        for (int i = 0; i < list.size(); ++i) {
            const QDomElement e = list.item(i).toElement();
            if (e.attribute(QStringLiteral("ip")) != ip)
                continue;
            kept << canonical(e);
        }
    }
    return kept;
}

// The text of a box (its labels joined).
inline QString boxText(QWidget *box)
{
    QStringList texts;
    for (QLabel *l : box->findChildren<QLabel *>())
        if (!l->text().isEmpty())
            texts << l->text();
    return texts.join(QLatin1Char('|'));
}

// The next "Management" action `action` ("Open", "Save as", ...) of the ribbon.
inline bool clickManagement(Session &s, const QString &action)
{
    return s.clickRibbon(QStringLiteral("Management"), action);
}

// "Save as" under `name` through the ribbon, as a user does; the read of the
// projectors that follows is declined. True once the project at its new
// path is the current one and no box is left open.
inline bool saveAs(Session &s, const QString &name)
{
    auto declined = std::make_shared<bool>(false);
    whenDialogOpensMatching([](QWidget *d) { return d->objectName() == QLatin1String("DialogSaveasProject"); },
                            [name, declined](QWidget *d) {
                                QTest::keyClicks(firstLineEdit(d), name);
                                QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
                                // The read's question comes once the notice
                                // that the project was saved is closed.
                                whenDialogOpensMatching(
                                    [d](QWidget *next) {
                                        return next != d && !boxText(next).contains(QLatin1String("saved as file"));
                                    },
                                    [declined](QWidget *next) {
                                        *declined = true;
                                        declineBox(next);
                                    });
                            });
    if (!clickManagement(s, QStringLiteral("Save as")))
        return false;
    const QString path = Project::projectFilePathFor(name);
    return QTest::qWaitFor([&] { return projectFile == path && *declined && !QApplication::activeModalWidget(); },
                           30000);
}

// "New" through the ribbon, named `name`: true once the new project is
// open and no box is left.
inline bool newProject(Session &s, const QString &name)
{
    whenDialogOpensMatching([](QWidget *d) { return firstLineEdit(d) != nullptr; }, [name](QWidget *d) {
        QTest::keyClicks(firstLineEdit(d), name);
        QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
    });
    QSignalSpy opened(s.w.get(), &MainWindow::sigOpenProject_clicked);
    return clickManagement(s, QStringLiteral("New"))
           && QTest::qWaitFor([&opened] { return opened.count() == 1 && !QApplication::activeModalWidget(); }, 20000);
}

// "Open" through the ribbon: the listed project `fileName`, with "Write to
// projector" as asked, OK.
inline bool openProject(Session &s, const QString &fileName, bool write)
{
    auto picked = std::make_shared<bool>(false);
    whenDialogOpensMatching([](QWidget *d) { return d->findChild<QListWidget *>() != nullptr; },
                            [fileName, write, picked](QWidget *d) {
                                auto *list = d->findChild<QListWidget *>();
                                const QList<QListWidgetItem *> items = list->findItems(fileName, Qt::MatchExactly);
                                if (items.isEmpty())
                                    return;
                                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                                  list->visualItemRect(items.first()).center());
                                auto *box = d->findChild<QCheckBox *>(QStringLiteral("checkBox_Write"));
                                if (box && box->isChecked() != write)
                                    QTest::mouseClick(box, Qt::LeftButton);
                                *picked = true;
                                QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
                            });
    return clickManagement(s, QStringLiteral("Open")) && QTest::qWaitFor([picked] { return *picked; }, 20000);
}

// The projector chosen in the tree of a project just opened, as a user does
// once the list shows it again (the opened project's list is read anew and
// its projectors searched again): its group unfolded, its line clicked.
inline bool selectProjector(Session &s, const QString &ip)
{
    if (!QTest::qWaitFor([&] { return !s.w->discovery()->isSearching() && s.w->registry()->isConnected(ip); }, 30000))
        return false;
    // A projector whose model the status table does not show yet is selected
    // again once it does, and its task panels read it again: a change made
    // meanwhile would race that read.
    auto *table = s.w->findChild<QAbstractItemView *>(QStringLiteral("tableViewStatus"));
    const auto modelKnown = [table, ip] {
        QAbstractItemModel *model = table ? table->model() : nullptr;
        for (int row = 0; model && row < model->rowCount(); ++row)
            if (model->index(row, StatusColumns::IpAddress).data().toString() == ip)
                return !model->index(row, StatusColumns::ModelName).data().toString().isEmpty();
        return false;
    };
    if (!QTest::qWaitFor(modelKnown, 30000))
        return false;
    QTreeWidgetItem *item = s.treeItem(ip);
    if (!item)
        return false;
    if (item->parent())
        s.tree()->expandItem(item->parent());
    return s.clickTree(ip) && QTest::qWaitFor([&] { return s.w->tabToolbar()->IsPageEnabled(1); }, 10000);
}

} // namespace ProjectPath
