// The network camera's picture stream: datagrams from the camera or from
// another host, assembled into pictures and decoded as the panel decodes them.
#include "../FuzzSupport.h"

#include "camera/NetworkCameraProtocol.h"
#include "camera/PictureFiles.h"

using namespace NetworkCamera;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    // Datagrams are cut at every byte 0xFF; the first byte of each says who
    // sent it (even: the camera).
    const QList<QByteArray> datagrams = fuzz::bytes(data, size).split(char(0xFF));
    const QHostAddress camera(QStringLiteral("127.0.0.50"));
    const QHostAddress other(QStringLiteral("127.0.0.51"));
    PictureAssembler assembler;
    assembler.setCameraAddress(camera);
    for (const QByteArray &d : datagrams) {
        if (d.isEmpty())
            continue;
        const bool fromCamera = (uchar(d.at(0)) % 2) == 0;
        const QByteArray body = d.mid(1);
        const int before = assembler.bufferedBytes();
        const PictureAssembler::Outcome outcome = assembler.feed(body, fromCamera ? camera : other);
        FUZZ_CHECK((outcome == PictureAssembler::Foreign) == !fromCamera);
        if (outcome == PictureAssembler::Foreign)
            FUZZ_CHECK(assembler.bufferedBytes() == before);
        else if (outcome != PictureAssembler::Appended)
            FUZZ_CHECK(assembler.bufferedBytes() == 0);
        FUZZ_CHECK(assembler.bufferedBytes() <= MaxPictureBytes);
        if (outcome == PictureAssembler::Complete) {
            const QByteArray picture = assembler.takePicture();
            FUZZ_CHECK(picture.contains("\xFF\xD9"));
            qint64 count = -1;
            const int trailer = PictureAssembler::trailerPosition(body, &count);
            FUZZ_CHECK(trailer >= 0 && count == picture.size());
            FUZZ_CHECK(picture.endsWith(body.left(trailer)));
            // What the panel shows: no picture, or a whole 8-bit colour one.
            const cv::Mat decoded = PictureFiles::decode(picture);
            FUZZ_CHECK(decoded.empty()
                       || (decoded.type() == CV_8UC3 && decoded.rows > 0 && decoded.cols > 0 && decoded.isContinuous()));
        }
    }
    return 0;
}
