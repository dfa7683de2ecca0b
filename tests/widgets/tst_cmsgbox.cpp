/*
 * Drives message boxes and a frameless dialog as a user would, with clicks and keys, and checks
 * what they show and return. exec() and ask() block, so a test first queues its action on a timer
 * and then enters the call; the action runs inside the box's event loop and leads to its end.
 * Child widgets are looked up by object name, so a renamed child fails here and not at compile
 * time. The translator and the translucency override are process-wide, and the tests that set them
 * take them back, or later tests would run under them.
 */
#include "widgets/CDialog.h"
#include "widgets/CMsgBox.h"
#include "widgets/CTitlebar.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTextDocument>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

// Runs `action` on the box once its exec() loop is up.
void whenShown(CMsgBox *box, std::function<void()> action)
{
    // Queued, not called, because exec() blocks: this has to be set up before exec(), and the
    // timer then fires in its loop. With the box as context the call is dropped if the box is
    // destroyed first.
    QTimer::singleShot(0, box, [box, action]() {
        QTRY_VERIFY(box->isVisible());
        action();
    });
}

QToolButton *titleButton(CMsgBox &box, const char *name)
{
    return box.findChild<QToolButton *>(QLatin1String(name));
}

QLabel *label(QWidget &w, const char *name)
{
    return w.findChild<QLabel *>(QLatin1String(name));
}

// A translator with German texts for the message box and the title bar.
class GermanTranslator : public QTranslator
{
public:
    // A QTranslator that has loaded no file counts as empty, and installTranslator() sends no
    // language change for an empty one, so the widgets would keep their texts.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        const QString key = QLatin1String(context) + QLatin1Char('|') + QLatin1String(source);
        static const QHash<QString, QString> texts = {
            {QStringLiteral("CMsgBox|Yes"), QStringLiteral("Ja")},
            {QStringLiteral("CMsgBox|No"), QStringLiteral("Nein")},
            {QStringLiteral("CMsgBox|Ok"), QStringLiteral("Gut")},
            {QStringLiteral("CMsgBox|Cancel"), QStringLiteral("Abbrechen")},
        };
        // A key not listed gives a null string, which makes the lookup fall back to the source
        // text, so texts of other contexts and buttons are left alone.
        return texts.value(key);
    }
};

} // namespace

class TestCMsgBox : public QObject
{
    Q_OBJECT
private slots:
    void execReturnsButton_data();
    void execReturnsButton();
    void askShowsAndAnswers_data();
    void askShowsAndAnswers();
    void closedWithoutButtonReturnsZero_data();
    void closedWithoutButtonReturnsZero();
    void noButtonsCollapsesRow();
    void countdownText_data();
    void countdownText();
    void countdownClosesExec();
    void buttonWidths_data();
    void buttonWidths();
    void retranslation();
    void richTextAndAlignment();
    void longLinesWrap();
    void titleBarFollowsWindow();
    void titleBarDoubleClick();
    void dialogLook();
};

void TestCMsgBox::execReturnsButton_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("pressed");
    // Sets and single buttons are both ints because StandardButton values are separate bits. Ok is
    // 0x400, so pressing it must make exec() return 1024, not QDialog::Accepted, which is 1.
    QTest::newRow("Ok of Ok|Cancel") << int(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)
                                     << int(QDialogButtonBox::Ok);
    QTest::newRow("Cancel of Ok|Cancel") << int(QDialogButtonBox::Ok | QDialogButtonBox::Cancel)
                                         << int(QDialogButtonBox::Cancel);
    QTest::newRow("Yes of Yes|No") << int(QDialogButtonBox::Yes | QDialogButtonBox::No)
                                   << int(QDialogButtonBox::Yes);
    QTest::newRow("No of Yes|No") << int(QDialogButtonBox::Yes | QDialogButtonBox::No)
                                  << int(QDialogButtonBox::No);
    QTest::newRow("Ignore of Abort|Ignore")
        << int(QDialogButtonBox::Abort | QDialogButtonBox::Ignore) << int(QDialogButtonBox::Ignore);
    QTest::newRow("Ok alone") << int(QDialogButtonBox::Ok) << int(QDialogButtonBox::Ok);
}

void TestCMsgBox::execReturnsButton()
{
    QFETCH(int, buttons);
    QFETCH(int, pressed);
    CMsgBox box;
    box.setTitle(QStringLiteral("Attention"));
    box.setText(QStringLiteral("Continue?"));
    box.setStandardButtons(QDialogButtonBox::StandardButtons(buttons));
    auto *buttonBox = box.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(buttonBox);
    QPushButton *target = buttonBox->button(QDialogButtonBox::StandardButton(pressed));
    QVERIFY(target);
    whenShown(&box, [target]() { QTest::mouseClick(target, Qt::LeftButton); });
    QCOMPARE(box.exec(), pressed);
}

