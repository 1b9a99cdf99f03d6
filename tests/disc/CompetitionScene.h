#pragma once
// A beginners' competition in the game's own competition scene, entered the way the go-out menu
// enters it (a dog in the room, the opening skipped, the rules read, the random source seeded
// once the countdown shows), played until the rank is known, with what each rival's throws came
// to. Loads may be made to come late: every finished load then waits for the next of the
// passes that deliver only every `deliveryEvery` frames.
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "content/AnimalEnums.h"
#include "content/AssetBundleLoader.h"
#include "disc/CatchToyPlayer_FlyingDisk.h"
#include "disc/FlyingDiskGameManager.h"
#include "disc/FlyingDiskManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/UIScreen.h"
#include "room/PlayRoom.h"
#include "room/RoomBoot.h"
#include "save/UserData.h"
#include "scene/SceneManagement.h"
#include "support/Frames.h"
#include "support/TestEnvironment.h"
#include "ui/BackgroundWork.h"
#include "toys/CatchObjectToy_FlyingDisk.h"

namespace disctest {

using namespace Morvane;
using Result = CatchObjectToy::RESULTTYPE;

// One rival's throw as the field saw it: its grade, whether it crossed the foul line, and the
// points the match added for it with the distance it was caught at.
struct RivalThrow {
    int frame = 0;  // the frame the disc left the hand in, counted from the seed
    Result result = Result::FAILED;
    bool foul = false;
    std::vector<int> points;
    float caughtRange = 0.0f;
    bool operator==(const RivalThrow&) const = default;
};

// What a whole match came to.
struct MatchOutcome {
    std::array<std::vector<RivalThrow>, FlyingDiskGameManager::ENEMY_COUNT> throws;
    std::array<int, 3> points{};  // the player, then the rivals in slot order
    int rank = -1;
    bool operator==(const MatchOutcome&) const = default;
};

struct CompetitionScene {
    float frame;
    int deliveryEvery;
    int frames = 0;
    engine::UIDriver driver;

    explicit CompetitionScene(float frameSeconds, int deliveryEveryFrames = 1)
        : frame(frameSeconds), deliveryEvery(deliveryEveryFrames) {
        roomtest::BootStaticData();
        auto dog = UserData::AddAnimalData(-1);
        dog->Data().SetDefault();
        dog->Data().SetPersonalData("Hachi", Animal::Dog, static_cast<int>(DogType::Shiba), -1, Sex::Male, AnimalCharacter{},
                                    AnimalCharacterDetail{}, AnimalTail::Long, 0, 0);
        driver.frame = [this] { Frame(); };
        SceneManagement::Init();
    }

    ~CompetitionScene() { AssetBundleLoader::HoldDeliveries(false); }

    void Frame() {
        ++frames;
        AssetBundleLoader::HoldDeliveries(frames % deliveryEvery != 0);
        engine::Engine::Tick(frame);
        // Package reads run beside the game: they are given the time to end, so that a load is
        // delivered in the fewest frames.
        while (OffThreadWorkRunning()) testsupport::BackgroundWorkWait();
    }

    template <class Done>
    bool Until(Done done, float seconds) {
        const int max = static_cast<int>(seconds / frame);
        for (int i = 0; i < max && !done(); ++i) Frame();
        return done();
    }

    static bool Shown(const std::string& text) {
        for (const auto& item : engine::UIScreen::Items())
            if (item.label == text) return true;
        return false;
    }
    bool PressWhenShown(const std::string& tail) { return Until([&] { return roomtest::PlayRoom::Usable(tail); }, 120.0f) && driver.Press(tail); }

    static FlyingDiskGameManager* Match() {
        engine::GameObject* object = engine::GameObject::Find("FlyingDiskGameManager(Clone)");
        return object ? object->GetComponent<FlyingDiskGameManager>() : nullptr;
    }

    // Plays a beginners' match with the random source restarted at `seed` once the countdown
    // shows, until the rank is known.
    MatchOutcome Play(uint32_t seed) {
        MatchOutcome out;
        SceneManagement::LoadFlyingDiskGameScene({0, FlyingDiskClassSettings::FlyingDiskClass::BEGINNER});
        EXPECT_TRUE(PressWhenShown("DiscGameOpening/Canvas/SkipButton")) << "the opening";
        EXPECT_TRUE(PressWhenShown("UITutorial(Clone)/Window/NextButton")) << "the rules";
        EXPECT_TRUE(Until([] { return Shown("Start!"); }, 60.0f)) << "the countdown";
        engine::Random::InitState(seed);
        const int seeded = frames;
        FlyingDiskGameManager* game = Match();
        if (!game) {
            ADD_FAILURE() << "no competition";
            return out;
        }
        std::array<bool, FlyingDiskGameManager::ENEMY_COUNT> flying{};
        std::array<int, FlyingDiskGameManager::ENEMY_COUNT> scored{};
        auto watch = [&] {
            for (size_t k = 0; k < game->EnemyManagers.size(); ++k) {
                FlyingDiskManager* manager = game->EnemyManagers[k].get();
                auto* thrower = manager ? manager->GetComponent<CatchToyPlayer_FlyingDisk>() : nullptr;
                auto* disc = thrower ? dynamic_cast<CatchObjectToy_FlyingDisk*>(thrower->CurrentToy()) : nullptr;
                std::vector<RivalThrow>& list = out.throws[k];
                if (disc && disc->IsFlying() && !flying[k]) {
                    RivalThrow t;
                    t.frame = frames - seeded;
                    t.result = disc->ResultType();
                    list.push_back(t);
                }
                flying[k] = disc && disc->IsFlying();
                if (disc && !list.empty()) list.back().foul = list.back().foul || disc->IsFoul();
                const FlyingDiskGameManager::MatchState* match = game->State();
                if (!match) continue;
                for (const auto& entry : match->pointDict) {
                    if (entry.manager != manager || entry.points == scored[k]) continue;
                    if (!list.empty()) {
                        list.back().points.push_back(entry.points - scored[k]);
                        if (disc) list.back().caughtRange = disc->GetCatchedRange();
                    }
                    scored[k] = entry.points;
                }
            }
            return game->ResultRank() >= 0;
        };
        EXPECT_TRUE(Until(watch, 260.0f)) << "the match came to no rank";
        out.rank = game->ResultRank();
        if (const FlyingDiskGameManager::MatchState* match = game->State())
            for (const auto& entry : match->pointDict)
                if (entry.competitor >= 0 && entry.competitor < 3) out.points[static_cast<size_t>(entry.competitor)] = entry.points;
        return out;
    }
};

}  // namespace disctest
