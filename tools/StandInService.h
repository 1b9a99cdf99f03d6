#pragma once
// What the stand-in services (transfer_service, content_service) share as programs: their
// options' numbers, the port file written once they listen, and serving until SIGINT or SIGTERM.
#include <pthread.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

namespace standin {

// The whole of `text` as a whole number from `least` to `most`; none otherwise ("abc", "12x", "").
inline std::optional<long long> WholeNumber(const std::string& text, long long least, long long most) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < least || value > most) return std::nullopt;
    return value;
}

// A refusal is one line on stderr, "PROGRAM: why", naming what is wrong (with the usage for an
// unknown option); exit code 2.
inline int Refuse(const char* program, const char* usage, const std::string& why, bool withUsage = false) {
    std::cerr << program << ": " << why;
    if (withUsage) std::cerr << " (" << usage << ")";
    std::cerr << "\n";
    return 2;
}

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
