/*
 * Holds the preferences as one JSON object in memory, loaded by whichever call needs it first.
 * Changes go to that object and then rewrite the whole file.
 */
#include "engine/Preferences.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Log.h"
#include "engine/Paths.h"

namespace engine {

namespace {

// No value means the file has not been read yet, which differs from an empty object that was read
// or reset to.
std::optional<nlohmann::json> g_values;

std::string FilePath() { return Paths::PersistentDataPath() + "/preferences.json"; }

nlohmann::json& Values() {
    if (g_values) return *g_values;
    // Set before reading, so a missing or unreadable file leaves an empty object and is not tried
    // again until Reset.
    g_values = nlohmann::json::object();
    std::ifstream in(FilePath());
    if (!in) return *g_values;
    try {
        nlohmann::json read = nlohmann::json::parse(in);
        if (read.is_object()) g_values = std::move(read);
        else Log::Error("preferences file is not an object; starting empty");
    } catch (const nlohmann::json::exception& e) {
        Log::Error(std::string("preferences file unreadable; starting empty: ") + e.what());
    }
    return *g_values;
}

void Write() {
    std::error_code ec;
    // The error code is not checked here: without the folder the stream fails to open, and that is
    // logged below.
    std::filesystem::create_directories(Paths::PersistentDataPath(), ec);
    std::ofstream out(FilePath(), std::ios::trunc);
    out << Values().dump(2);
    if (!out) Log::Error("preferences could not be written to " + FilePath());
}

}  // namespace

int Preferences::GetInt(const std::string& key, int fallback) {
    const nlohmann::json& values = Values();
    auto it = values.find(key);
    // A key that holds something other than an integer gives the fallback, as a missing key does.
    return it != values.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    Values()[key] = value;
    Write();
}

bool Preferences::HasKey(const std::string& key) { return Values().contains(key); }

void Preferences::DeleteKey(const std::string& key) {
    // Deleting an unknown key leaves the file untouched.
    if (Values().erase(key) > 0) Write();
}

void Preferences::DeleteAll() {
    // Assigned directly, so the old file is not read first.
    g_values = nlohmann::json::object();
    Write();
}

void Preferences::Reset() { g_values.reset(); }

}  // namespace engine
