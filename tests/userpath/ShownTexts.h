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
    if (!t.isEmpty())
        out->append({path, t});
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

} // namespace ShownTexts
