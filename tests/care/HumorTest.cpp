// Humor on a packed cat: judge travel, bindings, the favourite / hated correction, the gauge with
// its cap, scale and resets.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "TouchFixture.h"
#include "care/touch/TouchCommunicationHumor.h"
#include "care/touch/TouchCommunicationReaction.h"
#include "core/ObjectSort.h"
#include "engine/physics/Collider.h"

using namespace Morvane;
using touchtest::Frames;

namespace {

// The table is shared, so a test can still change a row through the settings after handing it
// over, as the hated spot test does with ChangeAmount.
std::shared_ptr<TouchCommunicationHumorTable> Table(std::vector<TouchCommunicationHumorTable::ParameterImpl> rows) {
    auto table = std::make_shared<TouchCommunicationHumorTable>();
    table->HumorParameter = std::move(rows);
    return table;
}

// Keeps the notifications in the order they arrive, so calls[i] belongs to the i-th reported
// judgement and a missing or extra one shows in the size.
struct Heard {
    std::vector<std::pair<float, float>> calls;  // (amount, gauge)
};

class Humor : public touchtest::TouchCat {
protected:
    // The order matters: the reaction point, the humor point and the settings hang under the mode
    // before the first frame, the target is given once they have run a frame, and the listener
    // comes last so that nothing from the setup lands in `heard`.
    void SetUp() override {
        TouchCat::SetUp();
        cat = Cat();
        ASSERT_NE(cat, nullptr);
        ASSERT_NE(Attachment(cat), nullptr);
        engine::GameObject* mode = engine::GameObject::Create("Humor");
        humor = mode->AddComponent<TouchCommunicationHumor>();
        engine::GameObject* headPoint = engine::GameObject::Create("HeadReaction");
        headPoint->transform()->SetParent(mode->transform(), false);
        headPoint->AddComponent<engine::SphereCollider>()->radius = 0.06f;
        head = headPoint->AddComponent<TouchCommunicationReactionHead>();
        head->JointBoneName = "Head";
        engine::GameObject* whisker = engine::GameObject::Create("Whisker");
        whisker->transform()->SetParent(mode->transform(), false);
        // The point's own name differs from its bone's, so a row that says "Whisker" can be
        // resolved only through the humor point and not through a bone search.
        whisker->AddComponent<TouchCommunicationHumorPoint>()->JointBoneName = "Brow";
        engine::GameObject* settingsObject = engine::GameObject::Create("Settings");
        settingsObject->transform()->SetParent(mode->transform(), false);
        settings = settingsObject->AddComponent<TouchCommunicationHumorSettings>();
        // Five rows for three bindings: the two "Head" rows add up to 5 + 3 = 8 and "NoSuchBone"
        // matches neither a bone nor a point. One table alone also makes the stroke lottery
        // certain to pick index 0.
        settings->StrokeParameters = {Table({{"Head", 5}, {"NoSuchBone", 9}, {"Head", 3}, {"belly", 4}, {"Whisker", 2}})};
        hand = engine::GameObject::Create("LeftHand")->transform();
        Frames(1);
        humor->SetCommunicationTarget(cat);
        Frames(2);
        head->SetTouchCommunicationAnime(Attachment(cat));
        humor->RegisterChangeHumorNotify("test", [this](float amount, float gauge) { heard.calls.emplace_back(amount, gauge); });
    }

    glm::vec3 Bone(const char* name) const {
        return TransformSearch::SearchTransformFromNameInChildren(cat->transform(), name)->position();
    }

    // Strokes sideways over `bone` for `frames` frames, `step` per frame, with the left hand.
    void Stroke(const char* bone, int frames, float step = 0.021f) {
        // Read once before the loop, so that a bone moving with the cat's animation adds nothing
        // to the hand's travel.
        const glm::vec3 centre = Bone(bone);
        for (int i = 0; i < frames; ++i) {
            // The hand swings around the bone instead of moving on: with the default step it stays
            // 0.0105 from the centre, yet travels the full 0.021 between two frames. The first
            // call has no earlier position, so n frames make n - 1 moves.
            hand->position(centre + glm::vec3(i % 2 ? step / 2 : -step / 2, 0.0f, 0.0f));
            humor->NearestReaction(hand, nullptr);
            Frames(1);
        }
    }

