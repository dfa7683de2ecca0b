// The camera's dialogs: the region of interest marked with the mouse, the
// camera address, the mosaic question.
#include "camera/CameraAddressDialog.h"
#include "camera/CameraMaskingDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// Drives the three dialogs through their child widgets, found by object name, with simulated mouse
// and key events, and then reads back the public results: corners and ring, address and switch, or
// accepted and rejected. The static helpers build a mouse drag on the picture from a press, two
// moves and a release. Corners are in picture pixels (960 x 540) while the user drags and in
// camera pixels (1920 x 1080) once OK is clicked, so the order of drag, OK and check matters. Each
// _data slot fills the table whose rows QtTest feeds to the slot of the same name. Cases share no
// dialog, so they can run in any order.
class tst_CameraDialogs : public QObject
{
    Q_OBJECT

    static QLabel *picture(QDialog *d) { return d->findChild<QLabel *>(QStringLiteral("labelImage")); }
    // The label holds the last pointer position in picture pixels, or question marks while there
    // is none.
    static QString pointer(QDialog *d) { return d->findChild<QLabel *>(QStringLiteral("label_corx"))->text(); }
    static void press(QDialog *d, QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(picture(d), b, {}, p);
    }
    static void move(QDialog *d, QPoint p)
    {
        // A move during a drag changes no button, hence NoButton, but reports the left one as
        // held. sendEvent delivers it at once, so the dialog has handled it when the helper
        // returns.
        QMouseEvent e(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(picture(d), &e);
    }
    static void release(QDialog *d, QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(picture(d), b, {}, p);
    }
    // Goes through the midpoint so that the dialog sees movement before the end point. With from
    // equal to to, both moves land on the press position, which stands for a click without
    // movement.
    static void drag(QDialog *d, QPoint from, QPoint to)
    {
        press(d, from);
        move(d, (from + to) / 2);
        move(d, to);
        release(d, to);
    }
    static void click(QDialog *d, const char *name)
    {
        // Looking the button up as QAbstractButton lets one helper serve both push buttons and
        // tool buttons such as btnCloseWin.
        QTest::mouseClick(d->findChild<QAbstractButton *>(QLatin1String(name)), Qt::LeftButton);
    }
    // Exactly twice the 960 x 540 picture in both directions, so OK multiplies picture coordinates
    // by 2. The even grey sets the frame apart from the yellow lines and from the black of a
    // missing frame.
    static cv::Mat frame() { return cv::Mat(1080, 1920, CV_8UC3, cv::Scalar(40, 40, 40)); }

private slots:
    void freshDialogShowsTheFrame();
    void dragStoresCornersAndOkScalesThem_data();
    void dragStoresCornersAndOkScalesThem();
    void cornerWithinReachIsDragged();
    void cornersStayOnThePicture();
    void otherButtonsAndResetAndCancel();
    void addressDialog();
    void addressTypedAsOneField_data();
    void addressTypedAsOneField();
    void mosaicQuestion();
};

void tst_CameraDialogs::freshDialogShowsTheFrame()
{
    _CameraMasking d(frame());
    d.show();
    QCOMPARE(pointer(&d), QStringLiteral("( ? , ? )"));
    QCOMPARE(picture(&d)->size(), QSize(960, 540));
    QCOMPARE(d.shownImage().size(), QSize(960, 540));
    QCOMPARE(d.shownImage().pixelColor(10, 10), QColor(40, 40, 40));
    // This needs the show() above: a child of a window not yet shown counts as invisible whatever
    // its own setting.
    QVERIFY(!d.findChild<QPushButton *>(QStringLiteral("pushButton_auto"))->isVisible());
    // OK at once: an empty region.
    click(&d, "pushButtonOK");
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(d.corners.empty());
    QVERIFY(d.ringPolygon.isEmpty());

    // No camera picture yet: the dialog opens on black.
    _CameraMasking blank{cv::Mat()};
    QCOMPARE(blank.shownImage().pixelColor(480, 270), QColor(0, 0, 0));
}

void tst_CameraDialogs::dragStoresCornersAndOkScalesThem_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // Order for a drag from F to T: (T.x, F.y), F, (F.x, T.y), T. From (100, 50) to (700, 400)
    // corner 0 is (700, 50), doubled to (1400, 100), and corner 1 is the start, doubled to (200,
    // 100).
    QTest::addColumn<QList<QPoint>>("corners"); // camera pixels after OK
    // The same four points as a closed walk from the drag's start: corners 1, 0, 3, 2.
    QTest::addColumn<QPolygon>("ring");
    QTest::newRow("top left to bottom right")
        << QPoint(100, 50) << QPoint(700, 400)
        << QList<QPoint>{{1400, 100}, {200, 100}, {200, 800}, {1400, 800}}
        << QPolygon({{200, 100}, {1400, 100}, {1400, 800}, {200, 800}});
    QTest::newRow("bottom right to top left")
        << QPoint(700, 400) << QPoint(100, 50)
        << QList<QPoint>{{200, 800}, {1400, 800}, {1400, 100}, {200, 100}}
        << QPolygon({{1400, 800}, {200, 800}, {200, 100}, {1400, 100}});
}

