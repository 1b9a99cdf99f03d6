/*
 * Checks the walk screen from its gauges up to the HUD that drives it. The gauge tests set values
 * directly and advance the fill by given time steps. The HUD tests create a WalkwayHUD, optionally
 * with a screen template, and let frames pass so that the screen is made and values reach it.
 * Dialogs and find notices travel through EventNotifier, so these tests listen to the events and
 * play the user's part by sending the answers. The last test follows a particle effect that trails
 * a target.
 */
#include <any>
#include <memory>

#include <gtest/gtest.h>

#include "core/EventNotifier.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/DataAssets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UITypes.h"
#include "startup/GameRegistration.h"
#include "ui/Dialog.h"
#include "walk/WalkController.h"
#include "walk/WalkwayHUD.h"

using namespace Morvane;

namespace {

// Pairs the record a gauge works on with plain pointers to the same widgets, so a test can read
// what the gauge wrote.
struct Gauge {
    WalkTextSlider record;
    engine::Slider* slider;
    engine::Text* current;
    engine::Text* target;
};

Gauge MakeGauge() {
    engine::GameObject* root = engine::GameObject::Create("Gauge");
    Gauge g;
    g.slider = root->AddComponent<engine::Slider>();
    g.current = engine::GameObject::Create("Current", root)->AddComponent<engine::Text>();
    g.target = engine::GameObject::Create("Target", root)->AddComponent<engine::Text>();
    g.record.MySlider = engine::Ref<engine::Slider>(g.slider);
    g.record.CurrentText = engine::Ref<engine::Text>(g.current);
    g.record.TargetText = engine::Ref<engine::Text>(g.target);
    return g;
}

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick();
}

// The walk screen as data: a WalkController with its gauges' parent and no panel.
std::shared_ptr<engine::TemplateAsset> ScreenTemplate() {
    return std::make_shared<engine::TemplateAsset>(
        "UIWalk", nlohmann::json{{"name", "UIWalk"},
                                 {"components", nlohmann::json::array({{{"type", "WalkParamWalk"}}, {{"type", "WalkController"}}})}});
}

struct HUDFixture : ::testing::Test {
    void SetUp() override { RegisterGameTypes(); }
    // The template is assigned after the component is added but before the first tick. The two
    // frames let the HUD build its screen. Without a screen, the dialogs can still be tested,
    // since they run over events.
    WalkwayHUD* MakeHUD(bool withScreen) {
        auto* hud = engine::GameObject::Create("WalkwayHUD")->AddComponent<WalkwayHUD>();
        if (withScreen) hud->WalkwayHUDObject = ScreenTemplate();
        Frames(2);
        return hud;
    }
};

}  // namespace

TEST(WalkGaugeImpl, ValuesAreClampedAndTheTargetCarriesItsUnit) {
    Gauge g = MakeGauge();
    WalkGaugeRange range(g.record);
    // The shown number is limited to the range 0 to 9999, so 12345 reads 9999 and the -3 below
    // reads 0.
    range.SetCurrentValue(12345);
    range.SetTargetValue(100);
    EXPECT_EQ(g.current->text(), "9999");
    EXPECT_EQ(g.target->text(), "100m");
    range.SetCurrentValue(-3);
    EXPECT_EQ(g.current->text(), "0");

    Gauge h = MakeGauge();
    WalkGaugePoint point(h.record);
    point.SetTargetValue(2);
    EXPECT_EQ(h.target->text(), "2") << "the counts have no unit";
}

