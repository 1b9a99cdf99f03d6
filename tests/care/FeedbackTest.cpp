// Touch feedback: the vibration pulse trains, the timed effects at the hand, the HUD overlay made
// once, and the throttled touch sounds.
#include <gtest/gtest.h>

#include "TouchFixture.h"
#include "care/touch/TouchCommunicationEffects.h"
#include "care/touch/TouchCommunicationSound.h"
#include "care/touch/TouchPetController.h"
#include "engine/assets/DataAssets.h"
#include "engine/render/ParticleSystem.h"

using namespace Morvane;
using touchtest::Frames;
using VP = TouchCommunicationVibrationPattern;
using Vibration = TouchCommunicationVibration;

namespace {

// Frames over which the left side's amplitude rises from 0: the starts of its pulses.
std::vector<int> PulseStarts(Vibration& v, int frames) {
    std::vector<int> starts;
    // Reading the amplitude before the loop keeps a pulse that is already running from counting as
    // a start. It must first fall to exactly 0 and rise again. Index 0 in the result is the first
    // frame after the call.
    float last = v.LeftVibration().Amplitude.x;
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        float now = v.LeftVibration().Amplitude.x;
        if (last == 0.0f && now > 0.0f) starts.push_back(i);
        last = now;
    }
    return starts;
}

std::shared_ptr<engine::TemplateAsset> ParticleTemplate(const char* name) {
    return std::make_shared<engine::TemplateAsset>(
        name, nlohmann::json{{"name", name}, {"components", {{{"type", "ParticleSystem"}}}}});
}

class Feedback : public touchtest::TouchCat {};

}  // namespace

TEST_F(Feedback, ASettingWithLoopCountNGivesNPlusOnePulses) {
    Vibration* v = engine::GameObject::Create("Vibration")->AddComponent<Vibration>();
    // The settings differ in amplitude so that a reading tells which one is playing. The loop
    // count is the fourth value: 2 gives three pulses, 0 gives one, and -1 repeats for as long as
    // the pattern stays selected.
    v->WeakVibSetting = {{0.5f, 0.5f}, {100, 200}, 0.1f, 2, 0.2f};
    v->MiddleVibSetting = {{0.7f, 0.7f}, {100, 200}, 0.05f, 0, 0.0f};
    v->StrongVibSetting = {{1.0f, 1.0f}, {100, 200}, 0.05f, -1, 0.1f};
    Frames(1);
    // STRONG gets a range because pulse and interval end on whole frames. At 60 frames a second
    // its 0.05 s + 0.1 s period is nominally 9 frames, and a little rounding up stretches it, so
    // 120 frames hold 10 to 12 starts.
    struct Case { VP pattern; int frames; size_t least, most; } cases[] = {
        {VP::WEAK, 120, 3, 3}, {VP::MIDDLE, 60, 1, 1}, {VP::IDLE, 60, 0, 0}, {VP::STRONG, 120, 10, 12}};
    for (const auto& c : cases) {
        v->ChangePatternBoth(c.pattern);
        auto starts = PulseStarts(*v, c.frames);
        EXPECT_GE(starts.size(), c.least) << static_cast<int>(c.pattern);
        EXPECT_LE(starts.size(), c.most) << static_cast<int>(c.pattern);
        // EXPECT does not stop the test, so the size is checked again before indexing. The
        // expected gap is 0.3 s, or 18 frames, with up to 3 more for rounding.
        if (c.pattern == VP::WEAK && starts.size() == 3) {
            EXPECT_GE(starts[1] - starts[0], 18) << "0.1 s pulse + 0.2 s interval";
            EXPECT_LE(starts[1] - starts[0], 21);
            EXPECT_EQ(v->LeftVibration().Frequency, glm::vec2(160, 320)) << "outputs back at rest";
        }
        if (c.pattern == VP::STRONG) EXPECT_EQ(v->RightVibration().Amplitude, v->LeftVibration().Amplitude);
        // The 30 idle frames let a running pulse end. Without them the next case could begin with
        // a nonzero amplitude, and PulseStarts would miss or misplace its first pulse.
        v->ChangePatternBoth(VP::IDLE);
        Frames(30);
    }

    v->ChangePatternLeft(VP::WEAK);
    // Two frames go into a weak pulse of about 6, so the change to MIDDLE below lands inside it.
    // The amplitude must then still read the weak 0.5, not the middle 0.7.
    Frames(2);
    ASSERT_GT(v->LeftVibration().Amplitude.x, 0.0f);
    v->ChangePatternLeft(VP::MIDDLE);  // during a pulse: takes effect after it
    EXPECT_FLOAT_EQ(v->LeftVibration().Amplitude.x, 0.5f);
    auto starts = PulseStarts(*v, 60);
    // A single start also shows that the two weak repeats still outstanding are dropped once the
    // pattern changes.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_GE(starts[0], 4) << "the running pulse was not cut short";
    EXPECT_FLOAT_EQ(v->LeftVibration().Amplitude.x, 0.0f) << "one middle pulse, then rest";

    v->StopVibration();
    Frames(1);
    EXPECT_FLOAT_EQ(v->LeftVibration().Amplitude.x, 0.0f);
    // This is where StopVibration differs from IDLE: after IDLE a new pattern plays, as the loop
    // above relies on, but after a stop even the endless pattern gives no pulse.
    v->ChangePatternBoth(VP::STRONG);
    EXPECT_TRUE(PulseStarts(*v, 60).empty()) << "stopped for good";
}

