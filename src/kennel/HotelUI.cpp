/*
 * Drives two windows built on the same pages: HotelUI moves pets between the home rooms and the
 * hotel, FosterParentUI gives pets away. PetSlotWindow holds what they share: cards, icon pages,
 * back key, dialogs and a cache of preview objects for each side. A flow runs from Open through
 * the top page to OpenSlotPage, then a question, then a write to UserData. After the write the
 * cache is changed in step, reloadTop reads the data anew and ReturnToTop shows it. The button
 * handlers act only in their own _nowState, and NONE_STATE makes them ignore input.
 */
#include "kennel/HotelUI.h"

#include <algorithm>

#include "content/MultiLoader.h"
#include "content/param/GameParam.h"
#include "content/text/TextData.h"
#include "core/AnimationUtil.h"
#include "core/EventNotifier.h"
#include "core/sound/Audio.h"
#include "dressup/CStencilsController.h"
#include "dressup/DressChanger.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/Camera.h"
#include "pet/body/AnimalController.h"
#include "pet/body/AnimalUtils.h"
#include "pet/body/motion/ChaseAnimal.h"
#include "save/UserData.h"
#include "scene/SceneManagement.h"
#include "shop/ShopOverrideDisplay.h"

namespace Morvane {

namespace {

using Ev = EventNotifier::Type;
using Fade = AnimationUtil::FadeAnimStates;

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text(value);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void PlaySE(const AudioSettingSO::Clip& clip) { Audio::PlaySE(clip); }

const AudioSettingSO::SystemSe& SE() { return Audio::SystemSE(); }

// Gives null for an index outside the list, so callers test one pointer instead of the range.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get() : nullptr;
}

// The reference is emptied along with the destruction, so a cache entry counts as not loaded at
// once and a second call does nothing.
void DestroyObject(engine::Ref<engine::GameObject>& object) {
    if (object) engine::Object::Destroy(object.get());
    object = {};
}

}  // namespace

// ---- HotelStatusParam

void HotelStatusParam::serRoomName(const std::string& name) { SetText(_roomNameText, name); }

// Shows the parent of the given condition and hides the other two. The blank text is complete
// after this call, while a locked card still needs setLockLevel and an active one setAnimalData,
// as reloadTop does.
void HotelStatusParam::setCondition(condition value) {
    SetActive(_ActiveParent, value == condition::_active);
    SetActive(_BlankParent, value == condition::_blank);
    SetActive(_LockParent, value == condition::_lock);
    if (value == condition::_blank) SetText(_blankText, TextData::GetText("FriendHotel_Icon_Blank"));
}

void HotelStatusParam::setLockLevel(int level) {
    SetText(_rockText, TextData::Fill(TextData::GetText("FriendHotel_Icon_Lock"), {std::to_string(level)}));
}

void HotelStatusParam::setAnimalData(const AnimalDataAccessor& pet) {
    SetText(_textName, pet.Data().name);
    SetText(_friendshipLvText, TextData::GetText("PetInfo_FriendshipLv"));
    SetText(_lvText, std::to_string(pet.Data().lv));
    if (_rectHeart) _rectHeart->fillAmount = pet.ExpRatio();
}

void HotelStatusParam::RegisterType() {
    using C = HotelStatusParam;
    engine::ComponentRegistry::Register<C>("HotelStatusParam")
        .Field("_roomNameText", &C::_roomNameText)
        .Field("_ActiveParent", &C::_ActiveParent)
        .Field("_BlankParent", &C::_BlankParent)
        .Field("_LockParent", &C::_LockParent)
        .Field("_textName", &C::_textName)
        .Field("_friendshipLvText", &C::_friendshipLvText)
        .Field("_lvText", &C::_lvText)
        .Field("_rectHeart", &C::_rectHeart)
        .Field("_blankText", &C::_blankText)
        .Field("_rockText", &C::_rockText);
}

// ---- HotelSelectIcon

void HotelSelectIcon::setIcon(const std::string& name, std::shared_ptr<const engine::Sprite> sprite) {
    SetText(_nameText, name);
    // Without a sprite the present picture stays; the hotel icons rely on this, as they pass none.
    if (_iconImage && sprite) _iconImage->sprite = std::move(sprite);
    // The mark is cleared here, and MoveCursor sets it again after all icons have been filled.
    setSelect(false);
}

void HotelSelectIcon::setSelect(bool on) { SetActive(_selectObject, on); }

void HotelSelectIcon::setAnimal(bool on) { SetActive(_animalObject, on); }

// The button of a locked icon stops reacting, so a tap cannot move the cursor onto a locked room.
void HotelSelectIcon::setLock(bool on) {
    SetActive(_lockObject, on);
    if (on) SetText(_lockText, TextData::GetText("FriendHotel_MyHome_Icon_Lock"));
    if (_IconButton) _IconButton->interactable(!on);
}

void HotelSelectIcon::RegisterType() {
    using C = HotelSelectIcon;
    engine::ComponentRegistry::Register<C>("HotelSelectIcon")
        .Field("_nameText", &C::_nameText)
        .Field("_iconImage", &C::_iconImage)
        .Field("_selectObject", &C::_selectObject)
        .Field("_animalObject", &C::_animalObject)
        .Field("_lockObject", &C::_lockObject)
        .Field("_lockText", &C::_lockText)
        .Field("_IconButton", &C::_IconButton);
}

// ---- PetSlotWindow: data

PetSlotWindow::PetSlotWindow() = default;
PetSlotWindow::~PetSlotWindow() = default;

engine::GameObject* PetSlotWindow::roomAnimal(int slot) const { return At(_roomAnimal, slot); }
engine::GameObject* PetSlotWindow::hotelAnimal(int slot) const { return At(_hotelAnimal, slot); }

// Adds up the rooms granted by each row until the sum reaches the position, and gives that row's
// level. If the rows grant 0, 1, 0 and 1 rooms, position 2 is reached at the fourth row. Without a
// table, or when no row reaches the position, the result is 0.
int PetSlotWindow::LockLevel(int position) {
    auto table = GameParam::PlayerPointParam();
    if (!table) return 0;
    int rooms = 0;
    for (const PlayerPointParam& row : table->Params()) {
        rooms += row.room;
        if (rooms >= position) return row.lv;
    }
    return 0;
}

