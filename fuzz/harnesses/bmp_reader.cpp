// The bitmap reader: what it accepts holds its promised rows inside the
// file, what it keeps is never more than the file, and its headers write
// back as they were read.
#include "../FuzzSupport.h"

#include "logo/BmpFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QByteArray bytes = fuzz::bytes(data, size);
    const QString path = fuzz::scratchDir() + QStringLiteral("/in.bmp");
    FUZZ_CHECK(fuzz::writeFile(path, bytes));
    const BmpFormat bmp(path);
    if (!bmp.isValid()) {
        FUZZ_CHECK(!bmp.error.isEmpty());
        FUZZ_CHECK(bmp.pixelData.isEmpty());
        return 0;
    }
    const BmpInfoHeader &info = bmp.infoHeader;
    FUZZ_CHECK(bytes.startsWith("BM") && bytes.size() >= BmpFormat::FileHeaderSize + BmpFormat::InfoHeaderSize);
    FUZZ_CHECK(info.width >= 1 && info.width <= BmpFormat::MaxDimension);
    FUZZ_CHECK(bmp.rows() >= 1 && bmp.rows() <= BmpFormat::MaxDimension);
    const qint64 offset = bmp.fileHeader.dataOffset;
    FUZZ_CHECK(offset >= BmpFormat::FileHeaderSize + BmpFormat::InfoHeaderSize && offset <= bytes.size());
    // Uncompressed rows of any depth lie in the file whole.
    const bool uncompressed =
        info.compression == 0 || (info.compression == 3 && (info.bitsPerPixel == 16 || info.bitsPerPixel == 32));
    if (uncompressed) {
        const qint64 rowBytes = BmpFormat::storedRowBytes(info.width, info.bitsPerPixel);
        FUZZ_CHECK(rowBytes > 0 && rowBytes * bmp.rows() <= bytes.size() - offset);
    }
    // The rows read are the file's own bytes from the data offset.
    FUZZ_CHECK(bmp.pixelData.size() == qint64(bmp.rowStride) * bmp.rows());
    if (bmp.rowStride > 0)
        FUZZ_CHECK(bmp.pixelData == bytes.mid(int(offset), bmp.pixelData.size()));
    // The headers write back byte for byte (the reserved field as 0).
    QByteArray head = bytes.left(BmpFormat::FileHeaderSize);
    head.replace(6, 4, QByteArray(4, 0));
    FUZZ_CHECK(fileHeaderBytes(bmp.fileHeader) == head);
    FUZZ_CHECK(infoHeaderBytes(info) == bytes.mid(BmpFormat::FileHeaderSize, BmpFormat::InfoHeaderSize));
    return 0;
}
