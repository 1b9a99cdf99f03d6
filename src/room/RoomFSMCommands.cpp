// The main menu as the room machine drives it: its instance from the loaded template, the locks
// and marks of its commands, and the handlers of its command events. A command turns into a
// pending sub-mode (applied by Free), a message saying why it cannot run now, or an outing to
// another scene after the player's yes and the content download check.
#include <optional>

#include "content/param/GameParam.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "core/analytics/AnalyticsUtility.h"
#include "core/sound/Audio.h"
#include "download/AssetBundleDLController.h"
#include "engine/Log.h"
#include "engine/assets/ObjectTree.h"
#include "kennel/KennelController.h"
#include "pet/mind/AnimalThinkBase.h"
#include "room/MenuController.h"
#include "room/RoomFSM.h"
#include "scene/SceneManagement.h"

namespace Morvane {
namespace {
using Ev = EventNotifier::Type;
using Result = AssetBundleDownloadUIResult;
using Timing = AssetBundleDownloadTiming;

// The command of a window event: boxed as the window's enum (a plain number is taken too).
template <class E>
int CommandIndex(const std::any& arg) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, and it needs
    // the exact type: an int does not match the enum, nor the enum an int. Hence the two tries.
    if (const E* e = std::any_cast<E>(&arg)) return static_cast<int>(*e);
    if (const int* i = std::any_cast<int>(&arg)) return *i;
    // An empty or foreign payload becomes -1, which the window handlers' switches send to their
    // default branch.
    return -1;
}

bool Released(ContentReleaseFlag flag) { return UserData::GetUserData().IsReleasedContent(Bits(flag)); }
bool EventOn(EventFlags flag) { return UserData::GetUserData().IsOnEventFlag(Bits(flag)); }

using ScreenVisit = void (*)();
// Indexed by the game class counted from 0, the same number that is cast to FlyingDiskClass for
// the scene. The order of the entries therefore matters, and an index must lie in 0 to 4.
const ScreenVisit kDiscGameVisits[] = {
    &AnalyticsUtility::EventScreenVisitFlyingDiskBeginner, &AnalyticsUtility::EventScreenVisitFlyingDiskAmatuer,
    &AnalyticsUtility::EventScreenVisitFlyingDiskSemiprofessional,
    &AnalyticsUtility::EventScreenVisitFlyingDiskProfessional, &AnalyticsUtility::EventScreenVisitFlyingDiskMaster};
}  // namespace

// ---- the menu

void RoomFSM::CreateMainMenuUI() {
    // Without a template _mainMenu stays null, so the methods that use the menu test it first and
    // the room goes on without one.
    if (!_mainUiTemplate) {
        engine::Log::Warning("RoomFSM: no main menu template; the room runs without its menu");
        return;
    }
    _mainUi = engine::ObjectTree::Instantiate(*_mainUiTemplate);
    _mainMenu = _mainUi ? _mainUi->GetComponentInChildren<MenuController>(true) : nullptr;
    if (!_mainMenu) return;
    _mainMenu->InitPetInfo(_animalCnt);
    _mainMenu->OffersDiscPlay = _existDog;
    _mainMenu->InitMenuWindow();
    // Each class gets its ticket kind here, while its money and ticket count are fetched later,
    // when the menu asks through OnDispReward.
    for (int c = 0; c < MenuController::CLASS_COUNT; ++c) _mainMenu->ChangeRewardTicket(c, GetDiscGameTicket(c));
    // The menu keeps this callback, so it goes through Guard: a call that comes after the machine
    // has gone does nothing.
    _mainMenu->OnDispReward = Guard([](RoomFSM& fsm, int c) { fsm.OnDispGameReward(c); });
    SetMainMenuFlags();
    if (_tutorial) _mainMenu->StartTutorial();
    _mainMenu->UpdateAnimalStatus();
}

TicketType RoomFSM::GetDiscGameTicket(int game_class) const {
    // The ticket kinds rotate over the classes with period 3, starting from the beginner's kind.
    // If that kind has the value 1, classes 0 to 4 give 1, 2, 0, 1, 2.
    return static_cast<TicketType>((game_class + static_cast<int>(_discGameBeginnerRewardTicket)) % 3);
}