// A position is an index into the list of room records, not a room id. An unlocked room can still
// lack a record, so callers must expect null.
RoomDataAccessorPtr PetSlotWindow::RoomAt(int position) {
    auto rooms = UserData::GetRoomDatas();
    return position >= 0 && position < static_cast<int>(rooms.size()) ? rooms[static_cast<size_t>(position)] : nullptr;
}

// A negative inRoomAnimalID marks an empty room. A missing record and an empty room both give
// null, so callers cannot tell them apart here.
AnimalDataAccessorPtr PetSlotWindow::HomePet(int position) {
    auto room = RoomAt(position);
    return room && room->inRoomAnimalID >= 0 ? UserData::GetAnimalData(room->inRoomAnimalID) : nullptr;
}

// A slot counts through the hotel's list of pets. When a pet leaves, the later ones move forward,
// and the preview cache has to follow.
AnimalDataAccessorPtr PetSlotWindow::HotelPet(int slot) {
    auto pets = UserData::GetHotelAnimalDatas();
    return slot >= 0 && slot < static_cast<int>(pets.size()) ? pets[static_cast<size_t>(slot)] : nullptr;
}

// ---- PetSlotWindow: start, opening and the top page

void PetSlotWindow::Awake() {
    // Button 0 is the home half and button 1 the hotel half, the same numbers that _topSelect
    // holds.
    for (int i = 0; i < static_cast<int>(_topSelectButton.size()); ++i)
        if (auto* button = At(_topSelectButton, i)) button->onClick.AddListener([this, i] { OnTopSelect(i); });
    // The pointers name PetSlotWindow's methods, but the call still reaches the version of HotelUI
    // or FosterParentUI, because a pointer to a virtual method keeps the virtual dispatch.
    auto wire = [this](const engine::Ref<engine::Button>& button, Handler handler) {
        if (button) button->onClick.AddListener([this, handler] { (this->*handler)(); });
    };
    wire(_topDecideButton, &PetSlotWindow::OnTopDecide);
    wire(_topBackButton, &PetSlotWindow::OnTopBack);
    wire(_myhomeDecideButton, &PetSlotWindow::OnHomeDecide);
    wire(_myhomeBackButton, &PetSlotWindow::OnHomeBack);
    wire(_hotelDecideButton, &PetSlotWindow::OnHotelDecide);
    wire(_hotelBackButton, &PetSlotWindow::OnHotelBack);
    for (int i = 0; i < static_cast<int>(_selectMyHomeIcon.size()); ++i)
        if (auto* icon = At(_selectMyHomeIcon, i); icon && icon->_IconButton)
            icon->_IconButton->onClick.AddListener([this, i] { OnHomeIcon(i); });
    for (int i = 0; i < static_cast<int>(_selectHotelIcon.size()); ++i)
        if (auto* icon = At(_selectHotelIcon, i); icon && icon->_IconButton)
            icon->_IconButton->onClick.AddListener([this, i] { OnHotelIcon(i); });
    // One entry for each position, with a size that stays fixed from here on: where an entry is
    // erased later, an empty one is appended.
    _roomAnimal.assign(HOME_COUNT, {});
    _hotelAnimal.assign(HOTEL_COUNT, {});
    if (_AnimalImage) _AnimalImage->gameObject()->SetActive(false);
    SetActive(_loadingObject, false);
}

void PetSlotWindow::Start() {
    _dogOverDisplay = std::make_unique<DogOverrideDisplay>(this, engine::Camera::main());
    _dogOverDisplay->Init(_AnimalImage.get());
    // The chaser is created in code and belongs to this window, which destroys it in CloseWindow
    // or, failing that, in OnDestroy.
    engine::GameObject* chaser = engine::GameObject::Create("AnimalChaser");
    _animalChaser = engine::Ref<ChaseAnimal>(chaser->AddComponent<ChaseAnimal>());
    _animalChaser->_eulerOffset = {0.0f, -135.0f, 0.0f};
    _dogOverDisplay->Chaser(chaser->transform());
    _dogOverDisplay->Disp3DObject(0, {}, {}, {});
    SetText(_topWindowName, TextData::GetText(TopTitleId()));
    SetText(_topWindowButtonText, TextData::GetText("Window_Decide"));
    SetText(_topMyHomeName, TextData::GetText("HeaderName_MyHome"));
    SetText(_topFriendHotelName, TextData::GetText("HeaderName_Kennel_Hotel"));
    SetText(_myhomeWindowName, TextData::GetText("HeaderName_Kennel_Hotel"));
    SetText(_myhomeWindowButtonText, TextData::GetText("Window_Decide"));
    SetText(_hotelWindowName, TextData::GetText("HeaderName_MyHome"));
    SetText(_hotelWindowButtonText, TextData::GetText("Window_Decide"));
}

// After a normal closing, CloseWindow has already emptied the caches and references, so the steps
// below then find no object left to destroy.
void PetSlotWindow::OnDestroy() {
    UnbindBack();
    // A window destroyed without its closing still leaves no preview behind.
    for (auto* cache : {&_roomAnimal, &_hotelAnimal})
        for (auto& object : *cache) DestroyObject(object);
    if (_dogOverDisplay) _dogOverDisplay->Terminate();
    _dogOverDisplay.reset();
    if (_animalChaser) engine::Object::Destroy(_animalChaser->gameObject());
    _animalChaser = {};
}

// The three pages are put into their Init fade state first. The top page opens only after the
// opening dialog has closed.
void PetSlotWindow::Open(std::function<void()> finishAction, const char* openMessageId) {
    _finishAction = std::move(finishAction);
    _nowState = TOP_STATE;
    for (auto* page : {_topWindowAnim.get(), _hotelWindowAnim.get(), _myhomeWindowAnim.get()})
        AnimationUtil::ChangeFadeAnim(page, Fade::Init);
    Message(TextData::GetText(openMessageId), [this] { OpenTopPage(); });
    Audio::PlayBGM(Audio::BGM().hotel, true);
}