void TestCMsgBox::askShowsAndAnswers_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<QSize>("size");
    QTest::newRow("Ok|Cancel at 540 x 200, Cancel")
        << int(QDialogButtonBox::Ok | QDialogButtonBox::Cancel) << int(QDialogButtonBox::Cancel) << QSize(540, 200);
    QTest::newRow("Yes|No at its own size, Yes")
        << int(QDialogButtonBox::Yes | QDialogButtonBox::No) << int(QDialogButtonBox::Yes) << QSize();
    QTest::newRow("Ok at 287 x 140") << int(QDialogButtonBox::Ok) << int(QDialogButtonBox::Ok) << QSize(287, 140);
    QTest::newRow("Yes|No|Cancel at 460 x 200, No")
        << int(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel) << int(QDialogButtonBox::No)
        << QSize(460, 200);
}

// ask() shows the title, the text and just the buttons asked for, at the size
// asked for (without one, as large as a box nobody resized), and answers with
// the button pressed.
void TestCMsgBox::askShowsAndAnswers()
{
    QFETCH(int, buttons);
    QFETCH(int, pressed);
    QFETCH(QSize, size);
    const QString title = QStringLiteral("Delete Scheduled Task");
    const QString text = QStringLiteral("Are you sure?");
    const auto standard = QDialogButtonBox::StandardButtons(buttons);

    QSize expected = size;
    if (!expected.isValid()) {
        // A reference box with the same content gives the expected size. It is shown because the
        // layout settles only then, and the scope closes it before ask() opens its own box.
        CMsgBox unsized;
        unsized.setTitle(title);
        unsized.setText(text);
        unsized.setStandardButtons(standard);
        unsized.show();
        QVERIFY(QTest::qWaitForWindowExposed(&unsized));
        expected = unsized.size();
    }

    QWidget parent;
    QString seenTitle, seenText;
    QSize seenSize, seenMinimum;
    QWidget *seenParent = nullptr;
    QList<QDialogButtonBox::StandardButton> seenButtons;
    // Starts as true so that the check after ask() fails if the timer's code never got that far.
    bool extraTitleButtons = true;
    // ask() hands out no pointer to its box, so the box is found as the active modal widget and
    // its values are copied out for later. Capturing by reference works because ask() blocks until
    // the box is closed.
    QTimer::singleShot(0, &parent, [&]() {
        QTRY_VERIFY(qobject_cast<CMsgBox *>(QApplication::activeModalWidget()));
        auto *box = qobject_cast<CMsgBox *>(QApplication::activeModalWidget());
        seenParent = box->parentWidget();
        seenTitle = label(*box, "label_WindowTitle")->text();
        seenText = label(*box, "label_Text")->text();
        seenSize = box->size();
        seenMinimum = box->minimumSize();
        extraTitleButtons = !titleButton(*box, "btnMinWin")->isHidden() || !titleButton(*box, "btnMaxWin")->isHidden();
        auto *row = box->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        for (QAbstractButton *b : row->buttons())
            seenButtons << row->standardButton(b);
        // Comes last: the click ends ask(), and nothing may be read from the box after it.
        QTest::mouseClick(row->button(QDialogButtonBox::StandardButton(pressed)), Qt::LeftButton);
    });
    QCOMPARE(CMsgBox::ask(&parent, title, text, standard, size), pressed);
    QCOMPARE(seenParent, &parent);
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenText, text);
    // A text taller than the size asked for grows the box.
    QCOMPARE(seenSize, expected.expandedTo(seenMinimum));
    QVERIFY(!extraTitleButtons);
    QDialogButtonBox::StandardButtons shown;
    // Joined into flags because the order of the buttons in the row depends on the platform; a
    // missing or an extra standard button still changes the value.
    for (QDialogButtonBox::StandardButton b : seenButtons)
        shown |= b;
    QCOMPARE(int(shown), buttons);
}

void TestCMsgBox::closedWithoutButtonReturnsZero_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("title bar close") << QStringLiteral("close");
    QTest::newRow("escape") << QStringLiteral("escape");
}

