/*
 * Turns the stored cells of the status table into what the view shows. A row's state code is
 * worked out from its address and its raw state cell, and both the state word and the coloured
 * icon follow from that one code. Texts are reduced or translated only for display, while the edit
 * role returns them as stored. The theme number and the view's row height decide how an icon is
 * drawn, and finished icons are kept in a cache that the const read path fills. The two providers
 * are optional and can be set after construction.
 */
#include "status/TableModelStatus.h"

#include "projectors/ProjectorStatusCode.h"
#include "catalogue/cataloguelabels.h"

#include "status/ErrorCodeDecoder.h"
#include "status/StatusColumns.h"
#include "status/StatusTreeItem.h"

#include <QFont>
#include <QIcon>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTableView>

namespace {
constexpr int kIconPixmapWidth = 40;
constexpr int kIconPixmapHeight = 35;
constexpr int kIconX = 25;
} // namespace

// The base constructor must run first: it creates the root with the titles, and appendRows takes
// the column count from there. A parent that is no QTableView leaves mView null; icons then use
// the default height and no address is shown bold.
TableModelStatus::TableModelStatus(QObject *mainWindow, const QStringList &headers,
                                   const QStringList &lines, QObject *parent)
    : TreeTableModel(headers, parent), mView(qobject_cast<QTableView *>(parent))
{
    // Line 0 is a placeholder line that callers always pass first.
    appendRows(lines);

    // The window is known only as a QObject, so the signal is looked up by its signature and
    // connected by name. The lookup avoids Qt's runtime warning for a window without the signal.
    if (mainWindow && mainWindow->metaObject()->indexOfSignal("sigChangeTheme(int)") >= 0)
        connect(mainWindow, SIGNAL(sigChangeTheme(int)), this, SLOT(slotChangeTheme(int)));
}

TableModelStatus::~TableModelStatus() = default;

void TableModelStatus::setStatusCodeProvider(StatusCodeProvider provider)
{
    mStatusCode = std::move(provider);
}

void TableModelStatus::setConnectedProvider(ConnectedProvider provider)
{
    mConnected = std::move(provider);
}

// Code 6 stands for "nothing known" here, so only then does the raw cell get a say. With 2 from
// the provider the raw cell is ignored; with 6 and a raw cell of "4" the result is 4, which gives
// the red icon. A row that does not exist also reads as 6.
int TableModelStatus::rowStatusCode(int row) const
{
    const StatusTreeItem *item = mRootItem->child(row);
    if (!item)
        return 6;
    const QString ip = item->data(StatusColumns::IpAddress).toString();
    int code = mStatusCode ? mStatusCode(ip) : 6;
    if (code == 6) {
        const QString raw = item->data(StatusColumns::StatusRaw).toString();
        if (!raw.isEmpty())
            code = raw.toInt(); // not a number: 0
    }
    return code;
}

QString TableModelStatus::statusWord(int code)
{
    return projectorStateWord(code);
}

QString TableModelStatus::greyIconPath() const
{
    switch (mTheme) {
    case 0: return QStringLiteral(":/images/pj_status1_grey_bb.png");
    case 1: return QStringLiteral(":/images/pj_status1_grey_wb.png");
    default: return QStringLiteral(":/images/pj_status_grey.png");
    }
}

QString TableModelStatus::greenIconPath() const
{
    switch (mTheme) {
    case 0: return QStringLiteral(":/images/pj_status1_green_bb.png");
    case 1: return QStringLiteral(":/images/pj_status1_green_wb.png");
    default: return QStringLiteral(":/images/pj_status_green.png");
    }
}

QString TableModelStatus::orangeIconPath() const
{
    switch (mTheme) {
    case 0: return QStringLiteral(":/images/pj_status1_orange_bb.png");
    case 1: return QStringLiteral(":/images/pj_status1_orange_wb.png");
    default: return QStringLiteral(":/images/pj_status_yellow.png");
    }
}

QString TableModelStatus::redIconPath() const
{
    switch (mTheme) {
    case 0: return QStringLiteral(":/images/pj_status1_red_bb.png");
    case 1: return QStringLiteral(":/images/pj_status1_red_wb.png");
    default: return QStringLiteral(":/images/pj_status_red.png");
    }
}

// Standby, warm up and cooling (0, 1, 3) share the orange picture. A code without a case of its
// own, 6 included, falls to grey, so an unexpected number in the raw cell still gets an icon.
QString TableModelStatus::iconPathForCode(int code) const
{
    switch (code) {
    case 2: return greenIconPath();
    case 4: return redIconPath();
    case 0:
    case 1:
    case 3: return orangeIconPath();
    default: return greyIconPath();
    }
}

