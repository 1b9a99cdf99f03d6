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
#include "toys/CatchToyAnimal_FlyingDisk.h"

namespace disctest {

using namespace Morvane;
using Result = CatchObjectToy::RESULTTYPE;

// One rival's throw as the field saw it: its grade, whether it crossed the foul line, whether its
// dog caught it (in the air, the grade standing) and with how much of the match left, and the
// points the match added for it with the distance it was caught at.
struct RivalThrow {
    int frame = 0;  // the frame the disc left the hand in, counted from the seed
    Result result = Result::FAILED;
    bool foul = false;
    bool caught = false;
    float timeLeftAtCatch = 0.0f;
    std::vector<int> points;
    float caughtRange = 0.0f;
};

// What a whole match came to.
struct MatchOutcome {
    std::array<std::vector<RivalThrow>, FlyingDiskGameManager::ENEMY_COUNT> throws;
    std::array<int, 3> points{};  // the player, then the rivals in slot order
    int rank = -1;
};

// What one rival's throws came to, checked against the match's rules as it goes: a foul is never
// caught and scores nothing, nor does a failed throw; a catch with time left on the clock scores
// its distance's class once, doubled when excellent (a catch as the clock runs out scores nothing).
struct RivalTally {
    int passed = 0;  // throws the lottery let through that stayed in the field
    int caught = 0;  // of those, the ones the dog caught
    int points = 0;  // what the match added for the rival's throws
};

inline RivalTally JudgeRival(const std::vector<RivalThrow>& throws, const FlyingDiskClassSettings& settings, float frameSeconds) {
    RivalTally tally;
    for (size_t i = 0; i < throws.size(); ++i) {
        const RivalThrow& t = throws[i];
        SCOPED_TRACE(testing::Message() << "throw " << i << ", grade " << static_cast<int>(t.result) << (t.foul ? ", a foul" : ""));
        for (int p : t.points) tally.points += p;
        EXPECT_LE(t.points.size(), 1u) << "one score at most per throw";
        if (t.foul || t.result == Result::FAILED) {
            EXPECT_TRUE(t.points.empty()) << (t.foul ? "a foul" : "a failed throw") << " scores nothing";
            if (t.foul) EXPECT_FALSE(t.caught) << "a foul is never caught";
            continue;
        }
        ++tally.passed;
        if (!t.caught) continue;
        ++tally.caught;
        if (t.timeLeftAtCatch <= frameSeconds) continue;
        const int classPoints = FlyingDiskManager::CATCH_POINTS[static_cast<int>(settings.GetClass(t.caughtRange))];
        EXPECT_EQ(t.points.size(), 1u) << "a catch scores";
        if (!t.points.empty())
            EXPECT_EQ(t.points[0], t.result == Result::EXCELLENT ? 2 * classPoints : classPoints)
                << "the caught distance's class, doubled when excellent (caught at " << t.caughtRange << ")";
    }
    return tally;
}

struct CompetitionScene : DiscScene {
    using DiscScene::DiscScene;

    static FlyingDiskGameManager* Match() { return Find<FlyingDiskGameManager>("FlyingDiskGameManager(Clone)"); }

    // The class settings of rival `k`'s disc play manager, or none.
    static const FlyingDiskClassSettings* RivalSettings(size_t k) {
        FlyingDiskGameManager* game = Match();
        const FlyingDiskManager* manager = game && k < game->EnemyManagers.size() ? game->EnemyManagers[k].get() : nullptr;
        return manager ? manager->Settings() : nullptr;
    }

    // Goes out to a beginners' match; the player looks at the opening and reads the rules for
    // `readingFrames` frames each before going on.
    void Enter(int readingFrames = 0) {
        SceneManagement::LoadFlyingDiskGameScene({0, FlyingDiskClassSettings::FlyingDiskClass::BEGINNER});
        auto read = [&](const std::string& button) {
            if (!Until([&] { return Usable(button); }, 120.0f)) return false;
            for (int i = 0; i < readingFrames; ++i) Frame();
            return PressWhenShown(button);
        };
        EXPECT_TRUE(read("DiscGameOpening/Canvas/SkipButton")) << "the opening";
        EXPECT_TRUE(read("UITutorial(Clone)/Window/NextButton")) << "the rules";
    }

    // Whether the match clock has started.
    static bool ClockRuns() {
        FlyingDiskGameManager* game = Match();
        const FlyingDiskGameManager::MatchState* match = game ? game->State() : nullptr;
        return match && match->remainTime < static_cast<float>(game->LimitTime);
    }

    // Plays a beginners' match with the random source restarted at `seed` once the countdown
    // shows, until the rank is known (see Enter for `readingFrames`).
    MatchOutcome Play(uint32_t seed, int readingFrames = 0) {
        MatchOutcome out;
        Enter(readingFrames);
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
                const CatchToyAnimal* dog = manager->CurrentAnimal();
                if (disc && dog && !list.empty() && !list.back().caught && dog->HoldsToy() && disc->ResultType() != Result::FAILED) {
                    list.back().caught = true;
                    list.back().timeLeftAtCatch = match->remainTime;
                }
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
