// The network camera's protocol without sockets: command texts, answers and
// the assembly of pictures from datagrams.
#include "camera/NetworkCameraProtocol.h"

#include <QtTest>

using namespace NetworkCamera;

// Each `_data` slot fills the table for the slot of the same name, which then runs once per row.
// Every run makes its own assembler, so no buffered bytes pass from one test to the next.
class tst_NetworkCamera : public QObject
{
    Q_OBJECT

    static QByteArray jpegLike(int size)
    {
        // Only the first two and last two bytes follow JPEG: FF D8 starts a picture and FF D9 ends
        // it. The size must be at least 4, or the markers overlap. The filler cannot be taken for
        // a "size=" trailer.
        QByteArray b(size, 'j');
        b[0] = char(0xFF);
        b[1] = char(0xD8);
        b[size - 2] = char(0xFF);
        b[size - 1] = char(0xD9);
        return b;
    }

private slots:
    void commandTexts_data();
    void commandTexts();
    void commandLineBytes();
    void answers_data();
    void answers();
    void commandListValues();
    void pictures_data();
    void pictures();
    void lostLastDatagramDropsBothPictures();
    void oversizePictureIsDroppedUntilItsEnd();
};

// The exposure command drops the unit together with the blanks around the number, while the focus
// command drops only "cm". "15 cm" therefore gives "focus=15 " with its blank, which belongs to
// the expected text.
void tst_NetworkCamera::commandTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("command");
    QTest::newRow("exposure") << "exposure" << "60 Hz" << "exposure=60";
    QTest::newRow("exposure padded") << "exposure" << " 500 Hz " << "exposure=500";
    QTest::newRow("iso") << "iso" << "250" << "iso=250";
    QTest::newRow("focus keeps the blank") << "focus" << "15 cm" << "focus=15 ";
    QTest::newRow("focus 700") << "focus" << "700 cm" << "focus=700 ";
    QTest::newRow("infinity") << "focus" << "infinity" << "focus=infinity";
}

void tst_NetworkCamera::commandTexts()
{
    QFETCH(QString, kind);
    QFETCH(QString, item);
    QFETCH(QString, command);
    // A kind other than "exposure" or "iso" goes to focusCommand, so a mistyped kind in the table
    // is tested as a focus item.
    const QString made = kind == "exposure" ? exposureCommand(item) : kind == "iso" ? isoCommand(item) : focusCommand(item);
    QCOMPARE(made, command);
}

void tst_NetworkCamera::commandLineBytes()
{
    QCOMPARE(commandLine(QStringLiteral("Connect")), QByteArray("Connect\r\n"));
    // The line ends at a NUL; Latin-1 bytes stay single bytes.
    QCOMPARE(commandLine(QStringLiteral("iso=1") + QChar(0) + QStringLiteral("00")), QByteArray("iso=1\r\n"));
    // One byte for the accented letter; UTF-8 would make two of it, C3 A9.
    QCOMPARE(commandLine(QString::fromLatin1("a\xe9")), QByteArray("a\xe9\r\n"));
    // The length is given because the constructor would otherwise stop at the NUL itself and leave
    // nothing to cut: 7 letters, the NUL and 4 more letters make 12.
    QCOMPARE(answerText(QByteArray("Connect\0junk", 12)), QStringLiteral("Connect"));
    QCOMPARE(connectWaitMs(ReplyCamera), 1000);
    QCOMPARE(connectWaitMs(ReplyControl), 400);
    QCOMPARE(connectWaitMs(ReplyCommandList), 400);
}

// Parameters need the exact key "wbrgb" and three fields, of which the first is the exposure and
// the second the iso. Fields that are no numbers still count and read as 0, but two fields give no
// parameters at all. In rows without parameters the two zeros are not compared.
void tst_NetworkCamera::answers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("hasParameters");
    QTest::addColumn<int>("exposure");
    QTest::addColumn<int>("iso");
    QTest::newRow("Connect with CR LF") << "Connect\r\n" << int(Answer::Connect) << false << 0 << 0;
    QTest::newRow("lower case is no connect") << "connect" << int(Answer::Text) << false << 0 << 0;
    QTest::newRow("wbrgb") << "wbrgb=60,200,5" << int(Answer::KeyValue) << true << 60 << 200;
    QTest::newRow("wbrgb with line end") << "wbrgb=125,100,5\r\n" << int(Answer::KeyValue) << true << 125 << 100;
    QTest::newRow("wbrgb not numbers") << "wbrgb=x,y,z" << int(Answer::KeyValue) << true << 0 << 0;
    QTest::newRow("wbrgb too short") << "wbrgb=60,200" << int(Answer::KeyValue) << false << 0 << 0;
    QTest::newRow("another key") << "region=1,2,3" << int(Answer::KeyValue) << false << 0 << 0;
    QTest::newRow("key with blank") << "wbrgb =60,200,5" << int(Answer::KeyValue) << false << 0 << 0;
}