QVariant TableModelStatus::statusIcon(const QModelIndex &index) const
{
    int rowHeight = mView ? mView->rowHeight(index.row()) : 0;
    if (rowHeight <= 0) // the view does not know the row (yet)
        rowHeight = kIconPixmapHeight;

    // One icon per picture, theme and row height, drawn once.
    const QString path = iconPathForCode(rowStatusCode(index.row()));
    // The theme is part of the key because it also sets the picture size, and the row height
    // because it sets the vertical offset. A view with rows of one height thus needs few entries.
    const QString key = path + QLatin1Char('|') + QString::number(mTheme) + QLatin1Char('|') + QString::number(rowHeight);
    const auto cached = mIconCache.constFind(key);
    if (cached != mIconCache.constEnd())
        return cached.value();

    QPixmap pixmap(kIconPixmapWidth, kIconPixmapHeight);
    pixmap.fill(Qt::transparent);

    const int size = (mTheme == 0 || mTheme == 1) ? 14 : 10;
    const QPixmap picture(path);
    if (!picture.isNull()) {
        QPainter painter(&pixmap);
        // Centres the picture within the row height: a height of 35 and a size of 14 give an
        // offset of 10 from the top. A picture that cannot be loaded leaves the pixmap
        // transparent.
        painter.drawPixmap(kIconX, (rowHeight - size) / 2,
                           picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    // The same picture for Normal and Selected so the selection colour does
    // not tint it.
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    icon.addPixmap(pixmap, QIcon::Selected, QIcon::Off);
    mIconCache.insert(key, icon);
    return icon;
}

// The grouped form is tried before plain digits and must not be followed by a further digit.
// "12'345 h" therefore gives "12345", while in "1,2345" the grouping does not hold and only "1" is
// taken. A plus sign is dropped, a minus sign kept.
QString TableModelStatus::hoursNumberText(const QString &text)
{
    // An optional sign, digits grouped by "," or "'" in threes or plain
    // digits, an optional decimal fraction.
    static const QRegularExpression number(
        QStringLiteral("([-+]?)(\\d{1,3}(?:[,']\\d{3})+(?!\\d)|\\d+)(\\.\\d+)?"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return QString();
    QString whole = m.captured(2);
    whole.remove(QLatin1Char(','));
    whole.remove(QLatin1Char('\''));
    QString sign = m.captured(1);
    if (sign == QLatin1String("+"))
        sign.clear();
    return sign + whole + m.captured(3);
}

double TableModelStatus::hoursNumber(const QString &text)
{
    return hoursNumberText(text).toDouble(); // empty: 0
}

// The description is stored untranslated and read from the stored code in
// the language in force, so that it follows a language switch at once.
QString TableModelStatus::errorDescriptionShown(const StatusTreeItem *item)
{
    const QString stored = item->data(StatusColumns::ErrorDesc).toString();
    // The stored text only tells whether there is an error to describe: empty and "- - -" are
    // shown as they are, and other text is replaced by the decoded code.
    if (stored.isEmpty() || stored == QLatin1String("- - -"))
        return stored;
    return ErrorCodeDecoder::decodeShown(item->data(StatusColumns::ErrorCode).toString());
}

QVariant TableModelStatus::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const StatusTreeItem *item = getItem(index);
    const int column = index.column();

    switch (role) {
    case Qt::DisplayRole:
        if (column == StatusColumns::StatusWord)
            return statusWord(rowStatusCode(index.row()));
        if (column == StatusColumns::LightHours1)
            return hoursNumberText(item->data(column).toString());
        if (column == StatusColumns::Input)
            return CatalogueLabels::shown("MainWindow", item->data(column).toString());
        if (column == StatusColumns::ErrorDesc)
            return errorDescriptionShown(item);
        return item->data(column);
    case Qt::EditRole:
        // Editors and callers that read cells back get the full stored text, not the shortened
        // hours or the translated words.
        return item->data(column);
    case Qt::DecorationRole:
        if (column == StatusColumns::StatusRaw || column == StatusColumns::StatusWord)
            return statusIcon(index);
        return QVariant();
    case Qt::FontRole:
        // The font depends on the selection and not on a cell value, so it is asked of the view at
        // each request.
        if (column == StatusColumns::IpAddress && mView && mView->selectionModel()
            && mView->selectionModel()->isSelected(index)) {
            QFont font;
            font.setWeight(75);
            return font;
        }
        return QVariant();
    case Qt::TextAlignmentRole:
        if (column == StatusColumns::LightHours1)
            return int(Qt::AlignRight | Qt::AlignCenter);
        return int(Qt::AlignCenter);
    default:
        return QVariant();
    }
}

bool TableModelStatus::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    StatusTreeItem *item = getItem(index);
    // A repeated reply stores the same text again: nothing to redraw.
    const QVariant before = item->data(index.column());
    // The types are compared first because QVariant can convert while comparing, which would make
    // a number equal to its text. The column check leaves an unknown column to the base class,
    // which refuses it; otherwise two invalid values would count as a successful edit.
    if (index.column() < item->columnCount() && before.userType() == value.userType() && before == value)
        return true;
    return TreeTableModel::setData(index, value, role);
}

Qt::ItemFlags TableModelStatus::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The base flags already make a valid index enabled and selectable, so what a connected
    // address gains in effect is editing. Without a provider no row gains it.
    Qt::ItemFlags f = QAbstractItemModel::flags(index);
    const QString ip = getItem(index)->data(StatusColumns::IpAddress).toString();
    if (mConnected && mConnected(ip))
        f |= Qt::ItemIsSelectable | Qt::ItemIsEditable;
    return f;
}

void TableModelStatus::slotChangeTheme(int theme)
{
    // No change is announced here; a cell takes its new icon the next time the view asks for it.
    // Icons of the former theme stay in the cache under their own keys and serve again if that
    // theme returns.
    mTheme = theme;
}