TEST_F(Feedback, TheBrushEffectStaysAtTheLatestPointAndStopsAQuarterSecondAfterTheLastCall) {
    engine::GameObject* mode = engine::GameObject::Create("Effects");
    auto* effects = mode->AddComponent<TouchCommunicationEffects>();
    // The templates are set before the first frame, since the brush control is expected to exist,
    // already stopped, once that frame has run.
    effects->SucceedParticle = ParticleTemplate("Succeed");
    effects->Succeed2Particle = ParticleTemplate("Succeed2");
    effects->BrushParticle = ParticleTemplate("Brush");
    Frames(1);
    ASSERT_NE(effects->BrushControl(), nullptr);
    auto* brush = effects->BrushControl()->GetComponent<engine::ParticleSystem>();
    EXPECT_FALSE(brush->isPlaying()) << "stopped once made";

    // Each call comes 0.1 s after the last, inside the quarter second, so emission never lapses.
    // The last point has x = 0.1 * 9 = 0.9.
    for (int i = 0; i < 10; ++i) {
        effects->CallBrush({0.1f * i, 1, 0});
        Frames(6);  // 0.1 s apart
        EXPECT_TRUE(brush->isEmitting()) << i;
    }
    EXPECT_NEAR(effects->BrushControl()->transform()->position().x, 0.9f, 1e-5f);
    // A restart would set the particle time back towards 0, so a time that has not dropped proves
    // the effect kept running through the call.
    const float started = brush->time();
    effects->CallBrush({1, 1, 0});
    EXPECT_GE(brush->time(), started) << "a playing effect is not restarted";
    // These 13 frames are about 0.22 s after the last call, just under the limit. The 5 that
    // follow bring it to 0.3 s, just past it.
    Frames(13);
    EXPECT_TRUE(brush->isEmitting());
    Frames(5);
    EXPECT_FALSE(effects->BrushControl()->IsFollowing());
    EXPECT_FALSE(brush->isEmitting());

    effects->CallSuccess({0, 2, 0});
    EXPECT_TRUE(effects->SucceedControl()->IsFollowing()) << "effect 1 for 1 s";
    EXPECT_FALSE(effects->Succeed2Control()->IsFollowing()) << "effect 2 once";
    EXPECT_EQ(effects->Succeed2Control()->transform()->position(), glm::vec3(0, 2, 0));
    // 62 frames are a little over the 1 s that the first success effect lasts.
    Frames(62);
    EXPECT_FALSE(effects->SucceedControl()->IsFollowing());

    engine::Transform* hand = engine::GameObject::Create("Hand")->transform();
    hand->position({1, 0, 0});
    auto* control = effects->SucceedControl();
    control->Play(hand, 0.5f);
    Frames(1);
    EXPECT_EQ(control->transform()->position(), glm::vec3(1, 0.15f, 0)) << "it follows above the hand";
    control->Play(hand, 0.5f);
    // The hand moves after Play was called, so the position checked below can only be right if the
    // control reads the transform again on later frames.
    hand->position({2, 0, 0});
    Frames(25);
    EXPECT_TRUE(control->IsFollowing()) << "the same transform renews the time";
    EXPECT_EQ(control->transform()->position(), glm::vec3(2, 0.15f, 0));
    // Clearing the target ends the following at once: 25 frames after the last Play, its 0.5 s has
    // not yet run out.
    effects->SetCommunicationTarget(nullptr);
    EXPECT_FALSE(control->IsFollowing());
}

