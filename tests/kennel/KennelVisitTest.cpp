// A later kennel visit on the game's own content: the kennel scene with its spawn points, the
// kennel's UI and reveal animation and the real cat models, driven through real presses.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/AssetBundleLoader.h"
#include "content/param/GameParam.h"
#include "core/EventNotifier.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Scene.h"
#include "engine/ui/UIScreen.h"
#include "kennel/KennelController.h"
#include "kennel/KennelFSM.h"
#include "pet/body/AnimalController.h"
#include "save/UserData.h"
#include "scene/SceneManagement.h"
#include "startup/GameRegistration.h"
#include "startup/SceneControllers.h"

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
        engine::Paths::Reset();  // the build's streaming assets
        RegisterGameTypes();
        AssetBundleLoader::Init();
        ASSERT_TRUE(Until([] { return AssetBundleLoader::IsLoadedManifest(); }));
        GameParam::LoadBuiltInParams();
        RegisterSceneControllers();
        SceneManagement::Init();
        engine::Clock::SetLocalOffset(std::chrono::minutes(0));
        engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 6, 1, 12, 0, 0, 0, 1}));
        UserData::Init();
        ASSERT_TRUE(UserData::AddAnimalData(-1));  // a returning player with one cat
        EventNotifier::AddListener(EventNotifier::Type::Scene_OnFinishedLoading,
                                   EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner),
                                                                     [this](const std::any&) { ++readySignals; }));
    }

    bool Until(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames && !done(); ++i) Frame();
        return done();
    }
    void Frame() {
        engine::Engine::Tick(1.0f / 30.0f);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (!fsm)
            if (auto* o = engine::GameObject::Find(KennelController::kName))
                if (auto* c = o->GetComponent<KennelController>()) fsm = c->Fsm();
        if (fsm && fsm->StateInt() >= 0 && (states.empty() || states.back() != fsm->State())) states.push_back(fsm->State());
    }
    bool Press(const std::string& path) {
        engine::UIDriver driver;
        driver.frame = [this] { Frame(); };
        return Until([&] { return engine::UIScreen::Find(path) != nullptr; }) && driver.Press(path);
    }
};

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

}  // namespace