void RoomFSM::OnDispGameReward(int game_class) {
    const auto* rows = GameParam::PointTableParam();
    if (!rows || !_mainMenu) return;
    // A row counts when it belongs to the disc game, its param0 is the class and its param1 is 0.
    // The loop does not stop at a match, so with several such rows the last one is passed last.
    // With none, the menu receives no new amounts.
    for (const auto& row : *rows) {
        if (row.type != PointActionType::DiscGame || row.param0 != game_class || row.param1 != 0) continue;
        _mainMenu->GameRewardPoint(row.pointBase);
        _mainMenu->GameRewardTicketCount(row.ticketCount);
    }
}

// Reads the release flags, the event flags and the disc game level at the moment of the call. A
// flag that changes afterwards reaches the menu's locks and marks only through another call.
void RoomFSM::SetMainMenuFlags() {
    if (!_mainMenu) return;
    using F = ContentReleaseFlag;
    using E = EventFlags;
    const int discGameLv = UserData::GetUserData().Data().discGameLv;
    // In these four arrays true means locked, and an entry is tied to its command by position
    // alone. Adding or moving a command in a window means changing its array in step.
    _mainMenu->CommunicationClosedFlags = {false, false, false, false, !Released(F::Toy), !Released(F::Feather),
                                           false, false, false};
    // The five level entries are the competition classes: class n opens once discGameLv is at
    // least n + 1. At level 2 they read false, false, true, true, true, so classes 0 and 1 are
    // open.
    _mainMenu->GoOutClosedFlags = {!Released(F::Walk), !Released(F::Disc), false,
                                   discGameLv < 1, discGameLv < 2, discGameLv < 3, discGameLv < 4, discGameLv < 5,
                                   false, false};
    _mainMenu->ShoppingClosedFlags = {!Released(F::FoodShopCat), !Released(F::DressShop), !Released(F::ToyShopCat),
                                      !Released(F::Interia), false};
    // One release can open several commands: Interia unlocks two entries here and one in the
    // shopping window, House two entries here, and Walk the last one here as well as the walk
    // itself.
    _mainMenu->HouseSettingClosedFlags = {false, false, !Released(F::Interia), !Released(F::Interia),
                                          !Released(F::House), !Released(F::House), !Released(F::Walk)};
    // Runs after all four arrays are filled, so that the locks are set from the current values and
    // not from those of an earlier call.
    _mainMenu->SetupWindowButtonLock();
    _mainMenu->SwitchActiveAchievementNotifierIcon(EventOn(E::AchievementNotify));

    const int goOut = static_cast<int>(MenuController::Window::GoOut);
    const int shopping = static_cast<int>(MenuController::Window::Shopping);
    const int house = static_cast<int>(MenuController::Window::HouseSetting);
    using Shop = MenuController::Shopping;
    using House = MenuController::HouseSetting;
    const bool kennel = EventOn(E::MenuInfoKennel);
    // The index -1 addresses the mark of the window as a whole, while a command's number addresses
    // that command's own mark. The window's mark is the OR of its commands' marks, so the player
    // can see from outside that something new lies within.
    _mainMenu->SwitchActiveNotifierIcon(kennel, goOut, -1);
    _mainMenu->SwitchActiveNotifierIcon(kennel, goOut, static_cast<int>(MenuController::GoOut::Kennel));
    const bool food = EventOn(E::MenuInfoFoodShop), dress = EventOn(E::MenuInfoDressShop);
    const bool toy = EventOn(E::MenuInfoToyShop), interior = EventOn(E::MenuInfoInteriorShop);
    _mainMenu->SwitchActiveNotifierIcon(food || dress || toy || interior, shopping, -1);
    _mainMenu->SwitchActiveNotifierIcon(food, shopping, static_cast<int>(Shop::FoodShop));
    _mainMenu->SwitchActiveNotifierIcon(dress, shopping, static_cast<int>(Shop::ClothesShop));
    _mainMenu->SwitchActiveNotifierIcon(toy, shopping, static_cast<int>(Shop::ToyShop));
    _mainMenu->SwitchActiveNotifierIcon(interior, shopping, static_cast<int>(Shop::InteriorShop));
    const bool theme = EventOn(E::MenuInfoRoomTheme), pattern = EventOn(E::MenuInfoRoomPattern);
    _mainMenu->SwitchActiveNotifierIcon(theme || pattern, house, -1);
    _mainMenu->SwitchActiveNotifierIcon(theme, house, static_cast<int>(House::Renovation));
    _mainMenu->SwitchActiveNotifierIcon(pattern, house, static_cast<int>(House::ChangeWallPaper));
    // TROPHY_EVENT_FLAGS has five entries, one for each class, so CLASS_COUNT must not exceed 5.
    for (int c = 0; c < MenuController::CLASS_COUNT; ++c)
        _mainMenu->SwitchActiveTrophyIcon(EventOn(TROPHY_EVENT_FLAGS[c]), c);
}