void PetSlotWindow::OpenTopPage() {
    FadePage(_topWindowAnim.get(), true);
    _isReloadRoom = false;
    const int active = UserData::GetUserData().Data().activeRoomId;
    auto rooms = UserData::GetRoomDatas();
    // Remembers the position of the room the player is in, for CloseWindow to prefer when it
    // reloads the scene. It stays 0 if no record has the active id.
    _nowRoomCursor = 0;
    for (int i = 0; i < static_cast<int>(rooms.size()); ++i)
        if (rooms[static_cast<size_t>(i)]->id == active) _nowRoomCursor = i;
    // No half is marked at first, so the first tap only marks one and does not decide.
    SelectTopHalf(-1);
    reloadTop();
}

// Rebuilds the cards and both pet counts from UserData. It has to run after a change to the pets,
// because OnTopDecide checks the counts and not the data itself.
void PetSlotWindow::reloadTop() {
    const int unlocked = UserData::GetUserData().Data().roomExpandCount;
    _nowMyHomeFriends = 0;
    for (int i = 0; i < static_cast<int>(_myHomeList.size()); ++i) {
        HotelStatusParam* card = At(_myHomeList, i);
        if (!card) continue;
        // Cards beyond the name table repeat its last name instead of reading past its end.
        card->serRoomName(TextData::GetText(MyHomeRoom_name[static_cast<size_t>(std::min(i, HOME_COUNT - 1))]));
        // Position 0 needs no expansion: with a roomExpandCount of 1, cards 0 and 1 are open and
        // card 2 shows the level that unlocks it.
        if (i > unlocked) {
            card->setCondition(HotelStatusParam::condition::_lock);
            card->setLockLevel(LockLevel(i));
        } else if (auto pet = HomePet(i)) {
            card->setCondition(HotelStatusParam::condition::_active);
            card->setAnimalData(*pet);
            ++_nowMyHomeFriends;
        } else {
            card->setCondition(HotelStatusParam::condition::_blank);
        }
    }
    _nowHotelFriends = 0;
    for (int i = 0; i < static_cast<int>(_hotelList.size()); ++i) {
        HotelStatusParam* card = At(_hotelList, i);
        if (!card) continue;
        card->serRoomName(TextData::GetText(HotelRoom_name[static_cast<size_t>(std::min(i, HOTEL_COUNT - 1))]));
        if (auto pet = HotelPet(i)) {
            card->setCondition(HotelStatusParam::condition::_active);
            card->setAnimalData(*pet);
            ++_nowHotelFriends;
        } else {
            card->setCondition(HotelStatusParam::condition::_blank);
        }
    }
    BindBack(&PetSlotWindow::OnTopBack);
}

// Half 0 is the home, 1 the hotel, and -1 leaves both unmarked.
void PetSlotWindow::SelectTopHalf(int half) {
    _topSelect = half;
    SetActive(_myHomeSelectObject, half == 0);
    SetActive(_hotelSelectObject, half == 1);
}

engine::GameObject* PetSlotWindow::TopHalf(int half) const {
    engine::Button* button = At(_topSelectButton, half);
    return button ? button->gameObject() : nullptr;
}

// A second tap on the marked half counts as the decide button.
void PetSlotWindow::OnTopSelect(int half) {
    if (_nowState != TOP_STATE) return;
    if (half == _topSelect) return OnTopDecide();
    SelectTopHalf(half);
    PlaySE(SE().next);
}

// The caller has already released the back key, and it returns only when the error dialog has
// closed. The state stays at the top page, so the player can choose again.
void PetSlotWindow::TopError(const char* textId) {
    PlaySE(SE().cancel);
    Effect(TopHalf(_topSelect), HALF_EFFECT_SCALE);
    Message(TextData::GetText(textId), [this] { BindBack(&PetSlotWindow::OnTopBack); });
}

void PetSlotWindow::OnTopBack() {
    if (_nowState != TOP_STATE) return;
    // Set before anything else, so a further press finds no state to act in while the window
    // closes.
    _nowState = NONE_STATE;
    PlaySE(SE().back);
    CloseWindow();
    UnbindBack();
}

// ---- pages and icons

void PetSlotWindow::OpenSlotPage(engine::Animator* from, bool home, int& cursor, Handler back) {
    // cursor refers to a field of the concrete window, the same one its icon handler passes to
    // TapIcon. The caller must have set the state of the new page before this point, as the
    // preview below may start a load that saves and restores it.
    cursor = 0;
    if (home) ShowHomePreview(cursor);
    else ShowHotelPreview(cursor);
    FadePage(from, false);
    FadePage(home ? _myhomeWindowAnim.get() : _hotelWindowAnim.get(), true);
    if (home) SetupHomeIcons(cursor);
    else SetupHotelIcons(cursor);
    BindBack(back);
}

// Shared end of a finished move and of a cancelled one. It does not refresh the cards, so a caller
// that changed the pets runs reloadTop first.
void PetSlotWindow::ReturnToTop(engine::Animator* page, bool playCancel) {
    _nowState = TOP_STATE;
    HidePreview();
    if (playCancel) PlaySE(SE().cancel);
    FadePage(_topWindowAnim.get(), true);
    FadePage(page, false);
    BindBack(&PetSlotWindow::OnTopBack);
}

engine::GameObject* PetSlotWindow::IconObject(const std::vector<engine::Ref<HotelSelectIcon>>& icons, int index) {
    HotelSelectIcon* icon = At(icons, index);
    return icon ? icon->gameObject() : nullptr;
}

void PetSlotWindow::FadePage(engine::Animator* page, bool in) {
    AnimationUtil::ChangeFadeAnim(page, in ? Fade::FadeIn : Fade::FadeOut);
}

void PetSlotWindow::SetupHomeIcons(int cursor) {
    const int unlocked = UserData::GetUserData().Data().roomExpandCount;
    // A theme id without a picture gives null, and setIcon then leaves the icon's picture alone.
    auto picture = [this](int themeId) -> std::shared_ptr<const engine::Sprite> {
        if (themeId < 0 || themeId >= static_cast<int>(_spriteMyHomeIcon.size())) return nullptr;
        return _spriteMyHomeIcon[static_cast<size_t>(themeId)];
    };
    for (int i = 0; i < static_cast<int>(_selectMyHomeIcon.size()); ++i) {
        HotelSelectIcon* icon = At(_selectMyHomeIcon, i);
        if (!icon) continue;
        const std::string name = TextData::GetText(MyHomeRoom_name[static_cast<size_t>(std::min(i, HOME_COUNT - 1))]);
        if (i > unlocked) {
            icon->setIcon(name, picture(0));
            icon->setAnimal(false);
            icon->setLock(true);
            continue;
        }
        // An unlocked room without a record yet gets picture 0 and no pet mark, but it can still
        // be chosen.
        auto room = RoomAt(i);
        icon->setIcon(name, picture(room ? room->roomDataId : 0));
        icon->setAnimal(HomePet(i) != nullptr);
        icon->setLock(false);
    }
    MoveCursor(_selectMyHomeIcon, cursor);
}

