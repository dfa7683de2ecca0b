#pragma once
// The texts a window shows, each with the object path of its widget: labels,
// buttons, group boxes, tabs, tool-box sections, dock and window titles,
// combo-box items, table headers, menu entries, place holders and tool tips.
// A widget on a stacked or tool-box page that is not current counts as
// shown (the user reaches it by choosing the page); a widget hidden for its
// own sake does not.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QToolBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>
#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

namespace ShownTexts {

struct Text
{
    QString path;
    QString text;
    // Each line of a text of several lines (a box's message and its
    // reason), as shown.
    QStringList lines;
};

inline QString objectPath(const QObject *o)
{
    QStringList parts;
    for (; o; o = o->parent()) {
        QString name = o->objectName();
        if (name.isEmpty())
            name = QString::fromLatin1(o->metaObject()->className());
        parts.prepend(name);
    }
    return parts.join(QLatin1Char('/'));
}

// A widget hidden only because its page of a stack or tool box is not the
// current one still counts; any other hidden widget on the way up does not.
inline bool reachable(const QWidget *w, const QWidget *root)
{
    for (const QWidget *p = w; p && p != root; p = p->parentWidget()) {
        if (!p->isHidden())
            continue;
        const QWidget *up = p->parentWidget();
        const bool stackPage = qobject_cast<const QStackedWidget *>(up) != nullptr;
        const bool toolBoxPage = qobject_cast<const QScrollArea *>(p) && qobject_cast<const QToolBox *>(up);
        if (!stackPage && !toolBoxPage)
            return false;
    }
    return true;
}

// Shown text: no shortcut marks, markup reduced to its words, one line.
inline QString plain(QString text)
{
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.simplified();
}

inline void add(QList<Text> *out, const QString &path, const QString &text)
{
    const QString t = plain(text);
    if (t.isEmpty())
        return;
    const QString asShown = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    QStringList lines;
    for (const QString &line : asShown.split(QLatin1Char('\n'))) {
        const QString l = plain(line);
        if (!l.isEmpty() && l != t)
            lines << l;
    }
    out->append({path, t, lines});
}

inline void headerTexts(QList<Text> *out, const QString &path, QAbstractItemModel *model, Qt::Orientation o,
                        const QHeaderView *header)
{
    if (!model || (header && header->isHidden()))
        return;
    const int n = o == Qt::Horizontal ? model->columnCount() : model->rowCount();
    for (int i = 0; i < n; ++i) {
        if (header && header->isSectionHidden(i))
            continue;
        add(out, path + (o == Qt::Horizontal ? QStringLiteral("#column%1") : QStringLiteral("#row%1")).arg(i),
            model->headerData(i, o, Qt::DisplayRole).toString());
    }
}

inline void menuTexts(QList<Text> *out, const QString &path, const QMenu *menu)
{
    if (!menu)
        return;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QString p = path + QLatin1Char('>') + (a->objectName().isEmpty() ? a->text() : a->objectName());
        add(out, p, a->text());
        if (a->toolTip() != a->text() && a->toolTip() != plain(a->text()))
            add(out, p + QStringLiteral("#tip"), a->toolTip());
        menuTexts(out, p, a->menu());
    }
}

