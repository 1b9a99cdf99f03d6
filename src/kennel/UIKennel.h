#pragma once
// The kennel's UI template "ui_kennel"/"UIKennel": UIKennelParam holds the references the kennel
// machine works with (KennelControlParam), UIKennelGachaAnimation runs the colour reveal (its
// animator's clips call OnLoadingOff, OnInformationOn and OnInformationOff, in that order, and
// the reveal plays out when "In" is cleared), UIKennelRoomSelectorButton is one room of the room
// choice and FriendsSelectIcon the "new" badge of a selector button.
#include <array>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/LongTapButton.h"

namespace Morvane {

class UIKennelGachaAnimation;
class UIKennelRoomSelectorButton;
class NameInput;

struct KennelControlParam {
    using Obj = engine::Ref<engine::GameObject>;
    using Buttons = std::vector<engine::Ref<engine::Button>>;
    using Texts = std::vector<engine::Ref<engine::Text>>;

    Obj rootGroup1, rootGroup2;
    engine::Ref<engine::Text> titleText, descriptionText;
    Obj fadePlate;
    Obj dogSelector;
    Buttons dogSelectButtons;
    Obj catSelector;
    Buttons catSelectButtons;
    Obj color2Selector, color3Selector, color4Selector, color6Selector, color9Selector;
    Buttons color2SelectButtons, color3SelectButtons, color4SelectButtons, color6SelectButtons, color9SelectButtons;
    Obj sexSelector;
    Buttons sexSelectButtons;
    Obj tailSelector;
    Buttons tailSelectButtons;
    Obj checkMark;
    Texts selectBreed, selectSex, selectFurColor, selectTail;
    engine::Ref<engine::Button> selectorCancelButton, selectorDecideButton;
    Obj viewOneSelector;
    engine::Ref<engine::Button> decideButton, selectButton, touchCommButton, detailBackButton;
    engine::Ref<LongTapButton> detailCamLeft, detailCamRight;
    Obj petInfoGroup;
    engine::Ref<engine::Text> petInfoType, petInfoSex, petInfoColor, petInfoCharacter, petInfoTail;
    engine::Ref<engine::Text> typeText, sexText, colorText, characterText, tailText;
    engine::Ref<UIKennelGachaAnimation> gachaAnimation;
    Obj gachaMessage;
    engine::Ref<engine::Text> gachaMessageText;
    Obj firstTitleMask;
    Obj roomSelector;
    engine::Ref<engine::Text> roomSelectorTitleText, roomSelectorDescriptionText;
    std::vector<engine::Ref<UIKennelRoomSelectorButton>> roomSelectorRoomButtons;
    engine::Ref<engine::Button> roomSelectorDecideButton;
    std::vector<std::shared_ptr<engine::Sprite>> roomThemeImageSprites;  // room previews, found by name
    Obj nameInputTemplate;

    // The colour selector with `count` swatches and its buttons; null for other counts.
    std::pair<engine::GameObject*, const Buttons*> ColorSelector(int count) const;
};

class UIKennelParam : public engine::Behaviour {
public:
    KennelControlParam _controlParam;
    static void RegisterType();
};

class UIKennelGachaAnimation : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    void FadeInGachaAnimation();
    void FadeOutGachaAnimation();
    // Called by the reveal animation's clip events.
    void OnLoadingOff();
    void OnInformationOn();
    void OnInformationOff();
    void RegisterLoadingOffEvent(Callback callback) { _on_loading_off = std::move(callback); }
    void RegisterInformationOnEvent(Callback callback) { _on_information_on = std::move(callback); }
    void RegisterInformationOffEvent(Callback callback) { _on_information_off = std::move(callback); }

    engine::Ref<LongTapButton> _next_button;
    static void RegisterType();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Animator> _gacha_animator;
    Callback _on_loading_off, _on_information_on, _on_information_off;
};

class UIKennelRoomSelectorButton : public engine::Behaviour {
public:
    static constexpr std::array<const char*, 3> ROOM_NAME_IDS = {"MyHome_RoomName_A", "MyHome_RoomName_B",
                                                                 "MyHome_RoomName_C"};
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::GameObject> _cursor;

    void Init(int sortIndex, std::shared_ptr<const engine::Sprite> sprite);
    void SetSelectFlag(bool selected);
    engine::Button* Button() const { return _button.get(); }
    static void RegisterType();
};

class FriendsSelectIcon : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _newMark;
    static void RegisterType();
};

void RegisterKennelTypes();

}  // namespace Morvane
