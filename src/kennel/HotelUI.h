#pragma once
// The pet hotel ("ui_hotel"/"UIHotel") and the foster-parent window ("ui_fosterparent"/
// "UIFosterParent"): windows over the home room in which the player moves pets between the home
// rooms (three, one pet each, locked until the player level opens them) and the hotel's six
// slots, or gives a pet away for good. Both share one template layout: a top page with a status
// card per home room and hotel slot, a page of home-room icons and a page of hotel icons, and a
// live preview of the pet under the cursor.
//
// The rules that matter:
// - Moves change the user data at once and raise Animal_OnReload; the hotel writes no file
//   itself (the room reserves a save when the window closes). A give-away is written at once:
//   the freed name-call voice is saved with it, so the pet record must not outlive it on disk.
// - Every cached preview belongs to the pet now in its slot: previews follow the pets they show.
// - When the pet of the room being shown has moved or gone, closing reloads the room scene on
//   that room if it still holds a pet, else the first room that does, else room 0.
// - Each page acts only in its own state; while a preview loads the state is `none` (input is
//   ignored). Exactly one back-key handler is registered: the page on screen's.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AndroidBackKey.h"
#include "core/WaitingBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/assets/DataAssets.h"
#include "engine/render/ComputeShader.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "save/AnimalDataAccessor.h"
#include "save/RoomDataAccessor.h"

namespace Morvane {

class ChaseAnimal;
class DogOverrideDisplay;

// One status card of the top page: a home room's or hotel slot's pet, or its empty or locked face.
class HotelStatusParam : public engine::Behaviour {
public:
    enum class condition { _active = 0, _blank = 1, _lock = 2 };

    engine::Ref<engine::Text> _roomNameText;
    engine::Ref<engine::GameObject> _ActiveParent, _BlankParent, _LockParent;
    engine::Ref<engine::Text> _textName, _friendshipLvText, _lvText;
    engine::Ref<engine::Image> _rectHeart;
    engine::Ref<engine::Text> _blankText, _rockText;

    void serRoomName(const std::string& name);
    void setCondition(condition value);
    void setLockLevel(int level);
    void setAnimalData(const AnimalDataAccessor& pet);

    static void RegisterType();
};

// One slot icon of the home or hotel page.
class HotelSelectIcon : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::GameObject> _selectObject, _animalObject, _lockObject;
    engine::Ref<engine::Text> _lockText;
    engine::Ref<engine::Button> _IconButton;

    void setIcon(const std::string& name, std::shared_ptr<const engine::Sprite> sprite);
    void setSelect(bool on);
    void setAnimal(bool on);
    void setLock(bool on);

    static void RegisterType();
};

// What the two windows share: the template's parts, the cards and icons, the previews, the
// dialogs and the closing. The pages' rules are the windows' own.
class PetSlotWindow : public WaitingBehaviour {
public:
    static constexpr int HOME_COUNT = 3;
    static constexpr int HOTEL_COUNT = 6;
    static constexpr std::array<const char*, HOME_COUNT> MyHomeRoom_name = {"MyHome_RoomName_A", "MyHome_RoomName_B",
                                                                            "MyHome_RoomName_C"};
    static constexpr std::array<const char*, HOTEL_COUNT> HotelRoom_name = {
        "FriendHotel_RoomName_A", "FriendHotel_RoomName_B", "FriendHotel_RoomName_C",
        "FriendHotel_RoomName_D", "FriendHotel_RoomName_E", "FriendHotel_RoomName_F"};
    static constexpr float HALF_EFFECT_SCALE = 4.0f;
    static constexpr float ICON_EFFECT_SCALE = 1.5f;

