/*
 * Runs the command console for both the main window's page and the dialog; mKind selects where
 * they differ. A build method reads the categories from a catalogue file, fills the button box and
 * sees that a filter proxy lies over the command table. A button click then chooses the start page
 * or filters the rows, a row click records the row's texts, and a double click composes a command
 * and presses the send button. Building reads the plug-in folder and the command table, so both
 * must be set before it.
 */
#include "console/CommandConsole.h"

#include "widgets/FlowLayout.h"
#include "widgets/NextTurn.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDebug>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QLayout>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QTableView>

namespace Console {

CategoryList readCategories(const QString &path, CategoryText mode)
{
    CategoryList result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    // Lets a caller tell a file that cannot be read from one without categories.
    result.opened = true;
    file.readLine(); // the header line never names a category
    while (!file.atEnd()) {
        const QByteArray raw = file.readLine();
        // A failed read returns nothing without reaching the end of the file; stopping here keeps
        // the loop from running on for ever.
        if (raw.isEmpty())
            break;
        // Decode up to a NUL byte, as the catalogue readers do.
        const QString line = QString::fromUtf8(raw.constData(), qstrnlen(raw.constData(), uint(raw.size())));
        QString field = line.section(QLatin1Char(','), 0, 0);
        if (field.isEmpty() || field.startsWith(QLatin1Char('~')))
            continue;
        // Trimming can leave nothing, as with a blank line, whose first field is just its line
        // break; hence the second test for empty.
        if (mode == CategoryText::Trimmed) {
            field = field.trimmed();
            if (field.isEmpty())
                continue;
        }
        // Keeps the order of first appearance, which becomes the order of the buttons.
        if (!result.categories.contains(field))
            result.categories.append(field);
    }
    return result;
}

// The categories of the shipped catalogues, shown translated; a category
// of another catalogue shows as it is written.
static const char *const KnownCategories[] = {
    QT_TRANSLATE_NOOP("CommandConsole", "Basic"),        QT_TRANSLATE_NOOP("CommandConsole", "Input"),
    QT_TRANSLATE_NOOP("CommandConsole", "Picture"),      QT_TRANSLATE_NOOP("CommandConsole", "Lens"),
    QT_TRANSLATE_NOOP("CommandConsole", "3D"),           QT_TRANSLATE_NOOP("CommandConsole", "Control"),
    QT_TRANSLATE_NOOP("CommandConsole", "Installation"), QT_TRANSLATE_NOOP("CommandConsole", "EdgeBlend"),
    QT_TRANSLATE_NOOP("CommandConsole", "Geometry"),     QT_TRANSLATE_NOOP("CommandConsole", "Masking"),
    QT_TRANSLATE_NOOP("CommandConsole", "Service"),      QT_TRANSLATE_NOOP("CommandConsole", "CustomLogo"),
    QT_TRANSLATE_NOOP("CommandConsole", "Property"),     QT_TRANSLATE_NOOP("CommandConsole", "Status"),
    QT_TRANSLATE_NOOP("CommandConsole", "Power"),        QT_TRANSLATE_NOOP("CommandConsole", "Shutter"),
    QT_TRANSLATE_NOOP("CommandConsole", "Test")};

QString categoryCaption(const QString &category)
{
    // Spaces around the name do not hinder the match, but capitals count: "basic" is shown as
    // written.
    const QString trimmed = category.trimmed();
    for (const char *known : KnownCategories)
        if (trimmed == QLatin1String(known))
            return QCoreApplication::translate("CommandConsole", known);
    return category;
}

QString baseName(const QString &path)
{
    // Cuts at the first dot, not the last: "X1.v2.csv" gives "X1".
    return QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
}

// Columns 1, 2 and 4 of the row supply the function name, the key and the access. A row of "Noise
// Reduction", "nr" and an access with "?" gives the name "(Noise Reduction)" and the command "op
// nr ?". For the infrared remote the name stays empty. value() yields an empty text for a column
// the row lacks, so a short row does no harm.
ComposedCommand composeCommand(const QStringList &rowTexts, const QString &category)
{
    ComposedCommand c;
    const QString key = rowTexts.value(2);
    if (category.contains(QLatin1String("IR controller"))) {
        // Keys of the infrared-remote category are sent as they stand.
        c.command = key;
    } else {
        c.name = QLatin1Char('(') + rowTexts.value(1) + QLatin1Char(')');
        c.command = QStringLiteral("op ") + key;
    }
    if (rowTexts.value(4).contains(QLatin1Char('?')))
        c.command += QStringLiteral(" ?");
    return c;
}

} // namespace Console