TEST(WalkGaugeImpl, TheFillEasesUpwardAndDropsAtOnce) {
    Gauge g = MakeGauge();
    WalkGaugePoint gauge(g.record);
    // A target of 0 can't serve as a divisor, so this case needs its own result: an empty gauge
    // even though the current value is 5.
    gauge.SetTargetValue(0);
    gauge.SetCurrentValue(5);
    gauge.UpdateFill(0.1f);
    EXPECT_EQ(g.slider->value(), 0.0f) << "a target of 0 fills nothing";

    gauge.SetTargetValue(2);
    gauge.SetCurrentValue(5);
    gauge.UpdateFill(0.1f);
    // 5 of 2 would be 2.5, but the fill aims at 1 at most. From 0, a step of 0.1 s at a rate of 3
    // gives 0.3.
    EXPECT_NEAR(g.slider->value(), 0.3f, 1e-5f) << "the gap closes at 3 per second";
    for (int i = 0; i < 200; ++i) gauge.UpdateFill(0.1f);
    EXPECT_FLOAT_EQ(g.slider->value(), 1.0f) << "above the target the fill stops at 1";
    // The cap applies to the fill alone; the text still shows the real count.
    EXPECT_EQ(g.current->text(), "5");

    gauge.SetCurrentValue(1);
    gauge.UpdateFill(0.1f);
    // 1 of 2 is reached in a single step of 0.1 s, without the easing used on the way up.
    EXPECT_FLOAT_EQ(g.slider->value(), 0.5f) << "a falling value empties the fill at once";
}

TEST_F(HUDFixture, TheScreenTakesThePurposeAndTheWholeMetresWalked) {
    WalkwayHUD* hud = MakeHUD(true);
    WalkController* screen = hud->WalkHUDController();
    ASSERT_NE(screen, nullptr);
    // The template reference is cleared once the screen has been made from it.
    EXPECT_FALSE(hud->WalkwayHUDObject) << "the screen is made once";
    hud->SetWalkwayTargetValues({300, 2, 1});
    hud->SetTotalWalkRange(12.9f);
    hud->SetSearchCount(1);
    Frames(2);
    // Each pair holds the current value first and the target second. The 12.9 m walked are cut
    // down to 12, not rounded to 13.
    EXPECT_EQ(screen->_paramRange, (std::array<int, 2>{12, 300}));
    EXPECT_EQ(screen->_paramFound, (std::array<int, 2>{1, 2}));
    // No marking was reported, so the current value stays 0 beside its target of 1.
    EXPECT_EQ(screen->_paramMarking, (std::array<int, 2>{0, 1}));
    EXPECT_TRUE(screen->OpenState());
}

