#pragma once
// Shorthands that build UI objects in code: a canvas over the whole screen, a rectangle placed
// by its centre and size in its parent, a label, a button with a label, a slider, an input
// field. Used by the UI trees the game builds in code and by tests.
#include <string>

#include <glm/vec2.hpp>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class UIBuilder {
public:
    static Canvas* CreateCanvas(const std::string& name, int sortingOrder, GameObject* parent = nullptr);
    // Anchored at the parent's centre; `position` is the centre's offset from it.
    static RectTransform* CreateRect(const std::string& name, GameObject* parent, glm::vec2 position, glm::vec2 size);
    static RectTransform* CreateStretched(const std::string& name, GameObject* parent);
    static Image* CreateImage(const std::string& name, GameObject* parent, glm::vec2 position, glm::vec2 size);
    static Text* CreateText(const std::string& name, GameObject* parent, const std::string& text,
                            glm::vec2 position, glm::vec2 size, int fontSize = 32);
    // A button (image + button) with a stretched label child "Text".
    template <typename B = Button>
    static B* CreateButton(const std::string& name, GameObject* parent, const std::string& label,
                           glm::vec2 position, glm::vec2 size) {
        Image* image = CreateImage(name, parent, position, size);
        B* b = image->gameObject()->template AddComponent<B>();
        AddLabel(image->gameObject(), label);
        return b;
    }
    static Slider* CreateSlider(const std::string& name, GameObject* parent, glm::vec2 position, glm::vec2 size);
    static InputField* CreateInputField(const std::string& name, GameObject* parent, glm::vec2 position, glm::vec2 size);

private:
    static Text* AddLabel(GameObject* control, const std::string& label);
};

}  // namespace engine
