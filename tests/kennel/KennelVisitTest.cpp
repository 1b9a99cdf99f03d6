// A later kennel visit on the game's own content: the kennel scene with its spawn points, the
// kennel's UI and reveal animation and the real cat models, driven through real presses.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/AssetBundleLoader.h"
#include "content/master/Master.h"
#include "content/param/GameParam.h"
#include "core/EventNotifier.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Paths.h"
#include "engine/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIScreen.h"
#include "kennel/KennelController.h"
#include "kennel/KennelFSM.h"
#include "kennel/UIKennel.h"
#include "pet/body/AnimalController.h"
#include "save/UserData.h"
#include "scene/SceneManagement.h"
#include "startup/GameRegistration.h"
#include "startup/SceneControllers.h"
#include "ui/UICommon.h"
#include "support/Frames.h"
#include "ui/UITexts.h"
#include "support/TestEnvironment.h"

using namespace Morvane;
using State = KennelFSM::States;

namespace {

class KennelVisit : public ::testing::Test {
protected:
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    int readySignals = 0;
    std::vector<State> states;
    KennelFSM* fsm = nullptr;

    void SetUp() override {
        testsupport::UseBuiltStreamingAssets();
        RegisterGameTypes();
        AssetBundleLoader::Init();
        ASSERT_TRUE(Until([] { return AssetBundleLoader::IsLoadedManifest(); }));
        GameParam::LoadBuiltInParams();
        RegisterSceneControllers();
        SceneManagement::Init();
        UICommon::CreateEventSystem();  // what delivers the taps
        engine::Clock::SetLocalOffset(std::chrono::minutes(0));
        engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 6, 1, 12, 0, 0, 0, 1}));
        UserData::Init();
        ASSERT_TRUE(UserData::AddAnimalData(-1));  // a returning player with one cat
        EventNotifier::AddListener(EventNotifier::Type::Scene_OnFinishedLoading,
                                   EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner),
                                                                     [this](const std::any&) { ++readySignals; }));
    }

    bool Until(const std::function<bool()>& done, int frames = 3000) {
        return testsupport::FramesUntil(done, frames, [this] { Frame(); });
    }
    void Frame() {
        engine::Engine::Tick(1.0f / 30.0f);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        // Looked up every frame: an adoption leaves the kennel for the room.
        auto* o = engine::GameObject::Find(KennelController::kName);
        auto* c = o ? o->GetComponent<KennelController>() : nullptr;
        fsm = c ? c->Fsm() : nullptr;
        if (fsm && fsm->StateInt() >= 0 && (states.empty() || states.back() != fsm->State())) states.push_back(fsm->State());
    }
    // The reveal animation rests on its information, waiting for the next button.
    static bool RevealShown() {
        auto* reveal = engine::Object::FindObjectOfType<UIKennelGachaAnimation>();
        auto* animator = reveal ? reveal->GetComponent<engine::Animator>() : nullptr;
        return animator && animator->GetCurrentAnimatorStateInfo(0).IsName("Reveal");
    }
    // A finger kept on a control for `frames` frames, then lifted.
    void Hold(const std::string& path, int frames) {
        engine::GameObject* control = engine::UIScreen::Find(path);
        glm::vec2 centre;
        ASSERT_TRUE(control && engine::UIScreen::CentreOf(*control, centre)) << path;
        engine::Input::QueueTouchBegan(7, centre);
        for (int i = 0; i < frames; ++i) Frame();
        engine::Input::QueueTouchEnded(7, centre);
        Frame();
    }
    bool Press(const std::string& path) {
        engine::UIDriver driver;
        driver.frame = [this] { Frame(); };
        return Until([&] { return engine::UIScreen::Find(path) != nullptr; }) && driver.Press(path);
    }
};