// Hotel slots have no lock. They differ only in name and in whether a pet is there, so no sprite
// is passed.
void PetSlotWindow::SetupHotelIcons(int cursor) {
    for (int i = 0; i < static_cast<int>(_selectHotelIcon.size()); ++i) {
        HotelSelectIcon* icon = At(_selectHotelIcon, i);
        if (!icon) continue;
        icon->setIcon(TextData::GetText(HotelRoom_name[static_cast<size_t>(std::min(i, HOTEL_COUNT - 1))]), nullptr);
        icon->setAnimal(HotelPet(i) != nullptr);
        icon->setLock(false);
    }
    MoveCursor(_selectHotelIcon, cursor);
}

// Unmarks the other icons in the same pass, so no caller has to remember which one was marked
// before.
void PetSlotWindow::MoveCursor(const std::vector<engine::Ref<HotelSelectIcon>>& icons, int cursor) {
    for (int i = 0; i < static_cast<int>(icons.size()); ++i)
        if (HotelSelectIcon* icon = At(icons, i)) icon->setSelect(i == cursor);
}

// The first tap on an icon moves the cursor and shows its pet, and the next tap on the same icon
// decides. As OpenSlotPage puts the cursor on 0, a single tap on icon 0 decides at once.
void PetSlotWindow::TapIcon(int& cursor, int index, const std::vector<engine::Ref<HotelSelectIcon>>& icons, bool home,
                            Handler decide) {
    if (index == cursor) return (this->*decide)();
    PlaySE(SE().next);
    cursor = index;
    MoveCursor(icons, cursor);
    if (home) ShowHomePreview(cursor);
    else ShowHotelPreview(cursor);
}

// ---- back key, dialogs, effect

void PetSlotWindow::BindBack(Handler handler) {
    const auto key = AndroidBackKey::Handler::Bind(this, &PetSlotWindow::BackKey);
    _backHandler = handler;
    if (!AndroidBackKey::AndroidBackKeyEvent.Contains(key)) AndroidBackKey::AndroidBackKeyEvent += key;
}

// The decide handlers call this before they open a dialog, so the back key cannot act on the page
// behind it. Each way out of the dialog that stays in the window has to bind the key again.
void PetSlotWindow::UnbindBack() {
    _backHandler = nullptr;
    AndroidBackKey::AndroidBackKeyEvent -= AndroidBackKey::Handler::Bind(this, &PetSlotWindow::BackKey);
}

void PetSlotWindow::BackKey() {
    if (_backHandler) (this->*_backHandler)();
}

// The window may be gone when the dialog closes. then usually uses the window, so it runs only
// while _life exists. The listener is added before the dialog is requested, so the closing cannot
// be missed.
void PetSlotWindow::Message(const std::string& text, std::function<void()> then) {
    std::weak_ptr<int> life = _life;
    EventNotifier::AddOneListener(Ev::UI_OnOutDialog, [life, then](const std::any&) {
        if (!life.expired() && then) then();
    });
    EventNotifier::Notify(Ev::UI_DispPopUpDialog, text);
}

// Works like Message, with two ways out. An answer that carries no bool counts as no, because
// any_cast then gives a null pointer.
void PetSlotWindow::Question(const std::string& text, std::function<void()> yes, std::function<void()> no) {
    std::weak_ptr<int> life = _life;
    EventNotifier::AddOneListener(Ev::UI_OnOutYesNoDialog, [life, yes, no](const std::any& answer) {
        if (life.expired()) return;
        const bool* agreed = std::any_cast<bool>(&answer);
        const auto& then = agreed && *agreed ? yes : no;
        if (then) then();
    });
    EventNotifier::Notify(Ev::UI_DispYesNoDialog, text);
}

// parent may be null, since TopHalf and IconObject give null for a missing entry; the effect is
// then left out.
void PetSlotWindow::Effect(engine::GameObject* parent, float scale) {
    if (!_particleTemplate || !parent) return;
    engine::GameObject* effect = engine::ObjectTree::Instantiate(*_particleTemplate, parent);
    if (!effect) return;
    effect->name(_particleTemplate->name());
    effect->transform()->localScale({scale, scale, scale});
}

// ---- previews

void PetSlotWindow::ShowHomePreview(int position) { ShowPreview(_roomAnimal, position, HomePet(position)); }

void PetSlotWindow::ShowHotelPreview(int slot) { ShowPreview(_hotelAnimal, slot, HotelPet(slot)); }

// A pet's object is built once and kept under its slot, so returning to an icon needs no load. An
// entry does not record which pet it shows. Code that moves or removes pets must therefore change
// the entries in the same way, or a slot would show the wrong pet.
void PetSlotWindow::ShowPreview(std::vector<engine::Ref<engine::GameObject>>& cache, int slot,
                                const AnimalDataAccessorPtr& pet) {
    if (!pet || slot < 0 || slot >= static_cast<int>(cache.size())) return HidePreview();
    if (cache[static_cast<size_t>(slot)]) return ShowObject(cache[static_cast<size_t>(slot)].get());
    // Hidden until the new object is ready, so the previous pet is not seen under the new cursor.
    // If the load gives no object, the picture stays hidden.
    if (_AnimalImage) _AnimalImage->gameObject()->SetActive(false);
    std::weak_ptr<int> life = _life;
    LoadPreview(pet, [this, life, &cache, slot](engine::GameObject* object) {
        // Tested before cache is touched, because cache refers to a member of the window. An
        // object that arrives after the window's end has no owner left, so it is destroyed here.
        if (life.expired()) {
            if (object) engine::Object::Destroy(object);
            return;
        }
        if (!object) return;
        cache[static_cast<size_t>(slot)] = engine::Ref<engine::GameObject>(object);
        OverrideDisplay::ChangeLayer(object, true);
        ShowObject(object);
    });
}