    engine::GameObject* cat = nullptr;
    TouchCommunicationHumor* humor = nullptr;
    TouchCommunicationReactionHead* head = nullptr;
    TouchCommunicationHumorSettings* settings = nullptr;
    engine::Transform* hand = nullptr;
    Heard heard;
};

}  // namespace

TEST(HumorJudge, OneJudgementPerJudgeRangeTimesScaleOfTravelOverOneBinding) {
    // Two default-built bindings with equal contents: the restart further down shows that the
    // judge tells them apart as objects and not by what they hold.
    auto a = std::make_shared<HumorSettingsWithBone>(), b = std::make_shared<HumorSettingsWithBone>();
    // At scale 1 a judgement needs 0.1 of travel: four moves of 0.021 give 0.084, the fifth 0.105.
    // At scale 2 it takes ten moves (0.21), and steps of 0.051 reach 0.102 on every second move. A
    // resting hand is not judged however long it stays.
    struct Case { float scale, step; int calls, judgements; } cases[] = {
        {1.0f, 0.021f, 11, 2},  // 10 moves of 0.021 after the first call: judged after 5 and 10
        {2.0f, 0.021f, 11, 1},  // a cat twice as big needs 0.2 per judgement
        {1.0f, 0.051f, 5, 2},
        {1.0f, 0.0f, 30, 0},
    };
    for (const auto& c : cases) {
        HumorJudge judge;
        judge.SetTargetScale(c.scale);
        int judged = 0;
        for (int i = 0; i < c.calls; ++i) {
            judge.DoTouch(a, glm::vec3(c.step * i, 0, 0), [&](const HumorSettingsWithBonePtr& s) {
                EXPECT_EQ(s, a);
                ++judged;
            });
            // Time has to pass between the touches because the judge also weighs how old the
            // travel is.
            engine::Engine::Tick(touchtest::kFrame);
        }
        EXPECT_EQ(judged, c.judgements) << c.scale << "/" << c.step;
    }

    HumorJudge judge;
    int judged = 0;
    auto count = [&](const HumorSettingsWithBonePtr&) { ++judged; };
    judge.DoTouch(a, {0, 0, 0}, count);
    judge.DoTouch(b, {0.09f, 0, 0}, count);  // the hand crossed onto another node: travel restarts
    judge.DoTouch(b, {0.18f, 0, 0}, count);
    EXPECT_EQ(judged, 0);
    // Over b alone the hand has now made 0.09 + 0.02 = 0.11. Had the crossing from a counted too,
    // the call before would already have judged at 0.18.
    judge.DoTouch(b, {0.2f, 0, 0}, count);
    EXPECT_EQ(judged, 1) << "the judgement goes to the binding the travel was made over";

    // Drops the last position along with the travel; otherwise the jump from 0.2 back to 0 would
    // count as 0.2 of stroking.
    judge.Reset();
    judge.DoTouch(a, {0, 0, 0}, count);
    // The whole path of 0.07 stays under 0.1, so no judgement clears the travel. A window sliding
    // over the last second would still hold about 0.06; the bound of 0.02 below therefore asks
    // that the old travel is dropped in one go.
    for (int i = 1; i <= 70; ++i) {  // 0.001 per frame: 0.07 in 70 frames, more than 1 s
        engine::Engine::Tick(touchtest::kFrame);
        judge.DoTouch(a, {0.001f * i, 0, 0}, count);
    }
    EXPECT_LT(judge.TotalRange(), 0.02f) << "travel spread over more than 1 s is forgotten";
    EXPECT_EQ(judged, 1);
    // A touch on nothing ends the current binding, and the large distance to it is not judged.
    judge.DoTouch(nullptr, {5, 0, 0}, count);
    EXPECT_EQ(judge.CurrentSettings(), nullptr);
}

// Bindings keep the order in which their names first appear in the table, so the second "Head" row
// changes the amount of entry 0 and adds no entry of its own.
TEST_F(Humor, RowsBindToBonesOrHumorPointsAndOneNameSumsItsRows) {
    const auto& bindings = humor->StrokeHumorSettings();
    ASSERT_EQ(bindings.size(), 3u);
    EXPECT_EQ(bindings[0].first, "Head");
    EXPECT_FLOAT_EQ(bindings[0].second->_setting.Amount, 8.0f);
    EXPECT_EQ(bindings[1].first, "belly");
    EXPECT_EQ(bindings[2].first, "Whisker");
    EXPECT_EQ(bindings[2].second->_targetBone->parent()->gameObject()->name(), "Brow") << "the humor point rides on its bone";
    EXPECT_EQ(head->transform()->parent()->gameObject()->name(), "Head");
}