TEST_F(KennelVisit, ThreeDrawnColoursAreRevealedOneAfterTheOtherAndTheLastOneIsShown) {
    const std::vector<KennelController::GachaItem> drawn = {{Animal::Cat, 3, 0}, {Animal::Cat, 5, 1}, {Animal::Cat, 0, 2}};
    for (const auto& item : drawn) UserData::SetAnimalColorData(AnimalColorSaveData(item.animal, item.typeInAnimal, item.color));
    SceneManagement::LoadKennelScene(KennelController::SceneArg{false, drawn});

    for (size_t reveal = 0; reveal < drawn.size(); ++reveal) {
        // The reveal rests on the new friends, waiting for the next button (a tap before that finds
        // its group still hidden, taking no taps).
        ASSERT_TRUE(Until([&] {
            return fsm && fsm->State() == State::GachaAnimation && fsm->CurrentGachaItem() == static_cast<int>(reveal) &&
                   RevealShown();
        })) << "reveal " << reveal;
        // The candidates standing are those of the colour being revealed, one per spawn point.
        ASSERT_EQ(fsm->AnimalParams().size(), 3u);
        ASSERT_EQ(fsm->Animals().size(), 3u);
        for (const auto& p : fsm->AnimalParams()) {
            EXPECT_EQ(p.typeInAnimal, drawn[reveal].typeInAnimal);
            EXPECT_EQ(p.colorCategory, drawn[reveal].color);
            EXPECT_FALSE(p.isRandomColor);
        }
        EXPECT_EQ(engine::GameObject::Find("SpawnPoint1")->transform()->position(), fsm->Animals()[0]->transform()->position());
        ASSERT_TRUE(Press("NextButton")) << "reveal " << reveal;
        // The curtain went out with the first reveal and never again.
        EXPECT_EQ(readySignals, 1);
    }
    ASSERT_TRUE(Until([&] { return fsm->State() == State::Detail; }));
    const auto& shown = fsm->AnimalParams()[static_cast<size_t>(fsm->DetailTarget())];
    EXPECT_EQ(shown.typeInAnimal, 0);
    EXPECT_EQ(shown.colorCategory, 2);
    EXPECT_EQ(readySignals, 1);
    // Before the second and the third reveal the candidates were exchanged under the fade plate.
    const std::vector<State> expected = {State::Spawn, State::Loading, State::LoadingKennel, State::GachaAnimation,
                                         State::Spawn, State::GachaAnimation, State::Spawn, State::GachaAnimation,
                                         State::Detail};
    EXPECT_EQ(states, expected);
    // A later visit has a way back.
    EXPECT_TRUE(engine::UIScreen::Find("DetailBack"));
}

TEST_F(KennelVisit, WithoutADrawnColourTheCurtainGoesWhenLoadingEndsOnRandomCandidates) {
    UserData::SetAnimalColorData(AnimalColorSaveData(Animal::Cat, 6, 1));
    SceneManagement::LoadKennelScene(std::any{});
    ASSERT_TRUE(Until([&] { return fsm && fsm->State() == State::Detail; }));
    EXPECT_EQ(readySignals, 1);
    EXPECT_EQ(states, (std::vector<State>{State::Spawn, State::Loading, State::LoadingKennel, State::Detail}));
    EXPECT_TRUE(fsm->RandomSpawn());
    for (const auto& p : fsm->AnimalParams()) {
        EXPECT_EQ(p.typeInAnimal, 6);
        EXPECT_EQ(p.colorCategory, 1);
    }
}

