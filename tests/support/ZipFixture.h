#pragma once
// Builds zip archives with arbitrary entries in memory, for tests and fuzz seeds that need
// package files the package writer would never produce.
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

std::string ZipOf(const std::vector<std::pair<std::string, std::string>>& entries);

// A minimal 16-bit PCM WAV file with the given samples.
std::string WavOf(int frequency, int channels, const std::vector<short>& samples);

}  // namespace testsupport