void tst_CameraDialogs::dragStoresCornersAndOkScalesThem()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<QPoint>, corners);
    QFETCH(QPolygon, ring);
    _CameraMasking d(frame());
    d.show();
    drag(&d, from, to);
    // The label keeps picture pixels, so it shows the drag's end unscaled.
    QCOMPARE(pointer(&d), QStringLiteral("(%1 , %2)").arg(to.x()).arg(to.y()));
    // The rectangle is drawn in yellow on the picture.
    QCOMPARE(d.shownImage().pixelColor((from.x() + to.x()) / 2, from.y()), QColor(255, 255, 0));
    click(&d, "pushButtonOK");
    QList<QPoint> got;
    for (const cv::Point &c : d.corners)
        got << QPoint(c.x, c.y);
    QCOMPARE(got, corners);
    QCOMPARE(d.ringPolygon, ring);
}

void tst_CameraDialogs::cornerWithinReachIsDragged()
{
    _CameraMasking d(frame());
    d.show();
    drag(&d, {100, 50}, {700, 400});
    // (705, 55) is within reach of corner 0 (700, 50): it follows the pointer.
    drag(&d, {705, 55}, {650, 30});
    // Read before OK, so still in picture pixels. Only the grabbed corner moves; its neighbours
    // stay, and the region need not remain a rectangle.
    QCOMPARE(d.corners.at(0), cv::Point(650, 30));
    QCOMPARE(d.corners.at(1), cv::Point(100, 50));
    // (655, 35) is 5 pixels off corner 0 in both directions, so that corner is taken again, not a
    // new rectangle begun.
    drag(&d, {655, 35}, {700, 400});
    QCOMPARE(d.corners.at(0), cv::Point(700, 400));
    drag(&d, {300, 200}, {400, 300}); // far from every corner: a new rectangle
    QCOMPARE(d.corners, (std::vector<cv::Point>{{400, 200}, {300, 200}, {300, 300}, {400, 300}}));
    // x offset exactly 10 is out of reach.
    drag(&d, {410, 200}, {500, 250});
    // Corner 0 was at (400, 200). The press at (410, 200) has a y offset of 0, so the x offset
    // alone decides, and the reach must be less than 10.
    QCOMPARE(d.corners, (std::vector<cv::Point>{{500, 200}, {410, 200}, {410, 250}, {500, 250}}));
    // A click without movement gives four equal corners; a press on them
    // takes the last one.
    drag(&d, {300, 300}, {300, 300});
    drag(&d, {300, 300}, {310, 310});
    QCOMPARE(d.corners, (std::vector<cv::Point>{{300, 300}, {300, 300}, {300, 300}, {310, 310}}));
}