// The selectors' buttons carry the names of their choices: a breed with a colour not yet seen
// shows its "new" badge beside its name (not in place of it), and the name finds the button.
TEST_F(KennelVisit, TheSelectorButtonsCarryTheNamesOfTheirChoicesBesideTheirBadges) {
    uitest::UseTexts({{"AnimalNameMike", "Calico"}, {"AnimalNameScottishFold", "Scottish Fold"},
                      {"AnimalNameAmericanShorthair", "American Shorthair"}, {"AnimalNameBengal", "Bengal"},
                      {"AnimalNameAbyssinian", "Abyssinian"}, {"AnimalNameRussianBlue", "Russian Blue"},
                      {"AnimalNameBritishShorthair", "British Shorthair"}, {"AnimalNameExoticShorthair", "Exotic Shorthair"},
                      {"SexMale", "Male"}, {"SexFemale", "Female"}, {"SelectSexAnyware", "Either"},
                      {"AmericanShorthairColorType0", "Silver classic"}, {"AmericanShorthairColorType1", "Brown tabby"},
                      {"AmericanShorthairColorType2", "Red tabby"}, {"LongTailType", "Long tail"}, {"ShortTailType", "Short tail"}});
    AnimalColorSaveData seen(Animal::Cat, 0, 1);
    seen.SetNewDisable();
    UserData::SetAnimalColorData(seen);
    UserData::SetAnimalColorData(AnimalColorSaveData(Animal::Cat, 2, 1));  // not seen yet
    SceneManagement::LoadKennelScene(std::any{});
    // The detail view takes taps once its group has faded in.
    auto takesTaps = [](const std::string& path) {
        for (const auto& item : engine::UIScreen::Items())
            if (item.path.ends_with(path) && item.interactable) return true;
        return false;
    };
    ASSERT_TRUE(Until([&] { return fsm && fsm->State() == State::Detail && takesTaps("ViewOneSelector/Select"); }));
    ASSERT_TRUE(Press("RootGroup2/ViewOneSelector/Select"));
    ASSERT_TRUE(Until([&] { return fsm->State() == State::SelectAnimal && engine::UIScreen::Find("Calico"); }))
        << engine::UIScreen::Render();

    auto label = [](const engine::Ref<engine::Button>& button) {
        auto* text = button ? button->gameObject()->GetComponentInChildren<engine::Text>() : nullptr;
        return text ? text->text() : std::string("(no label)");
    };
    auto badge = [](const engine::Ref<engine::Button>& button) {
        auto* icon = button->gameObject()->GetComponent<FriendsSelectIcon>();
        return icon && icon->_newMark && icon->_newMark->activeSelf();
    };
    const KennelControlParam& c = *fsm->ControlParam();
    const std::vector<std::string> breeds = {"Calico", "Scottish Fold", "American Shorthair", "Bengal", "Abyssinian",
                                             "Russian Blue", "British Shorthair", "Exotic Shorthair"};
    ASSERT_EQ(c.catSelectButtons.size(), breeds.size());
    for (size_t i = 0; i < breeds.size(); ++i) {
        EXPECT_EQ(label(c.catSelectButtons[i]), breeds[i]) << i;
        EXPECT_EQ(badge(c.catSelectButtons[i]), i == 2) << breeds[i];
        EXPECT_EQ(engine::UIScreen::Find(breeds[i]), c.catSelectButtons[i]->gameObject()) << breeds[i];
    }

    // To the American Shorthair and on: the sex, then the breed's three colours, the new one badged.
    ASSERT_TRUE(Press("American Shorthair"));  // the cursor onto it, unless it was there already
    if (fsm->State() == State::SelectAnimal) ASSERT_TRUE(Press("American Shorthair"));
    ASSERT_TRUE(Until([&] { return fsm->State() == State::SelectSex && engine::UIScreen::Find("Female"); }));
    const std::vector<std::string> sexes = {"Male", "Female", "Either"};
    ASSERT_EQ(c.sexSelectButtons.size(), sexes.size());
    for (size_t i = 0; i < sexes.size(); ++i) EXPECT_EQ(label(c.sexSelectButtons[i]), sexes[i]) << i;
    ASSERT_TRUE(Press("RootGroup1/SelectorDecideButton"));
    ASSERT_TRUE(Until([&] { return fsm->State() == State::SelectColor && engine::UIScreen::Find("Red tabby"); }));
    const auto* colours = c.ColorSelector(3).second;
    ASSERT_TRUE(colours && colours->size() == 3u);
    const std::vector<std::string> coats = {"Silver classic", "Brown tabby", "Red tabby"};
    for (size_t i = 0; i < coats.size(); ++i) {
        EXPECT_EQ(label((*colours)[i]), coats[i]) << i;
        EXPECT_EQ(badge((*colours)[i]), i == 1) << coats[i];
    }
    ASSERT_TRUE(Press("RootGroup1/SelectorDecideButton"));
    ASSERT_TRUE(Until([&] { return fsm->State() == State::SelectTail && engine::UIScreen::Find("Short tail"); }));
    const std::vector<std::string> tails = {"Long tail", "Short tail", "Either"};
    ASSERT_EQ(c.tailSelectButtons.size(), tails.size());
    for (size_t i = 0; i < tails.size(); ++i) EXPECT_EQ(label(c.tailSelectButtons[i]), tails[i]) << i;
}

