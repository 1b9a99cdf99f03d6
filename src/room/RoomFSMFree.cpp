// Free, the room's idle state: the entry checks, the care over time while it lasts, the login
// bonus of a new day and the notices that divert it.
#include <bit>
#include <chrono>

#include "content/param/GameParam.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "core/analytics/AnalyticsUtility.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/assets/AssetMemory.h"
#include "pet/body/AnimalController.h"
#include "progress/LoginBonus.h"
#include "progress/tutorial/TutorialMessage.h"
#include "room/MenuController.h"
#include "room/RoomFSM.h"
#include "pet/camera/AnimalCameraController.h"

namespace Morvane {
namespace {
using Ev = EventNotifier::Type;

// Gives null for an empty reference, so callers test the result before they use it.
AnimalController* ControllerOf(const engine::Ref<engine::GameObject>& animal) {
    return animal ? animal->GetComponentInChildren<AnimalController>(true) : nullptr;
}

// Add and Remove must name the same handler, so both go through the one static object held by
// ExitApplicationHandler.
const AndroidBackKey::Handler& ExitHandler() { return RoomFSM::ExitApplicationHandler(); }

// One care tutorial: the level it watches, the event flag that marks it as seen, the message.
struct CareTutorial {
    // A pointer to member function, so one loop can ask a pet's record for any of the three
    // levels; StartCareTutorial calls it as ((*record).*t.level)().
    int (AnimalDataAccessor::*level)() const;
    EventFlags flag;
    TutorialMessage::Type type;
};
// The order is a priority: when one pet is low on several counts, brushing wins over food and food
// over water.
const CareTutorial kCareTutorials[] = {
    {&AnimalDataAccessor::CleanLv, EventFlags::TutorialFirstBrushing, TutorialMessage::Type::FirstBrushing},
    {&AnimalDataAccessor::FullLv, EventFlags::TutorialFirstFood, TutorialMessage::Type::FirstFood},
    {&AnimalDataAccessor::InvertThirstyLv, EventFlags::TutorialFirstWater, TutorialMessage::Type::FirstWater},
};

// The tricks in the order their notices come.
const std::pair<AnimalPerformanceFlag, const char*> kTricks[] = {
    {AnimalPerformanceFlag::Ote, "Ote"},         {AnimalPerformanceFlag::Okawari, "Okawari"},
    {AnimalPerformanceFlag::Omawari, "Omawari"}, {AnimalPerformanceFlag::Osuwari, "Osuwari"},
    {AnimalPerformanceFlag::Fuse, "Fuse"},       {AnimalPerformanceFlag::Wan, "Wan"},
    {AnimalPerformanceFlag::Tintin, "Tintin"},
};
}  // namespace

// Gives null when the index lies outside _animalIds, which covers a negative index and an empty
// room. Callers have to test for null.
AnimalDataAccessorPtr RoomFSM::SelectedAnimalData() const {
    if (_animalSelectIndex < 0 || _animalSelectIndex >= static_cast<int>(_animalIds.size())) return nullptr;
    return UserData::GetAnimalData(_animalIds[_animalSelectIndex]);
}

// ---- Free

void RoomFSM::InitFree() {
    // An entry is diverted in one of two ways: _nextState is set here and ExecFree requests it on
    // its next run, or a notice calls Request itself. The later checks in this method look at
    // both.
    engine::Log::Info("room: Free");
    UserDataAccessor& user = UserData::GetUserData();
    bool careTutorial = false;
    if (_tutorial) {
        auto* firstTouch = engine::GameObject::Create(FirstTouchTutorial::kObjectName)->AddComponent<FirstTouchTutorial>();
        // The callback may run after the room is gone, so it holds a weak pointer to the shared
        // cell that contains the RoomFSM pointer, and tests both the cell and the pointer in it.
        // Until it clears _tutorial, ExecFree returns at once.
        std::weak_ptr<RoomFSM*> weak = _self;
        firstTouch->Init([weak] {
            if (auto p = weak.lock(); p && *p) (*p)->_tutorial = false;
        });
    } else {
        if (_mainMenu) {
            _mainMenu->FinishTutorial();
            if (PetInfoManager* cards = _mainMenu->PetinfoManager()) cards->SetInputEnable(true);
        }
        // A new day leaves before the camera, the notices and the back key are set up. The next
        // ExecFree requests LoginBonus, and when the bonus closes it requests Free, so this method
        // runs again from the top and does the rest then.
        if (UserData::IsNewDate()) {
            UserData::UnlockSave();
            _nextState = States::LoginBonus;
            // Tested before the increment: with activeDays at 0 the reset is skipped and the count
            // becomes 1; with 1 the counts are reset and it becomes 2.
            if (user.Data().activeDays >= 1) user.ResetAnimalARactionCount();
            user.Data().activeDays += 1;
            if (_mainMenu) _mainMenu->Hide();
            AnalyticsUtility::SendAchievementData(UserData::AnalyticsUserData().Data());
            return;
        }
        // The result is kept in a local because _nextState is set to Free just below;
        // TutorialNotice may only be written after that.
        careTutorial = StartCareTutorial();
        SetMainMenuFlags();
    }
    // No real minute equals -1, so the first ExecFree that gets as far as the care step settles it
    // at once instead of after a minute.
    _checkMinutes = -1;
    _nextState = States::Free;
    SetAnimalDataInfo();
    ShowCleanValues();
    // One branch at most is taken per entry, so two notices never compete for the screen. The
    // order of the branches is their priority, and what is passed over is looked at again on a
    // later entry. CheckContentsRelease and CheckAchievement show their notice themselves when
    // they return true.
    if (careTutorial) {
        _nextState = States::TutorialNotice;
        if (_mainMenu) _mainMenu->Hide();
    } else if (_tutorial) {
        // The first visit's first touch has the room to itself: notices wait for a later entry.
    } else if (CheckContentsRelease() || (!_isCheckedAchievement && CheckAchievement())) {
        if (_mainMenu) _mainMenu->Hide();
    } else if (user.IsOnEventFlag(Bits(EventFlags::MenuInfoKennelDialog))) {
        user.ClearEventFlag(Bits(EventFlags::MenuInfoKennelDialog));
        UserData::ReserveAutoSave();  // the invitation comes once, also across a restart
        DispInfoAtFree("MenuInfoKennelDialogText");
        if (_mainMenu) _mainMenu->Hide();
    } else if (CheckHideAndSeek()) {
        Request(States::ConfirmHideAndSeek);
        if (_mainMenu) _mainMenu->Hide();
    }
    StartAnimalCamera();
    for (const auto& animal : _animals)
        if (AnimalController* c = ControllerOf(animal)) c->SetIgnoreAlphaSetting(false);
    // True when nothing above diverted the entry: RequestedState covers the notices that called
    // Request, _nextState covers the care tutorial. On a diverted entry _initMenuWindow stays set,
    // so the menu window is built on the first entry that really stays in Free.
    if (RequestedState() == States::Free && _nextState == States::Free) {
        if (_initMenuWindow) {
            _initMenuWindow = false;
            if (_mainMenu) _mainMenu->InitMenuWindow();
        }
        engine::AssetMemory::UnloadUnusedAssets();
        engine::AssetMemory::CollectGarbage();
    }
    if (_mainMenu) {
        if (_mainMenu->cameraInput) _mainMenu->cameraInput->SetActive(true);
        if (auto* swipe = _mainMenu->GetSwipeInput()) swipe->enabled(true);
        if (auto* touch = _mainMenu->GetTouchInput()) touch->enabled(true);
    }
    // Not added during either tutorial. When the first touch ends in mid-state the handler is
    // still not added; that happens on the next entry to Free.
    if (!_tutorial && !_tutorial2nd) AndroidBackKey::AndroidBackKeyEvent.Add(ExitHandler());
    AnalyticsUtility::EventScreenVisitMainRoom();
}

// A care tutorial for the first room pet that needs one; true when one started.
bool RoomFSM::StartCareTutorial() {
    // Pets form the outer loop, so the first pet's thirst comes before the second pet's dirt. A
    // level of 1 or less counts as needing care: with CleanLv 3, FullLv 1 and the food flag unset,
    // FirstFood starts. A pet without a record is skipped.
    UserDataAccessor& user = UserData::GetUserData();
    for (int id : _animalIds) {
        auto record = UserData::GetAnimalData(id);
        if (!record) continue;
        for (const CareTutorial& t : kCareTutorials) {
            if (((*record).*t.level)() > 1 || user.IsOnEventFlag(Bits(t.flag))) continue;
            SimpleTutorial::Play(t.type, BackToFreeWithMenu());
            // Set when the tutorial starts, not when it ends. The flag belongs to the player and
            // not to the pet, so a second pet in the same need doesn't start the same tutorial
            // again.
            user.AddEventFlag(Bits(t.flag));
            return true;
        }
    }
    return false;
}

// The order matters: the first-touch tutorial holds back everything, then a diversion chosen by
// InitFree is requested, and care over time runs only when neither applies.
void RoomFSM::ExecFree() {
    if (_tutorial) return;
    if (_nextState != States::Free) {
        Request(_nextState);
        return;
    }
    // Whole minutes spent in this state: 59.9 seconds give 0 and 60 give 1, so the block below
    // runs once per minute and not on each call.
    const int minute = static_cast<int>(StateTime()) / 60;
    if (minute != _checkMinutes) {
        _checkMinutes = minute;
        // This is the total since the start snapshot and not the step since the last run, as
        // CalcTimeParamFromStart is given the whole span each time. Passing it one-minute steps
        // would lose the time before them.
        const int64_t elapsed = UserData::DiffTimeSnapShot() / 60;
        engine::Log::Info("care over time: " + std::to_string(elapsed) + " minutes since the start");
        for (const auto& record : UserData::GetAnimalDatas()) record->CalcTimeParamFromStart(elapsed);
        UserData::PlayingAction(PointActionType::None);
    }
    if (_mainMenu) _mainMenu->OnFreeCameraInput(_animalCamera.get());
}

// Undoes what InitFree switched on: the back key handler and the camera input object. The rotation
// delta is zeroed so that none is left over from Free for the next state.
void RoomFSM::FinFree() {
    AndroidBackKey::AndroidBackKeyEvent.Remove(ExitHandler());
    if (_animalCamera) _animalCamera->CameraRotateDelta = {0.0f, 0.0f};
    if (_mainMenu && _mainMenu->cameraInput) _mainMenu->cameraInput->SetActive(false);
}

// ---- the login bonus

void RoomFSM::InitLoginBonus() {
    // Each entry to this state counts a login day, so it must be entered once per new day; the
    // date check in InitFree is what sees to that. The count is raised before it is handed to the
    // bonus: a stored 4 is shown as day 5.
    UserDataAccessor& user = UserData::GetUserData();
    user.Data().loginDateCount += 1;
    for (const auto& record : user.AnimalDatas())
        if (record) record->ResetExpLimit();
    auto* obj = engine::GameObject::Create(LoginBonus::kObjectName);
    auto* bonus = obj->AddComponent<LoginBonus>();
    bonus->LoginDate = user.Data().loginDateCount;
    std::weak_ptr<RoomFSM*> weak = _self;
    engine::Ref<engine::GameObject> host(obj);
    bonus->OnFinished = [weak, host] {
        // Comes before the test for the room, so the bonus object is removed even when the room no
        // longer exists.
        if (host) engine::Object::Destroy(host.get());
        auto p = weak.lock();
        if (!p || !*p) return;
        // Captures the weak pointer and locks it again, because requestReview may call back much
        // later, when the room that was found above could be gone.
        auto back = [weak] {
            auto q = weak.lock();
            if (!q || !*q) return;
            if ((*q)->_mainMenu) (*q)->_mainMenu->InitMenuWindow();
            (*q)->Request(States::Free);
        };
        UserSaveData& data = UserData::GetUserData().Data();
        // The review is asked for once, from the seventh counted day on, as InitFree has already
        // raised activeDays for today. isRequest is set and the save reserved before the call, so
        // an interrupted request isn't repeated. Without a requestReview hook the flag stays unset
        // and the way leads straight back.
        if (!data.isRequest && data.activeDays >= 7 && requestReview) {
            data.isRequest = true;
            UserData::ReserveAutoSave();
            requestReview(back);
        } else {
            back();
        }
    };
}

// ---- notices

std::function<void()> RoomFSM::BackToFreeWithMenu() {
    // Doesn't build the menu window itself but leaves a flag, which the next InitFree that isn't
    // diverted uses up. If another notice follows first, the flag waits.
    std::weak_ptr<RoomFSM*> weak = _self;
    return [weak] {
        auto p = weak.lock();
        if (!p || !*p) return;
        (*p)->Request(States::Free);
        (*p)->_initMenuWindow = true;
    };
}

// The listener is registered before the dialog is asked for, so a close can't come before anyone
// listens. It is a one-time listener; each notice registers its own.
void RoomFSM::DispInfoAtFreeMessage(const std::string& message) {
    Request(States::InfoAtFree);
    EventNotifier::AddOneListener(Ev::UI_OnOutDialog, [back = BackToFreeWithMenu()](const std::any&) { back(); });
    EventNotifier::Notify(Ev::UI_DispPopUpDialog, message);
}

void RoomFSM::DispInfoAtFree(const std::string& text_id) { DispInfoAtFreeMessage(TextData::GetText(text_id)); }

// Raises no dialog, unlike DispInfoAtFreeMessage: it enters the waiting state and returns to Free
// when a dialog closes.
void RoomFSM::DispInfoStorageOverDialog() {
    Request(States::InfoStorageOver);
    EventNotifier::AddOneListener(Ev::UI_OnOutDialog, [back = BackToFreeWithMenu()](const std::any&) { back(); });
}

std::optional<std::string> RoomFSM::GetVeryBadMoodAnimalText() {
    // The selected pet is asked first so that its name is preferred; then the room's pets follow
    // in order. It appears twice in the list, which changes nothing because the first match
    // returns. Null records are skipped. CheckHideAndSeek uses the result merely as a yes or no.
    std::vector<AnimalDataAccessorPtr> order{SelectedAnimalData()};
    for (int id : _animalIds) order.push_back(UserData::GetAnimalData(id));
    for (const auto& record : order)
        if (record && record->Data().mood == AnimalMood::VeryBad)
            return TextData::Fill(TextData::GetText("Gekiokopunpunmaru"), {record->Data().name});
    return std::nullopt;
}

std::optional<std::string> RoomFSM::GetAnimalHungerText() { return GetAnimalHungerText("IsHunger", "IsThirsty"); }

std::optional<std::string> RoomFSM::GetAnimalHungerText(const std::string& hungerTextID, const std::string& thirstyTextID) {
    // Looks at the selected pet alone. Hunger hides thirst: a pet that is both gets the hunger
    // text. No selected pet and no need both give nullopt.
    auto record = SelectedAnimalData();
    if (!record) return std::nullopt;
    const char* id = record->IsHunger() ? hungerTextID.c_str() : record->IsThirsty() ? thirstyTextID.c_str() : nullptr;
    if (!id) return std::nullopt;
    return TextData::Fill(TextData::GetText(id), {record->Data().name});
}

// The same check of the selected pet, with different texts.
std::optional<std::string> RoomFSM::GetThrowAnimalsHungerText() { return GetAnimalHungerText("Hunger_ALL", "IsThirsty_Throw"); }

bool RoomFSM::CheckContentsRelease() {
    // Shows one notice per call at most and returns true if it did, so several releases are told
    // one after another on successive entries to Free.
    UserDataAccessor& user = UserData::GetUserData();
    const UserSaveData& d = user.Data();
    using F = ContentReleaseFlag;
    // One row per release notice, in the order they are shown: the flag, whether it can be
    // shown now (a row that cannot stays pending) and what it shows.
    struct Row {
        F flag;
        bool ready;
        std::function<void()> act;
    };
    // The returned action holds its own copy of the id, because the strings built in the rows
    // below are temporaries. All actions are prepared, but only the chosen row's runs.
    auto message = [this](std::string id) { return [this, id] { DispInfoAtFree(id); }; };
    // Counts the set bits among the low four: a flag of 0b0101 gives 2. Below 2 the House row
    // plays the theme tutorial, otherwise it shows the pattern message.
    const int themes = std::popcount(static_cast<unsigned>(d.roomThemeFlag & 0xF));
    const Row rows[] = {
        {F::Toy, true, message("ReleaseNotify_Toy")},
        {F::Feather, true, message("ReleaseNotify_Feather")},
        {F::Walk, true, message("ReleaseNotify_Walk")},
        {F::Disc, true, message("ReleaseNotify_Disc")},
        {F::DiscGame, true, message("ReleaseNotify_DiscGame" + TwoDigits(d.discGameLv))},
        {F::FoodShopOpen, true, [this] { PlayFoodShopTutorial(); }},
        {F::FoodShopDog, d.foodShopDogLv > 1, message("ReleaseNotify_FoodShopDog_NewItem")},
        {F::FoodShopCat, d.foodShopCatLv > 1, message("ReleaseNotify_FoodShopDog_NewItem")},
        {F::ToyShopDog, true,
         message(d.toyShopDogLv > 1 ? "ReleaseNotify_ToyShopDog_NewItem" : "ReleaseNotify_ToyShopDog_Open")},
        {F::ToyShopCat, true, message("ReleaseNotify_ToyShopCat")},
        {F::ClothShopOpen, true, [this] { PlayClothShopTutorial(); }},
        {F::DressShop, d.dressShopLv > 1, message("ReleaseNotify_DressShop_NewItem")},
        {F::AccessoryShop, true, message("ReleaseNotify_DressShop_NewItem")},
        {F::InteriorShopOpen, true, [this] { PlayInteriorShopTutorial(); }},
        {F::Interia, d.interiorsShopLv > 1, message("ReleaseNotify_Interior_NewItem")},
        {F::House, true,
         themes < 2 ? std::function<void()>([this] { PlayRoomThemeTutorial(); }) : message("ReleaseNotify_Room_Pattern")},
    };
    for (const Row& row : rows) {
        // A row that isn't ready is passed over without being marked. With foodShopDogLv at 1 the
        // FoodShopDog notice stays pending, and it comes once the level reaches 2.
        if (!row.ready || !user.IsReleaseContentNotifyYet(Bits(row.flag))) continue;
        user.AddReleaseContentNotify(Bits(row.flag));
        row.act();
        return true;
    }
    // The pets' tricks come after the shared releases, and the first pet with something to tell
    // ends the search.
    for (int id : _animalIds)
        if (CheckAnimalContentsRelease(UserData::GetAnimalData(id))) return true;
    return false;
}

bool RoomFSM::CheckAnimalContentsRelease(const AnimalDataAccessorPtr& animal) {
    if (!animal) return false;
    // The mark is kept on the pet, so two pets that learn the same trick each get a notice. One
    // trick is told per call: three new ones take three entries to Free.
    for (const auto& [flag, name] : kTricks) {
        const int32_t bit = static_cast<int32_t>(flag);
        if (!animal->IsReleasePerformanceNotifyYet(bit)) continue;
        animal->AddReleasePerformanceNotify(bit);
        DispInfoAtFreeMessage(
            TextData::Fill(TextData::GetText(std::string("ReleaseNotify_Performance_") + name), {animal->Data().name}));
        return true;
    }
    return false;
}

bool RoomFSM::CheckAchievement() {
    // The flag stays until the achievements screen is opened, so every visit tells it again.
    if (!UserData::GetUserData().IsOnEventFlag(Bits(EventFlags::AchievementNotify))) return false;
    _isCheckedAchievement = true;
    DispInfoAtFree("AchievementNotify");
    return true;
}

bool RoomFSM::CheckHideAndSeek() {
    // The selected pet must be neither hungry nor thirsty, and no pet in the room may be in a very
    // bad mood.
    if (GetAnimalHungerText() || GetVeryBadMoodAnimalText()) return false;
    auto param = GameParam::HideAndSeekParam();
    if (!param) return false;
    const auto since = engine::Clock::LocalNow() - UserData::GetUserData().HideAndSeekTime();
    // The cast drops fractions: with an interval of 3600, a wait of 3599.9 seconds counts as 3599
    // and isn't enough yet.
    return std::chrono::duration_cast<std::chrono::seconds>(since).count() >= param->intervalSeconds;
}

const AndroidBackKey::Handler& RoomFSM::ExitApplicationHandler() {
    // A function-local static, so every caller gets the same handler object.
    static const AndroidBackKey::Handler handler(&RoomFSM::ExitApplication);
    return handler;
}

void RoomFSM::ExitApplication() {
    // The handler is off while the question is open, so a second press of the back key doesn't
    // stack another dialog. Any answer but yes puts it back.
    AndroidBackKey::AndroidBackKeyEvent.Remove(ExitHandler());
    EventNotifier::AddOneListener(Ev::UI_OnOutYesNoDialog, [](const std::any& answer) {
        // The pointer form of any_cast gives null for an answer of another type instead of
        // throwing; that counts as no.
        const bool* yes = std::any_cast<bool>(&answer);
        if (yes && *yes) {
            if (quitApplication) quitApplication();
            else engine::Engine::Quit();
        } else {
            AndroidBackKey::AndroidBackKeyEvent.Add(ExitHandler());
        }
    });
    EventNotifier::Notify(Ev::UI_DispYesNoDialog, TextData::GetText("ExitApplication"));
}

}  // namespace Morvane
