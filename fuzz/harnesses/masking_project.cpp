// The masking-project document: any bytes are read without harm; a document
// that is accepted lies on the panel (markers, control points, bitmap
// positions), keeps the colour table and the control-point limit, holds no
// picture larger than the panel, and reads back to itself once written.
#include "../FuzzSupport.h"

#include "masking/MaskDocument.h"

#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QByteArray bytes = fuzz::bytes(data, size);
    QJsonObject root;
    if (!MaskingJson::parseText(bytes, root))
        return 0;
    const QSize panel(1920, 1200);
    const QRect onPanel(QPoint(0, 0), panel);
    MaskDocument doc;
    if (MaskingJson::read(root, panel, doc) != MaskingJson::ReadResult::Ok)
        return 0;
    FUZZ_CHECK(doc.resolution == panel);
    for (const MaskEdgeRecord &e : doc.edges) {
        FUZZ_CHECK(e.colorIndex >= 0 && e.colorIndex < Masking::colorCount);
        FUZZ_CHECK(e.lineType >= Masking::Linear && e.lineType <= Masking::Bezier);
        FUZZ_CHECK(e.controls.size() <= MaskingJson::maxControls);
        FUZZ_CHECK(e.tangents.isEmpty() || e.tangents.size() == e.controls.size());
        FUZZ_CHECK(onPanel.contains(e.start) && onPanel.contains(e.end));
        for (const QPoint &p : e.controls)
            FUZZ_CHECK(onPanel.contains(p));
    }
    for (const MaskBitmapRecord &b : doc.bitmaps) {
        FUZZ_CHECK(onPanel.contains(b.position));
        if (b.png.isEmpty())
            continue;
        FUZZ_CHECK(b.size.width() <= panel.width() && b.size.height() <= panel.height());
        const QImage picture = QImage::fromData(b.png);
        FUZZ_CHECK(picture.isNull() || (picture.width() <= panel.width() && picture.height() <= panel.height()));
    }
    MaskDocument again;
    FUZZ_CHECK(MaskingJson::read(MaskingJson::toObject(doc), panel, again) == MaskingJson::ReadResult::Ok);
    FUZZ_CHECK(MaskingJson::storeText(MaskingJson::toObject(again)) == MaskingJson::storeText(MaskingJson::toObject(doc)));
    return 0;
}