void RoomFSM::ReopenMainMenu() {
    if (_mainMenu) _mainMenu->InitMenuWindow();
}

// ---- the checks a command passes before it runs

// The first failing check's message, shown over Free (the menu reopens when it closes); true
// when every check passed.
bool RoomFSM::PassChecks(std::initializer_list<std::function<std::optional<std::string>()>> checks) {
    // Checks run in the order given and stop at the first message, so the order sets which reason
    // the player sees. With a hungry pet and no cat in the room, the cat teaser reports the hunger
    // and the later checks do not run.
    for (const auto& check : checks) {
        if (std::optional<std::string> message = check()) {
            DispInfoAtFreeMessage(*message);
            return false;
        }
    }
    return true;
}

std::function<std::optional<std::string>()> RoomFSM::Hunger(const char* hungerTextID, const char* thirstyTextID) {
    // Keeps this and the bare text pointers, which suits a check that runs inside the same
    // PassChecks call and is given string literals. It must not be stored for later use with
    // temporary strings.
    return [this, hungerTextID, thirstyTextID] { return GetAnimalHungerText(hungerTextID, thirstyTextID); };
}

std::function<std::optional<std::string>()> RoomFSM::Mood() {
    return [this] { return GetVeryBadMoodAnimalText(); };
}

// Fails with the text of `textId` when `holds` is false.
std::function<std::optional<std::string>()> RoomFSM::Require(bool holds, const char* textId) {
    // The condition was already evaluated when the list of checks was built; only the text lookup
    // waits until the check is reached. The Hunger and Mood checks, in contrast, do their work
    // when they run.
    return [holds, textId]() -> std::optional<std::string> {
        if (holds) return std::nullopt;
        return TextData::GetText(textId);
    };
}

bool RoomFSM::SelectedIs(Animal animal) const {
    auto record = SelectedAnimalData();
    // No record for the selected pet counts as a mismatch, so a Require built on this fails with
    // its message.
    return record && record->Data().animal == animal;
}

// ---- the command windows

// A window's event is a decision only while the room idles in Free with nothing pending: the
// menu's hide (when a notice, a tutorial or the day's bonus takes the room) ends in its current
// command's event too, at once when the menu rests, and that one starts nothing.
bool RoomFSM::DecidedInFree() const {
    // The test of _nextState also drops a second command that arrives before Free has applied the
    // first. Once Meal is pending, for example, a later window event cannot replace it.
    return CurrentState() == States::Free && RequestedState() == States::Free && _nextState == States::Free;
}

