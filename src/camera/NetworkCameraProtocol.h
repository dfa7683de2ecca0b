#pragma once

// The network camera's protocol, without sockets: the texts of its commands,
// the reading of its answers and the assembly of its pictures from UDP
// datagrams. The camera is a phone application; the PC opens one TCP
// connection to its port 9191 per command line and receives its JPEG
// pictures on UDP port 55555, each picture split over datagrams whose last
// one ends with "size=" and the picture's byte count.

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <optional>

namespace NetworkCamera {

constexpr quint16 CommandPort = 9191;
constexpr quint16 ImagePort = 55555;
// A picture larger than this is dropped (a full-HD JPEG is far smaller).
constexpr int MaxPictureBytes = 16 * 1024 * 1024;
// The picture socket's receive buffer asked of the system: several pictures.
constexpr int PictureReceiveBuffer = 4 * 1024 * 1024;

// Reply types of a command line: who reads the camera's answer.
enum ReplyType {
    ReplyControl = 0,   // analysis answers ("region=", "sum=", "points=")
    ReplyCamera = 1,    // "Connect" and "wbrgb="
    ReplyCommandList = 2, // answers of the projector command list
    ReplyIgnored = 3    // the answer is read and dropped
};

// Connect wait of a reply type: 1000 ms for the camera's own answers, 400 ms
// for every other type.
int connectWaitMs(int replyType);

// The bytes of one command line: the text up to its first NUL, Latin-1,
// followed by CR LF.
QByteArray commandLine(const QString &text);

// An answer's bytes as text: Latin-1 up to the first NUL byte.
QString answerText(const QByteArray &bytes);

// Commands of the camera's setting boxes, from the box's item text:
// "60 Hz" -> "exposure=60", "250" -> "iso=250", "700 cm" -> "focus=700 "
// (the blank before the unit stays), "infinity" -> "focus=infinity".
QString exposureCommand(const QString &itemText);
QString isoCommand(const QString &itemText);
QString focusCommand(const QString &itemText);

// One answer: "Connect", or a key and its comma-separated values taken from
// "key=value" (the value ends at a second "=", if any).
struct Answer
{
    enum Kind { Connect, KeyValue, Text };
    Kind kind = Text;
    QString key;
    QString value;
    QStringList values;
};
Answer parseAnswer(const QString &text);

// The exposure and ISO of a "wbrgb=E,I,W" answer; none when the key differs
// or a field is missing. Fields that are not numbers read as 0.
struct CameraParameters
{
    int exposure = 0;
    int iso = 0;
};
std::optional<CameraParameters> wbrgbParameters(const Answer &answer);

// The value of a command-list answer: the text between the first and the
// second "=", trimmed; none without "=".
std::optional<QString> commandListValue(const QString &text);

// Collects the datagrams of the camera's pictures. Only datagrams sent from
// the camera's address are taken. A picture is complete when a datagram ends
// with "size=" and a count (white space may follow), the count equals the
// bytes collected and they hold the JPEG end marker FF D9.
class PictureAssembler
{
public:
    enum Outcome {
        Appended,     // part of a picture, kept
        Complete,     // a whole picture: takePicture() has it
        Lost,         // the count says datagrams are missing: the picture is dropped
        Mismatch,     // the count or the end marker does not match: dropped
        Foreign,      // not from the camera: ignored
        Oversize      // the picture grew beyond MaxPictureBytes: dropped
    };

    void setCameraAddress(const QHostAddress &address) { mCamera = address; }
    QHostAddress cameraAddress() const { return mCamera; }

    Outcome feed(const QByteArray &datagram, const QHostAddress &sender);
    QByteArray takePicture();
    int bufferedBytes() const { return mBuffer.size(); }
    void clear();

    // Where a datagram's "size=" trailer begins and the count it gives; -1
    // when the datagram has no such trailer.
    static int trailerPosition(const QByteArray &datagram, qint64 *count = nullptr);

private:
    QHostAddress mCamera;
    QByteArray mBuffer;
    QByteArray mPicture;
    bool mOverflow = false; // the picture being received is already dropped
};

} // namespace NetworkCamera