// Switches off the previous object, so two cached pets do not stand in the display together. The
// chaser is then turned to the new object before the picture is shown.
void PetSlotWindow::ShowObject(engine::GameObject* object) {
    if (_nowAnimal && _nowAnimal.get() != object) _nowAnimal->SetActive(false);
    object->SetActive(true);
    _nowAnimal = engine::Ref<engine::GameObject>(object);
    if (_animalChaser) _animalChaser->Target(object->transform());
    if (_AnimalImage) _AnimalImage->gameObject()->SetActive(true);
}

// Only the picture is hidden. The object stays active and _nowAnimal still names it, so the next
// ShowObject can switch it off.
void PetSlotWindow::HidePreview() {
    if (_AnimalImage) _AnimalImage->gameObject()->SetActive(false);
}

// The pet's model and coat (always the long-tail model) and the blend shader together; then its
// charm point and its accessories. Input waits meanwhile.
void PetSlotWindow::LoadPreview(const AnimalDataAccessorPtr& pet, std::function<void(engine::GameObject*)> done) {
    // finish puts this state back after the load. A caller that changes the page must set the new
    // state before it asks for a preview, or the old one would return.
    const int resumeState = _nowState;
    _nowState = NONE_STATE;
    SetActive(_loadingObject, true);
    std::weak_ptr<int> life = _life;
    // done is called even when the window is gone, so that it can destroy the object. Only the
    // window's own members are left alone in that case.
    auto finish = [this, life, resumeState, done](engine::GameObject* object) {
        if (!life.expired()) {
            if (object) {
                object->transform()->position({0.0f, 0.0f, 0.0f});
                object->transform()->eulerAngles({0.0f, 90.0f, 0.0f});
            }
            _nowState = resumeState;
            SetActive(_loadingObject, false);
        }
        done(object);
    };
    const AnimalSaveData& d = pet->Data();
    auto loader = std::make_shared<AnimalUtils::Loader>();
    // A shared holder, because the callback below is made before the shader has arrived and reads
    // it only when it runs.
    auto shader = std::make_shared<engine::ComputeShaderPtr>();
    MultiLoader multi = loader->PrepareLoadAnimalsAsync({{d.animal, d.typeInAnimal, d.color, AnimalTail::Long}},
                                                        [loader, shader, pet, finish] {
        engine::GameObject* object = loader->Instantiate(0);
        AnimalController* controller = object ? object->GetComponentInChildren<AnimalController>(true) : nullptr;
        // A missing model ends as null, and a model without a controller is handed over without
        // charm point and accessories. Both go through finish, as the window would otherwise stay
        // in NONE_STATE with the loading object on.
        if (!object || !controller) return finish(object);
        // The object no longer goes away with its scene, so this code has to destroy it itself: in
        // the drop methods, CloseWindow, OnDestroy or the late branch of ShowPreview.
        engine::Object::DontDestroyOnLoad(object);
        CStencilsController::ApplySavedStencil(controller, pet->Data().stencilData.Clone());
        auto dress = std::make_shared<DressChanger::Loader>(*shader, false);
        engine::Ref<engine::GameObject> kept(object);
        // The callback captures dress, which keeps the loader alive until the load has ended.
        dress->LoadClothData(controller, *pet, [dress, shader, kept, finish] {
            shader->reset();
            finish(kept.get());
        });
    });
    // The shader is stored before loaded reports this part as done, so the callback above finds it
    // in the holder.
    multi.LoadAnywhere([shader](std::function<void()> loaded) {
        DressChanger::LoadBlendShader([shader, loaded](engine::ComputeShaderPtr cs) {
            *shader = std::move(cs);
            loaded();
        });
    }, nullptr);
    multi.Start();
}

// The object moves with its pet, so the hotel page can show it without a new load. The home entry
// is emptied, as the object must not belong to two entries.
void PetSlotWindow::HomePreviewToHotel(int position, int slot) {
    if (slot >= 0 && slot < static_cast<int>(_hotelAnimal.size()))
        _hotelAnimal[static_cast<size_t>(slot)] = _roomAnimal[static_cast<size_t>(position)];
    _roomAnimal[static_cast<size_t>(position)] = {};
}

// removed means that the pet went into an empty room. Its entry is then taken out, the later ones
// move forward and an empty one keeps the size: A, B, C with slot 1 becomes A, C, empty. Otherwise
// two pets have changed places, and so do their entries.
void PetSlotWindow::HotelPreviewToHome(int slot, int position, bool removed) {
    auto moved = _hotelAnimal[static_cast<size_t>(slot)];
    if (removed) {
        _hotelAnimal.erase(_hotelAnimal.begin() + slot);
        _hotelAnimal.emplace_back();
    } else {
        _hotelAnimal[static_cast<size_t>(slot)] = _roomAnimal[static_cast<size_t>(position)];
    }
    _roomAnimal[static_cast<size_t>(position)] = moved;
}

// Home positions do not shift when a pet leaves, so the entry is emptied in place.
void PetSlotWindow::DropHomePreview(int position) { DestroyObject(_roomAnimal[static_cast<size_t>(position)]); }

// The entries after the slot move forward by one, as the pets in the hotel's list do, and an empty
// one restores the size.
void PetSlotWindow::DropHotelPreview(int slot) {
    DestroyObject(_hotelAnimal[static_cast<size_t>(slot)]);
    _hotelAnimal.erase(_hotelAnimal.begin() + slot);
    _hotelAnimal.emplace_back();
}

// ---- closing

void PetSlotWindow::MarkReloadIf(const RoomDataAccessorPtr& room) {
    // Only a change to the active room needs its scene loaded again. The load itself waits for
    // CloseWindow, so several moves cost one load.
    if (room && room->id == UserData::GetUserData().Data().activeRoomId) _isReloadRoom = true;
}

