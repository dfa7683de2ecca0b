/*
 * Holds a line edit to dotted groups of digits, and lets a row of spin boxes be typed into as one
 * address. For the boxes, an event filter sits on each box and its line edit and turns a key press
 * into a box index. A paste then goes to shareOut(), a dot or comma to moveOn(), and other keys
 * pass on untouched.
 */
#include "widgets/AddressField.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace {

// Watches the line edits of chained boxes for a dot and for an address
// pasted in.
class BoxChain : public QObject
{
public:
    BoxChain(const QList<QSpinBox *> &boxes, QObject *parent) : QObject(parent)
    {
        for (QSpinBox *box : boxes) {
            mBoxes << box;
            // Keys reach the box or its line edit, by the style's focus.
            box->installEventFilter(this);
            if (QLineEdit *edit = box->findChild<QLineEdit *>())
                edit->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int at = indexOf(watched);
        if (at < 0)
            return QObject::eventFilter(watched, event);
        auto *key = static_cast<QKeyEvent *>(event);
        // The result decides who pastes: true swallows the key, false leaves the text to the box's
        // own paste.
        if (key->matches(QKeySequence::Paste))
            return shareOut(at, QApplication::clipboard()->text().trimmed());
        const QString text = key->text();
        // The key is swallowed in the last box too, where moveOn() has nowhere to go.
        if (text == QLatin1String(".") || text == QLatin1String(",")) {
            moveOn(at);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int indexOf(QObject *watched) const
    {
        for (int i = 0; i < mBoxes.size(); ++i)
            if (mBoxes.at(i) && (mBoxes.at(i) == watched || mBoxes.at(i)->findChild<QLineEdit *>() == watched))
                return i;
        return -1;
    }

    void moveOn(int at)
    {
        if (at + 1 >= mBoxes.size() || !mBoxes.at(at + 1))
            return;
        QSpinBox *next = mBoxes.at(at + 1);
        next->setFocus(Qt::TabFocusReason);
        next->selectAll();
    }

    // "a.b.c.d" (or its first parts) into the box `at` and those after it;
    // false (the paste goes on as usual) when the text is no such address.
    bool shareOut(int at, const QString &text)
    {
        // Two to four groups match, so a lone "10" is pasted as usual.
        static const QRegularExpression parts(QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){1,3}$"));
        if (!parts.match(text).hasMatch())
            return false;
        const QStringList numbers = text.split(QLatin1Char('.'));
        int last = at;
        for (int i = 0; i < numbers.size() && at + i < mBoxes.size(); ++i) {
            if (QSpinBox *box = mBoxes.at(at + i)) {
                // setValue() clamps to the box's range, so 999 becomes the box's maximum.
                box->setValue(numbers.at(i).toInt());
                last = at + i;
            }
        }
        if (QSpinBox *box = mBoxes.at(last)) {
            box->setFocus(Qt::OtherFocusReason);
            box->selectAll();
        }
        return true;
    }

    // A deleted box leaves a null entry, so the indexes of the others still hold.
    QList<QPointer<QSpinBox>> mBoxes;
};

} // namespace

namespace AddressField {

void setUp(QLineEdit *edit)
{
    if (!edit)
        return;
    edit->setInputMask(QString());
    // Four groups of three digits and three dots: 4 * 3 + 3 = 15.
    edit->setMaxLength(15);
    // Groups may be empty, so that half-typed text such as "10." is accepted.
    static const QRegularExpression pattern(QStringLiteral("\\d{0,3}(\\.\\d{0,3}){0,3}"));
    edit->setValidator(new QRegularExpressionValidator(pattern, edit));
}

void chainBoxes(const QList<QSpinBox *> &boxes)
{
    if (boxes.isEmpty() || !boxes.first())
        return;
    // Owned by the first box: when that one is deleted, the chaining ends for the others too.
    new BoxChain(boxes, boxes.first());
}

} // namespace AddressField