// ---------------------------------------------------------------------------

bool CommandConsole::Widgets::isComplete() const
{
    return buttonBox && stackedWidgetCmd && labelModelName && tableViewCmd && lineEdit_OpName && lineEdit_OpCmd
           && pushButton_SendCmd;
}

CommandConsole::Widgets CommandConsole::Widgets::find(QWidget *root)
{
    Widgets w;
    if (!root)
        return w;
    // Looked up by object name at any depth below the root. A name that is not found gives a null
    // pointer, which isComplete() reports.
    w.buttonBox = root->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    w.stackedWidgetCmd = root->findChild<QStackedWidget *>(QStringLiteral("stackedWidgetCmd"));
    w.labelModelName = root->findChild<QLabel *>(QStringLiteral("labelModelName"));
    w.tableViewCmd = root->findChild<QTableView *>(QStringLiteral("tableViewCmd"));
    w.lineEdit_OpName = root->findChild<QLineEdit *>(QStringLiteral("lineEdit_OpName"));
    w.lineEdit_OpCmd = root->findChild<QLineEdit *>(QStringLiteral("lineEdit_OpCmd"));
    w.pushButton_SendCmd = root->findChild<QPushButton *>(QStringLiteral("pushButton_SendCmd"));
    return w;
}

CommandConsole::CommandConsole(Kind kind, const Widgets &widgets, QObject *parent)
    : QObject(parent), mKind(kind), mW(widgets)
{
    // Checks in builds with assertions only. The code below uses the widgets untested, so the
    // caller must supply the full set.
    Q_ASSERT(mW.isComplete());
    mFlowLater = new NextTurn(this, [this] { flowButtons(); });
    placeButtonsInRows();
    // The box lays its buttons out anew into itself at a font or style
    // change: they come back into the rows once it has.
    mW.buttonBox->installEventFilter(this);
    // The rows are filtered out of the whole catalogue: its row numbers
    // (which start anywhere) mean nothing to the user.
    mW.tableViewCmd->verticalHeader()->hide();
}

// A catalogue may have many categories: the filter buttons are laid out in
// rows as wide as the page, a new row where the next caption would not fit,
// so that every caption shows whole and nothing scrolls sideways. The button
// box keeps the buttons (their order, clear(), its clicked signal) but shows
// none itself: it stays hidden inside the rows' widget.
void CommandConsole::placeButtonsInRows()
{
    QWidget *holder = mW.buttonBox->parentWidget();
    QLayout *layout = holder ? holder->layout() : nullptr;
    // Without a layout around it the box stays where it is and shows its own buttons;
    // flowButtons() then does nothing.
    if (!layout || mButtonRows)
        return;
    auto *rows = new QWidget(holder);
    rows->setObjectName(QStringLiteral("widgetCmdButtons"));
    auto *flow = new FlowLayout(rows);
    flow->setRowsCentred(mW.buttonBox->centerButtons());
    // replaceWidget() hands back the layout item of the replaced widget, and the caller has to
    // delete it.
    if (QLayoutItem *old = layout->replaceWidget(mW.buttonBox, rows))
        delete old;
    mW.buttonBox->setParent(rows);
    // An explicit hide() is needed: Qt shows a child along with its parent unless the child was
    // hidden by a call.
    mW.buttonBox->hide();
    mButtonRows = rows;
    flowButtons();
}

void CommandConsole::flowButtons()
{
    auto *flow = mButtonRows ? static_cast<FlowLayout *>(mButtonRows->layout()) : nullptr;
    if (!flow)
        return;
    // Deletes the layout's items, not the buttons, which are added again below in the order the
    // box keeps.
    while (QLayoutItem *item = flow->takeAt(0))
        delete item;
    for (QAbstractButton *b : mW.buttonBox->buttons()) {
        flow->addWidget(b);
        // Qt hides a widget when it gets a new parent, so it has to be shown again.
        b->show();
    }
}