TEST_F(Feedback, TheOverlayIsMadeOnceAndGetsTheHandsAndThePet) {
    auto* hud = engine::GameObject::Create("HUD")->AddComponent<TouchCommunicationHUD>();
    hud->HUDPrefab = std::make_shared<engine::TemplateAsset>(
        "Overlay", nlohmann::json{{"name", "Overlay"}, {"components", {{{"type", "TouchPetController"}}}}});
    auto accessor = std::make_shared<AnimalDataAccessor>(7);
    engine::GameObject* left = engine::GameObject::Create("LeftHand");
    engine::GameObject* right = engine::GameObject::Create("RightHand");
    Frames(1);
    // The target is given before the overlay is opened, so the HUD has to hold the accessor and
    // pass it to the controller later.
    hud->SetCommunicationTarget(nullptr, accessor);
    hud->OpenHUD(left, right, true);
    Frames(1);
    TouchPetController* controller = hud->TouchController();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->LeftHandObj.get(), right) << "handheld: the right hand serves as both";
    EXPECT_EQ(controller->RightHandObj.get(), right);
    EXPECT_EQ(controller->FilledIn(), accessor);
    EXPECT_TRUE(controller->IsSetupButton());
    // The controller held the right hand twice until now, so the left one can only come from what
    // the HUD kept from OpenHUD.
    hud->SetHandheld(false);
    EXPECT_EQ(controller->LeftHandObj.get(), left);

    hud->OpenHUD(left, right, false);
    Frames(1);
    int overlays = 0;
    // Counting the objects finds a second overlay even if the HUD went on returning the first
    // controller.
    engine::GameObject::ForEachObject([&](engine::GameObject* o) { overlays += o->GetComponent<TouchPetController>() != nullptr; return true; }, true);
    EXPECT_EQ(overlays, 1) << "a second open makes nothing new";
    hud->CloseHUD();
    // The controller is still read after closing: the overlay is hidden and lets go of its hands,
    // but is not destroyed.
    EXPECT_TRUE(controller->IsHidden());
    EXPECT_EQ(controller->LeftHandObj.get(), nullptr);
}

TEST_F(Feedback, StrokeAndBrushSoundsAreThrottled) {
    auto* sound = engine::GameObject::Create("Sound")->AddComponent<TouchCommunicationSound>();
    Frames(1);
    // The calls fall at frames 0, 6, 13 and 31. The stroke at 13 is only 7 frames after the
    // dropped one at 6, so it plays only because a dropped call does not restart the wait. The
    // brush at 31 is about 0.52 s after its first sound.
    struct Step { int framesBefore; bool stroke, brush; } steps[] = {
        {0, true, true},  // the first of each plays
        {6, false, false},  // 0.1 s later: both dropped
        {7, true, false},   // past 0.2 s after the first stroke sound
        {18, true, true},   // past 0.5 s after the first brush sound
    };
    for (const auto& s : steps) {
        Frames(s.framesBefore);
        // A sound that plays changes its stored time and a dropped one leaves it alone, so
        // comparing before and after tells the two apart without listening to any audio.
        const float stroke = sound->StrokeTime(), brush = sound->BrushTime();
        sound->CallStroke();
        sound->CallBrush();
        EXPECT_EQ(sound->StrokeTime() != stroke, s.stroke) << s.framesBefore;
        EXPECT_EQ(sound->BrushTime() != brush, s.brush) << s.framesBefore;
    }
}
