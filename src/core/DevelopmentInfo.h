#pragma once
// DevelopmentInfo: the development overlay, a text panel over the whole screen rebuilt every
// frame: the frame rate and time with the build revision, the memory line when asked for, and
// the lines other code sent since the last refresh, grouped by category. It is switched on and
// off only through Disp; while it is off DispText does nothing, so callers never check.
// Categories keep their first-use order and stay in the map when emptied; a category without
// lines shows nothing. The overlay and its canvas "DevelopmentCanvas" survive scene loads; when
// the canvas is gone the overlay rebuilds itself with the same detail flag.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Morvane {

class DevelopmentInfo : public engine::Behaviour {
public:
    static constexpr float REFERENCE_WIDTH = 1280.0f;
    static constexpr float REFERENCE_HEIGHT = 720.0f;
    static constexpr const char* kObjectName = "DevelopmentInfo";
    static constexpr const char* kCanvasName = "DevelopmentCanvas";

    enum class Category { Common = 0 };
    using CategoryList = std::pair<std::string, std::vector<std::string>>;

    static void Disp(bool sw, bool detail);
    static void DispText(const std::string& text, const std::string& category = "");
    static void DispText(const std::string& text, Category category);

    // The overlay while it is switched on, else null.
    static DevelopmentInfo* Instance() { return _self.get(); }
    // The categories in first-use order with the lines waiting for the next refresh (none while off).
    static const std::optional<std::vector<CategoryList>>& categoryTextListMap() { return _categoryTextListMap; }
    static engine::Canvas* debugCanvas() { return _debugCanvas.get(); }

    // The panel as it was last built.
    engine::Text* debugText() const { return _debugText.get(); }
    bool detail() const { return _detail; }

    // Off, with no canvas known (tests).
    static void Reset() {
        _self = {};
        _categoryTextListMap.reset();
        _debugCanvas = {};
    }

    // The panel text of one refresh (empties the categories' lists).
    std::string BuildText(float unscaledDeltaTime);

protected:
    void Start() override;
    void Update() override;

private:
    static inline engine::Ref<DevelopmentInfo> _self;
    static inline std::optional<std::vector<CategoryList>> _categoryTextListMap;
    static inline engine::Ref<engine::Canvas> _debugCanvas;
    bool _detail = false;
    engine::Ref<engine::Text> _debugText;
};

}  // namespace Morvane
