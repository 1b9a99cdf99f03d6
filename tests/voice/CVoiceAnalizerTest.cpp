/*
 * Checks how a spoken sample is turned into an action. InputVoice stores a sample under an action,
 * RecognizeVoice rates a new sample against the stored records, and Decide picks an action from
 * those ratings, with Stand_Idle standing for no match. Decide is tested alone with written
 * ratings and scripted random draws. Recognition answers through a callback some frames later, so
 * those tests tick the world until it arrives. They share one live analyser and the stored voice
 * records, which must be in place before the request is made.
 */
#include <gtest/gtest.h>

#include <deque>

#include "save/CVoiceUtil.h"
#include "voice/VoiceWorld.h"

namespace {

using Morvane::CVoiceAnalizer;
using Morvane::CVoiceUtil;
using Morvane::EActions;
using Morvane::VoiceData;
using Result = CVoiceAnalizer::AnalyzeResult;
using voicetest::NameWord;
using voicetest::OtherWord;
using voicetest::TickUntil;

// Ratings are passed best first. From 0.3 up an action wins at once, below 0.15 the search ends,
// and between them a draw decides, won when it is strictly below the chance. The chance runs from
// 0.3 at the low threshold to 0.5 near the high one.
TEST(VoiceDecision, ThresholdsAndTheLotteryDownTheList) {
    struct Case {
        const char* what;
        std::vector<Result> results;
        std::vector<float> draws;  // in order; running out fails the case
        EActions expected;
        int drawsUsed;
    };
    // In the "second best" case 0.9 loses for Sit_Paw, then 0.3 wins for Sit_Beg. The same 0.3
    // loses at a rate of 0.15, so this row also shows that the chance at 0.2 is already higher.
    const Case cases[] = {
        {"no stored voices", {}, {}, EActions::Stand_Idle, 0},
        {"0.3 wins at once", {{EActions::Sit_Paw, 0.3f}}, {}, EActions::Sit_Paw, 0},
        {"0.15 draws with a 0.3 chance: won", {{EActions::Sit_Paw, 0.15f}}, {0.29f}, EActions::Sit_Paw, 1},
        {"0.15 draws with a 0.3 chance: lost", {{EActions::Sit_Paw, 0.15f}}, {0.3f}, EActions::Stand_Idle, 1},
        {"just below 0.15: no draw", {{EActions::Sit_Paw, 0.1499f}}, {}, EActions::Stand_Idle, 0},
        {"the chance rises to 0.5 just below 0.3", {{EActions::Sit_Paw, 0.2999f}}, {0.4995f}, EActions::Sit_Paw, 1},
        {"a lost draw passes to the second best",
         {{EActions::Sit_Paw, 0.25f}, {EActions::Sit_Beg, 0.2f}, {EActions::Sit_Yawn, 0.1f}},
         {0.9f, 0.3f},
         EActions::Sit_Beg,
         2},
        {"the search stops below 0.15",
         {{EActions::Sit_Paw, 0.2f}, {EActions::Sit_Beg, 0.1f}, {EActions::Sit_Yawn, 0.05f}},
         {0.99f},
         EActions::Stand_Idle,
         1},
        {"every draw lost", {{EActions::Sit_Paw, 0.2f}, {EActions::Sit_Beg, 0.16f}}, {1.0f, 1.0f}, EActions::Stand_Idle, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A working copy, since the case is const and each draw is taken off the front.
        std::deque<float> draws(c.draws.begin(), c.draws.end());
        int used = 0;
        const EActions got = CVoiceAnalizer::Decide(c.results, 0.3f, 0.15f, {0.5f, 0.3f}, [&] {
            ++used;
            if (draws.empty()) {
                // Reports the surplus draw without reading from an empty queue. The 1.0 handed
                // back is above either end of the chance range, so it cannot win.
                ADD_FAILURE() << "a draw too many";
                return 1.0f;
            }
            const float d = draws.front();
            draws.pop_front();
            return d;
        });
        EXPECT_EQ(got, c.expected);
        // The number of draws matters as much as the result: it shows that a sure win or a rate
        // below 0.15 uses no randomness.
        EXPECT_EQ(used, c.drawsUsed);
    }
    // Without a range between the two thresholds the chance stays at its low end.
    EXPECT_EQ(CVoiceAnalizer::Decide({{EActions::Sit_Paw, 0.2f}}, 0.15f, 0.15f, {0.5f, 0.3f}, [] { return 0.31f; }),
              EActions::Sit_Paw);
    // The thresholds are in reverse order here. A draw of 0.31 would lose against the low chance
    // of 0.3, so Sit_Paw can come out only because 0.2 is compared with the win threshold of 0.1
    // first.
    EXPECT_EQ(CVoiceAnalizer::Decide({{EActions::Sit_Paw, 0.2f}}, 0.1f, 0.15f, {0.5f, 0.3f}, [] { return 0.31f; }),
              EActions::Sit_Paw) << "a rate at or above the win threshold wins first";
}

// gtest builds a new fixture for each test, so every test gets its own world and analyser.
class VoiceAnalyser : public ::testing::Test {
protected:
    std::unique_ptr<voicetest::VoiceWorld> world = std::make_unique<voicetest::VoiceWorld>();

    // Recognises and waits for the callback; nullopt when the request was refused.
    std::optional<EActions> Recognize(const std::vector<float>& sample) {
        // The callback writes to this local by reference, and the request gets a pointer to the
        // caller's sample. Waiting below keeps both alive until the answer has come.
        std::optional<EActions> result;
        if (!CVoiceAnalizer::RecognizeVoice(&sample, [&](EActions a) { result = a; })) return std::nullopt;
        EXPECT_TRUE(TickUntil([&] { return result.has_value(); }));
        return result;
    }
};

TEST_F(VoiceAnalyser, TheSameWordWinsAndADifferentWordDoesNot) {
    ASSERT_TRUE(CVoiceUtil::InputVoice(EActions::Sit_PawOther, NameWord(), 3));
    ASSERT_TRUE(CVoiceUtil::InputVoice(EActions::Stand_Shake, OtherWord(), 0));
    Morvane::VoiceSaveData empty;
    empty.SetDefault();
    // Stores a record without a voice, to show that it takes part in the rating with 0 and is not
    // skipped.
    ASSERT_TRUE(VoiceData::AddVoiceData(EActions::Lie_Idle, empty));

    EXPECT_EQ(Recognize(NameWord()), EActions::Sit_PawOther);
    // The ratings of the last request, sorted best first: the same word above 0.9, the other word
    // below the 0.15 draw limit, and the empty record last.
    const auto results = world->analyser->LastResults();
    ASSERT_EQ(results.size(), 3u) << "every stored record is rated, the empty one too";
    EXPECT_EQ(results[0]._action, EActions::Sit_PawOther);
    EXPECT_GT(results[0]._rate, 0.9f);
    EXPECT_LT(results[1]._rate, 0.15f) << "the other word is no match: not even a draw";
    EXPECT_EQ(results[2]._action, EActions::Lie_Idle);
    EXPECT_EQ(results[2]._rate, 0.0f);

    EXPECT_EQ(Recognize(OtherWord()), EActions::Stand_Shake);
    EXPECT_EQ(Recognize(std::vector<float>(44100, 0.0f)), EActions::Stand_Idle) << "silence matches nothing";
}

TEST_F(VoiceAnalyser, OneRequestAtATime) {
    ASSERT_TRUE(CVoiceUtil::InputVoice(EActions::Sit_Paw, NameWord(), 0));
    // Recognition takes a pointer, so the sample is a named local that outlives the requests, not
    // a temporary.
    const std::vector<float> sample = NameWord();
    int first = 0, second = 0;
    ASSERT_TRUE(CVoiceAnalizer::RecognizeVoice(&sample, [&](EActions) { ++first; }));
    EXPECT_FALSE(world->analyser->IsAnalyzeOver());
    EXPECT_FALSE(CVoiceAnalizer::RecognizeVoice(&sample, [&](EActions) { ++second; })) << "refused in the same frame";
    EXPECT_FALSE(CVoiceAnalizer::RecognizeVoice(nullptr, [&](EActions) { ++second; }));
    ASSERT_TRUE(TickUntil([&] { return first == 1; }));
    // Runs some frames past the answer, so that a repeated first callback or a late one from a
    // refused request would show up in the counters.
    voicetest::Tick(5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(world->analyser->IsAnalyzeOver());
    // A request without a callback is accepted too, as long as there is a sample and no analysis
    // is running.
    EXPECT_TRUE(CVoiceAnalizer::RecognizeVoice(&sample, nullptr)) << "free again once the first has answered";
}

// With nothing to compare against, the request is still accepted and answered. The caller gets
// Stand_Idle through the callback, not a refusal.
TEST_F(VoiceAnalyser, WithNoStoredVoicesTheResultIsNoMatch) {
    EXPECT_EQ(Recognize(NameWord()), EActions::Stand_Idle);
    EXPECT_TRUE(world->analyser->LastResults().empty());
}

TEST_F(VoiceAnalyser, OneLiveAnalyserAndItsNoiseSetting) {
    EXPECT_EQ(CVoiceAnalizer::Instance(), world->analyser);
    // The second component is created normally, but Instance must go on returning the first one.
    auto* second = engine::GameObject::Create("Another")->AddComponent<CVoiceAnalizer>();
    EXPECT_EQ(CVoiceAnalizer::Instance(), world->analyser) << "a second one leaves the first in place";
    EXPECT_NE(second, nullptr);
    // The noise setting is clamped to the range 0 to 1: -0.5 becomes 0, 0.1 is kept and 1.5
    // becomes 1.
    for (auto [in, out] : {std::pair{-0.5f, 0.0f}, {0.1f, 0.1f}, {1.5f, 1.0f}}) {
        world->analyser->NoiseAdjust(in);
        EXPECT_FLOAT_EQ(world->analyser->Noise(), out);
    }
    // Destroying the object must also clear Instance, so that the static RecognizeVoice refuses
    // the request and does not reach a dead analyser.
    engine::Object::DestroyImmediate(world->object);
    EXPECT_EQ(CVoiceAnalizer::Instance(), nullptr);
    const std::vector<float> sample = NameWord();
    EXPECT_FALSE(CVoiceAnalizer::RecognizeVoice(&sample, nullptr)) << "no analyser, no request";
}

// Registering works on the save data alone: SaveData::Init is enough, and no world or analyser is
// created here.
TEST(VoiceSlots, RegisteringValidityAndTheLimitOfFiveSeconds) {
    Morvane::SaveData::Init();
    EXPECT_FALSE(CVoiceUtil::IsValid(EActions::Sit_Paw));
    // 100 samples over the limit. Registering still succeeds, but the stored record is cut to
    // SAMPLE_MAX.
    std::vector<float> longer(Morvane::VoiceSaveData::SAMPLE_MAX + 100, 0.5f);
    ASSERT_TRUE(CVoiceUtil::InputVoice(EActions::Sit_Paw, longer, 0));
    const Morvane::VoiceSaveData* record = VoiceData::Find(EActions::Sit_Paw);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->sampleSize, Morvane::VoiceSaveData::SAMPLE_MAX);
    EXPECT_EQ(record->animalID, 0);
    EXPECT_GT(record->timeStampTick, 0);
    EXPECT_TRUE(CVoiceUtil::IsValid(EActions::Sit_Paw)) << "a trick voice (id 0) is valid";
    // Registering again replaces the record.
    ASSERT_TRUE(CVoiceUtil::InputVoice(EActions::Sit_Paw, {0.1f, 0.2f}, 7));
    // The second registration has just two samples. Getting exactly those back shows that nothing
    // of the longer recording remains.
    EXPECT_EQ(VoiceData::Find(EActions::Sit_Paw)->GetSample(), (std::vector<float>{0.1f, 0.2f}));
    EXPECT_EQ(VoiceData::Find(EActions::Sit_Paw)->animalID, 7);
    // The freed slot of a pet that left holds an empty record: not valid.
    EXPECT_TRUE(CVoiceUtil::RemoveVoiceFromAnimalID(7));
    EXPECT_FALSE(CVoiceUtil::IsValid(EActions::Sit_Paw));
    // Size is the enumerator just past the real slots, so both storing and the validity check must
    // turn it down.
    EXPECT_FALSE(CVoiceUtil::InputVoice(EActions::Size, {0.1f}, 1)) << "36 is no slot";
    EXPECT_FALSE(CVoiceUtil::IsValid(EActions::Size));
}

}  // namespace
