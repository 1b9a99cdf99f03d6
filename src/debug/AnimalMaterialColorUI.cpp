/*
 * Edits one colour through held buttons and puts it on a pet's materials on request. Steps change
 * only the stored colour, the swatch and the text; the pet changes when the enter or clear button
 * is pressed. Every widget is optional and is checked before use.
 */
#include "debug/AnimalMaterialColorUI.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/assets/Material.h"
#include "engine/render/Renderer.h"
#include "pet/body/AnimalUtils.h"

namespace Morvane {

void AnimalMaterialColorUI::Start() {
    materialColorList = {1.0f, 1.0f, 1.0f};
    if (MaterialColorEnterButton) MaterialColorEnterButton->onClick.AddListener([this] { setMaterialColor(); });
    if (MaterialColorClearButton) MaterialColorClearButton->onClick.AddListener([this] { resetMaterialColor(); });
    // The position in the list is the entry number the handler gets, so the order of the buttons
    // in the scene data chooses the channel.
    for (size_t i = 0; i < MaterialColorAddButton.size(); ++i)
        if (LongTapButton* b = MaterialColorAddButton[i].get())
            b->LongTapEvent.AddListener([this, i] { OnHold(static_cast<int>(i), STEP); });
    for (size_t i = 0; i < MaterialColorSubButton.size(); ++i)
        if (LongTapButton* b = MaterialColorSubButton[i].get())
            b->LongTapEvent.AddListener([this, i] { OnHold(static_cast<int>(i), -STEP); });
    Refresh();
}

void AnimalMaterialColorUI::OnHold(int entry, float delta) {
    // With frameCounte at 6, the first six calls only count and the seventh moves the colour and
    // restarts the count. The count is not reset on release, so the next hold goes on from it.
    if (++frameCounter <= frameCounte) return;
    frameCounter = 0;
    ChangeColor(entry, delta);
}

void AnimalMaterialColorUI::ChangeColor(int entry, float delta) {
    // With three channels, entry 3 and above, or a negative one, means all of them.
    const bool all = entry < 0 || entry >= static_cast<int>(materialColorList.size());
    for (int c = 0; c < static_cast<int>(materialColorList.size()); ++c)
        if (all || c == entry) materialColorList[c] = std::clamp(materialColorList[c] + delta, 0.0f, 1.0f);
    Refresh();
}

std::string AnimalMaterialColorUI::ColorText() const {
    // Rounds to the nearest whole number: 0.99 gives 252.45 and shows as 252.
    auto channel = [](float v) { return std::to_string(static_cast<int>(std::lround(v * 255.0f))); };
    return "r:" + channel(materialColorList[0]) + " g:" + channel(materialColorList[1]) + " b:" + channel(materialColorList[2]);
}

void AnimalMaterialColorUI::Refresh() {
    const auto& [r, g, b] = materialColorList;
    if (MaterialColorImage) MaterialColorImage->color = glm::vec4(r, g, b, 1.0f);
    if (MaterialColorText) MaterialColorText->text(ColorText());
}

void AnimalMaterialColorUI::setMaterialColor() {
    // Only the first pet in the room is tinted; with no pet there the press has no effect.
    if (AnimalUtils::_inRoomAnimals.empty() || !AnimalUtils::_inRoomAnimals[0]) return;
    const auto& [r, g, b] = materialColorList;
    // `true` takes in renderers on inactive children too, so parts hidden now have the colour when
    // they are shown.
    for (engine::Renderer* renderer : AnimalUtils::_inRoomAnimals[0]->GetComponentsInChildren<engine::Renderer>(true))
        for (const engine::MaterialPtr& material : renderer->materials())  // the renderer's own copies
            if (material && material->HasProperty(AnimalUtils::ALBEDO_PROPERTY))
                material->SetColor(AnimalUtils::ALBEDO_PROPERTY, glm::vec4(r, g, b, 0.0f));
}

void AnimalMaterialColorUI::resetMaterialColor() {
    // White is stored before it is applied, because setMaterialColor reads the list. Unlike a
    // step, clearing reaches the pet at once.
    materialColorList = {1.0f, 1.0f, 1.0f};
    setMaterialColor();
    Refresh();
}

void AnimalMaterialColorUI::RegisterType() {
    using M = AnimalMaterialColorUI;
    // The registered names are the keys scene data uses, so they must stay as spelled.
    engine::ComponentRegistry::Register<M>("AnimalMaterialColorUI")
        .Field("MaterialColorImage", &M::MaterialColorImage)
        .Field("MaterialColorText", &M::MaterialColorText)
        .Field("MaterialColorEnterButton", &M::MaterialColorEnterButton)
        .Field("MaterialColorClearButton", &M::MaterialColorClearButton)
        .Field("MaterialColorAddButton", &M::MaterialColorAddButton)
        .Field("MaterialColorSubButton", &M::MaterialColorSubButton)
        .Field("frameCounte", &M::frameCounte);
}

}  // namespace Morvane