void TestCMsgBox::closedWithoutButtonReturnsZero()
{
    QFETCH(QString, how);
    CMsgBox box;
    // With Cancel in the row, Escape and the close button must still answer 0 and not Cancel, so a
    // caller can tell a dismissed box from a pressed button.
    box.setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    whenShown(&box, [&]() {
        if (how == QLatin1String("close"))
            QTest::mouseClick(titleButton(box, "btnCloseWin"), Qt::LeftButton);
        else
            QTest::keyClick(&box, Qt::Key_Escape);
    });
    QCOMPARE(box.exec(), 0);
}

void TestCMsgBox::noButtonsCollapsesRow()
{
    CMsgBox box;
    box.setStandardButtons(QDialogButtonBox::NoButton);
    box.resize(400, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *row = box.findChild<QFrame *>(QStringLiteral("frameButtonBox"));
    QVERIFY(row);
    // Read only after the box has been exposed, since the layout has not given the row its final
    // height before that.
    QCOMPARE(row->height(), 0);
    whenShown(&box, [&]() { QTest::keyClick(&box, Qt::Key_Escape); });
    QCOMPARE(box.exec(), 0);
}

void TestCMsgBox::countdownText_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<QString>("text");
    // Seconds are rounded to the nearest, halves up: 3500 gives 4 and 3400 gives 3. Under half a
    // second the label reads 0 although time is left.
    QTest::newRow("3500 rounds half up") << 3500 << QStringLiteral("(4)");
    QTest::newRow("3400 rounds down") << 3400 << QStringLiteral("(3)");
    QTest::newRow("15000") << 15000 << QStringLiteral("(15)");
    QTest::newRow("400 shows 0") << 400 << QStringLiteral("(0)");
}

// The label shows the full time at once, before the first timer step.
void TestCMsgBox::countdownText()
{
    QFETCH(int, ms);
    QFETCH(QString, text);
    CMsgBox box;
    box.startCountdown(ms);
    // A few milliseconds may pass between start and update; allow for them
    // only where the value sits on a rounding boundary.
    const QString shown = label(box, "label_Sec")->text();
    // 3500 is on the boundary: one millisecond later 3499 are left and round to 3, so 3500 / 1000
    // is accepted too. The other rows have room, 3400 showing 3 until fewer than 2500 are left.
    if (ms % 1000 == 500)
        QVERIFY2(shown == text || shown == QStringLiteral("(%1)").arg(ms / 1000), qPrintable(shown));
    else
        QCOMPARE(shown, text);
}

// The count-down runs on the monotonic clock and ends exec() with 0; the
// label counts down to "(0)" on the way.
void TestCMsgBox::countdownClosesExec()
{
    CMsgBox box;
    box.setStandardButtons(QDialogButtonBox::NoButton);
    QElapsedTimer clock;
    QStringList seen;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, &box,
            [&]() { seen.append(label(box, "label_Sec")->text()); });
    // Started inside the loop, so that showing the box is not part of the measured time; the clock
    // goes before the count-down so that it covers all of it.
    whenShown(&box, [&]() {
        sampler.start(50);
        clock.start();
        box.startCountdown(1200);
    });
    QCOMPARE(box.exec(), 0);
    QVERIFY(clock.elapsed() >= 1100);
    QVERIFY(!box.isVisible());
    // 1200 rounds to 1 and stays so until fewer than 500 are left, some 700 ms, so a sampler of 50
    // ms sees it about 14 times.
    QVERIFY(seen.contains(QStringLiteral("(1)")));
    QCOMPARE(label(box, "label_Sec")->text(), QStringLiteral("(0)"));
}

void TestCMsgBox::buttonWidths_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("minWidth");
    QTest::newRow("one") << int(QDialogButtonBox::Ok) << 120;
    QTest::newRow("two") << int(QDialogButtonBox::Yes | QDialogButtonBox::No) << 120;
    QTest::newRow("three") << int(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel)
                           << 72;
}