void RoomFSM::OnOutCommCommandWindow(const std::any& arg) {
    if (!DecidedInFree()) return;
    using C = MenuController::Communication;
    switch (static_cast<C>(CommandIndex<C>(arg))) {
        case C::Storoke:
        case C::Brushing:
            // Stroking and brushing share one sub-mode, and _isBrush is what tells them apart. It
            // is written on both paths, so a value left from the last visit cannot carry over.
            _nextState = States::TouchCommunication;
            _isBrush = CommandIndex<C>(arg) == static_cast<int>(C::Brushing);
            UserData::PlayingAction(PointActionType::Touch);
            break;
        case C::Meal:
            // Hunger is not checked for a meal or for water, so a hungry or thirsty pet can still
            // be fed; a very bad mood does stop it. After a failed check _nextState stays Free.
            if (PassChecks({Mood()})) _nextState = States::Meal;
            break;
        case C::Water:
            if (PassChecks({Mood()})) _nextState = States::Water;
            break;
        case C::Throw:
            // The action is counted below, after the checks have passed, so a refused command does
            // not count as play.
            if (!PassChecks({Hunger("Hunger_ALL", "IsThirsty_Throw"), Mood()})) break;
            _nextState = States::ThrowToy;
            UserData::PlayingAction(PointActionType::Toy);
            break;
        // The existence check comes before the selection check: in a room with dogs only both
        // would fail, and the player is told that there is no cat rather than to select one.
        case C::CatTease:
            if (!PassChecks({Hunger("Feather_Hunger", "Feather_Thirsty"), Mood(), Require(_existCat, "NoExistCat_InRoom"),
                             Require(SelectedIs(Animal::Cat), "NoSelectCat_ToFeather")}))
                break;
            _nextState = States::Feather;
            UserData::PlayingAction(PointActionType::Feather);
            break;
        case C::Training: _nextState = States::Traning; break;
        case C::Hotel: _nextState = States::Hotel; break;
        case C::FosterParent: _nextState = States::FosterParent; break;
        default: ReopenMainMenu(); break;
    }
}

void RoomFSM::OnGoOutCommandWindow(const std::any& arg) {
    if (!DecidedInFree()) return;
    using G = MenuController::GoOut;
    const int index = CommandIndex<G>(arg);
    switch (static_cast<G>(index)) {
        case G::Walk: {
            if (!PassChecks({Hunger("IsHunger", "IsThirsty"), Mood(), Require(_existDog || _existCat, "NoExistCat_InRoom")}))
                break;
            const int target = _animalSelectIndex;  // the pet chosen now walks, whatever happens meanwhile
            // The outing does not touch _nextState: the machine remains in Free while the question
            // is open. Guard is needed because the answer may come after the machine has gone.
            GoOutConfirm("GoOutConfirm_Walk", Guard([target](RoomFSM& fsm) { fsm.GoOutWalk(target); }));
            break;
        }
        case G::Frisbee:
            if (!PassChecks({Hunger("IsHunger", "IsThirsty"), Mood(), Require(_existDog, "NoExistDog_InRoom")})) break;
            GoOutConfirm("GoOutConfirm_Disc", Guard([](RoomFSM& fsm) { fsm.GoOutDisc(); }));
            break;
        case G::Kennel: GoOutConfirm("GoOutConfirm_Kennel", Guard([](RoomFSM& fsm) { fsm.GoOutKennel(); })); break;
        case G::FrisbeeConvention:
        case G::FrisbeeConvention01:
        case G::FrisbeeConvention02:
        case G::FrisbeeConvention03:
        case G::FrisbeeConvention04:
            if (!PassChecks({Hunger("IsHunger", "IsThirsty"), Mood(), Require(_existDog, "NoExistDog_InRoom"),
                             Require(SelectedIs(Animal::Dog), "NoSelectDog_InRoom")}))
                break;
            // Turns the window's command number into a class from 0, which also serves as the
            // index into kDiscGameVisits. This outing goes straight to the download check, without
            // the yes or no question of the walk, the disc play and the kennel.
            GoOutDiscGame(index - MenuController::GOOUT_DIFF);
            break;
        case G::Hotel: _nextState = States::Hotel; break;
        case G::FosterParent: _nextState = States::FosterParent; break;
        default: ReopenMainMenu(); break;
    }
}

void RoomFSM::OnOutShopCommandWindow(const std::any& arg) {
    if (!DecidedInFree()) return;
    using S = MenuController::Shopping;
    std::optional<ShoppingType> type;
    switch (static_cast<S>(CommandIndex<S>(arg))) {
        case S::FoodShop: type = ShoppingType::Food; break;
        case S::ClothesShop: type = ShoppingType::Dress; break;
        case S::ToyShop: type = ShoppingType::Toy; break;
        case S::InteriorShop: type = ShoppingType::Interior; break;
        default: break;
    }
    // An unknown command leaves both the pending state and the last shop type as they were.
    if (!type) return ReopenMainMenu();
    _nextState = States::Shopping;
    _selectShoppingType = *type;
}

