// SPDX-FileCopyrightText: 2026 Zarello Team
// SPDX-License-Identifier: MIT
#include "signal_ende.h"

#include <QApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace zarello {

#ifdef Q_OS_UNIX
namespace {

// Pair of socket ends: the handler writes into [0] and the notifier reads [1]. A value of -1 means
// the pair is not set up yet, which also makes a second call do nothing.
int rohr_[2] = {-1, -1};

// Only what is safe inside a signal handler: one write, errno kept.
void Signal_Erhalten(int) {
    const int fehler = errno;
    const char zeichen = 1;
    // The socket is non-blocking, so a full buffer drops the byte instead of stalling the handler,
    // and a byte already pending is enough.
    [[maybe_unused]] const ssize_t n = ::write(rohr_[0], &zeichen, 1);
    errno = fehler;
}

}  // namespace

void Ende_Bei_Signal() {
    if (rohr_[0] >= 0) return;
    // If this fails, nothing is installed and both signals keep their default action.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, rohr_) != 0) return;
    auto* melder = new QSocketNotifier(rohr_[1], QSocketNotifier::Read, qApp);
    QObject::connect(melder, &QSocketNotifier::activated, qApp, [] {
        char puffer[16];
        // Reads every pending byte, so several signals that arrive together lead to one shutdown.
        while (::read(rohr_[1], puffer, sizeof puffer) > 0) {
        }
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    });
    struct sigaction aktion {};
    aktion.sa_handler = Signal_Erhalten;
    sigemptyset(&aktion.sa_mask);
    // With SA_RESTART, system calls that the signal interrupts are restarted instead of failing
    // with EINTR.
    aktion.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &aktion, nullptr);
    ::sigaction(SIGHUP, &aktion, nullptr);
}
#else
void Ende_Bei_Signal() {}
#endif

}  // namespace zarello