// Not called by the constructor, because an owner may have slots of its own for these signals, as
// CmdWidget does; both together would handle a click twice.
void CommandConsole::connectWidgets()
{
    connect(mW.buttonBox, &QDialogButtonBox::clicked, this, &CommandConsole::buttonClicked);
    connect(mW.tableViewCmd, &QTableView::clicked, this, &CommandConsole::rowClicked);
    connect(mW.tableViewCmd, &QTableView::doubleClicked, this, &CommandConsole::rowDoubleClicked);
    connect(mW.pushButton_SendCmd, &QPushButton::clicked, this, &CommandConsole::sendClicked);
}

bool CommandConsole::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mW.buttonBox && event->type() == QEvent::LanguageChange) {
        // The category buttons follow the language.
        for (QAbstractButton *b : mW.buttonBox->buttons())
            if (b->accessibleName() == QLatin1String("btnCmdCategory"))
                b->setText(Console::categoryCaption(b->property("category").toString()));
    }
    // The event comes as soon as the box adopts a child, in the midst of its own work, so the new
    // layout is requested for later instead of done here.
    if (watched == mW.buttonBox && event->type() == QEvent::ChildAdded)
        mFlowLater->request();
    return QObject::eventFilter(watched, event);
}

QString CommandConsole::traceTag() const
{
    return mKind == Kind::MainPage ? QStringLiteral("[MainWindow_cmd]") : QStringLiteral("[CmdWidget]");
}

// ------------------------------------------------------------------ buttons

QPushButton *CommandConsole::addCategoryButton(const QString &category)
{
    QPushButton *button = addButton(Console::categoryCaption(category), "btnCmdCategory", true);
    // The caption is translated, so the catalogue's own spelling is kept beside it: filtering and
    // a change of language both start from this text.
    button->setProperty("category", category);
    return button;
}

QPushButton *CommandConsole::addButton(const QString &caption, const char *accessibleName, bool setPolicy)
{
    auto *button = new QPushButton(caption);
    button->setAccessibleName(QString::fromLatin1(accessibleName));
    button->setObjectName(QString::fromLatin1(accessibleName));
    // Checkable only to show which button is current; buttonClicked() unchecks the others, since
    // no button group does it.
    button->setCheckable(true);
    if (setPolicy)
        button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // The box takes ownership. With the action role a click makes the box emit clicked() and
    // neither accepted() nor rejected().
    mW.buttonBox->addButton(button, QDialogButtonBox::ActionRole);
    flowButtons();
    return button;
}

// Puts a fresh proxy that lets every row through over the command table. The old one is released
// after the view has been given the new one.
void CommandConsole::createProxy()
{
    QSortFilterProxyModel *old = mCmdFilterModel;
    auto *proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(mCommandModel);
    proxy->setFilterKeyColumn(0);
    proxy->setFilterCaseSensitivity(Qt::CaseSensitive);
    proxy->setFilterWildcard(QStringLiteral("*"));
    mCmdFilterModel = proxy;
    mW.tableViewCmd->setModel(proxy);
    if (mKind == Kind::MainPage) {
        // The page lists function, key and value; the address and category,
        // the access, the range and the value labels (columns grow with
        // every catalogue block) stay in the table for the lookups.
        auto hideLabels = [this, proxy] {
            for (int c = 0; c < proxy->columnCount(); ++c)
                mW.tableViewCmd->setColumnHidden(c, c == 0 || c >= 4);
        };
        hideLabels();
        mW.tableViewCmd->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        // Needed because columns added later would otherwise show. The connection ends with the
        // proxy that sends the signal, so the captured pointer stays valid.
        connect(proxy, &QAbstractItemModel::columnsInserted, this, hideLabels);
    }
    // The view no longer uses the old proxy.
    if (old)
        old->deleteLater();
}

void CommandConsole::buildConsoleFileButtons(const QString &path)
{
    const Console::CategoryList list = Console::readCategories(path, Console::CategoryText::AsWritten);
    const QString base = Console::baseName(path);
    showStartPage(base);
    // clear() deletes the buttons, so no pointer to one may be kept across a rebuild.
    mW.buttonBox->clear();
    QPushButton *model = addButton(base, "btnCmdModel", false);
    model->setProperty("csv", base);
    // setChecked() emits no clicked(), so buttonClicked() does not run. Nothing is lost: the start
    // page is already filled and the new proxy passes every row.
    model->setChecked(true);
    for (const QString &category : list.categories)
        addCategoryButton(category);
    createProxy();
}

