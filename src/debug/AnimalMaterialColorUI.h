#pragma once
// The material-colour tool (template "DebugMaterialColorUI" of "debug_materialcolor_ui", toggled by
// the hidden debug menu): red, green and blue held by hold-to-repeat buttons (entries 0, 1, 2; any
// further pair moves all three), a swatch and a text of the values, and an apply button that tints
// the albedo ("_Albedocolor") of the first room pet's materials. All held buttons share one repeat
// divider: a held button steps 0.01 once every frameCounte + 1 frames.
#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/LongTapButton.h"

namespace Morvane {

class AnimalMaterialColorUI : public engine::Behaviour {
public:
    static constexpr float STEP = 0.01f;

    engine::Ref<engine::Image> MaterialColorImage;
    engine::Ref<engine::Text> MaterialColorText;
    engine::Ref<engine::Button> MaterialColorEnterButton, MaterialColorClearButton;
    std::vector<engine::Ref<LongTapButton>> MaterialColorAddButton, MaterialColorSubButton;

    std::array<float, 3> materialColorList{1.0f, 1.0f, 1.0f};
    int frameCounter = 0;
    int frameCounte = 6;

    // One held frame of the entry's button: every frameCounte + 1 frames the entry moves by delta.
    void OnHold(int entry, float delta);
    // Entries 0..2 move their channel, any other all three; each clamped to 0..1.
    void ChangeColor(int entry, float delta);
    void setMaterialColor();
    void resetMaterialColor();
    // "r:" R " g:" G " b:" B, the channels x 255 without decimals.
    std::string ColorText() const;

    static void RegisterType();

protected:
    void Start() override;

private:
    void Refresh();
};

}  // namespace Morvane
