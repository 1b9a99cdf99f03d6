/*
 * Tells the component registry which UI and animation types exist and which of their fields can be
 * set and read by name. Plain fields are bound by member pointer, those kept behind methods go
 * through the Setter and Getter adapters, which convert to and from JSON, and asset references use
 * a pair of lambdas. Image, RawImage and Text extend Graphic, while the button, toggle, slider,
 * input field and drop-down extend Selectable, so the shared fields are listed once on the base.
 */
#include "engine/ui/UITypes.h"

#include "engine/ComponentRegistry.h"
#include "engine/animation/Animator.h"
#include "engine/animation/IKSolver.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIScreen.h"

namespace engine {

namespace {

// Wraps a one-argument setter method as a function that takes JSON. decay_t strips const and
// reference from V, so a setter taking const std::string& still reads a std::string; JSON of the
// wrong type makes get throw.
template <typename T, typename V>
std::function<void(T&, const nlohmann::json&)> Setter(void (T::*set)(V)) {
    return [set](T& t, const nlohmann::json& j) { (t.*set)(j.get<std::decay_t<V>>()); };
}
// The counterpart for const getters: the result is copied into a JSON value, so a getter that
// returns a reference leaves no tie to the component.
template <typename T, typename V>
std::function<nlohmann::json(const T&)> Getter(V (T::*get)() const) {
    return [get](const T& t) { return nlohmann::json((t.*get)()); };
}


}  // namespace

// Binds each type under a string name. The names are what data refers to, so renaming a C++ member
// is harmless while its string stays the same, but changing a string cuts off data that uses the
// old one.
void RegisterUITypes() {
    using V2 = glm::vec2;
    // Setter and getter share one name here, so &RectTransform::anchorMin alone is ambiguous. The
    // explicit template arguments fix the signature and with it the overload: Setter picks the one
    // taking a V2, Getter the const one returning it.
    ComponentRegistry::Register<RectTransform>("RectTransform")
        .Field("anchorMin", Setter<RectTransform, V2>(&RectTransform::anchorMin), Getter<RectTransform, V2>(&RectTransform::anchorMin))
        .Field("anchorMax", Setter<RectTransform, V2>(&RectTransform::anchorMax), Getter<RectTransform, V2>(&RectTransform::anchorMax))
        .Field("pivot", Setter<RectTransform, V2>(&RectTransform::pivot), Getter<RectTransform, V2>(&RectTransform::pivot))
        .Field("anchoredPosition", Setter<RectTransform, V2>(&RectTransform::anchoredPosition),
               Getter<RectTransform, V2>(&RectTransform::anchoredPosition))
        .Field("sizeDelta", Setter<RectTransform, V2>(&RectTransform::sizeDelta), Getter<RectTransform, V2>(&RectTransform::sizeDelta));
    ComponentRegistry::Register<Canvas>("Canvas")
        .Field("sortingOrder", Setter<Canvas, int>(&Canvas::sortingOrder), Getter<Canvas, int>(&Canvas::sortingOrder))
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("renderMode", [](Canvas& c, const nlohmann::json& j) {
            // Must be a string, or get throws. Any text other than the two names tested, a
            // misspelling included, ends up as ScreenSpaceOverlay without an error.
            const std::string m = j.get<std::string>();
            c.renderMode = m == "ScreenSpaceCamera" ? RenderMode::ScreenSpaceCamera
                           : m == "WorldSpace"      ? RenderMode::WorldSpace
                                                    : RenderMode::ScreenSpaceOverlay;
        });
    ComponentRegistry::Register<ControlName>("ControlName").Field("text", &ControlName::text);
    ComponentRegistry::Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    ComponentRegistry::Register<Graphic>("Graphic").Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    // The sprite is an asset reference, not a JSON value, so it has its own setter and getter. The
    // getter's cast drops const to match the registered Sprite type; it shares the image's pointer
    // and copies no sprite.
    ComponentRegistry::Register<Image>("Image")
        .Extends<Graphic>()
        .AssetField<Sprite>("sprite", [](Image& i, std::shared_ptr<Sprite> s) { i.sprite = s; },
                            [](const Image& i) { return std::const_pointer_cast<Sprite>(i.sprite); })
        .Field("fillAmount", &Image::fillAmount);
    // Adds no fields of its own to those of Graphic.
    ComponentRegistry::Register<RawImage>("RawImage").Extends<Graphic>();
    // The text is set by value but read as const std::string&, so the two adapters name different
    // types to match the method signatures.
    ComponentRegistry::Register<Text>("Text")
        .Extends<Graphic>()
        .Field("text", Setter<Text, std::string>(&Text::text), Getter<Text, const std::string&>(&Text::text))
        .Field("fontSize", &Text::fontSize)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("wrap", &Text::wrap);
    // The controls below build on this entry. Toggle's isOn and Slider's value are bound to their
    // WithoutNotify setters instead of the plain ones; keep that when editing, since a field
    // written through the registry takes that path.
    ComponentRegistry::Register<Selectable>("Selectable")
        .Field("interactable", Setter<Selectable, bool>(&Selectable::interactable),
               Getter<Selectable, bool>(&Selectable::interactable))
        .Field("animator", &Selectable::animator);
    (ComponentRegistry::Register<Button>("Button").Extends<Selectable>());
    (ComponentRegistry::Register<Toggle>("Toggle").Extends<Selectable>().Field("graphic", &Toggle::graphic).Field(
        "isOn", Setter<Toggle, bool>(&Toggle::SetIsOnWithoutNotify), Getter<Toggle, bool>(&Toggle::isOn))
         .Field("group", &Toggle::group));
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    (ComponentRegistry::Register<Slider>("Slider").Extends<Selectable>()
                           .Field("minValue", &Slider::minValue)
                           .Field("maxValue", &Slider::maxValue)
                           .Field("wholeNumbers", &Slider::wholeNumbers)
                           .Field("value", Setter<Slider, float>(&Slider::SetValueWithoutNotify), Getter<Slider, float>(&Slider::value)));
    (ComponentRegistry::Register<InputField>("InputField").Extends<Selectable>()
                           .Field("characterLimit", &InputField::characterLimit)
                           .Field("textComponent", &InputField::textComponent)
                           .Field("placeholder", &InputField::placeholder));
    (ComponentRegistry::Register<Dropdown>("Dropdown").Extends<Selectable>()
                           .Field("options", &Dropdown::options)
                           .Field("captionText", &Dropdown::captionText)
                           .Field("itemHeight", &Dropdown::itemHeight)
                           .Field("listHeight", &Dropdown::listHeight));
    ComponentRegistry::Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate);
    ComponentRegistry::Register<EventSystem>("EventSystem").Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
    ComponentRegistry::Register<Animator>("Animator")
        .AssetField<AnimatorControllerAsset>(
            "controller",
            [](Animator& a, std::shared_ptr<AnimatorControllerAsset> c) {
                // The animator holds the controller itself, not the asset around it, so the asset
                // is unwrapped here; a null asset sets a null controller.
                a.runtimeAnimatorController(c ? c->controller() : nullptr);
            },
            [](const Animator& a) -> std::shared_ptr<AnimatorControllerAsset> {
                const auto& c = a.runtimeAnimatorController();
                // Since the animator does not keep the asset, each read wraps the controller in a
                // new one named "controller". The result is therefore not the object that was set,
                // so compare the controllers inside and not the asset pointers. Without a
                // controller the result is null.
                return c ? std::make_shared<AnimatorControllerAsset>("controller", c) : nullptr;
            });
    ComponentRegistry::Register<PlayableDirector>("PlayableDirector")
        .Field("duration", &PlayableDirector::duration)
        .Field("outputs", &PlayableDirector::outputs)
        .Field("outputTypes", &PlayableDirector::outputTypes);
    // IKSolver does its own registration; the call here makes it part of the same setup step as
    // the other types.
    IKSolver::RegisterType();
}

}  // namespace engine