void CommandConsole::buildProjectorButtons(const QString &csvName, const QString &caption)
{
    const QString path = mContext.pluginDir + QLatin1Char('/') + csvName;
    Console::CategoryList list;
    // The name comes from the model map; a name that would leave the plug-in
    // folder is not opened.
    const bool safe = !csvName.isEmpty() && !csvName.contains(QLatin1Char('/'))
                      && !csvName.contains(QLatin1Char('\\')) && !csvName.contains(QLatin1String(".."));
    if (safe)
        list = Console::readCategories(path, Console::CategoryText::Trimmed);
    // The file's base name is kept in the "csv" property, from which the start page is chosen:
    // "X1.csv" with the caption "Hall" shows "Hall" on the button and "X1" on the page. A
    // catalogue that cannot be opened goes by "Alien" and gets no category buttons.
    const QString name = list.opened ? Console::baseName(path) : QStringLiteral("Alien");
    mW.buttonBox->clear();
    QPushButton *model = addButton(caption, "btnCmdModel", true);
    model->setProperty("csv", name);
    model->setToolTip(name + QStringLiteral(".csv"));
    if (!mCmdFilterModel) // normally made from the console file first
        createProxy();
    if (list.opened) {
        for (const QString &category : list.categories) {
            if (category == QLatin1String("Beamtools"))
                continue;
            addCategoryButton(category);
        }
    }
    // Comes last because the click runs buttonClicked(), where connected, and that needs the proxy
    // and the "csv" property. It takes the view back to the start page and clears the filter an
    // earlier category left on a kept proxy.
    model->click();
}

QString CommandConsole::buildDialogButtons(const QString &path)
{
    const Console::CategoryList list = Console::readCategories(path, Console::CategoryText::AsWritten);
    const QString base = Console::baseName(path);
    showStartPage(base);
    mW.buttonBox->clear();
    QPushButton *model = addButton(base, "btnCmdModel", true);
    model->setChecked(true);
    for (const QString &category : list.categories)
        addCategoryButton(category);
    createProxy();
    const QList<QAbstractButton *> buttons = mW.buttonBox->buttons();
    // The first button is the model button: all share one role, and it was added first. The click
    // toggles it off, and buttonClicked() checks it again.
    if (!buttons.isEmpty())
        buttons.first()->click();
    return base;
}

// --------------------------------------------------------------- start page

QString CommandConsole::pictureFileFor(const QString &name) const
{
    // The dialog derives the picture's name from the catalogue's, "X1" giving "X1.png"; the page
    // asks the photo map, where an unknown name gives an empty text and so no picture.
    if (mKind == Kind::Dialog)
        return name + QStringLiteral(".png");
    return mContext.photoMap ? mContext.photoMap().value(name) : QString();
}

