#include "ExitSignals.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace app {
namespace {

std::atomic<int> caught{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler writes it");

void Note(int number) {
    int none = 0;
    caught.compare_exchange_strong(none, number);  // the first signal is the cause
}

// A pipe on stdout whose reader has ended reports an error when polled, before anything more is
// written to it (a file or a terminal never does).
bool OutputGone() {
    struct pollfd out {};
    out.fd = STDOUT_FILENO;
    out.events = POLLOUT;
    return ::poll(&out, 1, 0) == 1 && (out.revents & POLLERR) != 0;
}

int Caught() {
    if (caught.load() == 0 && OutputGone()) Note(SIGPIPE);
    return caught.load();
}

}  // namespace

void CatchExitSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction previous {};
        if (sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = Note;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
    // Its default action would end the game at the write, before the reserved save is written;
    // ignored, the write fails and the closed output is seen between frames (OutputGone).
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

void EndByCaughtSignal() {
    const int signal = Caught();
    if (signal == 0) return;
    // Not fflush(nullptr): the line reader may hold stdin, blocked in a read.
    std::fflush(stdout);
    std::fflush(stderr);
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    raise(signal);
    std::_Exit(128 + signal);  // not reached: the default action of these signals ends the process
}

void EndOnCaughtSignal(const std::function<void()>& windDown) {
    if (Caught() == 0) return;
    std::fflush(stdout);
    windDown();
    EndByCaughtSignal();
}

}  // namespace app
