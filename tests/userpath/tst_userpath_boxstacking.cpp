// Boxes of the project that come one after the other, on an X server
// without a window manager (the README's setup without a desktop), where
// nothing but the program decides which window lies on which: every box is
// seen whole, none opens over another that waits for its answer.
//  - A read-only project opened with "Write to projector": the box that
//    says the file cannot be written comes first; the write, due a moment
//    after the opening, waits until it is answered and then asks its own
//    question.
//  - "Save as": the notice that the project was saved comes first; the read
//    of the projectors into the new project asks once it is closed.
#include "ProjectPath.h"
#include "ReadOnlyFolder.h"
#include "../support/VirtualDisplay.h"
#include "../support/WindowStacking.h"

#include "widgets/DialogStacking.h"

using namespace UserPath;
using namespace ProjectPath;

namespace {

// A step of the window waits for a box to be answered.
bool stepWaiting(Session &s)
{
    return s.w->findChild<QObject *>(QLatin1String(kDialogWaitName)) != nullptr;
}

// The box that comes first: taken when shown (the next one `match`
// accepts), answered by the test.
struct FirstBox
{
    QPointer<QWidget> box;
    bool seen = false;
    bool closed() const { return seen && (!box || !box->isVisible()); }
    void takeWhenShown(std::function<bool(QWidget *)> match)
    {
        // (Looked for among all windows: also under another box.)
        whenShown(std::move(match),
                  [this](QWidget *m) {
                      box = m;
                      seen = true;
                  },
                  60000);
    }
};

// The next box that contains `text`, once `first` was shown and is closed:
// noted with what covers it, then declined.
void declineWhenAsked(const QString &text, const FirstBox *first, QString *asked, QStringList *covered)
{
    whenDialogOpensMatching([text, first](QWidget *m) { return boxText(m).contains(text) && first->closed(); },
                            [asked, covered](QWidget *m) {
                                *asked = m->windowTitle() + QLatin1Char('|') + boxText(m);
                                *covered = WindowStacking::coveringWindows(m);
                                QAbstractButton *cancel = buttonByText(m, QStringLiteral("Cancel"));
                                QTest::mouseClick(cancel ? cancel : buttonByText(m, QStringLiteral("No")),
                                                  Qt::LeftButton);
                            },
                            60000);
}

} // namespace

class tst_UserPathBoxStacking : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(qgetenv("QT_QPA_PLATFORM") == "xcb", "no virtual display"); }
    void readOnlyProjectThenTheWrite();
    void savedNoticeThenTheRead();
};

void tst_UserPathBoxStacking::readOnlyProjectThenTheWrite()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    QVERIFY(newProject(s, QStringLiteral("Hall")));
    const QString hall = Project::projectFilePathFor(QStringLiteral("Hall"));
    const QString folder = QFileInfo(hall).absolutePath();
    if (!ReadOnlyFolder::makeReadOnly(folder))
        QSKIP("this machine gives the test no way to make a folder read-only");
    const auto writable = qScopeGuard([folder] { ReadOnlyFolder::makeWritable(folder); });
    if (Project::isWritable(hall))
        QSKIP("the read-only folder can still be written here");

    WindowStacking::CoveredDialogs watch;
    FirstBox readOnly;
    readOnly.takeWhenShown([](QWidget *m) {
        return m->objectName() == QLatin1String("projectQuestion") && boxText(m).contains(QLatin1String("cannot be written"));
    });
    // The write's question (a projector is in standby), once the box is answered.
    QString writeAsked;
    QStringList writeCovered;
    declineWhenAsked(QStringLiteral("continue anyway"), &readOnly, &writeAsked, &writeCovered);
    QVERIFY(openProject(s, QStringLiteral("Hall.bdk"), true));
    QTRY_VERIFY_WITH_TIMEOUT(readOnly.seen || !watch.faults.isEmpty(), 60000);

    // The write falls due while the box is open: it waits for the answer
    // instead of opening over the box.
    QTRY_VERIFY_WITH_TIMEOUT(stepWaiting(s) || !watch.faults.isEmpty(), 30000);
    QVERIFY2(watch.faults.isEmpty(), qPrintable(watch.faults.join(QLatin1String("; "))));
    QVERIFY(readOnly.box && WindowStacking::coveringWindows(readOnly.box).isEmpty());
    QTest::mouseClick(buttonByText(readOnly.box, QStringLiteral("Continue read-only")), Qt::LeftButton);

    // Then the write asks, seen whole.
    QTRY_VERIFY_WITH_TIMEOUT(!writeAsked.isEmpty(), 60000);
    QVERIFY2(writeAsked.startsWith(QLatin1String("Write Settings to Projector|")), qPrintable(writeAsked));
    QVERIFY2(writeCovered.isEmpty(), qPrintable(writeCovered.join(QLatin1String(", "))));
    QVERIFY2(watch.faults.isEmpty(), qPrintable(watch.faults.join(QLatin1String("; "))));
}

void tst_UserPathBoxStacking::savedNoticeThenTheRead()
{
    Session s;
    QVERIFY(s.start());
    QVERIFY(s.waitConnected(2));
    WindowStacking::CoveredDialogs watch;
    FirstBox notice;
    whenDialogOpensMatching([](QWidget *d) { return d->objectName() == QLatin1String("DialogSaveasProject"); },
                            [](QWidget *d) {
                                QTest::keyClicks(firstLineEdit(d), QStringLiteral("Copy"));
                                QTest::mouseClick(buttonByText(d, QStringLiteral("OK")), Qt::LeftButton);
                            });
    notice.takeWhenShown([](QWidget *m) { return boxText(m).contains(QLatin1String("saved as file")); });
    QString readAsked;
    QStringList readCovered;
    declineWhenAsked(QStringLiteral("continue anyway"), &notice, &readAsked, &readCovered);
    QVERIFY(clickManagement(s, QStringLiteral("Save as")));
    QTRY_VERIFY_WITH_TIMEOUT(notice.seen || !watch.faults.isEmpty(), 60000);

    // The read waits for the notice instead of opening over it.
    QTRY_VERIFY_WITH_TIMEOUT(stepWaiting(s) || !watch.faults.isEmpty(), 30000);
    QVERIFY2(watch.faults.isEmpty(), qPrintable(watch.faults.join(QLatin1String("; "))));
    // Closed by the user (unless its count-down was quicker).
    if (notice.box) {
        QVERIFY(WindowStacking::coveringWindows(notice.box).isEmpty());
        QTest::keyClick(notice.box, Qt::Key_Escape);
    }

    // Then the read asks, seen whole.
    QTRY_VERIFY_WITH_TIMEOUT(!readAsked.isEmpty(), 60000);
    QVERIFY2(readAsked.startsWith(QLatin1String("Read Projector Settings|")), qPrintable(readAsked));
    QVERIFY2(readCovered.isEmpty(), qPrintable(readCovered.join(QLatin1String(", "))));
    QVERIFY2(watch.faults.isEmpty(), qPrintable(watch.faults.join(QLatin1String("; "))));
}

int main(int argc, char *argv[])
{
    ReadOnlyFolder::takeOwnMounts();
    // A display of its own, without a window manager.
    if (!startXvfb(1920)) {
        fprintf(stderr, "no virtual X display\n");
        return 1;
    }
    int rc = 0;
    {
        QApplication app(argc, argv);
        tst_UserPathBoxStacking t;
        rc = QTest::qExec(&t, argc, argv);
    }
    stopXvfb();
    return rc;
}

#include "tst_userpath_boxstacking.moc"