void CommandConsole::showStartPage(const QString &name)
{
    qDebug().noquote() << traceTag()
                       << (mKind == Kind::MainPage ? QStringLiteral("CmdStartPageReload, sPanel = ")
                                                   : QStringLiteral("CmdStartPageReload: sPanel = "))
                       << name;
    // Set first as the fallback: a label holds either text or a picture, so the name stays when no
    // picture loads and gives way when one does.
    mW.labelModelName->setText(name.toUpper());
    const QString file = pictureFileFor(name);
    if (file.isEmpty() || file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\')))
        return;
    QPixmap picture;
    if (picture.load(mContext.pluginDir + QLatin1Char('/') + file))
        mW.labelModelName->setPixmap(picture);
}

// ------------------------------------------------------------------ handlers

void CommandConsole::buttonClicked(QAbstractButton *button)
{
    if (!button)
        return;
    qDebug().noquote() << traceTag() << "on_buttonBox_clicked" << button->text();
    // A category button filters by the category as the catalogue writes it.
    const bool isCategory = button->accessibleName() == QLatin1String("btnCmdCategory");
    // Stored before the early returns below, because rowDoubleClicked() later composes the command
    // by this category.
    mCmdCategory = isCategory ? button->property("category").toString() : button->text();
    const QList<QAbstractButton *> buttons = mW.buttonBox->buttons();
    for (QAbstractButton *b : buttons)
        b->setChecked(false);
    button->setChecked(true);
    if (!mCmdFilterModel)
        return;
    // Rows hidden for the "Feature" category stay hidden while they pass the
    // filter; the view drops their state when the filter removes them.

    if (button->accessibleName() == QLatin1String("btnCmdModel")) {
        mW.stackedWidgetCmd->setCurrentIndex(0);
        mCmdFilterModel->setFilterWildcard(QStringLiteral("*"));
        // On the page the button's caption need not be the catalogue's name, so the "csv" property
        // is used; in the dialog the two are the same.
        showStartPage(mKind == Kind::MainPage ? button->property("csv").toString() : button->text());
        return;
    }

    mW.stackedWidgetCmd->setCurrentIndex(1);
    mCmdFilterModel->setFilterKeyColumn(0);
    QString address;
    bool byAddress = false;
    const int replies = mContext.discoveryReplies ? mContext.discoveryReplies() : 0;
    if (mKind == Kind::MainPage) {
        address = mContext.statusRowIp ? mContext.statusRowIp() : QString();
        // The page narrows the rows to one address once there are discovery replies or a
        // connection; the dialog goes by the replies alone and takes the selected projector
        // instead of the status row.
        byAddress = replies != 0 || (mContext.anyConnected && mContext.anyConnected());
    } else {
        address = mContext.selectedIp ? mContext.selectedIp() : QString();
        byAddress = replies > 0;
    }
    const QString caption = mCmdCategory;
    mCmdFilterModel->setFilterFixedString(byAddress ? address + QLatin1Char(':') + caption : caption);

    if (caption.contains(QLatin1String("Feature"))) {
        // Rows of a disabled table take no clicks, so these functions can be read but not composed
        // into commands.
        mW.tableViewCmd->setEnabled(false);
        for (int r = 0; r < mCmdFilterModel->rowCount(); ++r) {
            const QString function = mCmdFilterModel->index(r, 1).data().toString();
            qDebug().noquote() << traceTag() << "Filters:" << function << r;
            // The row number is the proxy's, so it holds for the filter set just above.
            if (function.contains(QLatin1String("Life")))
                mW.tableViewCmd->setRowHidden(r, true);
        }
    } else {
        mW.tableViewCmd->setEnabled(true);
        mW.tableViewCmd->selectRow(0);
    }
}

void CommandConsole::rowClicked(const QModelIndex &index)
{
    // Cleared first, so that an invalid index, which has no model, leaves no texts of an earlier
    // row. Hidden columns are copied too, since composeCommand() needs column 4.
    mCmdRowTexts.clear();
    const QAbstractItemModel *model = index.model();
    if (model) {
        for (int c = 0; c < model->columnCount(index.parent()); ++c)
            mCmdRowTexts.append(model->index(index.row(), c, index.parent()).data().toString());
    }
}

void CommandConsole::rowDoubleClicked(const QModelIndex &index)
{
    // The click before every double click has recorded the row; without one
    // (a double click delivered alone) the double-clicked row is recorded.
    if (mCmdRowTexts.isEmpty() && index.isValid())
        rowClicked(index);
    if (mCmdRowTexts.isEmpty())
        return;
    const Console::ComposedCommand c = Console::composeCommand(mCmdRowTexts, mCmdCategory);
    mW.lineEdit_OpName->setText(c.name);
    mW.lineEdit_OpCmd->setText(c.command);
    // Read back from the field, so that listeners get the text sendClicked() will send, even if
    // the field has shortened it.
    emit commandComposed(mW.lineEdit_OpCmd->text());
    // Sending goes through the button, the same way as a click by the user. While it is disabled,
    // the command just stays in the fields.
    if (mW.pushButton_SendCmd->isEnabled())
        mW.pushButton_SendCmd->click();
}

void CommandConsole::sendClicked()
{
    if (!mContext.send)
        return;
    const QString ip = mContext.selectedIp ? mContext.selectedIp() : QString();
    // Sends the field as it stands, including what the user has typed over a composed command. The
    // target is the selected projector for the page as well, although its rows are filtered by the
    // status row's address.
    mContext.send(ip, mW.lineEdit_OpCmd->text());
}
