// The network camera's answers and the command lines sent to it.
#include "../FuzzSupport.h"

#include "camera/NetworkCameraProtocol.h"

using namespace NetworkCamera;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    const QByteArray bytes = fuzz::bytes(data, size);
    const QString text = answerText(bytes);
    FUZZ_CHECK(!text.contains(QChar(0)));

    const Answer a = parseAnswer(text);
    FUZZ_CHECK((a.kind == Answer::Connect) == (text.trimmed() == QLatin1String("Connect")));
    if (a.kind == Answer::KeyValue) {
        FUZZ_CHECK(text.startsWith(a.key + QLatin1Char('=')));
        FUZZ_CHECK(!a.key.contains(QLatin1Char('=')) && !a.value.contains(QLatin1Char('=')));
    }
    if (const auto p = wbrgbParameters(a))
        FUZZ_CHECK(a.key == QLatin1String("wbrgb") && a.values.size() >= 3);
    const auto value = commandListValue(text);
    FUZZ_CHECK(bool(value) == text.contains(QLatin1Char('=')));

    // A command line is one line: no NUL, ends with its own CR LF.
    const QByteArray line = commandLine(text);
    FUZZ_CHECK(line.endsWith("\r\n") && !line.contains('\0'));
    FUZZ_CHECK(exposureCommand(text).startsWith(QLatin1String("exposure=")));
    FUZZ_CHECK(focusCommand(text).startsWith(QLatin1String("focus=")));
    FUZZ_CHECK(isoCommand(text) == QLatin1String("iso=") + text.trimmed());
    return 0;
}
