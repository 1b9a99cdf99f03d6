/*
 * Collects text lines by category for one frame. DispText passes a line to the current instance,
 * Lines reads a category back, and an early step of the engine's frame loop clears everything. The
 * newest instance is the current one; without an instance the text is dropped.
 */
#include "debug/DevelopmentInfo.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/Time.h"

namespace Morvane {

namespace {
DevelopmentInfo* g_instance = nullptr;

// While an instance lives, the frame loop drives it early in every frame.
std::shared_ptr<bool> g_stepOn;

void PlugIntoFrames() {
    if (g_stepOn && *g_stepOn) return;
    // Each plugged step has its own flag, so a step switched off by the destructor stays off when
    // a later instance plugs in again.
    g_stepOn = std::make_shared<bool>(true);
    engine::Engine::AddStep(engine::FrameSlot::EarlyUpdate, [on = g_stepOn] {
        if (*on && g_instance != nullptr) g_instance->BeginFrame();
    });
}
}

DevelopmentInfo::DevelopmentInfo() {
    g_instance = this;
    PlugIntoFrames();
}

DevelopmentInfo::~DevelopmentInfo() {
    // An instance that was already replaced must not cut off its successor.
    if (g_instance != this) return;
    g_instance = nullptr;
    *g_stepOn = false;
}

DevelopmentInfo* DevelopmentInfo::Instance() { return g_instance; }

void DevelopmentInfo::DispText(const std::string& text, const std::string& category) {
    if (g_instance != nullptr) g_instance->Append(text, category);
}

void DevelopmentInfo::Append(const std::string& text, const std::string& category) {
    for (Category& c : _categories) {
        if (c.first == category) {
            c.second.push_back(text);
            return;
        }
    }
    _categories.push_back({category, {text}});
}

void DevelopmentInfo::BeginFrame() { _categories.clear(); }

std::vector<std::string> DevelopmentInfo::Lines(const std::string& category) const {
    for (const Category& c : _categories)
        if (c.first == category) return c.second;
    return {};
}

}  // namespace Morvane