void TestCMsgBox::buttonWidths()
{
    QFETCH(int, buttons);
    QFETCH(int, minWidth);
    CMsgBox box;
    box.setStandardButtons(QDialogButtonBox::StandardButtons(buttons));
    box.resize(540, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The title bar's buttons are QToolButtons and so are not in this list. The check that it is
    // not empty keeps the loop from passing without a button measured.
    const QList<QPushButton *> pushButtons = box.findChildren<QPushButton *>();
    QVERIFY(!pushButtons.isEmpty());
    int narrowest = INT_MAX;
    for (QPushButton *b : pushButtons) {
        QVERIFY2(b->width() >= minWidth, qPrintable(b->text()));
        narrowest = qMin(narrowest, b->width());
    }
    // Three short captions stay narrower than the two-button width.
    if (minWidth == 72)
        QVERIFY(narrowest < 120);
}

void TestCMsgBox::retranslation()
{
    CMsgBox yesNo;
    yesNo.setStandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No);
    CMsgBox abortIgnore;
    abortIgnore.setStandardButtons(QDialogButtonBox::Abort | QDialogButtonBox::Ignore);
    yesNo.show();
    abortIgnore.show();
    auto buttonText = [](CMsgBox &box, QDialogButtonBox::StandardButton which) {
        return box.findChild<QDialogButtonBox *>()->button(which)->text();
    };
    QCOMPARE(buttonText(yesNo, QDialogButtonBox::Yes), QStringLiteral("Yes"));
    // Taken from the box and not written out, because Qt's own caption may differ between
    // platforms and locales.
    const QString abortBefore = buttonText(abortIgnore, QDialogButtonBox::Abort);

    GermanTranslator german;
    QCoreApplication::installTranslator(&german);
    // The language change reaches the widgets as a posted event, so this comparison waits for it.
    // The next one does not, and relies on both captions changing together.
    QTRY_COMPARE(buttonText(yesNo, QDialogButtonBox::Yes), QStringLiteral("Ja"));
    QCOMPARE(buttonText(yesNo, QDialogButtonBox::No), QStringLiteral("Nein"));
    // Standard buttons other than Yes, No, Ok and Cancel keep their texts.
    QCOMPARE(buttonText(abortIgnore, QDialogButtonBox::Abort), abortBefore);

    // A box made while the translation is loaded starts translated.
    CMsgBox okCancel;
    okCancel.setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttonText(okCancel, QDialogButtonBox::Ok), QStringLiteral("Gut"));
    QCOMPARE(buttonText(okCancel, QDialogButtonBox::Cancel), QStringLiteral("Abbrechen"));

    QCoreApplication::removeTranslator(&german);
    QTRY_COMPARE(buttonText(yesNo, QDialogButtonBox::Yes), QStringLiteral("Yes"));
}

// A line longer than a box should be wide is wrapped, the box as tall as
// the wrapped text needs, also after the font grows while it is open; a
// short text is left on its lines; a long text given later wraps too.
void TestCMsgBox::longLinesWrap()
{
    const QString sentence = QStringLiteral("A sentence that goes on and on about a projector. ");
    // Eight times 50 characters less the trailing space is 399 on one line, far over the limit of
    // 60 set below, which makes about seven lines.
    const QString longLine = sentence.repeated(8).trimmed();
    CMsgBox box;
    QLabel *text = label(box, "label_Text");
    // What the label needs to show its whole text at the width it has.
    const auto shownWhole = [text] {
        // An unwrapped label is whole if it is as wide as its hint. With wrapping the needed
        // height depends on the width, so the height is what has to suffice.
        return !text->wordWrap() ? text->width() >= text->sizeHint().width()
                                 : text->height() >= text->heightForWidth(text->width());
    };
    box.setUp(QStringLiteral("Warning"), QStringLiteral("Short.\nAlso short."), QDialogButtonBox::Ok, QSize());
    box.wrapLongLines(60);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(!text->wordWrap());

    box.setText(longLine);
    QTRY_VERIFY(text->wordWrap());
    // The limit in pixels: 60 average characters of the label's current font. One pixel more is
    // allowed below for rounding.
    const int columns = text->fontMetrics().averageCharWidth() * 60;
    QTRY_VERIFY2(shownWhole(), qPrintable(QStringLiteral("%1x%2").arg(text->width()).arg(text->height())));
    QVERIFY2(text->width() <= columns + 1, qPrintable(QString::number(text->width())));
    QVERIFY(box.width() < text->fontMetrics().horizontalAdvance(longLine));

    QFont larger = text->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.6);
    // Set on the box and passed down to the label. The old height would cut off the larger text,
    // so the label has to be measured again while the box is open.
    box.setFont(larger);
    QTRY_VERIFY2(shownWhole(), qPrintable(QStringLiteral("%1x%2 after the font grew").arg(text->width()).arg(text->height())));

    box.setText(QStringLiteral("Short again."));
    // Checked without waiting: wrapping has to be off when setText() returns, while turning it on
    // above may come later.
    QVERIFY(!text->wordWrap());
}