TEST_F(HUDFixture, AScreenTemplateWithoutController_IsDestroyedAndTheCallsDoNothing) {
    auto* hud = engine::GameObject::Create("WalkwayHUD")->AddComponent<WalkwayHUD>();
    // This HUD is built by hand because MakeHUD knows only the full screen template. The object
    // made from this one has no WalkController and must not remain in the scene.
    hud->WalkwayHUDObject = std::make_shared<engine::TemplateAsset>("Empty", nlohmann::json{{"name", "Empty"}});
    Frames(2);
    EXPECT_EQ(hud->WalkHUDController(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Empty(Clone)"), nullptr);
    hud->SetTotalWalkRange(3.0f);  // nothing to reach, nothing breaks
    EXPECT_FALSE(hud->IsGetTreasureDirection());
}

TEST_F(HUDFixture, TheFinishQuestionReportsTheAnswerAndTheStartDialogItsClosing) {
    WalkwayHUD* hud = MakeHUD(false);
    std::string asked;
    EventNotifier::AddOneListener(EventNotifier::Type::UI_DispYesNoDialog, [&](const std::any& text) {
        if (const auto* s = std::any_cast<std::string>(&text)) asked = *s;
    });
    for (bool answer : {false, true}) {
        // The optional separates "no answer yet" from the answer false, which a plain bool
        // couldn't do in the first pass.
        std::optional<bool> got;
        hud->FinishDialog([&](bool yes) { got = yes; });
        Frames(1);
        EXPECT_FALSE(got);
        EventNotifier::Notify(EventNotifier::Type::UI_OnOutYesNoDialog, answer);
        Frames(1);
        EXPECT_EQ(got, answer);
    }
    // Both questions have been answered by now. A listener left behind would receive the answer to
    // a later question as well.
    EXPECT_EQ(EventNotifier::PersistentCount(EventNotifier::Type::UI_OnOutYesNoDialog), 0u) << "the listener is removed";

    bool closed = false;
    int shown = 0;
    EventNotifier::AddOneListener(EventNotifier::Type::UI_DispStartDialog, [&](const std::any&) { ++shown; });
    hud->StartPrevisousDialog([&] { closed = true; });
    Frames(3);
    // The count is taken after three frames, so it also shows that the dialog is requested once
    // and not on each frame of the wait.
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(closed);
    EventNotifier::Notify(EventNotifier::Type::UI_OnOutDialog);
    Frames(1);
    EXPECT_TRUE(closed);
}

TEST_F(HUDFixture, AFindNoticeShowsTwoSecondsAndTheFirstToEndHidesItAndNoneComesAfterTheEnd) {
    // At 0.1 s a frame, the two seconds of a notice are 20 frames, which the frame counts below
    // rely on.
    engine::Engine::SetFrameDelta(0.1f);
    WalkwayHUD* hud = MakeHUD(true);
    int shown = 0, hidden = 0;
    // The delegates hold this owner weakly, so it has to live through the whole test. It is
    // declared after the counters and therefore destroyed before them, so the listeners expire
    // before the variables they capture.
    auto owner = std::make_shared<int>(0);
    EventNotifier::AddListener(EventNotifier::Type::UI_DispGetTreasure,
                               EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [&](const std::any& arg) {
                                   ++shown;
                                   EXPECT_NE(std::any_cast<PopupTreasure::TreasureInfo>(&arg), nullptr);
                               }));
    EventNotifier::AddListener(EventNotifier::Type::UI_HideGetTreasure,
                               EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner), [&](const std::any&) { ++hidden; }));
    hud->GetTreasure(0, 100);
    Frames(10);
    hud->GetTreasure(4, 1);  // a second find a second later
    EXPECT_TRUE(hud->IsGetTreasureDirection());
    // The first notice has now run for 19 frames, or 1.9 s. The two frames that follow take it
    // past 2 s, while the second notice has lasted only 1.1 s.
    Frames(9);
    EXPECT_TRUE(hud->IsGetTreasureDirection());
    Frames(2);
    EXPECT_FALSE(hud->IsGetTreasureDirection()) << "the first notice's end hides the second";
    EXPECT_EQ(shown, 2);
    EXPECT_GE(hidden, 1);

    hud->AllHide();
    // Taken after AllHide, so the comparison covers only the find that follows it.
    const int before = shown;
    hud->GetTreasure(1, 1);
    Frames(2);
    EXPECT_EQ(shown, before) << "no notice after the end";
    EXPECT_FALSE(hud->IsGetTreasureDirection());
}

TEST(WalkwayEffectControl, AnEffectFollowsItsTargetUntilHalfASecondAfterTheLastPlay) {
    engine::RegisterRenderTypes();
    engine::Engine::SetFrameDelta(0.1f);
    engine::GameObject* effect = engine::GameObject::Create("Dirt");
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    // Stopped and cleared first, so any later playing comes from the control's Play.
    particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    auto* control = effect->AddComponent<WalkwayEffectControl>();
    engine::GameObject* pet = engine::GameObject::Create("Pet");
    pet->transform()->position({1, 0, 2});
    Frames(1);
    // Ten frames are a full second, twice the time after which the effect stops. It stays on only
    // because each Play starts that wait again.
    for (int i = 0; i < 10; ++i) {
        control->Play(pet->transform());
        Frames(1);
    }
    EXPECT_TRUE(particles->isPlaying()) << "played every frame, it stays on";
    // The pet stands at height 0, so the effect is held 0.15 m above its target.
    EXPECT_NEAR(effect->transform()->position().y, 0.15f, 1e-5f);
    EXPECT_NEAR(effect->transform()->position().x, 1.0f, 1e-5f);
    // Seven frames are 0.7 s without a Play, enough to pass the half second.
    Frames(7);
    EXPECT_FALSE(particles->isEmitting()) << "0.5 s after the last play it stops";

    engine::GameObject* loose = engine::GameObject::Create("Loose");
    auto* looseParticles = loose->AddComponent<engine::ParticleSystem>();
    looseParticles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    ASSERT_TRUE(looseParticles->isStopped());
    auto* looseControl = loose->AddComponent<WalkwayEffectControl>();
    Frames(1);
    looseControl->Play(nullptr);
    // One second passes, well beyond the time after which an effect with a target would have
    // stopped.
    Frames(10);
    EXPECT_TRUE(looseParticles->isEmitting()) << "no target: played, neither followed nor stopped";
}