// The detail view's orbit camera: on the shown candidate with the main camera, circling it while
// a camera button is held, stopped by the breed selector and back on the candidate after it; the
// camera's contact volume follows the main camera.
TEST_F(KennelVisit, TheDetailViewOrbitsTheShownCandidateWhileACameraButtonIsHeld) {
    UserData::SetAnimalColorData(AnimalColorSaveData(Animal::Cat, 2, 0));
    SceneManagement::LoadKennelScene(std::any{});
    ASSERT_TRUE(Until([&] { return fsm && fsm->State() == State::Detail && engine::UIScreen::Find("CamLeft"); }));
    AnimalCameraController* orbit = fsm->AnimalCamera();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_TRUE(orbit && camera);
    Frame();  // the rig takes the camera when it starts
    EXPECT_TRUE(orbit->enabled());
    EXPECT_EQ(camera->transform()->parent(), orbit->transform());
    EXPECT_EQ(orbit->transform()->position(), fsm->Animals()[0]->transform()->position());
    ASSERT_TRUE(fsm->CameraContact());
    Frame();
    EXPECT_LT(glm::distance(fsm->CameraContact()->transform()->position(), camera->transform()->position()), 0.01f);

    const float yaw = orbit->CameraEuler().y;
    Hold("RootGroup2/ViewOneSelector/CamLeft", 30);  // one second at 100 degrees per second
    const float turned = orbit->CameraEuler().y - yaw;
    EXPECT_NEAR(std::abs(turned), 100.0f, 8.0f);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(orbit->CameraEuler().y - yaw, turned);  // let go: it stays
    Hold("RootGroup2/ViewOneSelector/CamRight", 30);
    EXPECT_NEAR(orbit->CameraEuler().y - yaw, 0.0f, 8.0f);

    ASSERT_TRUE(Press("RootGroup2/ViewOneSelector/Select"));
    ASSERT_TRUE(Until([&] { return fsm->State() == State::SelectAnimal; }));
    EXPECT_FALSE(orbit->enabled());
    fsm->SelectorBack();
    ASSERT_TRUE(Until([&] { return fsm->State() == State::Detail; }));
    Frame();
    EXPECT_TRUE(orbit->enabled());
    EXPECT_EQ(camera->transform()->parent(), orbit->transform());
}

