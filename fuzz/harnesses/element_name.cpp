// The setting-name codec: every name encodes to an element name the strict
// reader takes as written, and decodes back to itself.
#include "../FuzzSupport.h"

#include "project/XmlElementName.h"

#include <QXmlStreamReader>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    // After a first byte 0xFE the rest is UTF-16 (every code unit
    // reachable), else the whole input is UTF-8.
    const QString name = size > 0 && data[0] == 0xFE
                             ? QString(reinterpret_cast<const QChar *>(data + 1), int((size - 1) / 2))
                             : QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const QString encoded = XmlElementName::encode(name);
    if (name.isEmpty()) {
        FUZZ_CHECK(encoded.isEmpty());
        return 0;
    }
    FUZZ_CHECK(XmlElementName::decode(encoded) == name);
    if (XmlElementName::isPlainName(name))
        FUZZ_CHECK(encoded == name);

    // Longer names the reader refuses (and the project store with it).
    if (encoded.size() > XmlElementName::MaxLength)
        return 0;
    QXmlStreamReader xml(QStringLiteral("<root><%1>v</%1></root>").arg(encoded));
    xml.setNamespaceProcessing(false);
    QString seen;
    int depth = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && ++depth == 2)
            seen = xml.name().toString();
    }
    FUZZ_CHECK(!xml.hasError());
    FUZZ_CHECK(seen == encoded);
    // Any text also decodes without harm.
    XmlElementName::decode(name);
    return 0;
}
