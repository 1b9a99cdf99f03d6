#pragma once
// The player's preferences: small values by string key that persist across runs, kept as one
// JSON object in "preferences.json" in the persistent folder. Read lazily on first use and
// written through on every change. An unreadable file counts as empty (and is logged).
#include <string>

namespace engine {

class Preferences {
public:
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Forgets every key (the file is written empty).
    static void DeleteAll();

    // Forgets what was read, so the next use reads the file again (tests, folder changes).
    static void Reset();
};

}  // namespace engine