    // Template data.
    engine::Ref<engine::Text> _topWindowName, _topWindowButtonText, _topMyHomeName, _topFriendHotelName,
        _myhomeWindowName, _myhomeWindowButtonText, _hotelWindowName, _hotelWindowButtonText;
    engine::Ref<engine::Animator> _topWindowAnim;
    std::vector<engine::Ref<HotelStatusParam>> _myHomeList, _hotelList;
    engine::Ref<engine::GameObject> _myHomeSelectObject, _hotelSelectObject;
    std::vector<engine::Ref<engine::Button>> _topSelectButton;
    engine::Ref<engine::Button> _topDecideButton, _topBackButton;
    engine::Ref<engine::Animator> _hotelWindowAnim;
    std::vector<engine::Ref<HotelSelectIcon>> _selectHotelIcon;
    engine::Ref<engine::Button> _hotelDecideButton, _hotelBackButton;
    engine::Ref<engine::Animator> _myhomeWindowAnim;
    std::vector<engine::Ref<HotelSelectIcon>> _selectMyHomeIcon;
    std::vector<std::shared_ptr<engine::Sprite>> _spriteMyHomeIcon;  // by the room's theme id
    engine::Ref<engine::Button> _myhomeDecideButton, _myhomeBackButton;
    engine::Ref<engine::GameObject> _loadingObject;
    std::shared_ptr<engine::TemplateAsset> _particleTemplate;
    engine::Ref<engine::RawImage> _AnimalImage;

    PetSlotWindow();
    ~PetSlotWindow() override;

    // Read-outs.
    bool isReloadRoom() const { return _isReloadRoom; }
    int nowRoomCursor() const { return _nowRoomCursor; }
    int topSelect() const { return _topSelect; }
    int nowMyHomeFriends() const { return _nowMyHomeFriends; }
    int nowHotelFriends() const { return _nowHotelFriends; }
    engine::GameObject* nowAnimal() const { return _nowAnimal.get(); }
    engine::GameObject* roomAnimal(int slot) const;
    engine::GameObject* hotelAnimal(int slot) const;
    DogOverrideDisplay* dogOverDisplay() const { return _dogOverDisplay.get(); }

    // The player-level row that opens home room `position` (by the running sum of the level
    // table's rooms); 0 when the table never opens it.
    static int LockLevel(int position);
    // The room record at `position` in room order, the pet of a home room or hotel slot.
    static RoomDataAccessorPtr RoomAt(int position);
    static AnimalDataAccessorPtr HomePet(int position);
    static AnimalDataAccessorPtr HotelPet(int slot);

    // The top page's halves (a second tap on the selected half decides) and its back: the
    // window closes.
    void OnTopSelect(int half);
    void OnTopBack();
    // The pages' buttons, icons and back keys (the window's own rules).
    virtual void OnTopDecide() = 0;
    virtual void OnHomeIcon(int index) = 0;
    virtual void OnHomeDecide() = 0;
    virtual void OnHomeBack() = 0;
    virtual void OnHotelIcon(int index) = 0;
    virtual void OnHotelDecide() = 0;
    virtual void OnHotelBack() = 0;

protected:
    using Handler = void (PetSlotWindow::*)();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The window's own texts.
    virtual const char* TopTitleId() const = 0;

    // Opening: the opening message, then the top page; the hotel music meanwhile.
    void Open(std::function<void()> finishAction, const char* openMessageId);
    void OpenTopPage();
    // reloadTop: the cards and counts again, the back key on the top page's back.
    void reloadTop();
    void SelectTopHalf(int half);
    engine::GameObject* TopHalf(int half) const;
    // A refusal on the top page: its message, then the top page's back key again.
    void TopError(const char* textId);

    // Page fades (in or out).
    static void FadePage(engine::Animator* page, bool in);
    void SetupHomeIcons(int cursor);
    void SetupHotelIcons(int cursor);
    static void MoveCursor(const std::vector<engine::Ref<HotelSelectIcon>>& icons, int cursor);
    static engine::GameObject* IconObject(const std::vector<engine::Ref<HotelSelectIcon>>& icons, int index);
    // A move page opens on its first slot: its preview, `from` out and the page in, its icons,
    // the back key on `back`.
    void OpenSlotPage(engine::Animator* from, bool home, int& cursor, Handler back);
    // Back to the top page from `page` (state top, no preview, the top back key).
    void ReturnToTop(engine::Animator* page, bool playCancel);
    // The icon tap of a page: a second tap on the cursor decides, another icon moves the cursor.
    void TapIcon(int& cursor, int index, const std::vector<engine::Ref<HotelSelectIcon>>& icons, bool home,
                 Handler decide);

    // The back key goes to `handler` (the one registered before is removed), or nowhere.
    void BindBack(Handler handler);
    void UnbindBack();
    // A message; `then` when it has closed (not after the window is gone).
    void Message(const std::string& text, std::function<void()> then);
    void Question(const std::string& text, std::function<void()> yes, std::function<void()> no);
    void Effect(engine::GameObject* parent, float scale);