void TestCMsgBox::richTextAndAlignment()
{
    CMsgBox box;
    box.setText(QStringLiteral("See <a href=\"https://example.invalid/\">the manual</a>"));
    QLabel *text = label(box, "label_Text");
    QCOMPARE(text->textFormat(), Qt::AutoText);
    // AutoText leaves the choice to this same test, so the link works only if setText() passed the
    // markup on unescaped. With openExternalLinks the label opens a clicked link itself.
    QVERIFY(Qt::mightBeRichText(text->text()));
    QVERIFY(text->openExternalLinks());
    box.setTextAlignment(Qt::AlignCenter);
    QCOMPARE(text->alignment(), Qt::Alignment(Qt::AlignCenter));
}

void TestCMsgBox::titleBarFollowsWindow()
{
    CMsgBox box;
    box.setTitle(QStringLiteral("Error"));
    QCOMPARE(label(box, "label_WindowTitle")->text(), QStringLiteral("Error"));
    box.setWindowTitle(QStringLiteral("Warning"));
    QCOMPARE(label(box, "label_WindowTitle")->text(), QStringLiteral("Warning"));

    // A box shows the close button alone until asked for more.
    QVERIFY(titleButton(box, "btnMinWin")->isHidden());
    QVERIFY(titleButton(box, "btnMaxWin")->isHidden());
    box.setMinimizeButtonVisible(true);
    box.setMaximizeButtonVisible(true);
    box.resize(400, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QToolButton *maxButton = titleButton(box, "btnMaxWin");
    // Checked stands for a window of normal size, the state in which the button offers to
    // maximise; unchecked stands for a maximised one. The tool tip and the property carry the same
    // state as text.
    QTRY_VERIFY(maxButton->isChecked());
    QCOMPARE(maxButton->toolTip(), QStringLiteral("Maximize"));
    QCOMPARE(maxButton->property("maximizeProperty").toString(), QStringLiteral("maximize"));

    QTest::mouseClick(maxButton, Qt::LeftButton);
    // The window system may apply the new state later, so it is waited for before the button is
    // looked at.
    QTRY_VERIFY(box.isMaximized());
    QTRY_VERIFY(!maxButton->isChecked());
    QCOMPARE(maxButton->toolTip(), QStringLiteral("Restore"));
    QCOMPARE(maxButton->property("maximizeProperty").toString(), QStringLiteral("restore"));

    QTest::mouseClick(maxButton, Qt::LeftButton);
    QTRY_VERIFY(!box.isMaximized());
    QTRY_VERIFY(maxButton->isChecked());
    QCOMPARE(maxButton->toolTip(), QStringLiteral("Maximize"));

    box.setMinimizeButtonVisible(false);
    QVERIFY(titleButton(box, "btnMinWin")->isHidden());
}

void TestCMsgBox::titleBarDoubleClick()
{
    CMsgBox box;
    box.setMaximizeButtonVisible(true);
    box.resize(400, 200);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *bar = box.findChild<CTitlebar *>();
    QVERIFY(bar);
    QLabel *title = label(box, "label_WindowTitle");

    // The double click goes to the title label, not to the bar around it, so it also shows that
    // the label does not swallow it.
    QTest::mouseDClick(title, Qt::LeftButton);
    QTRY_VERIFY(box.isMaximized());
    QTest::mouseDClick(title, Qt::LeftButton);
    QTRY_VERIFY(!box.isMaximized());

    box.setMaximizeButtonVisible(false);
    QTest::mouseDClick(title, Qt::LeftButton);
    // Without its maximise button the box would maximise at once or through
    // a posted event: a bounded look that it does not.
    QTest::qWait(50);
    QVERIFY(!box.isMaximized());
}

void TestCMsgBox::dialogLook()
{
    // The override is set before the dialog is made, and each dialog ends with its scope before
    // the value changes, so that no dialog sees two settings. 1 forces translucency and 0 forces
    // it off.
    CDialog::setTranslucencyOverride(1);
    {
        CDialog dialog;
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
        auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(dialog.graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->offset(), QPointF(1.0, 1.0));
        QCOMPARE(shadow->blurRadius(), 12.0);
        QCOMPARE(shadow->color(), QColor(0, 0, 0, 255));
        QCOMPARE(dialog.property("opaqueFrame").toBool(), false);
    }
    // Without a compositor the dialog stays opaque and the style sheets know it.
    CDialog::setTranslucencyOverride(0);
    {
        CDialog dialog;
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!dialog.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!dialog.graphicsEffect());
        QCOMPARE(dialog.property("opaqueFrame").toBool(), true);
    }
    // The override is static and outlasts this test; -1 is neither of the two forced states.
    CDialog::setTranslucencyOverride(-1);
}

QTEST_MAIN(TestCMsgBox)
#include "tst_cmsgbox.moc"