void RoomFSM::OnOutPetSetCommandWindow(const std::any& arg) {
    if (!DecidedInFree()) return;
    using P = MenuController::PetSetting;
    std::optional<HouseConfType> type;
    switch (static_cast<P>(CommandIndex<P>(arg))) {
        case P::Option: type = HouseConfType::Option; break;
        case P::Screen: type = HouseConfType::Screen; break;
        case P::Credit: type = HouseConfType::Credit; break;
        case P::License: type = HouseConfType::License; break;
        case P::CashClear: type = HouseConfType::CashClear; break;
        case P::Migration: type = HouseConfType::Migration; break;
        default: break;
    }
    if (!type) return ReopenMainMenu();
    // These commands belong to another window but run in the same House state as the house
    // settings; _selectHouseConfType tells that state which screen to open.
    _nextState = States::House;
    _selectHouseConfType = *type;
}

void RoomFSM::OnOutHouseSetCommandWindow(const std::any& arg) {
    if (!DecidedInFree()) return;
    using H = MenuController::HouseSetting;
    switch (static_cast<H>(CommandIndex<H>(arg))) {
        case H::DressUp: SetAnimalConf(AnimalConfType::Accesory); break;
        case H::CharmPoint: SetAnimalConf(AnimalConfType::Stencil); break;
        case H::InteriorLayout: SetHouseConf(HouseConfType::Interior); break;
        case H::SmallInteriorLayout: SetHouseConf(HouseConfType::SmallInterior); break;
        case H::Renovation: SetHouseConf(HouseConfType::Theme); break;
        case H::ChangeWallPaper: SetHouseConf(HouseConfType::Pattern); break;
        case H::Matatabi: SetHouseConf(HouseConfType::Matatabi); break;
        default: break;
    }
}

void RoomFSM::SetHouseConf(HouseConfType type) {
    _nextState = States::House;
    _selectHouseConfType = type;
}

void RoomFSM::SetAnimalConf(AnimalConfType type) {
    _nextState = States::Animal;
    _selectAnimalConfType = type;
}

// ---- the side buttons

void RoomFSM::UI_OnPressedSaveButton(const std::any&) { SetHouseConf(HouseConfType::Achievement); }

void RoomFSM::UI_OnPressedCallButton(const std::any&) {
    // This button does not pass through DecidedInFree, and the index may point at no pet, for
    // instance when the list is empty, so range and reference are tested here.
    if (_animalSelectIndex < 0 || _animalSelectIndex >= static_cast<int>(_animals.size())) return;
    engine::GameObject* pet = _animals[_animalSelectIndex].get();
    if (!pet) return;
    AnimalThinkBase::AnimalCall(pet);
    Audio::PlaySE(Audio::SystemSE().callPet);
}

void RoomFSM::UI_OnPressedViewModeButton(const std::any&) { Request(States::Camera); }

// ---- outings

void RoomFSM::GoOutConfirm(const std::string& message_text_id, std::function<void()> to_next) {
    // Registered before the question is sent, so even an immediate answer finds its listener. The
    // yes path runs to_next without looking at the machine, so a caller whose to_next uses it must
    // wrap it in Guard, as the walk, the disc play and the kennel do.
    EventNotifier::AddOneListener(Ev::UI_OnOutYesNoDialog, [weak = std::weak_ptr<RoomFSM*>(_self), to_next](const std::any& answer) {
        // Anything other than a boxed true counts as no, including a payload of another type.
        const bool* yes = std::any_cast<bool>(&answer);
        if (yes && *yes) return to_next();
        auto p = weak.lock();
        if (!p || !*p) return;
        (*p)->ReopenMainMenu();
        // A no puts the room back to idle: the menu is open again and the back key has its exit
        // handler again.
        AndroidBackKey::AndroidBackKeyEvent.Add(ExitApplicationHandler());
    });
    // The question names the pet that goes out where its text has a place for it.
    auto record = SelectedAnimalData();
    const std::string name = record ? record->Data().name : std::string();
    EventNotifier::Notify(Ev::UI_DispYesNoDialog, TextData::Fill(TextData::GetText(message_text_id), {name}));
}