void PetSlotWindow::CloseWindow() {
    for (auto* cache : {&_roomAnimal, &_hotelAnimal})
        for (auto& object : *cache) DestroyObject(object);
    _nowAnimal = {};
    if (_dogOverDisplay) _dogOverDisplay->Terminate();
    _dogOverDisplay.reset();
    if (_animalChaser) engine::Object::Destroy(_animalChaser->gameObject());
    _animalChaser = {};
    if (_isReloadRoom) {
        // Prefers the room the player came from if a pet still lives there, otherwise the first
        // room with a pet. If room 2 was active and is now empty, and only room 1 has a pet,
        // position 1 is loaded. With no pet in a room, position falls back to 0.
        int position = HomePet(_nowRoomCursor) ? _nowRoomCursor : -1;
        for (int i = 0; position < 0 && i < static_cast<int>(UserData::GetRoomDatas().size()); ++i)
            if (HomePet(i)) position = i;
        auto room = RoomAt(std::max(position, 0));
        SceneManagement::LoadRoomSceneOf(room ? room->id : 0);
    }
    // Moved out and cleared before the call, so it runs once for each opening.
    auto finish = std::move(_finishAction);
    _finishAction = nullptr;
    if (finish) finish();
}

// ---- HotelUI

void HotelUI::openHotel(std::function<void()> finishAction) { Open(std::move(finishAction), "FriendHotel_Dialog_open"); }

// Checks that the chosen move is possible before the top page is left. With neither half marked,
// the code falls through to the end, where only the cancel sound plays and the back key returns.
void HotelUI::OnTopDecide() {
    if (nowState() != state::top) return;
    UnbindBack();
    if (_topSelect == 0) {
        // A pet has to stay at home: with 2 there the move leaves 1, and with 1 it is refused.
        if (_nowMyHomeFriends < 2) return TopError("FriendHotel_Error_NotEnoughFriend");
        // The capacity is the number of icons on the hotel page.
        if (_nowHotelFriends >= static_cast<int>(_selectHotelIcon.size())) return TopError("FriendHotel_Error_FullHotel");
        PlaySE(SE().decide);
        Effect(TopHalf(0), HALF_EFFECT_SCALE);
        // Changed before the dialog opens, so the top page's handlers ignore taps from here on,
        // although the next page comes only when the dialog has closed.
        nowState(state::toHotel);
        return Message(TextData::GetText("FriendHotel_Dialog_toHotel"), [this] {
            OpenSlotPage(_topWindowAnim.get(), true, _toHotelSelect, &PetSlotWindow::OnHomeBack);
        });
    }
    if (_topSelect == 1) {
        if (_nowHotelFriends == 0) return TopError("FriendHotel_Error_NotEnoughHotel");
        if (_nowMyHomeFriends >= static_cast<int>(_selectMyHomeIcon.size())) return TopError("FriendHotel_Error_FullFriend");
        PlaySE(SE().decide);
        Effect(TopHalf(1), HALF_EFFECT_SCALE);
        nowState(state::toMyHome0);
        return Message(TextData::GetText("FriendHotel_Dialog_toMyHome0"), [this] {
            OpenSlotPage(_topWindowAnim.get(), false, _toMyHomeSelect0, &PetSlotWindow::OnHotelBack);
        });
    }
    PlaySE(SE().cancel);
    BindBack(&PetSlotWindow::OnTopBack);
}

// The home page serves two moves: home to hotel (toHotel) and hotel to home (toMyHome1).
void HotelUI::OnHomeIcon(int index) {
    // Each move has its own cursor on this page: _toHotelSelect names the pet that leaves,
    // _toMyHomeSelect1 the room that receives one.
    if (nowState() == state::toHotel) TapIcon(_toHotelSelect, index, _selectMyHomeIcon, true, &PetSlotWindow::OnHomeDecide);
    else if (nowState() == state::toMyHome1)
        TapIcon(_toMyHomeSelect1, index, _selectMyHomeIcon, true, &PetSlotWindow::OnHomeDecide);
}

void HotelUI::OnHomeDecide() {
    if (nowState() == state::toHotel) {
        UnbindBack();
        Effect(IconObject(_selectMyHomeIcon, _toHotelSelect), ICON_EFFECT_SCALE);
        // The cursor can stand on an empty room, so the pet is looked up only now. A refusal keeps
        // the state, and the back key returns after the message.
        auto pet = HomePet(_toHotelSelect);
        if (!pet) {
            PlaySE(SE().cancel);
            return Message(TextData::GetText("FriendHotel_Error_NotFriend"), [this] { BindBack(&PetSlotWindow::OnHomeBack); });
        }
        PlaySE(SE().decide);
        return Question(TextData::Fill(TextData::GetText("FriendHotel_Select_toHotel"), {pet->Data().name}),
                        [this] { ToHotel(); },
                        [this] {
                            PlaySE(SE().cancel);
                            BindBack(&PetSlotWindow::OnHomeBack);
                        });
    }
    if (nowState() != state::toMyHome1) return;
    UnbindBack();
    Effect(IconObject(_selectMyHomeIcon, _toMyHomeSelect1), ICON_EFFECT_SCALE);
    PlaySE(SE().decide);
    // Here an empty room is a valid target. The question speaks of an exchange if a pet lives in
    // the room, and of a plain move if not.
    auto roomPet = HomePet(_toMyHomeSelect1);
    auto hotelPet = HotelPet(_toMyHomeSelect0);
    const std::string hotelName = hotelPet ? hotelPet->Data().name : std::string();
    const std::string text =
        roomPet ? TextData::Fill(TextData::GetText("FriendHotel_Select_Exchange"), {roomPet->Data().name, hotelName})
                : TextData::Fill(TextData::GetText("FriendHotel_Select_toMyHome"), {hotelName});
    Question(text, [this] { ToMyHome(); },
             [this] {
                 PlaySE(SE().cancel);
                 BindBack(&PetSlotWindow::OnHomeBack);
             });
}

void HotelUI::ToHotel() {
    PlaySE(SE().decide);
    auto room = RoomAt(_toHotelSelect);
    MarkReloadIf(room);
    // The result is used as the number of pets now in the hotel, so the moved pet has the last
    // slot: 3 means slot 2. With 0 or -1 the previews stay where they are.
    const int count = room ? UserData::ToHotelAnimalData(room->id) : -1;
    if (count > 0) HomePreviewToHotel(_toHotelSelect, count - 1);
    EventNotifier::Notify(Ev::Animal_OnReload);
    reloadTop();
    ReturnToTop(_myhomeWindowAnim.get(), true);
}