// Every text `root` shows (see the file's comment).
inline QList<Text> collect(QWidget *root)
{
    QList<Text> out;
    if (!root)
        return out;
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    for (QWidget *w : qAsConst(widgets)) {
        if (!reachable(w, root) || qobject_cast<QMenu *>(w))
            continue;
        const QString path = objectPath(w);
        if (w->isWindow() || qobject_cast<QDockWidget *>(w))
            add(&out, path + QStringLiteral("#title"), w->windowTitle());
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (l->pixmap(Qt::ReturnByValue).isNull())
                add(&out, path, l->text());
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            add(&out, path, b->text());
            if (auto *tb = qobject_cast<QToolButton *>(b))
                menuTexts(&out, path, tb->menu());
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            add(&out, path, g->title());
        } else if (auto *bar = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < bar->count(); ++i) {
                add(&out, path + QStringLiteral("#tab%1").arg(i), bar->tabText(i));
                add(&out, path + QStringLiteral("#tab%1#tip").arg(i), bar->tabToolTip(i));
            }
        } else if (auto *box = qobject_cast<QToolBox *>(w)) {
            for (int i = 0; i < box->count(); ++i)
                add(&out, path + QStringLiteral("#section%1").arg(i), box->itemText(i));
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            if (!combo->isEditable())
                for (int i = 0; i < combo->count(); ++i)
                    add(&out, path + QStringLiteral("#item%1").arg(i), combo->itemText(i));
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            add(&out, path + QStringLiteral("#placeholder"), edit->placeholderText());
        } else if (auto *table = qobject_cast<QTableView *>(w)) {
            headerTexts(&out, path, table->model(), Qt::Horizontal, table->horizontalHeader());
        } else if (auto *tree = qobject_cast<QTreeView *>(w)) {
            headerTexts(&out, path, tree->model(), Qt::Horizontal, tree->header());
        }
        add(&out, path + QStringLiteral("#tip"), w->toolTip());
    }
    return out;
}

// A text holds words: a run of two letters or more with a small letter in it
// (codes and model names such as "IP", "HDMI" or "QT-4K750" are no words).
inline bool hasWords(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}*\\p{Ll}\\p{L}*"));
    auto it = word.globalMatch(text);
    while (it.hasNext())
        if (it.next().capturedLength() >= 2)
            return true;
    return false;
}

// What a translation file says of its source texts: the ones still without
// a translation, and the ones translated by themselves (a name or a word
// that the language shares).
struct LanguageFile
{
    QSet<QString> sources; // every source text (as shown: one line)
    QSet<QString> unfinished;
    QSet<QString> keptAlike; // finished with the source text itself
    QSet<QString> translations; // every finished translation
};

inline LanguageFile readLanguageFile(const QString &path)
{
    LanguageFile f;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return f;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = plain(xml.readElementText());
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString text = plain(xml.readElementText(QXmlStreamReader::IncludeChildElements));
            if (type == QLatin1String("obsolete") || type == QLatin1String("vanished"))
                continue;
            f.sources.insert(source);
            if (type == QLatin1String("unfinished") || text.isEmpty())
                f.unfinished.insert(source);
            else if (text == source)
                f.keptAlike.insert(source);
            if (type.isEmpty() && !text.isEmpty())
                f.translations.insert(text);
        }
    }
    f.unfinished -= f.keptAlike;
    return f;
}

// Names and data the program shows alike in every language: product,
// maker and feature names, the language menu's names, the projectors and
// group of the tests' projector lists, the libraries the About box names,
// folders, file names, key combinations, addresses, commands and units.
inline bool namesAndData(const QString &text)
{
    static const QSet<QString> names{
        // product, maker and feature names
        QStringLiteral("Beamdesk"), QStringLiteral("Corvane"), QStringLiteral("Roruz Uviruv"), QStringLiteral("Orbicam"),
        // language names of the language menu
        QStringLiteral("English"), QStringLiteral("Français"), QStringLiteral("Español"), QStringLiteral("Deutsch"),
        QStringLiteral("Italiana"), QStringLiteral("Swedish"), QStringLiteral("Finnish"), QStringLiteral("Russian"),
        // the projectors and groups of the tests' projector lists
        QStringLiteral("Wall"), QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Centre"),
        QStringLiteral("Lower Left"), QStringLiteral("Lower Right"), QStringLiteral("Lower Centre"),
        // libraries and fonts named in the About box
        QStringLiteral("Qt"), QStringLiteral("OpenCV"), QStringLiteral("QuaZip"), QStringLiteral("hidapi"),
        QStringLiteral("Noto Sans CJK"), QStringLiteral("DejaVu"),
        // a focus value the camera is sent as it is shown
        QStringLiteral("infinity"),
        // the page keys the others panel hands its (then hidden) table
        QStringLiteral("CommandTable"), QStringLiteral("CustomLogo")};
    if (names.contains(text))
        return true;
    // Folders, file names, key combinations, lines that begin with an
    // address (a projector's name and resolution), projector commands.
    static const QRegularExpression data(QStringLiteral(
        "^/\\S*$|^[^ /]+\\.(bdk|csv|json|txt|png|bmp|dbf)$|^(\\[[^\\]]+\\] *\\+? *)+$|^\\d+\\.\\d+\\.\\d+\\.\\d+\\b|^op [a-z0-9.]+ [?=]"));
    if (data.match(text).hasMatch())
        return true;
    // Units and addresses: "ms", "min", "px", "MHz", "Hz", links.
    static const QRegularExpression unit(
        QStringLiteral("^[-+0-9.,:/x ]*(ms|min|px|MHz|Hz|kHz|sec|fps|mm|cm|nits|cd/m2)?[ 0-9.,:/x]*$|^https?://"));
    return unit.match(text).hasMatch();
}