void tst_CameraDialogs::cornersStayOnThePicture()
{
    _CameraMasking d(frame());
    d.show();
    drag(&d, {100, 50}, {700, 400});
    drag(&d, {700, 400}, {1200, 700}); // corner 3 dragged beyond the picture
    // The pointer is held to the last pixel, 960 - 1 and 540 - 1, and the label shows the held
    // value, not the raw one.
    QCOMPARE(d.corners.at(3), cv::Point(959, 539));
    QCOMPARE(pointer(&d), QStringLiteral("(959 , 539)"));
    drag(&d, {100, 50}, {-30, -20});
    // The press at (100, 50) takes corner 1, where the first drag began; negative positions are
    // held to 0.
    QCOMPARE(d.corners.at(1), cv::Point(0, 0));
    click(&d, "pushButtonOK");
    // 959 and 539 doubled: the far corner ends at 1918 and 1078, still inside the 1920 x 1080
    // frame.
    QCOMPARE(d.corners.at(3), cv::Point(1918, 1078));
}

void tst_CameraDialogs::otherButtonsAndResetAndCancel()
{
    _CameraMasking d(frame());
    d.show();
    drag(&d, {100, 50}, {700, 400});
    const auto before = d.corners;
    const QImage shown = d.shownImage();
    // The point is far from every corner, where a left press would begin a new rectangle. With the
    // right button the corners, picture and label must all stay as they were.
    press(&d, {300, 300}, Qt::RightButton);
    release(&d, {300, 300}, Qt::RightButton);
    QCOMPARE(d.corners, before);
    QCOMPARE(d.shownImage(), shown);
    QCOMPARE(pointer(&d), QStringLiteral("(700 , 400)"));

    click(&d, "pushButton_Reset");
    QVERIFY(d.corners.empty());
    QCOMPARE(pointer(&d), QStringLiteral("( ? , ? )"));
    // (400, 50) lay on the top edge of the rectangle, so the frame's grey there shows that the
    // yellow line is gone.
    QCOMPARE(d.shownImage().pixelColor(400, 50), QColor(40, 40, 40));
    click(&d, "pushButtonOK");
    QVERIFY(d.corners.empty() && d.ringPolygon.isEmpty());

    for (const char *name : {"pushButtonCancel", "btnCloseWin"}) {
        _CameraMasking c(frame());
        c.show();
        click(&c, name);
        QCOMPARE(c.result(), int(QDialog::Rejected));
    }
    _CameraMasking e(frame());
    e.show();
    QTest::keyClick(&e, Qt::Key_Escape);
    QCOMPARE(e.result(), int(QDialog::Rejected));
}

void tst_CameraDialogs::addressDialog()
{
    // The camera's whole address comes back in the four boxes, and the
    // switch as it was chosen.
    for (auto [address, fast] : {std::pair{"127.0.0.50", true}, {"10.20.30.40", false}}) {
        _dialogAddress d(QLatin1String(address), nullptr, fast);
        QStringList shown;
        // Listed in address order; the box for the last number is the one named just "spinBox".
        for (const char *name : {"spinBox_IP1", "spinBox_IP2", "spinBox_IPThird", "spinBox"})
            shown << QString::number(d.findChild<QSpinBox *>(QLatin1String(name))->value());
        QCOMPARE(shown.join(QLatin1Char('.')), QLatin1String(address));
        // Checked before any click, so the tick can only come from the constructor argument.
        QCOMPARE(d.findChild<QCheckBox *>(QStringLiteral("checkBox_Remote"))->isChecked(), fast);
        d.show();
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("pushButtonOK")), Qt::LeftButton);
        QCOMPARE(d.ipAddress, QLatin1String(address));
        QCOMPARE(d.fastCompute, fast);
    }
    {
        _dialogAddress d(QStringLiteral("192.168.0.25"));
        QCOMPARE(d.findChild<QSpinBox *>(QStringLiteral("spinBox_IP1"))->value(), 192);
        QCOMPARE(d.findChild<QSpinBox *>(QStringLiteral("spinBox"))->value(), 25);
        auto *fast = d.findChild<QCheckBox *>(QStringLiteral("checkBox_Remote"));
        d.show();
        QTest::mouseClick(fast, Qt::LeftButton);
        // fastCompute follows the box at each click, without waiting for OK. The three clicks go
        // on, off, on, so OK must return true.
        QVERIFY(d.fastCompute);
        QTest::mouseClick(fast, Qt::LeftButton);
        QVERIFY(!d.fastCompute);
        QTest::mouseClick(fast, Qt::LeftButton);
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("pushButtonOK")), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.ipAddress, QStringLiteral("192.168.0.25"));
        QVERIFY(d.fastCompute);
    }
    {
        // No address: the boxes' own start, the last one 0.
        _dialogAddress d(QStringLiteral("x"));
        // A text that is no address leaves the first box at 192, while the last is set to 0.
        QCOMPARE(d.findChild<QSpinBox *>(QStringLiteral("spinBox_IP1"))->value(), 192);
        QCOMPARE(d.findChild<QSpinBox *>(QStringLiteral("spinBox"))->value(), 0);
        for (auto [name, v] : {std::pair{"spinBox_IP1", 10}, {"spinBox_IP2", 0}, {"spinBox_IPThird", 0}, {"spinBox", 1}})
            d.findChild<QSpinBox *>(QLatin1String(name))->setValue(v);
        d.show();
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("pushButtonOK")), Qt::LeftButton);
        QCOMPARE(d.ipAddress, QStringLiteral("10.0.0.1"));
    }
    {
        _dialogAddress d(QStringLiteral("192.168.0.7"));
        d.show();
        QTest::mouseClick(d.findChild<QToolButton *>(QStringLiteral("btnCloseWin")), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // The address given to the constructor only fills the boxes; ipAddress stays empty when
        // the dialog is closed without OK.
        QVERIFY(d.ipAddress.isEmpty());
    }
}

