#include "core/DevelopmentInfo.h"

#include "engine/Engine.h"
#include "engine/Time.h"

namespace Morvane {

namespace {
DevelopmentInfo* g_instance = nullptr;
}

// Each instance drives itself early in every frame through its own step, removed with it (a
// step already dropped by Engine::Reset is not there to remove).
DevelopmentInfo::DevelopmentInfo()
    : _frameStep(engine::Engine::AddStep(engine::FrameSlot::EarlyUpdate, [this] { BeginFrame(); })) {
    g_instance = this;
}

DevelopmentInfo::~DevelopmentInfo() {
    engine::Engine::RemoveStep(_frameStep);
    if (g_instance == this) g_instance = nullptr;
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
