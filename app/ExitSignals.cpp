#include "ExitSignals.h"

#include <signal.h>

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
}

void EndByCaughtSignal() {
    const int signal = caught.load();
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
    if (caught.load() == 0) return;
    std::fflush(stdout);
    windDown();
    EndByCaughtSignal();
}

}  // namespace app
