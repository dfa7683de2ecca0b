#pragma once

// The masks drawn while a projector's memory is "Off": neither a memory nor
// the project keeps them, yet every view of that projector (the grid's and
// the single view) shows the same one. One store per window, living as long
// as the window; a mask leaves it when the projector's memory changes or the
// projector is removed.

#include <QHash>
#include <QObject>
#include <QString>

class MaskingHost;
class QWidget;

class MaskDrafts : public QObject
{
    Q_OBJECT
public:
    // The store of the window `anchor` belongs to (made on first use).
    static MaskDrafts *of(QObject *anchor);
    // The store of the host's window, else of the widget's.
    static MaskDrafts *of(MaskingHost *host, QWidget *widget);

    // The compact masking-project text of the projector's draft; empty when none.
    QString text(const QString &ip) const { return mTexts.value(ip); }
    void setText(const QString &ip, const QString &text) { mTexts.insert(ip, text); }
    void drop(const QString &ip) { mTexts.remove(ip); }

private:
    explicit MaskDrafts(QObject *parent);
    QHash<QString, QString> mTexts;
};
