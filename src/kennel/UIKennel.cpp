/*
 * Makes the kennel screen's components known to the engine by name and holds the small behaviours
 * of its widgets. UIKennelParam only exposes references for other code to use. The gacha animation
 * is driven by one animator flag, and events in its clips come back through registered methods to
 * optional callbacks, so the animation's timing decides when its owner acts. RegisterKennelTypes
 * ties the registrations together and includes the name window and the first-play setup.
 */
#include "kennel/UIKennel.h"

#include "content/text/TextData.h"
#include "core/AnimationUtil.h"
#include "core/sound/Audio.h"
#include "engine/ComponentRegistry.h"
#include "engine/animation/AnimationEventRegistry.h"
#include "kennel/FirstPlaySetup.h"
#include "kennel/KennelController.h"
#include "kennel/NameInput.h"

namespace Morvane {

void UIKennelParam::RegisterType() {
    using P = UIKennelParam;
    // The macro below uses the names builder and P from this scope, so they have to keep these
    // names.
    auto builder = engine::ComponentRegistry::Register<P>("UIKennelParam");
// The fields sit inside the nested _controlParam, so each is reached through a function instead of
// a member pointer. KENNEL_FIELD(titleText) registers the key "titleText" and returns
// p._controlParam.titleText; the auto& return type makes it the field itself, not a copy. Because
// the key is made from the member's name, renaming a member also renames its key.
#define KENNEL_FIELD(name) builder.FieldAt(#name, [](P& p) -> auto& { return p._controlParam.name; })
    KENNEL_FIELD(rootGroup1);
    KENNEL_FIELD(rootGroup2);
    KENNEL_FIELD(titleText);
    KENNEL_FIELD(descriptionText);
    KENNEL_FIELD(fadePlate);
    KENNEL_FIELD(dogSelector);
    KENNEL_FIELD(dogSelectButtons);
    KENNEL_FIELD(catSelector);
    KENNEL_FIELD(catSelectButtons);
    KENNEL_FIELD(color2Selector);
    KENNEL_FIELD(color2SelectButtons);
    KENNEL_FIELD(color3Selector);
    KENNEL_FIELD(color3SelectButtons);
    KENNEL_FIELD(color4Selector);
    KENNEL_FIELD(color4SelectButtons);
    KENNEL_FIELD(color6Selector);
    KENNEL_FIELD(color6SelectButtons);
    KENNEL_FIELD(color9Selector);
    KENNEL_FIELD(color9SelectButtons);
    KENNEL_FIELD(sexSelector);
    KENNEL_FIELD(sexSelectButtons);
    KENNEL_FIELD(tailSelector);
    KENNEL_FIELD(tailSelectButtons);
    KENNEL_FIELD(checkMark);
    KENNEL_FIELD(selectBreed);
    KENNEL_FIELD(selectSex);
    KENNEL_FIELD(selectFurColor);
    KENNEL_FIELD(selectTail);
    KENNEL_FIELD(selectorCancelButton);
    KENNEL_FIELD(selectorDecideButton);
    KENNEL_FIELD(viewOneSelector);
    KENNEL_FIELD(decideButton);
    KENNEL_FIELD(selectButton);
    KENNEL_FIELD(touchCommButton);
    KENNEL_FIELD(detailBackButton);
    KENNEL_FIELD(detailCamLeft);
    KENNEL_FIELD(detailCamRight);
    KENNEL_FIELD(petInfoGroup);
    KENNEL_FIELD(petInfoType);
    KENNEL_FIELD(petInfoSex);
    KENNEL_FIELD(petInfoColor);
    KENNEL_FIELD(petInfoCharacter);
    KENNEL_FIELD(petInfoTail);
    KENNEL_FIELD(typeText);
    KENNEL_FIELD(sexText);
    KENNEL_FIELD(colorText);
    KENNEL_FIELD(characterText);
    KENNEL_FIELD(tailText);
    KENNEL_FIELD(gachaAnimation);
    KENNEL_FIELD(gachaMessage);
    KENNEL_FIELD(gachaMessageText);
    KENNEL_FIELD(firstTitleMask);
    KENNEL_FIELD(roomSelector);
    KENNEL_FIELD(roomSelectorTitleText);
    KENNEL_FIELD(roomSelectorDescriptionText);
    KENNEL_FIELD(roomSelectorRoomButtons);
    KENNEL_FIELD(roomSelectorDecideButton);
    // The sprite list goes through a setter and a getter instead of the macro. The setter takes
    // over the vector it is given; the getter returns a copy of the list that shares the same
    // sprites.
    builder.AssetListField<engine::Sprite>(
        "roomThemeImageSprites",
        [](P& p, std::vector<std::shared_ptr<engine::Sprite>> s) { p._controlParam.roomThemeImageSprites = std::move(s); },
        [](const P& p) { return p._controlParam.roomThemeImageSprites; });
    KENNEL_FIELD(nameInputTemplate);
#undef KENNEL_FIELD
}

// ---- UIKennelGachaAnimation

void UIKennelGachaAnimation::Awake() {
    // Looked up once and kept. On an object without an animator the reference is empty and both
    // fades leave the animation alone.
    _gacha_animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    // The player closes the animation from here: releasing the button starts the fade out.
    if (_next_button) _next_button->onTapUp.AddListener([this] { FadeOutGachaAnimation(); });
}

void UIKennelGachaAnimation::FadeInGachaAnimation() {
    // The flag stays true until FadeOutGachaAnimation clears it, so a repeated call changes
    // nothing in the animator but plays the sound again.
    if (_gacha_animator) _gacha_animator->SetBool(AnimationUtil::PARAM_In, true);
    Audio::PlaySE(Audio::SystemSE().snd_se_0038);
}

void UIKennelGachaAnimation::FadeOutGachaAnimation() {
    // Only lowers the flag and returns at once; work that must follow the animation belongs in the
    // callbacks of its events.
    if (_gacha_animator) _gacha_animator->SetBool(AnimationUtil::PARAM_In, false);
}

void UIKennelGachaAnimation::OnLoadingOff() {
    // Calling an empty std::function throws, so each of these three handlers tests its callback
    // first. An owner can set just the ones it needs.
    if (_on_loading_off) _on_loading_off();
}
void UIKennelGachaAnimation::OnInformationOn() {
    if (_on_information_on) _on_information_on();
}
void UIKennelGachaAnimation::OnInformationOff() {
    if (_on_information_off) _on_information_off();
}

void UIKennelGachaAnimation::RegisterType() {
    engine::ComponentRegistry::Register<UIKennelGachaAnimation>("UIKennelGachaAnimation")
        .Field("_next_button", &UIKennelGachaAnimation::_next_button);
    using engine::AnimationEventRegistry;
    // Animation events find their method by these strings. If a method is renamed, its string has
    // to stay as the clips spell it.
    AnimationEventRegistry::Register<UIKennelGachaAnimation>("UIKennelGachaAnimation", "OnLoadingOff",
                                                             &UIKennelGachaAnimation::OnLoadingOff);
    AnimationEventRegistry::Register<UIKennelGachaAnimation>("UIKennelGachaAnimation", "OnInformationOn",
                                                             &UIKennelGachaAnimation::OnInformationOn);
    AnimationEventRegistry::Register<UIKennelGachaAnimation>("UIKennelGachaAnimation", "OnInformationOff",
                                                             &UIKennelGachaAnimation::OnInformationOff);
}

// ---- UIKennelRoomSelectorButton, FriendsSelectIcon

void UIKennelRoomSelectorButton::Init(int sortIndex, std::shared_ptr<const engine::Sprite> sprite) {
    // The index is checked before the cast to size_t, where -1 would become a huge number. An
    // index outside ROOM_NAME_IDS leaves the label as it was, while the picture below is still
    // set.
    if (_text && sortIndex >= 0 && sortIndex < static_cast<int>(ROOM_NAME_IDS.size()))
        _text->text(TextData::GetText(ROOM_NAME_IDS[static_cast<size_t>(sortIndex)]));
    // A null sprite is assigned too, which removes the previous picture.
    if (_image) _image->sprite = std::move(sprite);
}

void UIKennelRoomSelectorButton::SetSelectFlag(bool selected) {
    // Changes this button's cursor only; the caller has to clear the flag on the button selected
    // before.
    if (_cursor) _cursor->SetActive(selected);
}

void UIKennelRoomSelectorButton::RegisterType() {
    engine::ComponentRegistry::Register<UIKennelRoomSelectorButton>("UIKennelRoomSelectorButton")
        .Field("_button", &UIKennelRoomSelectorButton::_button)
        .Field("_image", &UIKennelRoomSelectorButton::_image)
        .Field("_text", &UIKennelRoomSelectorButton::_text)
        .Field("_cursor", &UIKennelRoomSelectorButton::_cursor);
}

void FriendsSelectIcon::RegisterType() {
    engine::ComponentRegistry::Register<FriendsSelectIcon>("FriendsSelectIcon").Field("_newMark", &FriendsSelectIcon::_newMark);
}

// A single call registers the kennel's components, including two whose RegisterType is defined
// elsewhere. A component added to this list becomes known to the registry along with the others.
void RegisterKennelTypes() {
    UIKennelParam::RegisterType();
    UIKennelGachaAnimation::RegisterType();
    UIKennelRoomSelectorButton::RegisterType();
    FriendsSelectIcon::RegisterType();
    NameInput::RegisterType();
    FirstPlaySetup::RegisterType();
}

}  // namespace Morvane
