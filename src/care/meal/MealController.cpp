/*
 * Runs the meal menu, from listing the player's foods to announcing that the meal starts or the
 * menu is left. Start builds the list, fits the main menu to the number of pets and opens the
 * window in State::Window. While it is open, OnChangeSelect follows each pick, and GetId and
 * ResetSelect save and restore the choice of the current pet through _idMemory. OnDecide moves to
 * State::Game and leaving moves to State::Finish; each starts a routine that lets the fade begin
 * and then raises the event for the rest of the mode. _mainMenuIndex is the button the menu stands
 * on, _petIndex the pet whose card is shown.
 */
#include "care/meal/MealController.h"

#include <algorithm>

#include "care/meal/EatFoodContainer.h"
#include "content/master/Master.h"
#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "core/sound/PlayerNotice.h"
#include "engine/ui/UIScreen.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "save/UserData.h"

namespace Morvane {

using Fade = AnimationUtil::FadeAnimStates;
using ButtonAnim = AnimationUtil::ButtonAnimStates;

// The order matters: tab 0 lists each material, and tab n lists material n - 1, as the filter
// given to Init in Start expects.
const std::vector<std::string> MealController::TAB_TEXT_ID_LIST = {"Meal_Category00", "Meal_Category01", "Meal_Category02",
                                                                   "Meal_Category03", "Meal_Category04"};

// Slots kept by the resize hold their remembered food, and new ones get -1, which stands for no
// food chosen.
void MealController::MemSize(int size) {
    _memSize = std::clamp(size, 0, MEM_SIZE_MAX);
    _idMemory.resize(static_cast<size_t>(_memSize), -1);
}

// ---- start

void MealController::Start() {
    // The size comes first because TrimMainMenu and the naming loop work from _memSize. The assign
    // below then clears the slots that a resize would have kept.
    MemSize(PetMax());
    _petIndex = _mainMenuIndex;
    _idMemory.assign(static_cast<size_t>(_memSize), -1);
    BuildList();
    TrimMainMenu();
    // Names are given after the trim, because the trim changes which button an index means.
    for (int i = 0; i < _memSize; ++i) NamePetButton(i, nullptr);
    // The main menu's buttons show each pet's chosen food and the start; the menu answers no press
    // on them (a decided food starts the meal), and says so.
    for (size_t i = 0; i < _mainMenuButtons.size(); ++i)
        if (auto* button = _mainMenuButtons[i] ? _mainMenuButtons[i]->GetComponent<engine::Button>() : nullptr)
            button->onClick.AddListener([start = i + 1 == _mainMenuButtons.size()] {
                PlayerNotice::Ignored(start ? "the meal starts when a food is decided in the list"
                                            : "this button shows the food chosen for the pet");
            });
    // A food is listed only if it is meant for the current pet's kind. Tab 0 then accepts it; tab
    // 3, for example, accepts only material 2. An index outside PetType lists nothing.
    Init(EMPTY_TEXT_ID, TAB_TEXT_ID_LIST, [this](const FoodIconParam& item, int tab) {
        if (_mainMenuIndex < 0 || _mainMenuIndex >= static_cast<int>(PetType.size())) return false;
        if (item.target != PetType[static_cast<size_t>(_mainMenuIndex)]) return false;
        return tab == 0 || static_cast<int>(item.material) == tab - 1;
    });
    ChangeFadeWindow(Fade::Init);
    // The pet cards join the groups in _fadeAnim, so they fade in below and fade out again in
    // FinishModeCoroutine with the rest.
    if (_petInfoParent) _fadeAnim.push_back(_petInfoParent);
    for (const auto& o : _fadeAnim) {
        auto* anim = o ? o->GetComponent<engine::Animator>() : nullptr;
        if (anim && anim->GetCurrentAnimatorStateInfo(0).IsName("ui_menu_group_idle")) AnimationUtil::ChangeFadeAnim(o.get(), Fade::Init);
    }
    for (const auto& o : _fadeAnim)
        if (o) AnimationUtil::ChangeFadeAnim(o.get(), Fade::FadeIn);
    SetupWindowButtons([this] { OnDecide(); }, [this] { OnBackButton(); });
    // OnDecide and OnBackButton ignore presses in any state but Window, so the menu answers the
    // player from here on.
    ChangeState(State::Window);
    if (_menuWindow) _menuWindow->ChangeCursorTargetIcon(0, false, false);
    ChangeFadeWindow(Fade::FadeIn);
    ChangeAnimMainMenuButton(_mainMenuIndex);
    // With no food to list, the back key stays off while the shop question is open; a refusal
    // turns it on.
    if (!_iconParamList.empty()) RegisterBackKey(true);
    else AskGoShop();
}

// Both food lists of the player, in list order; records with nothing left are not listed.
void MealController::BuildList() {
    _iconParamList.clear();
    auto add = [this](std::span<const FoodSaveData> list) {
        for (const FoodSaveData& food : list) {
            if (food.count <= 0) continue;
            auto row = Master::Food::GetParam(food.id);
            auto p = std::make_shared<FoodIconParam>();
            p->id = food.id;
            p->count = food.count;
            // A food without a master row is still added, with its id and count and the defaults
            // of FoodIconParam for the rest.
            if (row) {
                p->material = row->_.materialType;
                p->sortPrio = row->_.sortPrio;
                p->name = row->_.name;
                p->description = row->_.description;
                p->target = row->_.targetAnimal;
                p->sprite = GetSprite(row->_.GetIconSpriteName());
            }
            _iconParamList.push_back(std::move(p));
        }
    };
    add(UserData::GetFoodDataList());
    add(UserData::GetBillingFoodDataList());
    // New entries carry no favourite mark yet; it depends on the pet shown, so it is worked out
    // after both lists are in.
    RefreshFavorites();
}

// The template holds MEM_SIZE_MAX pet buttons, then the start button: the surplus pet buttons
// are hidden and dropped from the main menu.
void MealController::TrimMainMenu() {
    _mainMenuButtonsTemp = _mainMenuButtons;
    // If the maximum were 4 and there were 2 pets, drop would be 2: buttons 0 and 1 are hidden,
    // old button 2 becomes index 0 for pet 0, and the start button stays last. The bounds by the
    // list size and by zero keep the iterator range valid.
    const int drop = std::min(MEM_SIZE_MAX - _memSize, static_cast<int>(_mainMenuButtonsTemp.size()));
    for (int i = 0; i < drop; ++i)
        if (_mainMenuButtonsTemp[static_cast<size_t>(i)]) _mainMenuButtonsTemp[static_cast<size_t>(i)]->SetActive(false);
    _mainMenuButtons.assign(_mainMenuButtonsTemp.begin() + std::max(drop, 0), _mainMenuButtonsTemp.end());
    _mainMenuButtonsTemp.clear();
}

void MealController::AskGoShop() {
    // The answer may come after the menu is gone, so the listener holds a Ref and tests it instead
    // of using a bare this.
    engine::Ref<MealController> self(this);
    // The listener is added before the question is sent, so that even an immediate answer is
    // received.
    EventNotifier::AddOneListener(EventNotifier::Type::UI_OnOutYesNoDialog, [self](const std::any& answer) {
        if (!self) return;
        const bool* yes = std::any_cast<bool>(&answer);
        // An answer that holds no bool is treated like a no: the menu stays open and gets its back
        // key.
        if (!yes || !*yes) {
            self->RegisterBackKey(true);
            return;
        }
        if (self->_menuWindow && !self->_menuWindow->ExecCancle()) {
            self->ChangeState(State::Finish);
            self->_menuWindow->CreateParticle(false);
            self->MoveMainMenu(0);
            self->_menuWindow->OutFocus();
            self->_menuWindow->FadeOutWindow();
            PlayMenuSE("cancel");
            self->StartRoutine(self->FinishModeCoroutine());
        }
        if (auto* meal = self->gameObject()->GetComponentInParent<EatFoodContainer>(true)) meal->IsGoShop = true;
    });
    EventNotifier::Notify(EventNotifier::Type::UI_DispYesNoDialog, TextData::GetText(GO_SHOP_TEXT_ID));
}

void MealController::OnDestroy() {
    // The event outlives this object and the handler is bound to it, so it has to be taken off
    // before the menu goes away.
    RegisterBackKey(false);
    MenuCommonBase::OnDestroy();
}

void MealController::RegisterBackKey(bool on) {
    auto handler = AndroidBackKey::Handler::Bind(this, &MealController::OnBackButton);
    // Removing before adding keeps at most one registration, however often this is called with
    // true. It relies on a newly bound handler comparing equal to the earlier one for the same
    // object and method.
    AndroidBackKey::AndroidBackKeyEvent -= handler;
    if (on) AndroidBackKey::AndroidBackKeyEvent += handler;
    _backKeyOn = on;
}

// ---- pets

void MealController::PetStatusFillIn(int pet_num, const AnimalDataAccessorPtr& accessor) {
    PetStatusFillIn(pet_num, accessor.get());
    // Stored before the two calls below, which read the pet's name and favourite food from
    // _animalData.
    if (pet_num >= 0 && pet_num < static_cast<int>(_animalData.size())) _animalData[static_cast<size_t>(pet_num)] = accessor;
    NamePetButton(pet_num, nullptr);
    RefreshFavorites();
}

// Also records the pet's kind in PetType, which the list filter compares with each food's target.
// Null data leaves the earlier kind in place.
void MealController::PetStatusFillIn(int pet_num, const AnimalDataAccessor* animal_data) {
    MenuCommonBase::PetStatusFillIn(pet_num, animal_data);
    if (pet_num >= 0 && pet_num < static_cast<int>(PetType.size()) && animal_data)
        PetType[static_cast<size_t>(pet_num)] = animal_data->Data().animal;
}

void MealController::SwitchPetInfo(int move_val) {
    if (PetMax() <= 0) return;
    // The move stops at the ends instead of wrapping: with three pets, +1 from index 2 stays at 2.
    // Old and new card are then the same, so the fade-in has to come after the fade-out for the
    // card to end up shown.
    const int next = std::clamp(_petIndex + move_val, 0, PetMax() - 1);
    auto card = [this](int i) { return i >= 0 && i < static_cast<int>(_petinfo.size()) ? _petinfo[static_cast<size_t>(i)].get() : nullptr; };
    if (auto* old = card(_petIndex)) AnimationUtil::ChangeFadeAnim(old, Fade::FadeOut);
    if (auto* now = card(next)) AnimationUtil::ChangeFadeAnim(now, Fade::FadeIn);
    // Set before RefreshFavorites, which marks the foods for the pet at _petIndex.
    _petIndex = next;
    RefreshFavorites();
}

int MealController::GetPetIndex() const {
    // The last button is the start button and belongs to no pet, hence -1.
    return _mainMenuIndex == static_cast<int>(_mainMenuButtons.size()) - 1 ? -1 : _petIndex;
}

// VeryFavorite only once the pet has shown its very favourite food (DispVeryFavoriteFood).
FoodFavorite MealController::FavoriteFor(int pet_index, int food_id) const {
    if (pet_index < 0 || pet_index >= static_cast<int>(_animalData.size())) return FoodFavorite::Normal;
    const auto& pet = _animalData[static_cast<size_t>(pet_index)];
    if (!pet || (pet->Data().eventFlag & static_cast<int32_t>(AnimalEventFlag::DispVeryFavoriteFood)) == 0) return FoodFavorite::Normal;
    // Other levels of liking are reported as Normal, so the list marks nothing but the very
    // favourite.
    return pet->FoodFavorite(food_id) == static_cast<int>(FoodFavorite::VeryFavorite) ? FoodFavorite::VeryFavorite : FoodFavorite::Normal;
}

void MealController::RefreshFavorites() {
    for (const auto& item : _iconParamList) item->favorite = FavoriteFor(_petIndex, item->id);
    if (_menuWindow) _menuWindow->UpdateAllIconParam();
}

// ---- choosing

// A pet's button shows the picture of the food chosen for it: it is read by the pet's name and that food.
void MealController::NamePetButton(int index, const FoodIconParam* food) {
    engine::Image* button = PetButtonImage(index);
    // Only the upper bound is tested here, because PetButtonImage has already returned null for a
    // negative index.
    if (!button || index >= static_cast<int>(_animalData.size()) || !_animalData[static_cast<size_t>(index)]) return;
    const std::string words = TextData::Fill(TextData::GetText("Meal_PetFood"), {_animalData[static_cast<size_t>(index)]->Data().name});
    engine::UIScreen::NameControl(*button->gameObject(), food ? words + ", " + food->name : words);
}

engine::Image* MealController::PetButtonImage(int index) const {
    if (index < 0 || index >= static_cast<int>(_mainMenuButtons.size()) || !_mainMenuButtons[static_cast<size_t>(index)]) return nullptr;
    return _mainMenuButtons[static_cast<size_t>(index)]->GetComponent<engine::Image>();
}

void MealController::OnChangeSelect(int id, bool selected) {
    // Counted before the buttons are animated, since ChangeAnimMainMenuButton enables the start
    // button by this number.
    _selectItemCnt += selected ? 1 : -1;
    ChangeAnimMainMenuButton(_mainMenuIndex);
    FoodIconParam* item = nullptr;
    for (const auto& p : _iconParamList)
        if (p->id == id) {
            item = p.get();
            break;
        }
    if (!item) return;
    // A picked food is taken off the stock shown and given back when unpicked: a count of 3 reads
    // 2 while selected and 3 again afterwards. The entry is shared by all pets' lists, so one
    // pet's pick lowers what the others see.
    item->count += selected ? -1 : 1;
    if (engine::Image* button = PetButtonImage(_mainMenuIndex)) button->sprite = selected ? item->sprite : _defaultSprite;
    NamePetButton(_mainMenuIndex, selected ? item : nullptr);
    item->selected = selected;
}

void MealController::ChangeAnimMainMenuButton(int index) {
    const int count = static_cast<int>(_mainMenuButtons.size());
    auto button = [this, count](int i) { return i >= 0 && i < count ? _mainMenuButtons[static_cast<size_t>(i)].get() : nullptr; };
    // A negative index means the button the menu stands on.
    if (index < 0) index = _mainMenuIndex;
    const int start = count - 1;
    // With a food picked, the start button is usable. The highlight is set last, so it wins when
    // index is also the start button or the current one.
    if (_selectItemCnt > 0) {
        AnimationUtil::ChangeButtonAnim(button(start), ButtonAnim::Normal);
        AnimationUtil::ChangeButtonAnim(button(_mainMenuIndex), ButtonAnim::Normal);
        AnimationUtil::ChangeButtonAnim(button(index), ButtonAnim::Highlighted);
        return;
    }
    // With nothing picked, the start button stays disabled, and both tests below keep it from
    // being overwritten. With three buttons, start is 2, so moving to index 2 highlights nothing.
    AnimationUtil::ChangeButtonAnim(button(start), ButtonAnim::Disabled);
    if (_mainMenuIndex != start) AnimationUtil::ChangeButtonAnim(button(_mainMenuIndex), ButtonAnim::Normal);
    if (index != start) AnimationUtil::ChangeButtonAnim(button(index), ButtonAnim::Highlighted);
}

void MealController::GetId() {
    if (_mainMenuIndex < 0 || _mainMenuIndex >= static_cast<int>(_idMemory.size()) || !_menuWindow) return;
    // Keeps the window's current pick for this pet, for ResetSelect to put back. On the start
    // button the index lies past the pets' slots and nothing is saved.
    _idMemory[static_cast<size_t>(_mainMenuIndex)] = _menuWindow->GetSelectId();
}

void MealController::ResetSelect() {
    if (!_menuWindow || _mainMenuIndex < 0 || _mainMenuIndex >= static_cast<int>(_idMemory.size())) return;
    const int id = _idMemory[static_cast<size_t>(_mainMenuIndex)];
    _menuWindow->SetSelectId(id);
    // The entries are shared between pets, so each selected flag is set again from this pet's
    // remembered id. A slot of -1 leaves them unselected as long as no food has that id.
    for (const auto& item : _iconParamList) {
        item->selected = item->id == id;
        item->favorite = FavoriteFor(_petIndex, item->id);
    }
}

void MealController::OnDecide() {
    if (_state != State::Window || !_menuWindow || !_menuWindow->ExecDecide()) return;
    // Reads the window's pick into the slot first, so the test below sees the current choice and
    // not an older one. Without a choice the menu stays open.
    GetId();
    if (_mainMenuIndex < 0 || _mainMenuIndex >= static_cast<int>(_idMemory.size()) ||
        _idMemory[static_cast<size_t>(_mainMenuIndex)] == -1)
        return;
    // From here a second press on decide or back is ignored, so the start routine runs once for
    // each decision.
    ChangeState(State::Game);
    // Asked for before StartRoutine_ begins, because that routine first waits on _particleObj.
    _menuWindow->CreateParticle(true);
    PlayMenuSE("decide");
    StartRoutine(StartRoutine_());
    _menuWindow->OutFocus();
    _menuWindow->FadeOutWindow();
    RegisterBackKey(false);
}

// The decide particle removes itself when it has played; one that does not holds the start
// back only for START_PARTICLE_WAIT seconds.
engine::Routine MealController::StartRoutine_() {
    const float deadline = engine::Time::time() + START_PARTICLE_WAIT;
    while (_menuWindow && _menuWindow->_particleObj && engine::Time::time() < deadline) co_await engine::NextFrame();
    // The fade is requested before the wait below, which ends when the group leaves its idle
    // state, that is when the fade begins rather than when it is over. A missing group, or one not
    // idle, does not hold the start back.
    ChangeFade(Fade::FadeOut);
    engine::Ref<engine::Animator> group = _mainMenuButtonsParent;
    while (group && group->GetCurrentAnimatorStateInfo(0).IsName("ui_menu_group_idle")) co_await engine::NextFrame();
    EventNotifier::Notify(EventNotifier::Type::UI_OnSelectStartMealButton);
    engine::Log::Info("GameStart");
}

// ---- leaving

void MealController::OnBackButton() {
    // A true result from ExecCancle means the window used the press itself, so the menu stays
    // open.
    if (_state != State::Window || !_menuWindow || _menuWindow->ExecCancle()) return;
    RegisterBackKey(false);
    // Blocks further decide and back presses while the closing routine waits for the animation.
    ChangeState(State::Finish);
    _menuWindow->CreateParticle(false);
    MoveMainMenu(0);
    _menuWindow->OutFocus();
    _menuWindow->FadeOutWindow();
    PlayMenuSE("cancel");
    StartRoutine(FinishModeCoroutine());
}

// Closes from code rather than by a press: it tests no state and plays no sound, but still ends
// with the same closing event through FinishModeCoroutine.
void MealController::HideAllWindow() {
    RegisterBackKey(false);
    ChangeState(State::Finish);
    StartRoutine(FinishModeCoroutine());
}

// AskGoShop, OnBackButton and HideAllWindow all end here. The closing event comes last, once the
// button group has left idle, so listeners are not told before the fade-out has begun.
engine::Routine MealController::FinishModeCoroutine() {
    for (const auto& o : _fadeAnim)
        if (o) AnimationUtil::ChangeFadeAnim(o.get(), Fade::FadeOut);
    engine::Ref<engine::Animator> group = _mainMenuButtonsParent;
    while (group && group->GetCurrentAnimatorStateInfo(0).IsName("ui_menu_group_idle")) co_await engine::NextFrame();
    EventNotifier::Notify(EventNotifier::Type::UI_OnOutMealUI);
    engine::Log::Info("ModeFinish");
}

// ---- icon

engine::RectTransform* MealMenuIcon::transform() { return dynamic_cast<engine::RectTransform*>(gameObject()->transform()); }

void MealMenuIcon::SetParam(const MenuIconParam& param, bool remove_check) {
    // With remove_check set, the picture is left as it is, while the count and marks are still
    // refreshed.
    if (_image && !remove_check) _image->sprite = param.sprite;
    if (_countText) _countText->text("x" + std::to_string(param.count));
    if (_check) _check->SetActive(param.selected);
    // A param of another type gives null here, which hides the favourite mark instead of leaving
    // one from an earlier food.
    const auto* food = dynamic_cast<const MealFoodIconParam*>(&param);
    if (_favorite) _favorite->SetActive(food && food->favorite == FoodFavorite::VeryFavorite);
}

void MealController::RegisterType() {
    // _defaultSprite is the picture OnChangeSelect puts back on a pet's button when its food is
    // unpicked.
    engine::ComponentRegistry::Register<MealController>("MealController")
        .Extends<MenuCommonBase>()
        .Field("_defaultSprite", &MealController::_defaultSprite);
    engine::ComponentRegistry::Register<MealMenuIcon>("MealMenuIcon")
        .Field("_image", &MealMenuIcon::_image)
        .Field("_check", &MealMenuIcon::_check)
        .Field("_countText", &MealMenuIcon::_countText)
        .Field("_favorite", &MealMenuIcon::_favorite)
        .Field("_animator", &MealMenuIcon::_animator);
}

}  // namespace Morvane
