/*
 * Translates between the program and the network camera: settings become command lines, answer
 * texts become parsed values, and datagrams become whole pictures. PictureAssembler collects data
 * in mBuffer until a datagram ends in a "size=" trailer, then checks the sum and moves a good
 * picture to mPicture, where takePicture fetches it.
 */
#include "camera/NetworkCameraProtocol.h"

namespace NetworkCamera {

int connectWaitMs(int replyType)
{
    return replyType == ReplyCamera ? 1000 : 400;
}

QByteArray commandLine(const QString &text)
{
    // The text ends at its first NUL, as in answerText, so nothing behind it reaches the line.
    QByteArray bytes = text.toLatin1();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return bytes + "\r\n";
}

QString answerText(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromLatin1(nul >= 0 ? bytes.left(nul) : bytes);
}

QString exposureCommand(const QString &itemText)
{
    QString value = itemText.trimmed();
    value.remove(QStringLiteral("Hz"));
    // Trimmed again because removing the unit can leave a space: "50 Hz" becomes "50 " and then
    // "exposure=50".
    return QStringLiteral("exposure=") + value.trimmed();
}

QString isoCommand(const QString &itemText)
{
    return QStringLiteral("iso=") + itemText.trimmed();
}

QString focusCommand(const QString &itemText)
{
    QString value = itemText.trimmed();
    value.remove(QStringLiteral("cm"));
    return QStringLiteral("focus=") + value;
}

Answer parseAnswer(const QString &text)
{
    Answer a;
    if (text.trimmed() == QLatin1String("Connect")) {
        a.kind = Answer::Connect;
        return a;
    }
    if (!text.contains(QLatin1Char('='))) {
        a.kind = Answer::Text;
        a.value = text;
        return a;
    }
    // Only the text between the first and second "=" is the value: "a=1,2=3" gives the key "a" and
    // the values "1" and "2".
    const QStringList parts = text.split(QLatin1Char('='));
    a.kind = Answer::KeyValue;
    a.key = parts.at(0);
    a.value = parts.value(1);
    a.values = a.value.split(QLatin1Char(','));
    return a;
}

std::optional<CameraParameters> wbrgbParameters(const Answer &answer)
{
    if (answer.kind != Answer::KeyValue || answer.key != QLatin1String("wbrgb") || answer.values.size() < 3)
        return std::nullopt;
    CameraParameters p;
    // Text that is not a number becomes 0.
    p.exposure = answer.values.at(0).trimmed().toInt();
    p.iso = answer.values.at(1).trimmed().toInt();
    return p;
}

std::optional<QString> commandListValue(const QString &text)
{
    if (!text.contains(QLatin1Char('=')))
        return std::nullopt;
    return text.section(QLatin1Char('='), 1, 1).trimmed();
}

int PictureAssembler::trailerPosition(const QByteArray &datagram, qint64 *count)
{
    // Picture bytes may contain "size=" by chance, so the last one counts, and only with digits
    // after it and nothing but blanks, line ends or NULs up to the end.
    const int at = datagram.lastIndexOf("size=");
    if (at < 0)
        return -1;
    int i = at + 5;
    qint64 n = 0;
    int digits = 0;
    while (i < datagram.size() && datagram.at(i) >= '0' && datagram.at(i) <= '9') {
        // Counts beyond any picture stay just above the limit.
        if (n <= MaxPictureBytes)
            n = n * 10 + (datagram.at(i) - '0');
        ++digits;
        ++i;
    }
    if (digits == 0)
        return -1;
    for (; i < datagram.size(); ++i) {
        const char c = datagram.at(i);
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\0')
            return -1;
    }
    if (count)
        *count = n;
    return at;
}

PictureAssembler::Outcome PictureAssembler::feed(const QByteArray &datagram, const QHostAddress &sender)
{
    if (mCamera.isNull() || !sender.isEqual(mCamera, QHostAddress::TolerantConversion))
        return Foreign;

    qint64 count = 0;
    const int trailer = trailerPosition(datagram, &count);
    if (trailer < 0) {
        // Once a picture is too large, its remaining data is dropped until its trailer resets the
        // flag.
        if (mOverflow)
            return Oversize;
        if (qint64(mBuffer.size()) + datagram.size() > MaxPictureBytes) {
            clear();
            mOverflow = true;
            return Oversize;
        }
        mBuffer.append(datagram);
        return Appended;
    }

    // The last datagram of a picture.
    if (mOverflow || count > MaxPictureBytes) {
        clear();
        return Oversize;
    }
    // Example: 3000 bytes are buffered and the last datagram has 520, its trailer at 500. A count
    // of 3600 exceeds 3520, so data was lost; 3510 passes here but differs from the 3500
    // assembled, a mismatch; 3500 is complete if the JPEG end marker is found.
    if (count > qint64(mBuffer.size()) + datagram.size()) {
        clear();
        return Lost;
    }
    mBuffer.append(datagram.constData(), trailer);
    const bool whole = count == mBuffer.size() && mBuffer.contains("\xFF\xD9");
    // Replaces a picture not yet taken, so the newest one wins.
    if (whole)
        mPicture = mBuffer;
    mBuffer.clear();
    return whole ? Complete : Mismatch;
}

QByteArray PictureAssembler::takePicture()
{
    QByteArray p;
    p.swap(mPicture);
    return p;
}

// Drops only the picture being assembled; a finished one can still be taken.
void PictureAssembler::clear()
{
    mBuffer.clear();
    mOverflow = false;
}

} // namespace NetworkCamera
