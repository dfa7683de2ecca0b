// Saves the kill test's files over and over, alternating their versions,
// until it is killed.
#include "CrashSaveFiles.h"

#include <QCoreApplication>

#include <cstdio>


int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString dir = QString::fromLocal8Bit(argv[1]);
    dataDir = dir;
    // The test times its kill from here: the start-up before it takes as
    // long as the machine's load makes it.
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    for (int round = 1;; ++round) {
        if (!crashsave::saveAll(dir, round % 2))
            return 1;
    }
}