void tst_NetworkCamera::answers()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(bool, hasParameters);
    const Answer a = parseAnswer(text);
    QCOMPARE(int(a.kind), kind);
    const auto p = wbrgbParameters(a);
    QCOMPARE(bool(p), hasParameters);
    // The values may be read only if there are parameters. QTEST compares each with the column of
    // that name in the current row.
    if (p) {
        QTEST(p->exposure, "exposure");
        QTEST(p->iso, "iso");
    }
}

void tst_NetworkCamera::commandListValues()
{
    // The value is what stands between the first and the second equals sign, without blanks or
    // line end, so " 50 " gives "50". A line without an equals sign has no value.
    QCOMPARE(commandListValue(QStringLiteral("OP brightness = 50 = x")).value(), QStringLiteral("50"));
    QCOMPARE(commandListValue(QStringLiteral("OP shutter = 1\r\n")).value(), QStringLiteral("1"));
    QVERIFY(!commandListValue(QStringLiteral("OP WARP.RESET")));
}

// Datagrams of one picture, in the order they arrive, from the camera unless
// marked; the outcome of each, and the picture at the end if one completed.
void tst_NetworkCamera::pictures_data()
{
    QTest::addColumn<QList<QByteArray>>("datagrams");
    // Kept as int, since a list of the enum would need a metatype declaration of its own to be a
    // column.
    QTest::addColumn<QList<int>>("outcomes");
    QTest::addColumn<int>("pictureSize");
    const QByteArray pic = jpegLike(100000);
    const QByteArray trailer = "size=100000";
    // The count covers the picture's bytes alone: 60000 + 40000 = 100000, without the trailer
    // behind them.
    QTest::newRow("two datagrams") << QList<QByteArray>{pic.left(60000), pic.mid(60000) + trailer}
                                   << QList<int>{PictureAssembler::Appended, PictureAssembler::Complete} << 100000;
    QTest::newRow("one datagram, blank after the count")
        << QList<QByteArray>{pic + "size=100000 \r\n"} << QList<int>{PictureAssembler::Complete} << 100000;
    // The 40000 bytes that arrive do not start with FF D8, and nothing was buffered before them.
    // This is told apart from a picture whose count is wrong.
    QTest::newRow("first part lost") << QList<QByteArray>{pic.mid(60000) + trailer}
                                     << QList<int>{PictureAssembler::Lost} << 0;
    // Both markers are in place, but 100000 bytes were collected against a count of 99999.
    QTest::newRow("wrong count") << QList<QByteArray>{pic.left(60000), pic.mid(60000) + "size=99999"}
                                 << QList<int>{PictureAssembler::Appended, PictureAssembler::Mismatch} << 0;
    // Here the count is right and only the last byte differs, so the end marker must be checked as
    // well.
    QByteArray noEnd = pic;
    noEnd[noEnd.size() - 1] = 'x';
    QTest::newRow("no FF D9") << QList<QByteArray>{noEnd.left(60000), noEnd.mid(60000) + trailer}
                              << QList<int>{PictureAssembler::Appended, PictureAssembler::Mismatch} << 0;
    // The word is a mark for pictures() below and not part of the protocol. The foreign datagram
    // equals the real first part: if it were taken, 160000 bytes would be collected and the count
    // would not fit.
    QTest::newRow("foreign sender") << QList<QByteArray>{"FOREIGN" + pic.left(60000), pic.left(60000), pic.mid(60000) + trailer}
                                    << QList<int>{PictureAssembler::Foreign, PictureAssembler::Appended,
                                                  PictureAssembler::Complete}
                                    << 100000;
    // "size" inside the picture's bytes is data, not a trailer.
    QByteArray inner = pic;
    // Nine bytes replace nine, so the length stays 100000. The text lies in the first datagram,
    // which must still come back as Appended.
    inner.replace(30000, 9, "size=1234");
    QTest::newRow("size text inside the data") << QList<QByteArray>{inner.left(60000), inner.mid(60000) + trailer}
                                               << QList<int>{PictureAssembler::Appended, PictureAssembler::Complete}
                                               << 100000;
}