void RoomFSM::CheckDownloadThenGo(AssetBundleDownloadTiming timing, std::function<void()> go,
                                  std::function<void()> onStorageError) {
    // The go callback may run inside this call or much later, when a download ends. The storage
    // callback runs before this method returns, or not at all.
    const Result result = checkDownload ? checkDownload(timing, std::move(go))
                                        : AssetBundleDLController::CheckStartAssetBundleDownloadUI(timing, std::move(go), false);
    if (result == Result::StorageError) onStorageError();
}

void RoomFSM::GoOutWalk(int targetAnimalRoomIndex) {
    // The first callback can outlive this call, so it holds the pet's index by value and not the
    // machine; the storage callback runs within the call and may use this. The visit and the walk
    // are recorded when the outing really starts, not when it is chosen.
    CheckDownloadThenGo(Timing::Walkway, [targetAnimalRoomIndex] {
        AnalyticsUtility::EventScreenVisitWalk();
        SceneManagement::LoadWalkwayScene({targetAnimalRoomIndex});
        UserData::PlayingAction(PointActionType::Walk);
    }, [this] { DispInfoStorageOverDialog(); });
}

void RoomFSM::GoOutDisc() {
    CheckDownloadThenGo(Timing::DiscPlay, [] {
        AnalyticsUtility::EventScreenVisitFrisbee();
        SceneManagement::LoadFlyingDiskScene();
        UserData::PlayingAction(PointActionType::Disc);
    }, [this] { DispInfoStorageOverDialog(); });
}

void RoomFSM::GoOutDiscGame(int game_class) {
    // Ticket and pet are fixed before the download check, since the callback may run later and
    // must not read the machine's fields then.
    const TicketType ticket = GetDiscGameTicket(game_class);
    const int target = _animalSelectIndex;
    CheckDownloadThenGo(Timing::DiscGame, [game_class, ticket, target] {
        kDiscGameVisits[game_class]();
        // The ticket kind is handed to UserData before the scene is requested; the scene's own
        // arguments carry only the pet and the class.
        UserData::GameRewardTicket(ticket);
        SceneManagement::LoadFlyingDiskGameScene(
            {target, static_cast<FlyingDiskClassSettings::FlyingDiskClass>(game_class)});
        UserData::PlayingAction(PointActionType::DiscGame);
    }, [this] { DispInfoStorageOverDialog(); });
}

void RoomFSM::GoOutKennel() {
    // Cleared once the player has said yes, so the next SetMainMenuFlags takes the mark off both
    // the window and the kennel command, even if the download check then stops the outing.
    UserData::GetUserData().ClearEventFlag(Bits(EventFlags::MenuInfoKennel));
    // The colours are drawn once, here, and copied into the callbacks, so the kennel opens with
    // the same draw however long the save or the download takes.
    std::vector<AnimalColorSaveData> colors = UserData::LotteryAndSaveAnimalColorInGame();
    auto goOn = Guard([colors](RoomFSM& fsm) {
        // The download callback holds only the colours, as it may run after the machine has gone.
        // The storage callback may hold the reference because it runs inside this call, while
        // Guard keeps the machine's handle.
        fsm.CheckDownloadThenGo(Timing::Kennel, [colors] {
            KennelController::SceneArg arg;
            arg._fromTitle = false;
            for (const auto& c : colors) arg._gachaItems.push_back({c._animal, c._type_in_animal, c._color_index});
            AnalyticsUtility::EventScreenVisitKennel();
            SceneManagement::LoadKennelScene(arg);
        }, [&fsm] { fsm.ReopenMainMenu(); });
    });
    // New colours are saved before the kennel opens; while saving is locked (a new game before its
    // first day change) no save is written, so nothing is waited for.
    if (colors.empty() || UserData::IsLockSave()) return goOn();
    // The listener is added before the save starts, so a save that finishes at once is still
    // noticed and the outing goes on.
    EventNotifier::AddOneListener(Ev::GAME_FinishAutoSave, [goOn](const std::any&) { goOn(); });
    UserData::DoAutoSave();
}

}  // namespace Morvane