// Names match whatever their case. A node that is both favourite and hated gets the favourite's
// +3, not the sum 3 - 1 = 2. The brush flag picks which pair of nodes counts: with the brush on,
// the touch favourite Head gives 0.
TEST_F(Humor, TheFavouriteAndHatedCorrectionComesFromThePetsNodes) {
    // Real content: touch favourite Head +3, touch hated belly -3 and Head -1, brushing favourite Spine2 +3.
    struct Case {
        AnimalTouchNode favTouch, hateTouch, favBrush, hateBrush;
        bool brush;
        const char* name;
        float correction;
    } cases[] = {
        {AnimalTouchNode::Head, AnimalTouchNode::belly, AnimalTouchNode::None, AnimalTouchNode::None, false, "Head", 3},
        {AnimalTouchNode::Head, AnimalTouchNode::belly, AnimalTouchNode::None, AnimalTouchNode::None, false, "HEAD", 3},
        {AnimalTouchNode::Head, AnimalTouchNode::Head, AnimalTouchNode::None, AnimalTouchNode::None, false, "head", 3},
        {AnimalTouchNode::Head, AnimalTouchNode::belly, AnimalTouchNode::None, AnimalTouchNode::None, false, "belly", -3},
        {AnimalTouchNode::Head, AnimalTouchNode::belly, AnimalTouchNode::None, AnimalTouchNode::None, false, "Neck", 0},
        {AnimalTouchNode::Head, AnimalTouchNode::belly, AnimalTouchNode::Spine2, AnimalTouchNode::None, true, "Head", 0},
        {AnimalTouchNode::Head, AnimalTouchNode::belly, AnimalTouchNode::Spine2, AnimalTouchNode::belly, true, "spine2", 3},
        {AnimalTouchNode::Head, AnimalTouchNode::belly, AnimalTouchNode::Spine2, AnimalTouchNode::belly, true, "belly", -3},
    };
    // Each round sets all four nodes and the brush flag again, so no case depends on the one
    // before it.
    for (const auto& c : cases) {
        humor->RegisterFavoriteNode(c.favTouch, c.favBrush);
        humor->RegisterHateNode(c.hateTouch, c.hateBrush);
        humor->SetBrush(c.brush);
        EXPECT_FLOAT_EQ(humor->GetFavoriteHateCollection(c.name), c.correction) << c.name << " brush " << c.brush;
    }
}

// Ten judgements of 11 would make 110: nine bring the gauge to 99, and the tenth is cut off at the
// cap of 100.
TEST_F(Humor, StrokingFillsTheGaugeToItsCapThenItStartsAgain) {
    humor->RegisterFavoriteNode(AnimalTouchNode::Head, AnimalTouchNode::None);
    humor->HumorTypeLeftStroke();
    Stroke("Head", 5 * 10 + 1);  // 0.021 per frame: a judgement every 5 moves
    ASSERT_EQ(heard.calls.size(), 10u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_FLOAT_EQ(heard.calls[i].first, 11.0f) << "row 5 + 3, favourite +3";
        EXPECT_FLOAT_EQ(heard.calls[i].second, 11.0f * (i + 1));
    }
    EXPECT_FLOAT_EQ(heard.calls[9].second, 100.0f) << "the full gauge is reported with 100";
    EXPECT_FLOAT_EQ(humor->TotalHumor(), 0.0f) << "and starts again";
    // The interval amount outlives the gauge's restart, and it holds what the gauge really took:
    // 100 and not 110.
    EXPECT_FLOAT_EQ(humor->IntervalHumor(), 100.0f);
    EXPECT_EQ(humor->LeftUnit()._currnentReaction.get(), head) << "the ray from behind the hand hits the head";

    heard.calls.clear();
    // The scale divides what goes into the gauge: 11 / 2 = 5.5 per judgement, so two of them make
    // the 11 expected below.
    humor->SetHumorAmountScale(2.0f);
    Stroke("Head", 5 * 2 + 1);
    ASSERT_EQ(heard.calls.size(), 2u);
    EXPECT_FLOAT_EQ(heard.calls[0].first, 11.0f) << "listeners hear the unscaled amount";
    EXPECT_FLOAT_EQ(heard.calls[1].second, 11.0f) << "the gauge fills half as fast";
    // A negative scale would turn gains into losses, so the setter falls back to 1.
    humor->SetHumorAmountScale(-1.0f);
    EXPECT_FLOAT_EQ(humor->HumorAmountScale(), 1.0f);
}

