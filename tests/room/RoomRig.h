#pragma once
// The room of a returning player with one cat, every content released, entered without the title
// (the first theme's scene): the rig the room tests decide commands in, as the player does.
#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "RoomBoot.h"
#include "content/AssetBundleLoader.h"
#include "care/TouchCommunication.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SystemInfo.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/UIScreen.h"
#include "room/MenuController.h"
#include "room/RoomController.h"
#include "room/RoomFSM.h"
#include "save/SystemData.h"
#include "save/UserData.h"
#include "scene/SceneManagement.h"
#include "startup/AppSystem.h"
#include "startup/GameRegistration.h"
#include "startup/InitController.h"
#include "ui/BackgroundWork.h"
#include "ui/UICommon.h"

namespace room_test {

using namespace Morvane;
using States = RoomFSM::States;
using Ev = EventNotifier::Type;
using Win = MenuController::Window;

using roomtest::Frame;
using roomtest::FramesUntil;

struct RoomRig {
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    std::vector<std::string> popups, questions;
    int saves = 0;
    AssetBundleDownloadUIResult download = AssetBundleDownloadUIResult::Unnecessary;
    std::vector<AssetBundleDownloadTiming> checked;

    // `furnish` changes the player's records before the room loads them.
    explicit RoomRig(const std::function<void()>& furnish = {}) {
        roomtest::BootStaticData();
        auto cat = UserData::AddAnimalData(-1);
        cat->Data().SetDefault();
        cat->Data().SetPersonalData("Mike", Animal::Cat, 0, 1, Sex::Female, AnimalCharacter{}, AnimalCharacterDetail{},
                                    AnimalTail::Long, 0, 0);
        UserDataAccessor& user = UserData::GetUserData();
        user.HideAndSeekTime(engine::Clock::LocalNow());
        user.AddReleaseContent(~0);
        user.AddReleaseContentNotify(~0);
        user.AddEventFlag(Bits(EventFlags::TutorialFirstBrushing) | Bits(EventFlags::TutorialFirstFood) |
                          Bits(EventFlags::TutorialFirstWater));  // the care tutorials were seen
        user.Data().tutorialFlags |= static_cast<int32_t>(TutorialType::Touch) | static_cast<int32_t>(TutorialType::Brushing);
        SystemData::GetSystemSaveData().Data()._tutorialSetting = 0;  // seen tutorials do not come back
        UserData::IsNewDate();  // today is seen: no login bonus
        UserData::PlayTutorial(TutorialType::Toy);  // the toy play's tutorial was seen
        UserData::PlayTutorial(TutorialType::Feather);  // and the feather play's
        Listen(Ev::UI_DispPopUpDialog, [this](const std::any& a) { popups.push_back(Text(a)); });
        Listen(Ev::UI_DispYesNoDialog, [this](const std::any& a) { questions.push_back(Text(a)); });
        Listen(Ev::GAME_StartAutoSave, [this](const std::any&) { ++saves; });
        RoomFSM::checkDownload = [this](AssetBundleDownloadTiming timing, std::function<void()> go) {
            checked.push_back(timing);
            if (download == AssetBundleDownloadUIResult::StorageError)
                EventNotifier::Notify(Ev::UI_DispPopUpDialog, TextData::GetText("StorageOverDialog"));
            else go();
            return download;
        };
        if (furnish) furnish();
        SceneManagement::Init();
        SceneManagement::LoadRoomScene(RoomSceneArg{});
        FramesUntil([this] { return Fsm() && Fsm()->CurrentState() == States::Free && Menu(); }, 1500);
        Frames(20);  // the menu's fade-in settles
    }
    static std::string Text(const std::any& a) {
        if (const std::string* s = std::any_cast<std::string>(&a)) return *s;
        return {};
    }
    void Listen(Ev ev, EventNotifier::Action action) {
        EventNotifier::AddListener(ev, EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), std::move(action)));
    }
    static RoomFSM* Fsm() {
        auto* object = engine::GameObject::Find("RoomController");
        auto* room = object ? object->GetComponent<RoomController>() : nullptr;
        return room ? room->Fsm() : nullptr;
    }
    static MenuController* Menu() { return Fsm() ? Fsm()->mainMenu() : nullptr; }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until what the last press started (an interior's model, a save) has landed.
    static void LoadsLand() { testsupport::FramesUntilIdle(Frame); }
    bool InFreeWithTheMenuOpen() {
        return FramesUntil([] {
            return Fsm()->CurrentState() == States::Free && Fsm()->RequestedState() == States::Free &&
                   Menu()->State() == MenuController::MenuState::Parent;
        });
    }
    // Pages through a tutorial window that shows, as the player does.
    static void PageThroughTutorial(engine::UIDriver& driver) {
        for (int i = 0; i < 20 && FramesUntil([] { return engine::GameObject::Find("UITutorial(Clone)") != nullptr; }, 30); ++i)
            if (!driver.Press("UITutorial(Clone)/Window/NextButton")) Frames(5);
    }
    // Decides a command as the player does: its window's button, the command, decide.
    void Decide(Win window, int command) {
        Menu()->OnParentButton(static_cast<int>(window));
        Menu()->SetChildIndex(command);
        Menu()->OnDecideButton();
    }
    // A command the menu hides: its event as the menu would raise it.
    static void Raise(Win window, int command) {
        EventNotifier::Notify(static_cast<Ev>(MenuController::WindowEvent(static_cast<int>(window))),
                              MenuController::BoxCommand(static_cast<int>(window), command));
    }
};

}  // namespace room_test