void HotelUI::ToMyHome() {
    PlaySE(SE().decide);
    // An unlocked room the player has no record of yet gets its empty record first.
    while (!RoomAt(_toMyHomeSelect1) && static_cast<int>(UserData::GetRoomDatas().size()) <= _toMyHomeSelect1)
        UserData::AddRoomData(-1);
    auto room = RoomAt(_toMyHomeSelect1);
    MarkReloadIf(room);
    // Has to be read before the write below. Afterwards the room holds the pet from the hotel and
    // would no longer count as empty, so the previews would be swapped instead of closing up.
    const bool intoEmpty = !HomePet(_toMyHomeSelect1);
    if (room && UserData::ToRoomHotelAnimalData(room->id, _toMyHomeSelect0) >= 0)
        HotelPreviewToHome(_toMyHomeSelect0, _toMyHomeSelect1, intoEmpty);
    EventNotifier::Notify(Ev::Animal_OnReload);
    reloadTop();
    ReturnToTop(_myhomeWindowAnim.get(), false);
}

// In the first move, back leaves for the top page. In the second it goes one page back to the
// hotel page, where the slot chosen before is still marked.
void HotelUI::OnHomeBack() {
    if (nowState() == state::toHotel) return ReturnToTop(_myhomeWindowAnim.get(), true);
    if (nowState() != state::toMyHome1) return;
    // Set before ShowHotelPreview, because a load started there restores the state it finds.
    nowState(state::toMyHome0);
    PlaySE(SE().cancel);
    UnbindBack();
    ShowHotelPreview(_toMyHomeSelect0);
    FadePage(_hotelWindowAnim.get(), true);
    FadePage(_myhomeWindowAnim.get(), false);
    BindBack(&PetSlotWindow::OnHotelBack);
}

void HotelUI::OnHotelIcon(int index) {
    if (nowState() == state::toMyHome0)
        TapIcon(_toMyHomeSelect0, index, _selectHotelIcon, false, &PetSlotWindow::OnHotelDecide);
}

void HotelUI::OnHotelDecide() {
    if (nowState() != state::toMyHome0) return;
    UnbindBack();
    Effect(IconObject(_selectHotelIcon, _toMyHomeSelect0), ICON_EFFECT_SCALE);
    if (!HotelPet(_toMyHomeSelect0)) {
        PlaySE(SE().cancel);
        return Message(TextData::GetText("FriendHotel_Error_NotFriend"), [this] { BindBack(&PetSlotWindow::OnHotelBack); });
    }
    PlaySE(SE().decide);
    // _toMyHomeSelect0 keeps the chosen slot while the home page picks the room. ToMyHome needs
    // both cursors.
    nowState(state::toMyHome1);
    Message(TextData::GetText("FriendHotel_Dialog_toMyHome1"), [this] {
        OpenSlotPage(_hotelWindowAnim.get(), true, _toMyHomeSelect1, &PetSlotWindow::OnHomeBack);
    });
}

void HotelUI::OnHotelBack() {
    if (nowState() == state::toMyHome0) ReturnToTop(_hotelWindowAnim.get(), true);
}

// ---- FosterParentUI

void FosterParentUI::openFosterParent(std::function<void()> finishAction) {
    Open(std::move(finishAction), "FosterParent_Dialog_Open");
}

void FosterParentUI::OnTopDecide() {
    if (nowState() != state::top) return;
    UnbindBack();
    if (_topSelect == 0) {
        // The last pet at home cannot be given away. The hotel half below has no such limit and
        // needs just one pet.
        if (_nowMyHomeFriends <= 1) return TopError("FosterParent_Error_MyHome");
        PlaySE(SE().decide);
        Effect(TopHalf(0), HALF_EFFECT_SCALE);
        nowState(state::MyHome);
        return Message(TextData::GetText("FosterParent_Dialog_MyHome"), [this] {
            OpenSlotPage(_topWindowAnim.get(), true, _myHomeSelect, &PetSlotWindow::OnHomeBack);
        });
    }
    if (_topSelect == 1) {
        if (_nowHotelFriends == 0) return TopError("FosterParent_Error_Hotel");
        PlaySE(SE().decide);
        Effect(TopHalf(1), HALF_EFFECT_SCALE);
        nowState(state::Hotel);
        return Message(TextData::GetText("FosterParent_Dialog_Hotel"), [this] {
            OpenSlotPage(_topWindowAnim.get(), false, _hotelSelect, &PetSlotWindow::OnHotelBack);
        });
    }
    PlaySE(SE().cancel);
    BindBack(&PetSlotWindow::OnTopBack);
}

void FosterParentUI::OnHomeIcon(int index) {
    if (nowState() == state::MyHome) TapIcon(_myHomeSelect, index, _selectMyHomeIcon, true, &PetSlotWindow::OnHomeDecide);
}

void FosterParentUI::OnHotelIcon(int index) {
    if (nowState() == state::Hotel) TapIcon(_hotelSelect, index, _selectHotelIcon, false, &PetSlotWindow::OnHotelDecide);
}

// Asks two questions in a row, and lose runs only after a yes to both. A no to either one plays
// the cancel sound and binds the back key to the page again, with nothing changed.
void FosterParentUI::ConfirmLose(const std::string& name, Handler back, std::function<void()> lose) {
    auto keep = [this, back] {
        PlaySE(SE().cancel);
        BindBack(back);
    };
    Question(TextData::Fill(TextData::GetText("FosterParent_Dialog_toLose"), {name}),
             [this, name, keep, lose] {
                 PlaySE(SE().decide);
                 Question(TextData::Fill(TextData::GetText("FosterParent_Dialog_toLast"), {name}), lose, keep);
             },
             keep);
}

void FosterParentUI::OnHomeDecide() {
    if (nowState() != state::MyHome) return;
    UnbindBack();
    Effect(IconObject(_selectMyHomeIcon, _myHomeSelect), ICON_EFFECT_SCALE);
    // Only the name is needed here. LoseHome finds the room again through the cursor once both
    // questions are answered.
    auto pet = HomePet(_myHomeSelect);
    if (!pet) {
        PlaySE(SE().cancel);
        return Message(TextData::GetText("FriendHotel_Error_NotFriend"), [this] { BindBack(&PetSlotWindow::OnHomeBack); });
    }
    PlaySE(SE().decide);
    ConfirmLose(pet->Data().name, &PetSlotWindow::OnHomeBack, [this] { LoseHome(); });
}

