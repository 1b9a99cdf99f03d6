#pragma once
// A beginners' competition in the game's own competition scene, entered the way the go-out menu
// enters it (a dog in the room, the opening skipped, the rules read, the random source seeded
// once the countdown shows), played until the rank is known, with what each rival's throws came
// to.
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "DiscScene.h"
#include "disc/CatchToyPlayer_FlyingDisk.h"
#include "disc/FlyingDiskGameManager.h"
#include "disc/FlyingDiskManager.h"
#include "engine/Random.h"
#include "support/TestEnvironment.h"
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

struct CompetitionScene : DiscScene {
    using DiscScene::DiscScene;

    static FlyingDiskGameManager* Match() { return Find<FlyingDiskGameManager>("FlyingDiskGameManager(Clone)"); }

    // Plays a beginners' match with the random source restarted at `seed` once the countdown
    // shows, until the rank is known; the player looks at the opening and reads the rules for
    // `readingFrames` frames each before going on.
    MatchOutcome Play(uint32_t seed, int readingFrames = 0) {
        MatchOutcome out;
        SceneManagement::LoadFlyingDiskGameScene({0, FlyingDiskClassSettings::FlyingDiskClass::BEGINNER});
        auto read = [&](const std::string& button) {
            if (!Until([&] { return Usable(button); }, 120.0f)) return false;
            for (int i = 0; i < readingFrames; ++i) Frame();
            return PressWhenShown(button);
        };
        EXPECT_TRUE(read("DiscGameOpening/Canvas/SkipButton")) << "the opening";
        EXPECT_TRUE(read("UITutorial(Clone)/Window/NextButton")) << "the rules";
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
