/*
 * Assembles a full-screen panel as a tree of engine objects: a stretched root with canvas, mask
 * image and sometimes an event system, then the message and the row of buttons as its children.
 * Create does this in one pass and keeps no state of its own, so the returned root is the owner's
 * handle for destroying the panel.
 */
#include "ui/CodeScreen.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Morvane {
namespace {

// Equal anchors make `size` the absolute size around that point; anchors {0, 0} to {1, 1} with a
// zero size stretch the object over its parent.
engine::RectTransform* Rect(engine::GameObject* object, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 position,
                            glm::vec2 size) {
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->anchorMin(anchorMin);
    rect->anchorMax(anchorMax);
    rect->anchoredPosition(position);
    rect->sizeDelta(size);
    return rect;
}

}  // namespace

engine::GameObject* CodeScreen::Create(const std::string& name, int sortingOrder, const std::string& message,
                                       std::vector<Choice> choices) {
    engine::GameObject* root = engine::GameObject::Create(name);
    engine::Object::DontDestroyOnLoad(root);
    Rect(root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    root->AddComponent<engine::Canvas>()->sortingOrder(sortingOrder);
    root->AddComponent<engine::Image>()->color = {0, 0, 0, 0.8f};  // the mask over what is below
    // Before the start-up load has made the kept event system, the panel brings its own.
    if (engine::EventSystem::current() == nullptr) root->AddComponent<engine::EventSystem>();

    engine::GameObject* text = engine::GameObject::Create("Message", root);
    Rect(text, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 200}, {900, 400});
    text->AddComponent<engine::Text>()->text(message);

    const float width = 300, gap = 40;
    // Centres the row: three choices start at -(3 - 1) * 340 / 2 = -340 and land at -340, 0 and
    // 340, while a single one sits at 0. The cast comes before the subtraction so that an empty
    // list does not wrap the unsigned size.
    float x = -(static_cast<float>(choices.size()) - 1) * (width + gap) / 2;
    for (auto& choice : choices) {
        engine::GameObject* button = engine::GameObject::Create(choice.label, root);
        Rect(button, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, -200}, {width, 120});
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>()->onClick.AddListener(std::move(choice.action));
        engine::GameObject* label = engine::GameObject::Create("Text", button);
        Rect(label, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        label->AddComponent<engine::Text>()->text(choice.label);
        x += width + gap;
    }
    return root;
}

}  // namespace Morvane