void FosterParentUI::OnHotelDecide() {
    if (nowState() != state::Hotel) return;
    UnbindBack();
    Effect(IconObject(_selectHotelIcon, _hotelSelect), ICON_EFFECT_SCALE);
    auto pet = HotelPet(_hotelSelect);
    if (!pet) {
        PlaySE(SE().cancel);
        return Message(TextData::GetText("FriendHotel_Error_NotFriend"), [this] { BindBack(&PetSlotWindow::OnHotelBack); });
    }
    PlaySE(SE().decide);
    ConfirmLose(pet->Data().name, &PetSlotWindow::OnHotelBack, [this] { LoseHotel(); });
}

// A give-away is written at once: the pet's freed voice slot is saved with the removal, and the
// user file must not keep a pet whose voice is gone.
void FosterParentUI::LoseHome() {
    PlaySE(SE().decide);
    auto room = RoomAt(_myHomeSelect);
    MarkReloadIf(room);
    // The preview is dropped and the file saved only if the pet was really removed, so the cache
    // and the data stay in step.
    if (room && UserData::loseRoomAnimal(room->id)) {
        DropHomePreview(_myHomeSelect);
        UserData::DoAutoSave();
    }
    EventNotifier::Notify(Ev::Animal_OnReload);
    reloadTop();
    ReturnToTop(_myhomeWindowAnim.get(), true);
}

// No home room changes here, so unlike LoseHome it neither marks the room for reloading nor sends
// Animal_OnReload.
void FosterParentUI::LoseHotel() {
    PlaySE(SE().decide);
    // The hotel's pets are addressed by slot, while loseRoomAnimal takes a room id.
    if (UserData::loseHotelAnimal(_hotelSelect)) {
        DropHotelPreview(_hotelSelect);
        UserData::DoAutoSave();
    }
    reloadTop();
    ReturnToTop(_hotelWindowAnim.get(), true);
}

void FosterParentUI::OnHomeBack() {
    if (nowState() == state::MyHome) ReturnToTop(_myhomeWindowAnim.get(), true);
}

void FosterParentUI::OnHotelBack() {
    if (nowState() == state::Hotel) ReturnToTop(_hotelWindowAnim.get(), true);
}

// ---- registration

namespace {

// A field of the shared window part, as a field of the window type C.
template <class C, class V>
V C::*Own(V PetSlotWindow::*member) {
    // A pointer to a base member converts implicitly to one of the derived class, and the return
    // type asks for just that. C cannot be deduced from the argument, so each call names it.
    return member;
}

template <class C>
void RegisterWindow(const char* name) {
    // Both windows register the same fields under the same names, so a new shared field needs one
    // line here and none in the two classes.
    engine::ComponentRegistry::Register<C>(name)
        .Field("_topWindowName", Own<C>(&PetSlotWindow::_topWindowName))
        .Field("_topWindowButtonText", Own<C>(&PetSlotWindow::_topWindowButtonText))
        .Field("_topMyHomeName", Own<C>(&PetSlotWindow::_topMyHomeName))
        .Field("_topFriendHotelName", Own<C>(&PetSlotWindow::_topFriendHotelName))
        .Field("_myhomeWindowName", Own<C>(&PetSlotWindow::_myhomeWindowName))
        .Field("_myhomeWindowButtonText", Own<C>(&PetSlotWindow::_myhomeWindowButtonText))
        .Field("_hotelWindowName", Own<C>(&PetSlotWindow::_hotelWindowName))
        .Field("_hotelWindowButtonText", Own<C>(&PetSlotWindow::_hotelWindowButtonText))
        .Field("_topWindowAnim", Own<C>(&PetSlotWindow::_topWindowAnim))
        .Field("_myHomeList", Own<C>(&PetSlotWindow::_myHomeList))
        .Field("_hotelList", Own<C>(&PetSlotWindow::_hotelList))
        .Field("_myHomeSelectObject", Own<C>(&PetSlotWindow::_myHomeSelectObject))
        .Field("_hotelSelectObject", Own<C>(&PetSlotWindow::_hotelSelectObject))
        .Field("_topSelectButton", Own<C>(&PetSlotWindow::_topSelectButton))
        .Field("_topDecideButton", Own<C>(&PetSlotWindow::_topDecideButton))
        .Field("_topBackButton", Own<C>(&PetSlotWindow::_topBackButton))
        .Field("_hotelWindowAnim", Own<C>(&PetSlotWindow::_hotelWindowAnim))
        .Field("_selectHotelIcon", Own<C>(&PetSlotWindow::_selectHotelIcon))
        .Field("_hotelDecideButton", Own<C>(&PetSlotWindow::_hotelDecideButton))
        .Field("_hotelBackButton", Own<C>(&PetSlotWindow::_hotelBackButton))
        .Field("_myhomeWindowAnim", Own<C>(&PetSlotWindow::_myhomeWindowAnim))
        .Field("_selectMyHomeIcon", Own<C>(&PetSlotWindow::_selectMyHomeIcon))
        .Field("_spriteMyHomeIcon", Own<C>(&PetSlotWindow::_spriteMyHomeIcon))
        .Field("_myhomeDecideButton", Own<C>(&PetSlotWindow::_myhomeDecideButton))
        .Field("_myhomeBackButton", Own<C>(&PetSlotWindow::_myhomeBackButton))
        .Field("_loadingObject", Own<C>(&PetSlotWindow::_loadingObject))
        .Field("_particleTemplate", Own<C>(&PetSlotWindow::_particleTemplate))
        .Field("_AnimalImage", Own<C>(&PetSlotWindow::_AnimalImage));
}

}  // namespace

void HotelUI::RegisterType() { RegisterWindow<HotelUI>(kName); }

void FosterParentUI::RegisterType() { RegisterWindow<FosterParentUI>(kName); }

// The cards and icons are registered along with the windows, whose lists _myHomeList, _hotelList,
// _selectMyHomeIcon and _selectHotelIcon refer to them.
void RegisterHotelTypes() {
    HotelStatusParam::RegisterType();
    HotelSelectIcon::RegisterType();
    HotelUI::RegisterType();
    FosterParentUI::RegisterType();
}

}  // namespace Morvane