    // Previews by slot.
    void ShowHomePreview(int position);
    void ShowHotelPreview(int slot);
    void HidePreview();
    // The pet of home slot `position` has moved to hotel slot `slot` (its preview follows).
    void HomePreviewToHotel(int position, int slot);
    // The hotel pet of `slot` went into home slot `position`; the room's former pet took the slot,
    // or (`removed`) the slot is gone and the later hotel slots moved up.
    void HotelPreviewToHome(int slot, int position, bool removed);
    // A given-away pet's preview goes; a hotel slot's later previews move up.
    void DropHomePreview(int position);
    void DropHotelPreview(int slot);

    // The active room's pet was moved or given away: the room reloads when the window closes.
    void MarkReloadIf(const RoomDataAccessorPtr& room);
    // Previews, preview display and chaser go; the room reloads when it must; finishAction once.
    void CloseWindow();

    static constexpr int NONE_STATE = 0, TOP_STATE = 1;  // `none` and `top` of both windows' `state`
    int _nowState = NONE_STATE;
    bool _isReloadRoom = false;
    int _nowRoomCursor = 0;
    std::function<void()> _finishAction;
    int _topSelect = -1;
    int _nowMyHomeFriends = 0, _nowHotelFriends = 0;

private:
    void ShowPreview(std::vector<engine::Ref<engine::GameObject>>& cache, int slot, const AnimalDataAccessorPtr& pet);
    void ShowObject(engine::GameObject* object);
    void LoadPreview(const AnimalDataAccessorPtr& pet, std::function<void(engine::GameObject*)> done);
    void BackKey();

    std::unique_ptr<DogOverrideDisplay> _dogOverDisplay;
    engine::Ref<ChaseAnimal> _animalChaser;
    engine::ComputeShaderPtr _cs;
    engine::Ref<engine::GameObject> _nowAnimal;
    std::vector<engine::Ref<engine::GameObject>> _roomAnimal, _hotelAnimal;
    Handler _backHandler = nullptr;
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

class HotelUI : public PetSlotWindow {
public:
    static constexpr const char* kName = "HotelUI";
    enum class state { none = 0, top = 1, toHotel = 2, toMyHome0 = 3, toMyHome1 = 4 };

    void openHotel(std::function<void()> finishAction);
    state nowState() const { return static_cast<state>(_nowState); }
    int toHotelSelect() const { return _toHotelSelect; }
    int toMyHomeSelect0() const { return _toMyHomeSelect0; }
    int toMyHomeSelect1() const { return _toMyHomeSelect1; }

    static void RegisterType();

    void OnTopDecide() override;
    void OnHomeIcon(int index) override;
    void OnHomeDecide() override;
    void OnHomeBack() override;
    void OnHotelIcon(int index) override;
    void OnHotelDecide() override;
    void OnHotelBack() override;

protected:
    const char* TopTitleId() const override { return "HeaderName_Kennel_Hotel"; }

private:
    void nowState(state s) { _nowState = static_cast<int>(s); }
    void ToHotel();
    void ToMyHome();

    int _toHotelSelect = 0, _toMyHomeSelect0 = 0, _toMyHomeSelect1 = 0;
};

class FosterParentUI : public PetSlotWindow {
public:
    static constexpr const char* kName = "FosterParentUI";
    enum class state { none = 0, top = 1, Hotel = 2, MyHome = 3 };

    void openFosterParent(std::function<void()> finishAction);
    state nowState() const { return static_cast<state>(_nowState); }
    int HotelSelect() const { return _hotelSelect; }
    int MyHomeSelect() const { return _myHomeSelect; }

    static void RegisterType();

    void OnTopDecide() override;
    void OnHomeIcon(int index) override;
    void OnHomeDecide() override;
    void OnHomeBack() override;
    void OnHotelIcon(int index) override;
    void OnHotelDecide() override;
    void OnHotelBack() override;

protected:
    const char* TopTitleId() const override { return "FosterParent_Window_Title"; }

private:
    void nowState(state s) { _nowState = static_cast<int>(s); }
    // The two confirmations of a give-away, then `lose`; "no" at either keeps the page open.
    void ConfirmLose(const std::string& name, Handler back, std::function<void()> lose);
    void LoseHome();
    void LoseHotel();

    int _hotelSelect = 0, _myHomeSelect = 0;
};

void RegisterHotelTypes();

}  // namespace Morvane
