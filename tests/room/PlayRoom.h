#pragma once
// The room of a returning player with one pet, entered without the title, for the play tests
// (throw toys, feathers): every release announced, today seen, the pet's record and the owned
// toys set by the test, the popups and saves counted, and the main menu's play commands.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RoomBoot.h"
#include "core/EventNotifier.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/UIScreen.h"
#include "room/MenuController.h"
#include "room/RoomController.h"
#include "room/RoomFSM.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "scene/SceneManagement.h"

namespace roomtest {

struct PlayRoom {
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    std::vector<std::string> popups;
    int saves = 0;
    Morvane::AnimalDataAccessorPtr pet;
    engine::UIDriver driver;

    // `own` sets the owned toys before the room loads.
    PlayRoom(Morvane::Animal animal, const std::function<void()>& own) {
        using namespace Morvane;
        engine::Random::InitState(11);
        BootStaticData();
        // The saves are written (into the test's own folders): a save that could not be written
        // would stay reserved and be taken again at the next save point, counted twice.
        SaveData::Init();
        pet = UserData::AddAnimalData(-1);
        pet->Data().SetDefault();
        pet->Data().SetPersonalData("Mike", animal, 0, 1, Sex::Female, AnimalCharacter{}, AnimalCharacterDetail{},
                                    AnimalTail::Long, 0, 0);
        UserDataAccessor& user = UserData::GetUserData();
        user.HideAndSeekTime(engine::Clock::LocalNow());
        user.AddReleaseContent(~0);
        user.AddReleaseContentNotify(~0);
        UserData::IsNewDate();
        if (own) own();
        Listen(EventNotifier::Type::UI_DispPopUpDialog, [this](const std::any& a) {
            if (const auto* s = std::any_cast<std::string>(&a)) popups.push_back(*s);
        });
        Listen(EventNotifier::Type::GAME_StartAutoSave, [this](const std::any&) { ++saves; });
        RoomFSM::checkDownload = [](AssetBundleDownloadTiming, std::function<void()> go) {
            go();
            return AssetBundleDownloadUIResult::Unnecessary;
        };
        driver.frame = Frame;
        SceneManagement::Init();
        SceneManagement::LoadRoomScene(RoomSceneArg{});
        FramesUntil([] { return Fsm() && Fsm()->CurrentState() == RoomFSM::States::Free && Fsm()->mainMenu(); }, 1500);
        for (int i = 0; i < 20; ++i) Frame();
    }
    void Listen(Morvane::EventNotifier::Type ev, Morvane::EventNotifier::Action action) {
        using Morvane::EventNotifier;
        EventNotifier::AddListener(ev, EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), std::move(action)));
    }
    static Morvane::RoomFSM* Fsm() {
        auto* object = engine::GameObject::Find("RoomController");
        auto* room = object ? object->GetComponent<Morvane::RoomController>() : nullptr;
        return room ? room->Fsm() : nullptr;
    }
    // Decides a command of the main menu's Communication window.
    static void Decide(Morvane::MenuController::Communication command) {
        Morvane::MenuController* menu = Fsm()->mainMenu();
        menu->OnParentButton(static_cast<int>(Morvane::MenuController::Window::Communication));
        menu->SetChildIndex(static_cast<int>(command));
        menu->OnDecideButton();
    }
    // A control of the screen whose path ends with `tail`, shown and usable.
    static bool Usable(const std::string& tail) {
        for (const auto& item : engine::UIScreen::Items())
            if (item.kind == engine::UIScreenItem::Kind::Button && item.interactable && item.path.size() >= tail.size() &&
                item.path.compare(item.path.size() - tail.size(), tail.size(), tail) == 0)
                return true;
        return false;
    }
    // Presses the control once it is shown (within `frames` frames).
    bool PressWhenShown(const std::string& tail, int frames = 300) {
        return FramesUntil([&] { return Usable(tail); }, frames) && driver.Press(tail);
    }
};

}  // namespace roomtest
