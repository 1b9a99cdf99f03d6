/*
 * Builds UI objects in layers: a GameObject, its RectTransform, then the graphic and the control
 * on the same object. Images and texts start from CreateRect and controls from CreateImage, so a
 * change to either helper reaches everything built on it.
 */
#include "engine/ui/UIBuilder.h"

namespace engine {

Canvas* UIBuilder::CreateCanvas(const std::string& name, int sortingOrder, GameObject* parent) {
    GameObject* o = GameObject::Create(name, parent);
    o->AddComponent<RectTransform>()->Stretch();
    auto* canvas = o->AddComponent<Canvas>();
    canvas->sortingOrder(sortingOrder);
    // Set only under a parent: a nested canvas asks to be sorted by its own order, while a root
    // canvas has no outer one to override.
    if (parent) canvas->overrideSorting = true;
    return canvas;
}

RectTransform* UIBuilder::CreateRect(const std::string& name, GameObject* parent, glm::vec2 position, glm::vec2 size) {
    GameObject* o = GameObject::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->Place(position, size);
    return rt;
}

RectTransform* UIBuilder::CreateStretched(const std::string& name, GameObject* parent) {
    GameObject* o = GameObject::Create(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->Stretch();
    return rt;
}

Image* UIBuilder::CreateImage(const std::string& name, GameObject* parent, glm::vec2 position, glm::vec2 size) {
    return CreateRect(name, parent, position, size)->gameObject()->AddComponent<Image>();
}

Text* UIBuilder::CreateText(const std::string& name, GameObject* parent, const std::string& text, glm::vec2 position,
                            glm::vec2 size, int fontSize) {
    Text* t = CreateRect(name, parent, position, size)->gameObject()->AddComponent<Text>();
    t->text(text);
    t->fontSize = fontSize;
    return t;
}

Text* UIBuilder::AddLabel(GameObject* control, const std::string& label) {
    // The label is stretched, so it follows the control's size. As a child it is also what
    // UIScreen reads as the control's label.
    Text* t = CreateStretched("Text", control)->gameObject()->AddComponent<Text>();
    t->text(label);
    t->alignment = TextAnchor::MiddleCenter;
    return t;
}

Slider* UIBuilder::CreateSlider(const std::string& name, GameObject* parent, glm::vec2 position, glm::vec2 size) {
    Image* image = CreateImage(name, parent, position, size);
    // The slider measures the pointer against this same rectangle, so the size given here is also
    // the length of its track.
    return image->gameObject()->AddComponent<Slider>();
}

InputField* UIBuilder::CreateInputField(const std::string& name, GameObject* parent, glm::vec2 position, glm::vec2 size) {
    Image* image = CreateImage(name, parent, position, size);
    auto* field = image->gameObject()->AddComponent<InputField>();
    // The field shows its text through this reference, so the empty label has to be linked here.
    // It comes from AddLabel and is therefore centred.
    field->textComponent = Ref<Text>(AddLabel(image->gameObject(), ""));
    return field;
}

}  // namespace engine