// A later visit with two rooms free: the room choice lists them by sort number, each button with
// its room's name and the preview of its theme (layout and grade).
TEST_F(KennelVisit, TheRoomChoiceShowsEachFreeRoomWithThePreviewOfItsTheme) {
    bool themes = false;
    Master::RoomTheme::Init(Language::en, "room_theme", [&] { themes = true; }, false);
    ASSERT_TRUE(Until([&] { return themes; }));
    UserData::GetUserData().Data().roomExpandCount = 2;  // three rooms: the cat's, an empty one, one not made yet
    UserData::AddRoomData(-1);
    UserData::GetRoomDatas()[1]->roomDataId = 5;  // the second layout's grade B
    uitest::UseTexts({{"Kennel_RoomSelect_Title", "Choose a room"},
                      {"Kennel_RoomSelect_Description", "Which room will your new cat live in?"},
                      {"Window_Decide", "OK"},
                      {"MyHome_RoomName_B", "Room B"},
                      {"MyHome_RoomName_C", "Room C"}});
    UserData::SetAnimalColorData(AnimalColorSaveData(Animal::Cat, 2, 0));
    SceneManagement::LoadKennelScene(std::any{});
    ASSERT_TRUE(Until([&] { return fsm && fsm->State() == State::Detail; }));
    fsm->Request(State::RoomSelect);
    ASSERT_TRUE(Until([&] { return engine::UIScreen::HasText("Which room will your new cat live in?"); }));
    const auto& buttons = fsm->ControlParam()->roomSelectorRoomButtons;
    ASSERT_GE(buttons.size(), 3u);
    const struct { const char* preview; const char* name; } shown[] = {
        {"ui_preview_room02_02", "Room B"}, {"ui_preview_room01_01", "Room C"}};
    for (size_t i = 0; i < std::size(shown); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(buttons[i] && buttons[i]->gameObject()->activeSelf());
        ASSERT_TRUE(buttons[i]->_image && buttons[i]->_image->sprite);
        EXPECT_EQ(buttons[i]->_image->sprite->name(), shown[i].preview);
        EXPECT_EQ(buttons[i]->_text->text(), shown[i].name);
    }
    EXPECT_FALSE(buttons[2]->gameObject()->activeSelf());
}

// The room choice by the number of free rooms (of the three a player may have): one is taken
// without asking, from two on the player chooses among them all, and the room pressed is the one
// the new cat moves into.
class KennelRoomChoice : public KennelVisit, public ::testing::WithParamInterface<int> {};

TEST_P(KennelRoomChoice, OneFreeRoomIsTakenWithoutAskingAndFromTwoOnThePlayerChooses) {
    const int free = GetParam();
    UserData::GetUserData().Data().roomExpandCount = 2;
    UserData::AddRoomData(-1);
    UserData::AddRoomData(-1);  // rooms 0 (the first cat's), 1 and 2
    if (free == 1) ASSERT_TRUE(UserData::AddAnimalData(1));
    if (free == 3) ASSERT_GT(UserData::ToHotelAnimalData(0), 0);  // the first cat stays at the hotel
    const int first = 3 - free;                                  // the free rooms: first .. 2
    uitest::UseTexts({{"Kennel_RoomSelect_Description", "Which room will your new cat live in?"}});
    UserData::SetAnimalColorData(AnimalColorSaveData(Animal::Cat, 2, 0));
    SceneManagement::LoadKennelScene(std::any{});
    ASSERT_TRUE(Until([&] { return fsm && fsm->State() == State::Detail; }));
    auto livesIn = [](int room) { return UserData::GetRoomDatas()[static_cast<size_t>(room)]->inRoomAnimalID >= 0; };
    fsm->Request(State::RoomSelect);
    if (free == 1) {
        ASSERT_TRUE(Until([&] { return livesIn(2); })) << "the only free room is taken";
        EXPECT_FALSE(engine::UIScreen::HasText("Which room will your new cat live in?"));
        return;
    }
    ASSERT_TRUE(Until([&] { return engine::UIScreen::HasText("Which room will your new cat live in?"); }));
    ASSERT_EQ(fsm->RoomInfos().size(), static_cast<size_t>(free));
    EXPECT_EQ(fsm->PlaceRoomKey(), first) << "the first free room is chosen until another is pressed";
    const auto& buttons = fsm->ControlParam()->roomSelectorRoomButtons;
    ASSERT_GE(buttons.size(), 3u);
    for (size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i]->gameObject()->activeSelf(), static_cast<int>(i) < free) << "button " << i;
    buttons[static_cast<size_t>(free - 1)]->Button()->onClick.Invoke();
    EXPECT_EQ(fsm->PlaceRoomKey(), 2);
    for (int room = first; room < 3; ++room) EXPECT_FALSE(livesIn(room)) << "nobody moved in yet";
}

INSTANTIATE_TEST_SUITE_P(FreeRooms, KennelRoomChoice, ::testing::Values(1, 2, 3));

}  // namespace
