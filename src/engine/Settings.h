#pragma once
// The deployment settings: one JSON file read at start-up ("fennigo.settings.json" in the user's
// data folder unless given on the command line). Keys are dotted paths ("save.cipher_password"),
// written either as nested objects ({"save": {"cipher_password": ...}}) or as dotted member
// names ({"save.cipher_password": ...}). Every getter takes the documented default, so a missing
// file or key is never an error; a value of the wrong type is warned about once per key and
// its default used. Secrets read from here are never logged.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class Settings {
public:
    // Replaces the current settings with the file's; false when it cannot be read or parsed, in
    // which case the settings stay empty and defaults apply. With `why`, the reason in plain
    // words goes there; without it, it is logged (a missing file only as information).
    static bool Load(const std::string& path, std::string* why = nullptr);
    static void LoadJson(const nlohmann::json& object);
    static void Reset();

    static std::string GetString(const std::string& key, const std::string& fallback);
    static int GetInt(const std::string& key, int fallback);
    static double GetDouble(const std::string& key, double fallback);
    static bool GetBool(const std::string& key, bool fallback);
    // Sizes, counts and durations: a negative value is refused like a wrong type.
    static int GetCount(const std::string& key, int fallback);
    static double GetAmount(const std::string& key, double fallback);
    static bool Has(const std::string& key);

    static void Set(const std::string& key, const nlohmann::json& value);

    // The keys held that `known` does not list (an entry ending in "." covers the keys below it).
    static std::vector<std::string> UnknownKeys(const std::vector<std::string>& known);
    // One warning per such key.
    static void WarnUnknownKeys(const std::vector<std::string>& known);
};

}  // namespace engine
