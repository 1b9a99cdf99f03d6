#pragma once
// What the fuzz targets share: a quiet log, a scratch folder for the inputs the game reads from
// files, and a simple splitter for inputs that carry several documents.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzsupport {

// Turns the log's echo off (once); every target calls it first.
void Quiet();

// A folder of this process's own, removed when the process ends; the persistent data folder
// is set to it.
const std::string& ScratchFolder();

// Writes the bytes to `name` in the scratch folder and returns its path.
std::string WriteScratchFile(const std::string& name, const uint8_t* data, size_t size);

// The parts of `text` between NUL bytes (a NUL ends a part; the last part runs to the end).
std::vector<std::string_view> SplitAtNul(std::string_view text, size_t most);

}  // namespace fuzzsupport
