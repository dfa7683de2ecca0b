// The command console as the user reaches it: the "Common" task page and
// the command console dialog opened from the others panel beside it.
#include "UserPath.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableView>

using namespace UserPath;

class tst_UserPathConsole : public QObject
{
    Q_OBJECT

    static QStringList visibleHeaders(QTableView *view)
    {
        QStringList out;
        for (int c = 0; c < view->model()->columnCount(); ++c)
            if (!view->isColumnHidden(c))
                out << view->model()->headerData(c, Qt::Horizontal).toString();
        return out;
    }

private slots:
    void pageAndDialogShowTheChosenProjector();
};

void tst_UserPathConsole::pageAndDialogShowTheChosenProjector()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    QVERIFY(s.clickTree(QStringLiteral("127.0.0.2")));
    QTRY_COMPARE_WITH_TIMEOUT(s.w->registry()->activeIP(), QStringLiteral("127.0.0.2"), 10000);

    // The console page lists function, key and value only.
    QVERIFY(s.clickRibbon(QStringLiteral("Adjust"), QStringLiteral("Common")));
    auto *page = s.w->findChild<QTableView *>(QStringLiteral("tableViewCmd"));
    auto *pageButtons = s.w->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(page && pageButtons);
    // The box keeps the category buttons; they show in rows beside it.
    QVERIFY(pageButtons->buttons().size() > 1);
    QTRY_VERIFY(pageButtons->buttons().first()->isVisible());
    // Every category caption fits its button, with the padding the theme
    // draws around it, in each theme (put in force as the theme button does).
    const int theme = s.w->settings().theme();
    for (int t : {theme, (theme + 1) % 3, (theme + 2) % 3}) {
        s.w->settings().setTheme(t);
        emit s.w->sigChangeTheme(t);
        // The new sheet reaches the buttons through the layout's own events.
        const auto clipped = [&]() -> QString {
            for (QAbstractButton *b : pageButtons->buttons())
                if (b->width() < b->sizeHint().width())
                    return QStringLiteral("theme %1, %2: %3 < %4 (text %5), rows %6, window %7")
                        .arg(t)
                        .arg(b->text())
                        .arg(b->width())
                        .arg(b->sizeHint().width())
                        .arg(b->fontMetrics().horizontalAdvance(b->text()))
                        .arg(b->parentWidget()->width())
                        .arg(s.w->width());
            return QString();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(clipped().isEmpty(), qPrintable(clipped()), 10000);
    }
    QTest::mouseClick(pageButtons->buttons().at(1), Qt::LeftButton);
    QTRY_VERIFY(page->isVisible());
    QCOMPARE(visibleHeaders(page), (QStringList{"Function Name", "OP Command", "Value"}));

    // The dialog: a category lists the chosen projector's rows, no other's.
    QStringList rows;
    QStringList headers;
    QString caption;
    whenDialogOpens([&](QWidget *d) {
        auto *box = d->findChild<QDialogButtonBox *>();
        auto *view = d->findChild<QTableView *>(QStringLiteral("tableViewCmd"));
        if (box && view && box->buttons().size() > 1) {
            QAbstractButton *category = box->buttons().at(1);
            caption = category->text();
            QTest::mouseClick(category, Qt::LeftButton);
            for (int r = 0; r < view->model()->rowCount(); ++r)
                rows << view->model()->index(r, 0).data().toString();
            headers = visibleHeaders(view);
        }
        d->close();
    });
    // The others panel's command page opens it.
    QAbstractButton *open = buttonByText(s.w.get(), QStringLiteral("Advanced"));
    QVERIFY(open);
    QTest::mouseClick(open, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!caption.isEmpty(), 10000);
    QVERIFY2(!rows.isEmpty(), qPrintable(caption));
    for (const QString &r : qAsConst(rows))
        QVERIFY2(r.startsWith(QLatin1String("127.0.0.2:")), qPrintable(r));
    QCOMPARE(headers, (QStringList{"Function Name", "OP Command", "Value"}));
}

QTEST_MAIN(tst_UserPathConsole)
#include "tst_userpath_console.moc"