void tst_CameraDialogs::addressTypedAsOneField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("address");
    QTest::newRow("typed with dots") << "127.0.0.50" << false << "127.0.0.50";
    QTest::newRow("decimal commas") << "10,1,2,3" << false << "10.1.2.3";
    QTest::newRow("pasted whole") << "172.16.5.9" << true << "172.16.5.9";
    // A dot in the last box has nowhere to go: the address stays whole.
    QTest::newRow("dot past the end") << "1.2.3.4." << false << "1.2.3.4";
}

// An address typed into the first box as into one field: each dot goes on
// to the next box, whose number the next digits replace; a pasted address
// is shared out over the boxes.
void tst_CameraDialogs::addressTypedAsOneField()
{
    QFETCH(QString, typed);
    QFETCH(bool, pasted);
    QFETCH(QString, address);
    // Starts from a filled address so that old digits would show up: in the first row, 50 must
    // replace the 25 in the last box, not join it.
    _dialogAddress d(QStringLiteral("192.168.0.25"));
    d.show();
    // Until the window is active, focusWidget() can return null, and the keys below would have no
    // receiver.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    auto *first = d.findChild<QSpinBox *>(QStringLiteral("spinBox_IP1"));
    first->setFocus();
    // With 192 selected, the first digit or the paste replaces it.
    first->selectAll();
    if (pasted) {
        QApplication::clipboard()->setText(typed);
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Paste);
    } else {
        // The focus widget is asked for again at each key, because a dot or comma moves the focus
        // to the next box.
        for (const QChar c : typed)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    QStringList shown;
    // Reads the boxes' text, not their values, so the comparison covers what the user sees.
    for (const char *name : {"spinBox_IP1", "spinBox_IP2", "spinBox_IPThird", "spinBox"})
        shown << d.findChild<QSpinBox *>(QLatin1String(name))->text();
    QCOMPARE(shown.join(QLatin1Char('.')), address);
    QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("pushButtonOK")), Qt::LeftButton);
    QCOMPARE(d.ipAddress, address);
}

void tst_CameraDialogs::mosaicQuestion()
{
    for (auto [button, result] : {std::pair{"pushButtonOK", int(QDialog::Accepted)},
                                  {"pushButtonCancel", int(QDialog::Rejected)},
                                  {"btnCloseWin", int(QDialog::Rejected)}}) {
        // A clicked button ends the dialog, so each row gets a new one.
        _dialogCamSettings d;
        d.show();
        QTest::mouseClick(d.findChild<QAbstractButton *>(QLatin1String(button)), Qt::LeftButton);
        QCOMPARE(d.result(), result);
    }
}

// Widgets need a QApplication, which this macro creates; the guiless variant would not do here.
QTEST_MAIN(tst_CameraDialogs)
#include "tst_cameradialogs.moc"
