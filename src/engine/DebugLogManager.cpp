#include "engine/DebugLogManager.h"

#include "engine/Engine.h"
#include "engine/Time.h"

#include <algorithm>

namespace Morvane {

namespace {
DebugLogManager* g_instance = nullptr;
}

// Each instance drives itself early in every frame through its own step, removed with it (a
// step already dropped by Engine::Reset is not there to remove).
DebugLogManager::DebugLogManager()
    : _frameStep(engine::Engine::AddStep(engine::FrameSlot::EarlyUpdate, [this] { Tick(engine::Time::deltaTime()); })) {
    g_instance = this;
}

DebugLogManager::~DebugLogManager() {
    engine::Engine::RemoveStep(_frameStep);
    if (g_instance == this) g_instance = nullptr;
}

DebugLogManager* DebugLogManager::Instance() { return g_instance; }

void DebugLogManager::addLog(const std::string& tag, const std::string& message, float time,
                             logType type) {
    if (g_instance != nullptr) g_instance->Add(tag, message, time, type);
}

void DebugLogManager::subLog(const std::string& tag) {
    if (g_instance != nullptr) g_instance->Remove(tag);
}

void DebugLogManager::startLoadSceneLog(const std::string& sceneName) {
    addLog("loadSceneStart", "load   Scene : " + sceneName, -1.0f, logType::def);
}

void DebugLogManager::endLoadSceneLog(const std::string& sceneName) {
    addLog("loadSceneEnd", "loaded Scene : " + sceneName, -1.0f, logType::def);
}

void DebugLogManager::Add(const std::string& tag, const std::string& message, float time,
                          logType type) {
    Remove(tag);
    _entries.push_back(Entry{tag, message, type, time, time});
}

void DebugLogManager::Remove(const std::string& tag) {
    std::erase_if(_entries, [&](const Entry& e) { return e.tag == tag; });
}

void DebugLogManager::Tick(float deltaTime) {
    for (Entry& e : _entries)
        if (e.time > 0.0f) e.remaining -= deltaTime;
    std::erase_if(_entries, [](const Entry& e) { return e.time > 0.0f && e.remaining <= 0.0f; });
}

}  // namespace Morvane