void tst_NetworkCamera::pictures()
{
    QFETCH(QList<QByteArray>, datagrams);
    QFETCH(QList<int>, outcomes);
    QFETCH(int, pictureSize);
    // The addresses only serve to tell senders apart; no socket is bound to them.
    const QHostAddress camera(QStringLiteral("127.0.0.50"));
    const QHostAddress other(QStringLiteral("127.0.0.51"));
    PictureAssembler a;
    a.setCameraAddress(camera);
    QByteArray picture;
    for (int i = 0; i < datagrams.size(); ++i) {
        const bool foreign = datagrams.at(i).startsWith("FOREIGN");
        // Cuts off the 7 letters of the mark, so the assembler sees plain picture bytes from the
        // other sender.
        const int outcome = a.feed(foreign ? datagrams.at(i).mid(7) : datagrams.at(i), foreign ? other : camera);
        QCOMPARE(outcome, outcomes.at(i));
        // A picture is taken only once it is complete. In the other rows it stays empty, which
        // fits their expected size of 0.
        if (outcome == PictureAssembler::Complete)
            picture = a.takePicture();
    }
    QCOMPARE(picture.size(), pictureSize);
    // Nothing may stay buffered, whether the picture was taken, lost or refused, or it would be
    // put in front of the next one.
    QCOMPARE(a.bufferedBytes(), 0);
}

// The last datagram of a picture is lost: the next picture's datagrams are
// appended to the rest of it, and its count drops both.
void tst_NetworkCamera::lostLastDatagramDropsBothPictures()
{
    const QHostAddress camera(QStringLiteral("127.0.0.50"));
    PictureAssembler a;
    a.setCameraAddress(camera);
    const QByteArray first = jpegLike(90000);
    const QByteArray second = jpegLike(80000);
    QCOMPARE(a.feed(first.left(60000), camera), PictureAssembler::Appended);
    // The FF D8 at the start of this datagram does not begin a new picture while another is still
    // buffered.
    QCOMPARE(a.feed(second.left(60000), camera), PictureAssembler::Appended);
    // Buffered are 60000 bytes of the first picture and all 80000 of the second, 140000 against a
    // count of 80000.
    QCOMPARE(a.feed(second.mid(60000) + "size=80000", camera), PictureAssembler::Mismatch);
    // The stream goes on with the picture after them.
    QCOMPARE(a.feed(second + "size=80000", camera), PictureAssembler::Complete);
    // Comparing the bytes, and not just the size, shows that nothing of the dropped pictures is
    // left in front.
    QCOMPARE(a.takePicture(), second);
}

void tst_NetworkCamera::oversizePictureIsDroppedUntilItsEnd()
{
    const QHostAddress camera(QStringLiteral("127.0.0.50"));
    PictureAssembler a;
    a.setCameraAddress(camera);
    // The block has no FF D8 at its start and is appended all the same, so a missing start is not
    // refused at this point.
    const QByteArray block(60000, 'x');
    int appended = 0;
    PictureAssembler::Outcome o = PictureAssembler::Appended;
    // The loop ends only because the assembler refuses a block at its limit.
    while ((o = a.feed(block, camera)) == PictureAssembler::Appended)
        ++appended;
    QCOMPARE(o, PictureAssembler::Oversize);
    // The block that would pass the limit is not counted, hence the rounding down: a limit of
    // 150000 would take two blocks and refuse the third. The refusal also frees what was buffered.
    QCOMPARE(appended, MaxPictureBytes / 60000);
    QCOMPARE(a.bufferedBytes(), 0);
    // The rest of the oversize picture, and its end, are dropped too.
    QCOMPARE(a.feed(block, camera), PictureAssembler::Oversize);
    QCOMPARE(a.feed(block + "size=17000000", camera), PictureAssembler::Oversize);
    // A count above the limit is refused even when the bytes are few.
    QCOMPARE(a.feed(jpegLike(100) + "size=99999999999999999999", camera), PictureAssembler::Oversize);
    // The count just refused has twenty digits, too many for a 64-bit integer, so it must not wrap
    // round to a small number. A normal picture after it shows that the assembler has recovered.
    const QByteArray small = jpegLike(1000);
    QCOMPARE(a.feed(small + "size=1000", camera), PictureAssembler::Complete);
}

QTEST_GUILESS_MAIN(tst_NetworkCamera)
#include "tst_networkcamera.moc"
