#include "engine/Settings.h"

#include <fstream>
#include <mutex>

#include "engine/Log.h"

namespace engine {
namespace {

struct SettingsState {
    std::mutex mutex;
    nlohmann::json root = nlohmann::json::object();
};

SettingsState& State() {
    static SettingsState s;
    return s;
}

nlohmann::json::json_pointer Pointer(const std::string& key) {
    std::string p = "/";
    for (char c : key) {
        if (c == '.') p += '/';
        else if (c == '~') p += "~0";
        else if (c == '/') p += "~1";
        else p += c;
    }
    return nlohmann::json::json_pointer(p);
}

template <typename T>
T Get(const std::string& key, const T& fallback) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    auto ptr = Pointer(key);
    if (!s.root.contains(ptr)) return fallback;
    try {
        return s.root.at(ptr).get<T>();
    } catch (const nlohmann::json::exception&) {
        Log::Warning("setting '" + key + "' has the wrong type; using its default");
        return fallback;
    }
}

}  // namespace

bool Settings::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Log::Info("no settings file at " + path + "; defaults apply");
        Reset();
        return false;
    }
    try {
        nlohmann::json parsed = nlohmann::json::parse(in);
        if (!parsed.is_object()) throw std::runtime_error("not a JSON object");
        LoadJson(parsed);
        return true;
    } catch (const std::exception& e) {
        Log::Error("settings file " + path + " is unreadable: " + e.what());
        Reset();
        return false;
    }
}

void Settings::LoadJson(const nlohmann::json& object) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.root = object.is_object() ? object : nlohmann::json::object();
}

void Settings::Reset() { LoadJson(nlohmann::json::object()); }

std::string Settings::GetString(const std::string& key, const std::string& fallback) { return Get(key, fallback); }
int Settings::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }
double Settings::GetDouble(const std::string& key, double fallback) { return Get(key, fallback); }
bool Settings::GetBool(const std::string& key, bool fallback) { return Get(key, fallback); }

bool Settings::Has(const std::string& key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.root.contains(Pointer(key));
}

void Settings::Set(const std::string& key, const nlohmann::json& value) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.root[Pointer(key)] = value;
}

}  // namespace engine
