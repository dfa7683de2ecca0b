#pragma once

namespace QsLogging {

enum Level {
    TraceLevel = 0,
    DebugLevel,
    InfoLevel,
    WarnLevel,
    ErrorLevel,
    FatalLevel,
    OffLevel
};

// The five-character word that opens a line of the given level ("INFO ", "ERROR", ...).
const char *levelWord(Level level);

} // namespace QsLogging