// Belly has a correction of -3. With an amount of 2 the listeners hear -1 while the gauge stays at
// 0; with 3 the sum is 0 and nobody is told.
TEST_F(Humor, AHatedSpotReachesTheListenersWithoutMovingTheGauge) {
    humor->RegisterHateNode(AnimalTouchNode::belly, AnimalTouchNode::None);
    humor->HumorTypeLeftStroke();
    for (auto [amount, heardAmount] : {std::pair{2.0f, -1.0f}, std::pair{3.0f, 0.0f}}) {
        settings->StrokeParameters[0]->ChangeAmount("belly", amount);
        // The bindings carry amounts summed from the table when they were built, so a changed row
        // needs this rebuild to take effect.
        humor->ResetHumorSettings(false);
        heard.calls.clear();
        Stroke("belly", 11);
        if (heardAmount == 0.0f) {
            EXPECT_TRUE(heard.calls.empty()) << "a correction to exactly 0 is no amount";
        } else {
            ASSERT_EQ(heard.calls.size(), 2u);
            EXPECT_FLOAT_EQ(heard.calls[0].first, heardAmount);
            EXPECT_FLOAT_EQ(heard.calls[0].second, 0.0f);
        }
        EXPECT_FLOAT_EQ(humor->TotalHumor(), 0.0f);
        EXPECT_FLOAT_EQ(humor->IntervalHumor(), 0.0f);
    }
}

// Two separate timeouts clear the interval amount: one for hands that are off the body, and a
// longer one for a hand that stays on it without earning anything. The gauge is touched by
// neither.
TEST_F(Humor, HandsOffTheBodyResetTheJudgesAndAPauseResetsTheIntervalAmount) {
    humor->HumorTypeLeftStroke();
    Stroke("Head", 11);
    ASSERT_GT(humor->IntervalHumor(), 0.0f);
    for (int i = 0; i < 36; ++i) {  // 0.6 s with both hands off every reaction point
        humor->NearestReaction(nullptr, nullptr);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(humor->IntervalHumor(), 0.0f);
    // Two judgements of the plain row amount 8, as no favourite is registered here.
    EXPECT_FLOAT_EQ(humor->TotalHumor(), 16.0f) << "the gauge keeps what it had";

    Stroke("Head", 11);
    ASSERT_GT(humor->IntervalHumor(), 0.0f);
    const glm::vec3 still = Bone("Head");
    for (int i = 0; i < 100; ++i) {  // the hand rests on the head: no amount for more than 1.5 s
        hand->position(still);
        humor->NearestReaction(hand, nullptr);
        Frames(1);
        // About one second into the rest the amount must still stand, which shows that the shorter
        // hands-off timeout does not apply while the hand touches the head.
        if (i == 60) EXPECT_GT(humor->IntervalHumor(), 0.0f);
    }
    EXPECT_FLOAT_EQ(humor->IntervalHumor(), 0.0f);
}

TEST_F(Humor, EachTargetDrawsAStrokeTableAndAStanceChangeKeepsIt) {
    // Every table gives its first row another amount, index + 1, so the amount found in the
    // binding tells which table it was built from.
    settings->StrokeParameters = {Table({{"Head", 1}}), Table({{"Head", 2}}), Table({{"Neck", 3}})};
    std::vector<int> drawn(3, 0);
    for (int i = 0; i < 60; ++i) {
        humor->SetCommunicationTarget(cat);
        const int lottery = settings->StrokeLottery();
        ASSERT_GE(lottery, 0);
        ASSERT_LT(lottery, 3);
        ++drawn[lottery];
        // A rebuild without a new draw: the lottery index and the amount bound from it must both
        // survive.
        humor->ResetHumorSettings(false);
        EXPECT_EQ(settings->StrokeLottery(), lottery);
        EXPECT_EQ(humor->StrokeHumorSettings()[0].second->_setting.Amount, static_cast<float>(lottery + 1));
    }
    // Sixty draws over three tables average 20 each. The low bound tolerates chance but catches a
    // table that is hardly drawn.
    for (int n : drawn) EXPECT_GT(n, 5);
    humor->SetCommunicationTarget(nullptr);
    EXPECT_TRUE(humor->StrokeHumorSettings().empty()) << "no pet, no bindings";
}
