#pragma once
// A virtual X display of the test's own (Xvfb on the first free display
// number), for tests and benchmarks that need a real X server: the display
// and the xcb platform are put in force for the Qt application made after
// startXvfb(). One display per process.
#include <QByteArray>
#include <QtGlobal>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

inline pid_t &xvfbPid()
{
    static pid_t pid = 0;
    return pid;
}

// Starts a virtual X display `width` × `height` pixels. False when none
// starts.
inline bool startXvfb(int width, int height = 1200)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    xvfbPid() = fork();
    if (xvfbPid() == 0) {
        // The display ends with the test, also when the test is killed.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char buf[32] = {};
    ssize_t n = 0;
    size_t got = 0;
    while (got < sizeof(buf) - 1 && (n = read(fds[0], buf + got, sizeof(buf) - 1 - got)) > 0) {
        got += size_t(n);
        if (memchr(buf, '\n', got))
            break;
    }
    close(fds[0]);
    if (got == 0)
        return false;
    qputenv("DISPLAY", QByteArray(":") + QByteArray::number(atoi(buf)));
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

inline void stopXvfb()
{
    if (xvfbPid() > 0) {
        kill(xvfbPid(), SIGTERM);
        waitpid(xvfbPid(), nullptr, 0);
        xvfbPid() = 0;
    }
}
