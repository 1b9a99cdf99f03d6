#pragma once
// What the stand-in services (transfer_service, content_service) share as programs, beside their
// options' values (options/OptionValue.h): the port file written once they listen, and serving
// until SIGINT or SIGTERM.
#include <pthread.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

namespace standin {

// SIGINT and SIGTERM blocked before the server starts its threads (which inherit the mask), so
// that WaitForStop takes them.
inline sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

inline void WaitForStop(const sigset_t& signals) {
    int received = 0;
    sigwait(&signals, &received);
}

// Writes the port to `portFile` in one step (a reader never sees it half written); false with a
// line on stderr, "PROGRAM: cannot write the port file 'FILE': why", when it cannot.
inline bool WritePortFile(const char* program, const std::string& portFile, int port) {
    const std::string part = portFile + ".part";
    std::FILE* out = std::fopen(part.c_str(), "w");
    bool written = out != nullptr;
    if (out) written = std::fprintf(out, "%d\n", port) > 0 && std::fclose(out) == 0;
    if (written && std::rename(part.c_str(), portFile.c_str()) == 0) return true;
    const int error = errno;
    std::remove(part.c_str());
    std::cerr << program << ": cannot write the port file '" << portFile << "': " << std::strerror(error) << "\n";
    return false;
}

}  // namespace standin
