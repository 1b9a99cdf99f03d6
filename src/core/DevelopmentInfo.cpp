/*
 * Shows a diagnostic text panel fed by lines from other code. Disp creates or destroys the single
 * overlay object together with the category map, DispText queues lines in that map, and Update
 * shows the string from BuildText, which empties the queues. The canvas is found or created in
 * Start and held separately, so switching the overlay off leaves it in place for the next time.
 */
#include "core/DevelopmentInfo.h"

#include <cstdio>

#include "core/Revision.h"
#include "engine/GameObject.h"
#include "engine/MemoryStats.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

namespace Morvane {
namespace {

std::string Fixed2(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

// Whole units, rounded down: 1572864 bytes print as 1.
std::string MiB(uint64_t bytes) { return std::to_string(bytes / 1048576u); }

}  // namespace

void DevelopmentInfo::Disp(bool sw, bool detail) {
    if (sw) {
        // While an overlay exists, switching on again only changes the detail flag and keeps the
        // queued lines.
        if (!_self) {
            engine::GameObject* object = engine::GameObject::Create(kObjectName);
            engine::Object::DontDestroyOnLoad(object);
            _self = engine::Ref<DevelopmentInfo>(object->AddComponent<DevelopmentInfo>());
            _categoryTextListMap.emplace();
        }
        _self->_detail = detail;
    } else if (_self) {
        engine::Object::Destroy(_self->gameObject());
        // Cleared at once so that a following Disp(true) builds a new overlay.
        _self = {};
        _categoryTextListMap.reset();
    }
}

void DevelopmentInfo::DispText(const std::string& text, const std::string& category) {
    if (!_self || !_categoryTextListMap) return;
    // A linear search over a vector keeps the categories in first-use order, which a sorted or
    // hashed map would lose.
    for (CategoryList& entry : *_categoryTextListMap) {
        if (entry.first == category) {
            entry.second.push_back(text);
            return;
        }
    }
    _categoryTextListMap->push_back({category, {text}});
}

void DevelopmentInfo::DispText(const std::string& text, Category category) {
    // Indexed by the enum's value, so a new Category needs its name at the same position.
    static constexpr std::string_view names[] = {"Common"};
    DispText(text, std::string(names[static_cast<int>(category)]));
}

void DevelopmentInfo::Start() {
    if (!_debugCanvas) {
        if (engine::GameObject* found = engine::GameObject::Find(kCanvasName)) {
            _debugCanvas = engine::Ref<engine::Canvas>(found->GetComponent<engine::Canvas>());
        } else {
            engine::GameObject* object = engine::GameObject::Create(kCanvasName);
            engine::Object::DontDestroyOnLoad(object);
            object->AddComponent<engine::RectTransform>();
            auto* canvas = object->AddComponent<engine::Canvas>();
            canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
            canvas->sortingOrder(1000);
            auto* scaler = object->AddComponent<engine::CanvasScaler>();
            scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
            scaler->referenceResolution = {REFERENCE_WIDTH, REFERENCE_HEIGHT};
            _debugCanvas = engine::Ref<engine::Canvas>(canvas);
        }
    }
    if (_debugCanvas) transform()->SetParent(_debugCanvas->gameObject()->transform(), false);
    auto* rect = gameObject()->AddComponent<engine::RectTransform>();
    // Gives (-640, -360). With the pivot in the lower left corner, the 1280 by 720 rectangle then
    // spreads evenly around its anchor point.
    rect->anchoredPosition(glm::vec2(REFERENCE_WIDTH, REFERENCE_HEIGHT) * -0.5f);
    rect->pivot({0.0f, 0.0f});
    rect->sizeDelta({REFERENCE_WIDTH, REFERENCE_HEIGHT});
    auto* text = gameObject()->AddComponent<engine::Text>();
    text->font = engine::Font::Builtin("Arial.ttf");
    _debugText = engine::Ref<engine::Text>(text);
    gameObject()->AddComponent<engine::Shadow>();
}

void DevelopmentInfo::Update() {
    if (!_debugCanvas) {
        // Saved first because Disp builds a different object. _self has to be cleared before that
        // call, or Disp would find an overlay and only set its flag. Lines still queued are
        // dropped with the map.
        const bool detail = _detail;
        engine::Object::Destroy(gameObject());
        _self = {};
        _categoryTextListMap.reset();
        Disp(true, detail);
        return;
    }
    const std::string panel = BuildText(engine::Time::unscaledDeltaTime());
    if (_debugText) _debugText->text(panel);
}

std::string DevelopmentInfo::BuildText(float unscaledDeltaTime) {
    const double dt = unscaledDeltaTime;
    // A frame time of zero shows 0.00 instead of dividing by it; 0.02 seconds reads "FPS:50.00
    // (20.00ms)".
    std::string out = "FPS:" + Fixed2(dt > 0.0 ? 1.0 / dt : 0.0) + " (" + Fixed2(dt * 1000.0) + "ms)" + Revision::Text() + "\n";
    if (_detail) {
        const engine::MemoryStats m = engine::MemoryStats::Current();
        out += " Reserved:" + MiB(m.reserved) + "MB Allocated:" + MiB(m.allocated) + "MB Unused:" + MiB(m.unusedReserved) +
               "MB Heap:" + MiB(m.heapSize) + "MB Heap used:" + MiB(m.heapUsed) + "MB";
    }
    out += "\n";
    if (!_categoryTextListMap) return out;
    for (CategoryList& entry : *_categoryTextListMap) {
        if (entry.second.empty()) continue;
        // A category with an empty name prints its lines bare, without the ">>" and "<<" frame.
        if (!entry.first.empty()) out += ">> " + entry.first + "\n";
        for (const std::string& line : entry.second) out += line + "\n";
        if (!entry.first.empty()) out += "<<\n";
        // Lines last for one refresh, so text that should stay visible has to be sent again every
        // frame.
        entry.second.clear();
    }
    return out;
}

}  // namespace Morvane
