#include "ComboWidth.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

namespace {

class ComboWidthKeeper : public QObject
{
public:
    static constexpr const char *Name = "comboWidthKeeper";

    explicit ComboWidthKeeper(QComboBox *box) : QObject(box), mBox(box), mFloor(box->minimumWidth())
    {
        setObjectName(QLatin1String(Name));
        box->installEventFilter(this);
        watchModel();
        fit();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == mBox) {
            switch (event->type()) {
            case QEvent::FontChange:
            case QEvent::StyleChange:
            case QEvent::Polish:
                // The new font and the style sheet's padding are in force
                // once the events that brought them have run.
                schedule();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void watchModel()
    {
        QAbstractItemModel *model = mBox->model();
        if (model == mModel)
            return;
        if (mModel)
            disconnect(mModel, nullptr, this, nullptr);
        mModel = model;
        if (!model)
            return;
        const auto changed = [this] { fit(); };
        connect(model, &QAbstractItemModel::dataChanged, this, changed);
        connect(model, &QAbstractItemModel::rowsInserted, this, changed);
        connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
        connect(model, &QAbstractItemModel::modelReset, this, changed);
        connect(model, &QAbstractItemModel::layoutChanged, this, changed);
    }

    void schedule()
    {
        if (mPending)
            return;
        mPending = true;
        QTimer::singleShot(0, this, [this] {
            mPending = false;
            fit();
        });
    }

    // The widest entry's text plus what the box's frame, padding and arrow
    // take beside its field.
    void fit()
    {
        watchModel();
        const QFontMetrics fm(mBox->font());
        int text = 0;
        for (int i = 0; i < mBox->count(); ++i) {
            const int icon = mBox->itemIcon(i).isNull() ? 0 : mBox->iconSize().width() + 4;
            text = qMax(text, fm.horizontalAdvance(mBox->itemText(i)) + icon);
        }
        QStyleOptionComboBox opt;
        opt.initFrom(mBox);
        opt.editable = mBox->isEditable();
        opt.frame = mBox->hasFrame();
        // A width at which the field is not squeezed to nothing.
        opt.rect = QRect(0, 0, qMax(mBox->width(), 4 * fm.height() + text), qMax(mBox->height(), fm.height() + 2));
        const QRect field = mBox->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, mBox);
        const int need = text > 0 ? text + (opt.rect.width() - field.width()) : 0;
        const int width = qMax(mFloor, need);
        if (width != mBox->minimumWidth())
            mBox->setMinimumWidth(width);
        // A form's maximum width gives way as well: it would cut the entry.
        if (mBox->maximumWidth() < width)
            mBox->setMaximumWidth(width);
    }

    QComboBox *mBox;
    QPointer<QAbstractItemModel> mModel;
    const int mFloor;
    bool mPending = false;
};

} // namespace

void keepComboWideForEntries(QComboBox *box)
{
    // Once per box, however often it is asked for.
    if (box && !box->findChild<QObject *>(QLatin1String(ComboWidthKeeper::Name), Qt::FindDirectChildrenOnly))
        new ComboWidthKeeper(box);
}