// English left in a window shown in another language: a shown text with
// words that is one of the program's English source texts (with its values
// put in), in whole, as one of its lines or as a part before or after a
// colon or dash ("Local IP Interface : 127.0.0.1"), and that the language's
// file neither keeps as it is (a name the language shares) nor has as the
// translation of another text (Spanish "Red" for the network page).
class EnglishLeftovers
{
public:
    // `file` is the language's translation file; `moreSources` English
    // texts marked in the sources besides it.
    explicit EnglishLeftovers(const LanguageFile &file, const QSet<QString> &moreSources = {})
        : mFile(file)
    {
        mEnglish = file.sources + file.unfinished + moreSources;
        mEnglish -= file.keptAlike;
        static const QRegularExpression placeholder(QStringLiteral("%(?:L?\\d{1,2}|n)"));
        for (const QString &source : qAsConst(mEnglish)) {
            if (!source.contains(placeholder))
                continue;
            // The longest stretch between the values finds the candidates.
            QString key;
            QString pattern;
            const QStringList pieces = source.split(placeholder);
            for (int i = 0; i < pieces.size(); ++i) {
                if (i > 0)
                    pattern += QStringLiteral(".+");
                pattern += QRegularExpression::escape(pieces.at(i));
                if (pieces.at(i).trimmed().size() > key.size())
                    key = pieces.at(i).trimmed();
            }
            if (hasWords(key))
                mWithValues.append({key, QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'))});
        }
    }

    // Whether the shown text `t` is English left over (the command page's
    // filter buttons, which name the catalogue's categories, are not).
    bool contains(const Text &t) const
    {
        if (t.path.contains(QLatin1String("/widgetCmdButtons/")))
            return false;
        if (english(t.text))
            return true;
        for (const QString &line : t.lines)
            if (english(line))
                return true;
        return false;
    }

    bool english(const QString &text) const
    {
        if (!hasWords(text) || namesAndData(text) || mFile.translations.contains(text))
            return false;
        if (englishWhole(text))
            return true;
        static const QRegularExpression separator(QStringLiteral("\\s*[:\\-\u2013]\\s+"));
        for (const QString &part : text.split(separator, Qt::SkipEmptyParts))
            if (part.trimmed() != text && hasWords(part) && !mFile.translations.contains(part.trimmed())
                && englishWhole(part.trimmed()))
                return true;
        return false;
    }

private:
    bool englishWhole(const QString &text) const
    {
        if (mEnglish.contains(text))
            return true;
        for (const auto &source : mWithValues)
            if (text.contains(source.first) && source.second.match(text).hasMatch())
                return true;
        return false;
    }

    LanguageFile mFile;
    QSet<QString> mEnglish;
    QList<QPair<QString, QRegularExpression>> mWithValues;
};

} // namespace ShownTexts
