/*
 * Keeps a list of tagged messages that expire by time, reached through static calls that go to the
 * most recently constructed instance and do nothing when there is none. The constructor hooks a
 * step into the frame loop, and that step ages the entries each frame.
 */
#include "debug/DebugLogManager.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/Time.h"

#include <algorithm>

namespace Morvane {

namespace {
DebugLogManager* g_instance = nullptr;

// While an instance lives, the frame loop drives it early in every frame.
std::shared_ptr<bool> g_stepOn;

void PlugIntoFrames() {
    // A step that is still on serves a newer instance too, so entries are not aged twice in a
    // frame.
    if (g_stepOn && *g_stepOn) return;
    g_stepOn = std::make_shared<bool>(true);
    engine::Engine::AddStep(engine::FrameSlot::EarlyUpdate, [on = g_stepOn] {
        if (*on && g_instance != nullptr) g_instance->Tick(engine::Time::deltaTime());
    });
}
}

DebugLogManager::DebugLogManager() {
    g_instance = this;
    PlugIntoFrames();
}

DebugLogManager::~DebugLogManager() {
    // An older instance that dies after being replaced must not unhook the newer one.
    if (g_instance != this) return;
    g_instance = nullptr;
    *g_stepOn = false;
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
    // A time of -1 never runs out, so the line stays until the next load replaces it or subLog
    // removes its tag.
    addLog("loadSceneStart", "load   Scene : " + sceneName, -1.0f, logType::def);
}

void DebugLogManager::endLoadSceneLog(const std::string& sceneName) {
    addLog("loadSceneEnd", "loaded Scene : " + sceneName, -1.0f, logType::def);
}

void DebugLogManager::Add(const std::string& tag, const std::string& message, float time,
                          logType type) {
    // Keeps each tag unique: adding it again restarts its time and moves it to the end.
    Remove(tag);
    _entries.push_back(Entry{tag, message, type, time, time});
}

void DebugLogManager::Remove(const std::string& tag) {
    std::erase_if(_entries, [&](const Entry& e) { return e.tag == tag; });
}

void DebugLogManager::Tick(float deltaTime) {
    // Only positive times count down: an entry of 2 seconds has 1.5 left after a 0.5 second frame
    // and goes once it reaches 0.
    for (Entry& e : _entries)
        if (e.time > 0.0f) e.remaining -= deltaTime;
    std::erase_if(_entries, [](const Entry& e) { return e.time > 0.0f && e.remaining <= 0.0f; });
}

}  // namespace Morvane
