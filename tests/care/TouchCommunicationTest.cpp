// The touch mode on the packed cat with the shipped "touch_communication" template and the cat's
// collision model: a finger dragged over the head meets the body collider baked from the pet's
// pose, brushing raises cleanliness across 1 once, a full gauge gives the stroke reward, and
// back (or the first run's third reward) ends the mode with the pet's mind back and one finish.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "../pet/PetFixture.h"
#include "care/TouchCommunication.h"
#include "care/touch/TouchCommunicationCamera.h"
#include "care/touch/TouchCommunicationCollision.h"
#include "care/touch/TouchCommunicationHumor.h"
#include "care/touch/TouchCommunicationHands.h"
#include "engine/assets/Material.h"
#include "care/touch/TouchCommunicationPicking.h"
#include "care/touch/TouchCommunicationEffects.h"
#include "care/touch/TouchPetController.h"
#include "content/param/GameParam.h"
#include "content/text/TextData.h"
#include "core/AndroidBackKey.h"
#include "core/EventNotifier.h"
#include "ui/SmallComponents.h"
#include "ui/UITexts.h"
#include "engine/Input.h"
#include "engine/animation/IKSolver.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "pet/mind/AnimalThinkBase.h"
#include "progress/tutorial/TutorialMessage.h"
#include "save/SystemData.h"
#include "save/UserData.h"

#include "support/Frames.h"

using namespace Morvane;

namespace {

// Fixture that runs the whole mode with a packed pet, the shipped template, a record in the user
// data and a finger fed through the engine's input. Tests steer it with Start and StrokeHead, or
// call OnChangeHumor with a gauge value of their own where the way the gauge fills does not
// matter. Time advances only by frames the test runs, so a check right after a call sees just what
// that call did at once.
class TouchMode : public pettest::PackedPets {
protected:
    void SetUp() override {
        PackedPets::SetUp();
        AnimalThinkBase::LoadParams(nullptr, false);
        GameParam::LoadParams(nullptr, false);  // the shipped point, mood and achievement tables
        GameParam::TutorialParam()->Init(Language::en);
        // {0} takes the pet's name: the first-run test names the pet and looks for the completed
        // sentences.
        uitest::UseTexts({{"TouchPetGuide_Hand", "Stroke your cat where it likes it."},
                          {"TutorialMessage_TouchFirstReward_00", "{0} liked that! You earned points."},
                          {"TutorialMessage_TouchFirstClear_00", "Great! {0} is in a good mood."}});
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->tag("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        pet = LoadPet(Animal::Cat, 0);
        ASSERT_NE(pet, nullptr);
        head = pet->transform()->FindDeep("Head");
        ASSERT_NE(head, nullptr);
        // In front of the cat's face, looking at it.
        cameraObject->transform()->position(head->position() + glm::vec3(0.0f, 0.1f, 0.4f));
        cameraObject->transform()->LookAt(*head);
        record = UserData::AddAnimalData(-1);
        record->Data().animal = Animal::Cat;
        record->Data().mood = AnimalMood::Normal;
        // The how-to-play pages were seen before, and play only once.
        UserData::GetUserData().Data().tutorialFlags |=
            static_cast<int32_t>(TutorialType::Touch) | static_cast<int32_t>(TutorialType::Brushing);
        SystemData::GetSystemSaveData().Data()._tutorialSetting = 0;
        collision = LoadTemplate("cat/catmike_col", "catmike_col");
        auto tree = LoadTemplate("touch_communication", "TouchCommunication");
        // A load that failed leaves a null pointer, so both are checked before the template is
        // instantiated.
        ASSERT_TRUE(collision && tree);
        touch = engine::Instantiate(tree)->GetComponent<TouchCommunication>();
        ASSERT_NE(touch, nullptr);
    }
    // The back key's listeners, the queued touches and the loaded mind parameters are static and
    // would outlive the test, so they are reset for the next one.
    void TearDown() override {
        AndroidBackKey::Reset();
        engine::Input::Reset();
        AnimalThinkBase::Reset();
    }

    // Turns the asynchronous load into a plain call by running frames until the callback has come.
    // The done flag is kept apart from the asset, so a callback that brings a null asset ends the
    // wait too and the caller gets null.
    std::shared_ptr<engine::TemplateAsset> LoadTemplate(const std::string& package, const std::string& name) {
        std::shared_ptr<engine::TemplateAsset> tree;
        bool done = false;
        AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(package, name, [&](auto asset) {
            tree = asset;
            done = true;
        });
        FramesUntil([&] { return done; });
        return tree;
    }

    // Sets the brushing flag first, because the mode is started with it, and returns once play has
    // begun. Every run of the finish callback adds to the finished count. ASSERT_TRUE leaves only
    // this helper, so after a failed start the failure is recorded and the test body still goes
    // on.
    void Start(bool brushing, bool first = false) {
        touch->SetBrushing(brushing);
        touch->StartCommunication(pet, collision, record, [this] { ++finished; }, first);
        // The pet walks up and takes its first stance first.
        ASSERT_TRUE(FramesUntil([&] { return touch->IsPlaying(); }, 600));
    }

    // One finger dragged to and fro across the head for `frames` frames; `each` runs after every
    // frame.
    void StrokeHead(int frames, const std::function<void()>& each = {}) {
        // Projected once, so the finger's path stays fixed on the screen even when the head moves
        // under it.
        const glm::vec3 centre = camera->WorldToScreenPoint(head->position());
        engine::Input::QueueTouchBegan(0, glm::vec2(centre));
        for (int i = 0; i < frames; ++i) {
            // i = 0 gives -40, i = 9 gives 32, i = 10 gives 40 and i = 19 gives -32: a sweep of 80
            // pixels and back in 20 frames, 8 pixels a frame with no jump at the turns.
            const float dx = (i % 20 < 10 ? i % 10 : 10 - i % 10) * 8.0f - 40.0f;
            engine::Input::QueueTouchMoved(0, glm::vec2(centre) + glm::vec2(dx, 0.0f));
            engine::Engine::Tick(1.0f / 60.0f);
            if (each) each();
        }
        // The lift gets a frame of its own, so that the next stroke begins as a new touch.
        engine::Input::QueueTouchEnded(0, glm::vec2(centre));
        engine::Engine::Tick(1.0f / 60.0f);
    }

    // The shown message's text (empty when none takes a tap yet), tapped away when `tap`.
    static std::string Message(bool tap) {
        // The callback returns true to go on to the next object and false to stop, so at most one
        // message is read and tapped. The state machine tells whether a tap is accepted, while the
        // words come from the window, which is found by its name. Until a message takes a tap the
        // result is empty, so callers can poll this every frame.
        std::string text;
        engine::GameObject::ForEachObject([&](engine::GameObject* o) {
            auto* message = o->GetComponent<TutorialMessage>();
            TutorialMessageFSM* fsm = message ? message->Machine() : nullptr;
            if (!fsm || !fsm->inputable()) return true;
            if (engine::GameObject* window = engine::GameObject::Find("UITutorialMessage(Clone)"))
                for (auto* t : window->GetComponentsInChildren<engine::Text>()) text += t->text();
            if (tap) fsm->pushButton();
            return false;
        }, false);
        return text;
    }

    engine::Camera* camera = nullptr;
    engine::GameObject* pet = nullptr;
    engine::Transform* head = nullptr;
    AnimalDataAccessorPtr record;
    std::shared_ptr<engine::TemplateAsset> collision;
    TouchCommunication* touch = nullptr;
    // A count and not a flag, so that a second finish would show.
    int finished = 0;
};

}  // namespace

TEST_F(TouchMode, AFingerOnTheHeadMeetsTheBakedBodyAndAMissRestsOnTheSupportWall) {
    Start(false);
    auto* body = touch->gameObject()->GetComponentInChildren<TouchCommunicationCollision>();
    // Waits for the baked mesh: without it a ray would have no body to meet.
    ASSERT_TRUE(FramesUntil([&] { return body->MainCollider() && body->MainCollider()->sharedMesh; }, 10));
    glm::vec3 position(0.0f);
    glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
    // IsTouchCollider takes a direction from the camera and writes the point it met. The same
    // position variable goes through all the calls below, which is how the test tells a hit on the
    // wall from no hit at all.
    const glm::vec3 towardHead = glm::normalize(head->position() - camera->transform()->position());
    EXPECT_TRUE(body->IsTouchCollider(towardHead, position, rotation));
    const glm::vec3 onHead = position;
    EXPECT_LT(glm::distance(position, head->position()), 0.1f) << "the head box around the Head bone";
    // Past the cat's side: only the wall at the pet answers, and it does not count.
    const glm::vec3 aside = glm::normalize(towardHead + camera->transform()->TransformDirection({0.6f, 0.0f, 0.0f}));
    // Adding 0.6 sideways to a direction of length 1 turns it by roughly 31 degrees. The return
    // value says whether the body was met, while the position is written for the wall as well, so
    // a caller must not take a changed position for a touch.
    const glm::vec3 before = position;
    EXPECT_FALSE(body->IsTouchCollider(aside, position, rotation));
    EXPECT_NE(position, before);
    // Behind the camera nothing is met and nothing is written.
    const glm::vec3 wall = position;
    EXPECT_FALSE(body->IsTouchCollider(-towardHead, position, rotation));
    EXPECT_EQ(position, wall);
    // The collider follows the pose: the head moved, the hit moves with it.
    head->position(head->position() + glm::vec3(0.0f, 0.5f, 0.0f));
    // The collider is brought up to date in this frame. The old direction now passes below the
    // raised head, so only the point is compared; whether the ray still meets another part of the
    // body is left open.
    engine::Engine::Tick(1.0f / 60.0f);
    body->IsTouchCollider(towardHead, position, rotation);
    EXPECT_GT(glm::distance(position, onHead), 0.05f);
}

TEST_F(TouchMode, BrushingCrossesCleanlinessOneOnceAndRewardsThatMomentOnce) {
    // Just short of full, so the stroke crosses 1 and still has time to go on brushing a clean
    // pet.
    record->Data().clean = 0.99f;
    Start(true);
    StrokeHead(240);
    EXPECT_FLOAT_EQ(record->Data().clean, 1.0f);
    EXPECT_EQ(touch->ContinuationCount(), 1) << "the full-clean moment counts once, however many units follow";
    // 125 frames are 2.08 s, just past the 2 s.
    for (int i = 0; i < 125; ++i) engine::Engine::Tick(1.0f / 60.0f);
    EXPECT_TRUE(touch->IsAfterBrushing()) << "2 s after the full-clean moment";
    // Another second of brushing in this state must not pay again.
    StrokeHead(60);
    EXPECT_EQ(touch->ContinuationCount(), 1);
}

// Lifting the finger keeps where the last stroke ended: a new touch adds the whole jump from there
// on its first frame on the body, so a touch far from it counts a unit at once and one at the
// same place counts nothing. Each touch holds still.
TEST_F(TouchMode, ANewTouchGoesOnFromWhereTheLastStrokeEnded) {
    record->Data().clean = 0.5f;
    Start(true);
    auto* hands = touch->gameObject()->GetComponentInChildren<TouchCommunicationHands>();
    ASSERT_NE(hands, nullptr);
    // One brushing unit as a world distance: the setting is multiplied by the pet's scale.
    const float unit = touch->BrushingRangeUnit * pet->transform()->lossyScale().x;
    // Touches at -across and +across lie 1.5 units apart. That is more than one unit and less than
    // two, so exactly one is counted even if the brush lands a little beside the finger.
    const glm::vec3 across = camera->transform()->right() * (0.75f * unit);
    auto screen = [&](glm::vec3 world) { return glm::vec2(camera->WorldToScreenPoint(world)); };
    // A still finger at `at` for a few frames, then lifted; where the brush was before the lift.
    auto holdStill = [&](glm::vec2 at) {
        engine::Input::QueueTouchBegan(0, at);
        glm::vec3 brush(0.0f);
        for (int i = 0; i < 5; ++i) {
            engine::Input::QueueTouchMoved(0, at);
            engine::Engine::Tick(1.0f / 60.0f);
            engine::Transform* hand = nullptr;
            EXPECT_TRUE(hands->GetValidHandTransform(hand)) << "the brush is on the coat";
            // The lambda returns a value, which rules out ASSERT here, so the pointer is tested
            // before it is read.
            if (hand) brush = hand->position();
        }
        engine::Input::QueueTouchEnded(0, at);
        engine::Engine::Tick(1.0f / 60.0f);
        // The pause shows that the place of the last stroke outlasts the lift and is not dropped
        // after a few frames without a finger.
        for (int i = 0; i < 10; ++i) engine::Engine::Tick(1.0f / 60.0f);  // the finger is off the screen
        return brush;
    };
    const struct {
        const char* second;
        glm::vec3 offset;
        int units;
    } cases[] = {{"at the same place", -across, 0}, {"across the head", across, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.second);
        const glm::vec3 first = holdStill(screen(head->position() - across));
        // Read after the first touch, whose own jump from the end of the case before has been
        // counted by then. What is left in the difference comes from the second touch alone.
        const float clean = record->Data().clean;
        const glm::vec3 second = holdStill(screen(head->position() + c.offset));
        if (c.units > 0) {
            // The offset is laid across the view, but the brush lands on the curved coat, so the
            // real distance is measured before a unit is expected.
            ASSERT_GE(glm::distance(first, second), unit) << "the touches are a unit apart";
        }
        // The clean unit is in percent and cleanliness runs up to 1, hence the division by 100.
        EXPECT_NEAR(record->Data().clean - clean, c.units * touch->BrushingCleanUnit / 100.0f, 1e-4f);
    }
}

// The template's effects: each slot holds the effect made for it, brushing keeps the brush effect
// playing at the hand, and the full-clean moment plays both success effects there.
TEST_F(TouchMode, BrushingPlaysTheTemplatesBrushAndSuccessEffects) {
    auto* effects = touch->gameObject()->GetComponentInChildren<TouchCommunicationEffects>();
    ASSERT_NE(effects, nullptr);
    // The names matter: two effects put into each other's slots would both load and play, and only
    // the asset's name would tell them apart.
    const struct {
        const char* slot;
        const std::shared_ptr<engine::TemplateAsset>& effect;
        const char* name;
    } slots[] = {{"SucceedParticle", effects->SucceedParticle, "ef_touch_succeed"},
                 {"Succeed2Particle", effects->Succeed2Particle, "ef_touch_succeed2"},
                 {"BrushParticle", effects->BrushParticle, "ef_touch_brush"}};
    for (const auto& s : slots) {
        ASSERT_TRUE(s.effect) << s.slot;
        EXPECT_EQ(s.effect->name(), s.name) << s.slot;
    }
    record->Data().clean = 0.99f;
    Start(true);
    ASSERT_TRUE(effects->BrushControl() && effects->SucceedControl() && effects->Succeed2Control());
    auto particle = [](TouchCommunicationEffectControl* control) {
        return control->GetComponentInChildren<engine::ParticleSystem>(true);
    };
    engine::ParticleSystem* brush = particle(effects->BrushControl());
    engine::ParticleSystem* succeed = particle(effects->SucceedControl());
    engine::ParticleSystem* succeed2 = particle(effects->Succeed2Control());
    ASSERT_TRUE(brush && succeed && succeed2);
    // Checked after the start but before any stroke, so what is seen later was set off by
    // brushing.
    EXPECT_FALSE(brush->isPlaying() || succeed->isPlaying() || succeed2->isPlaying()) << "stopped until called";
    bool brushed = false, succeeded = false, succeeded2 = false;
    // Looked at after every frame and kept once seen: an effect can be over before the stroke
    // ends, and a single look afterwards could miss it.
    StrokeHead(240, [&] {
        brushed |= brush->isEmitting();
        succeeded |= succeed->isPlaying();
        succeeded2 |= succeed2->isPlaying();
    });
    EXPECT_TRUE(brushed);
    EXPECT_TRUE(succeeded);
    EXPECT_TRUE(succeeded2);
    // A quarter second is 15 frames; the limit of 120 only keeps the wait from running on when the
    // effect never stops.
    EXPECT_TRUE(testsupport::FramesUntil([&] { return !brush->isEmitting(); }, 120,
                                         [] { engine::Engine::Tick(1.0f / 60.0f); }))
        << "a quarter second after the last brush unit";
}

TEST_F(TouchMode, StrokingTheHeadFillsTheGaugeAndTheRewardMovesToTheNextRow) {
    Start(false);
    auto* humor = touch->gameObject()->GetComponentInChildren<TouchCommunicationHumor>();
    ASSERT_NE(humor, nullptr);
    const int points = UserData::GetUserData().Data().point;
    // At most 20 strokes of a second each, stopping at the first reward, so the count is still 1
    // and the gauge shows the beginning of the next row.
    for (int i = 0; i < 20 && touch->ContinuationCount() == 0; ++i) StrokeHead(60);
    EXPECT_EQ(touch->ContinuationCount(), 1) << "the gauge reached 100 by stroking";
    EXPECT_GT(UserData::GetUserData().Data().point, points) << "the touch points of the row's level";
    EXPECT_LT(humor->TotalHumor(), 100.0f) << "the gauge starts again";
    EXPECT_FLOAT_EQ(humor->HumorAmountScale(), 1.2f) << "the second row fills more slowly";
    // Levels count from 0, so 1 is the second row.
    EXPECT_EQ(touch->RewardLevel(), 1);
}

TEST_F(TouchMode, AFullGaugeRewardsTheStrokeAndBackEndsTheModeOnce) {
    Start(false);
    EXPECT_EQ(pet->GetComponent<AnimalThinkBase>(), nullptr) << "the mind is taken while the pet is stroked";
    // The second argument is the gauge's total, and it decides: 80 pays nothing and 100 pays a
    // reward for the same change of 20.
    touch->OnChangeHumor(20.0f, 80.0f);
    EXPECT_EQ(touch->ContinuationCount(), 0);
    touch->OnChangeHumor(20.0f, 100.0f);
    EXPECT_EQ(touch->ContinuationCount(), 1);

    // Pressed twice on purpose: the second press arrives while the mode is closing and must not
    // lead to a second finish.
    touch->OnBackButton();
    touch->OnBackButton();
    ASSERT_TRUE(FramesUntil([&] { return finished > 0; }, 90)) << "the overlay is awaited 1 s at most";
    // One more frame gives a second finish the chance to show up before the count is read.
    engine::Engine::Tick(1.0f / 60.0f);
    EXPECT_EQ(finished, 1);
    EXPECT_NE(pet->GetComponent<AnimalThinkBase>(), nullptr);
    EXPECT_EQ(pet->GetComponentInChildren<engine::MeshCollider>(true), nullptr) << "the collision model is gone";
    touch->OnChangeHumor(20.0f, 100.0f);
    EXPECT_EQ(touch->ContinuationCount(), 1) << "no reward once the mode has closed";
}

// The closing deadline is set once when play begins: back after that ends play on the next pass,
// so a disliked touch arriving then starts no shout that would hold the close up.
TEST_F(TouchMode, BackAfterTheFirstMomentsEndsPlayOnTheNextPass) {
    Start(false);
    // Half a second of play, enough to get past the closing deadline.
    for (int i = 0; i < 30; ++i) engine::Engine::Tick(1.0f / 60.0f);
    ASSERT_TRUE(touch->IsPlaying());
    touch->OnBackButton();
    // Back only asks for the end; the running mode acts on it in its next pass, so a frame is
    // needed before play is over.
    engine::Engine::Tick(1.0f / 60.0f);
    EXPECT_FALSE(touch->IsPlaying()) << "humor results are ignored from the first pass after back";
    // A negative change is a disliked touch. Arriving after the end of play it must not delay the
    // finish, which still has to come within 90 frames.
    touch->OnChangeHumor(-10.0f, 0.0f);
    ASSERT_TRUE(FramesUntil([&] { return finished > 0; }, 90));
    EXPECT_EQ(finished, 1);
}

TEST_F(TouchMode, TheFirstRunIgnoresBackAndEndsOnItsThirdRewardWithTheTwoMessages) {
    record->Data().name = "Mugi";
    Start(false, true);
    // That this press is ignored shows in what follows: rewards are still paid, and no finish
    // comes before the third.
    touch->OnBackButton();
    touch->OnChangeHumor(20.0f, 100.0f);
    EXPECT_TRUE(touch->IsTouchPaused()) << "touches pause at the first reward itself, before its message";
    std::string first;
    // The call that first finds a text also taps it, so this one wait both reads the message and
    // closes it. The text is kept in a variable because a second call would no longer find it.
    ASSERT_TRUE(FramesUntil([&] { return !(first = Message(true)).empty(); }, 300)) << "the first reward's message";
    EXPECT_NE(first.find("Mugi liked that!"), std::string::npos) << first;
    touch->OnChangeHumor(20.0f, 100.0f);
    engine::Engine::Tick(1.0f / 60.0f);
    touch->SetCommunicationContinuationCount(0);  // the untouched table sent the pet back to standing
    // Counting from 0 again, these two make 2, and the run goes on through the 90 frames. The
    // single reward after them is the third and ends it.
    for (int i = 0; i < 2; ++i) touch->OnChangeHumor(20.0f, 100.0f);
    for (int i = 0; i < 90; ++i) engine::Engine::Tick(1.0f / 60.0f);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(Message(false).empty()) << "the first reward's message plays once";
    touch->OnChangeHumor(20.0f, 100.0f);
    // The third reward ends the run: gauges filled before the main routine's end test pay nothing.
    const int points = UserData::GetUserData().Data().point;
    // Taken after the third reward, so the two calls below must leave both numbers as they are.
    const int count = touch->ContinuationCount();
    for (int i = 0; i < 2; ++i) touch->OnChangeHumor(20.0f, 100.0f);
    EXPECT_EQ(UserData::GetUserData().Data().point, points);
    EXPECT_EQ(touch->ContinuationCount(), count);
    std::string clear;
    ASSERT_TRUE(FramesUntil([&] { return !(clear = Message(true)).empty(); }, 600)) << "the closing message";
    EXPECT_NE(clear.find("Great! Mugi is in a good mood."), std::string::npos) << clear;
    ASSERT_TRUE(FramesUntil([&] { return finished > 0; }, 300));
    EXPECT_EQ(finished, 1);
}

TEST_F(TouchMode, TheOverlayTakesTheBackKeyOnceAndReportsItsCloseBeforeTheFinish) {
    Start(false);
    engine::Engine::Tick(1.0f / 60.0f);
    auto* hud = touch->gameObject()->GetComponentInChildren<TouchCommunicationHUD>();
    ASSERT_TRUE(hud && hud->TouchController());
    TouchPetController* overlay = hud->TouchController();
    EXPECT_EQ(overlay->_operationGuideObj->Descript->text(), "Stroke your cat where it likes it.");
    EXPECT_NE(overlay->GetPetInfo(), nullptr) << "the pet's card";
    ASSERT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 1);
    int closed = 0;
    // Counts the overlay's report that it has left the screen. The count is read when the finish
    // has come, so the report must have arrived by then.
    EventNotifier::AddOneListener(EventNotifier::Type::UI_OnOutTouchPetHUD, [&](const std::any&) { ++closed; });

    // Acts as a press of the device's back key. The overlay, its only listener, takes itself off
    // the event while handling it and locks its own button as well, so neither way can ask for a
    // second close.
    AndroidBackKey::AndroidBackKeyEvent.Invoke();
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 0) << "taken once";
    EXPECT_FALSE(overlay->_approachBackButton->interactable());
    ASSERT_TRUE(FramesUntil([&] { return finished > 0; }, 120));
    EXPECT_EQ(closed, 1) << "the footer left the screen before the mode handed back";
    EXPECT_EQ(finished, 1);
}

TEST_F(TouchMode, TheFirstRunHasNoBackButtonNorBackKey) {
    Start(false, true);
    engine::Engine::Tick(1.0f / 60.0f);
    auto* hud = touch->gameObject()->GetComponentInChildren<TouchCommunicationHUD>();
    ASSERT_TRUE(hud && hud->TouchController());
    // Both ways back are closed in the first run: the button is hidden and no listener waits for
    // the key. A direct call of OnBackButton is ignored as well, as the first-run test above
    // shows.
    EXPECT_FALSE(hud->TouchController()->_approachBackButton->gameObject()->activeSelf());
    EXPECT_EQ(AndroidBackKey::AndroidBackKeyEvent.Count(), 0);
}

TEST_F(TouchMode, WithoutAPetTheFinishRunsAtOnce) {
    touch->SetBrushing(true);
    // The finish runs inside this call; no frame passes before the count is read. A caller must
    // therefore be ready for its callback before StartCommunication returns.
    touch->StartCommunication(nullptr, collision, record, [this] { ++finished; }, true);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(touch->IsBrushing());  // what it was started with stays
    EXPECT_TRUE(touch->InFirst());
}

TEST_F(TouchMode, CheeksInReachAreHeldWhereTheFingersPutThemAndGoBackWhenLetGo) {
    Start(false);
    auto* picking = touch->gameObject()->GetComponentInChildren<TouchCommunicationPicking>();
    ASSERT_NE(picking, nullptr);
    ASSERT_TRUE(picking->LeftCheekTarget() && picking->RightCheekTarget());
    engine::Engine::Tick(1.0f / 60.0f);
    // The result is a set of bits: 1 for the left cheek, 2 for the right and 3 for both.
    EXPECT_EQ(picking->PickCheek(), 3) << "the mode holds the device: both cheeks are candidates";

    // Without the handheld flag a hand reaches a cheek at 0.08 m, not beyond; the hands are crossed.
    engine::GameObject* hand = engine::GameObject::Create("hand");
    const glm::vec3 leftCheek = picking->LeftCheekTarget()->position();
    // The second argument is the right hand, which serves the left cheek. The two distances, 0.079
    // and 0.081 m, lie on either side of the limit, so a change of the reach or of the cheek's bit
    // would show here.
    hand->transform()->position(leftCheek + glm::vec3(0.0f, 0.0f, 0.079f));
    picking->IsCheek(nullptr, hand->transform(), false);
    EXPECT_EQ(picking->PickCheek(), 1);
    hand->transform()->position(leftCheek + glm::vec3(0.0f, 0.0f, 0.081f));
    picking->IsCheek(nullptr, hand->transform(), false);
    EXPECT_EQ(picking->PickCheek(), 0);
    // The hand is still out of reach at 0.081 m; the handheld flag makes both cheeks candidates
    // regardless, so the picking below starts with the two of them.
    picking->IsCheek(hand->transform(), hand->transform(), true);

    // Kept as a local position: the head can move during the picking, and the rest place is fixed
    // only relative to the cheek's parent.
    const glm::vec3 rest = picking->RightCheekTarget()->localPosition();
    // The function decides where a held cheek goes. This one adds the whole range to the base, so
    // the distance checked below has to be the full CHEEK_RANGE.
    picking->StartPicking([](const glm::vec3& base, const glm::vec3& range) { return base + range; }, nullptr);
    engine::Engine::Tick(1.0f / 60.0f);
    engine::Engine::Tick(1.0f / 60.0f);
    ASSERT_TRUE(picking->IsPickingNow());
    // With no picking under way, a call without a hand in reach gave 0 above; now the held cheeks
    // must not be dropped.
    picking->IsCheek(nullptr, nullptr, false);
    EXPECT_EQ(picking->PickCheek(), 3) << "candidates stay while a picking runs";
    engine::Transform* cheek = picking->RightCheekTarget();
    // The rest place is worked out from the parent as it stands now, since the pet may have moved
    // after the local position was read.
    const glm::vec3 restWorld = cheek->parent()->position() + cheek->parent()->rotation() * rest;
    EXPECT_NEAR(glm::distance(cheek->position(), restWorld), TouchCommunicationPicking::CHEEK_RANGE, 1e-4f)
        << "the left hand holds the right cheek, pulled by the range";

    // Closing the mode lets go of the cheeks, and the pull must not stay behind in the pet's pose.
    touch->OnBackButton();
    engine::Engine::Tick(1.0f / 60.0f);
    EXPECT_FALSE(picking->IsPickingNow());
    EXPECT_LT(glm::distance(cheek->localPosition(), rest), 1e-5f);
}

// The mode asks every frame which chain of the pet's solver is nearest the right hand.
TEST_F(TouchMode, EveryFrameTheChainNearestTheRightHandIsTheCandidate) {
    // The solver has to be on the pet before Start; afterwards the picking holds this very one.
    auto* solver = pet->AddComponent<engine::IKSolver>();
    for (const char* bone : {"Neck", "Head"}) {
        engine::IKSegment segment;
        segment.objectName = bone;
        segment.joint = std::make_shared<engine::IKJoint>();
        solver->segments.push_back(std::move(segment));
    }
    // The last segment, the head, is the one that carries an objective, so the chain from the neck
    // has its goal at that end.
    solver->segments.back().objectives.push_back(std::make_shared<engine::IKObjective>(engine::IKObjective::Kind::Position));
    // Bind resolves the segments' names to bones, which the next line makes sure of before the
    // mode uses them.
    solver->Bind();
    ASSERT_TRUE(solver->segments[0].bone && solver->segments[1].bone);
    auto* picking = touch->gameObject()->GetComponentInChildren<TouchCommunicationPicking>(true);
    ASSERT_NE(picking, nullptr);
    // With a single chain the only possible index is 0, and -1 stands for none in range.
    picking->IKSegments = {TouchCommunicationPicking::IKSegment{{"Neck", "Head"}}};
    picking->PickingRange = 2.0f;  // any hand on the pet reaches the head
    Start(false);
    ASSERT_EQ(picking->Solver(), solver);
    engine::Engine::Tick(1.0f / 60.0f);
    EXPECT_EQ(picking->PickingIK(), 0);
    // Only the range changes here, so a candidate merely kept from the last frame would still be
    // 0.
    picking->PickingRange = 0.0f;
    engine::Engine::Tick(1.0f / 60.0f);
    EXPECT_EQ(picking->PickingIK(), -1) << "recomputed every frame";
}

// Each of the four models has its own copy of the depth-shader material: idle turns them all half
// transparent, a stroke opaque again, with the colour kept; shouting and none leave it as it is,
// and the package's material never changes.
TEST_F(TouchMode, TheHandModelsTurnHalfTransparentWhenIdleOnCopiesOfTheirOwn) {
    Start(false);
    auto* hands = touch->gameObject()->GetComponentInChildren<TouchCommunicationHands>(true);
    ASSERT_NE(hands, nullptr);
    const std::vector<engine::GameObject*> models{hands->LeftHand.get(), hands->RightHand.get(), hands->LeftBrush.get(),
                                                  hands->RightBrush.get()};
    // A set of pointers: two models sharing one copy would leave fewer than four entries.
    std::set<const engine::Material*> copies;
    for (engine::GameObject* model : models) {
        ASSERT_NE(model, nullptr);
        ASSERT_EQ(hands->DepthMaterials(model).size(), 1u) << model->name();
        auto* renderer = model->GetComponentInChildren<engine::Renderer>(true);
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->sharedMaterials()[0], hands->DepthMaterials(model)[0]) << "the renderer draws the copy";
        copies.insert(hands->DepthMaterials(model)[0].get());
    }
    EXPECT_EQ(copies.size(), 4u);
    std::shared_ptr<engine::Material> shared;
    // The package's own material, loaded separately so that the copies can be compared with it.
    AssetBundleLoader::LoadAssetAsync<engine::Material>("touch_communication", "TouchHand", [&](auto m) { shared = m; });
    ASSERT_TRUE(FramesUntil([&] { return shared != nullptr; }));

    auto alphas = [&] {
        std::vector<float> a;
        for (engine::GameObject* model : models) a.push_back(hands->DepthMaterials(model)[0]->color().a);
        return a;
    };
    const std::vector<float> translucent(4, TouchCommunicationHands::TRANSLUCENT_ALPHA), opaque(4, 1.0f);
    // The idle call is followed by a look at all four models, whichever of them is shown.
    hands->OnIdle(true);
    EXPECT_EQ(alphas(), translucent);
    EXPECT_EQ(glm::vec3(hands->DepthMaterials(models[0])[0]->color()), glm::vec3(shared->color()));
    hands->OnShouted(true);
    EXPECT_EQ(alphas(), translucent);
    // The three models that are hidden now turn opaque too, so a change of hand or tool does not
    // bring up one with an old alpha.
    hands->OnStrokeNormal(true);
    EXPECT_EQ(alphas(), opaque);
    EXPECT_TRUE(hands->RightHand->activeSelf());
    EXPECT_FALSE(hands->LeftHand->activeSelf() || hands->LeftBrush->activeSelf() || hands->RightBrush->activeSelf());
    // Idle with false makes them translucent as well, and OnNone keeps that. Since the models come
    // from opaque, this one read tests both calls.
    hands->OnIdle(false);
    hands->OnNone();
    EXPECT_EQ(alphas(), translucent);
    // Read while all four copies are translucent, so a write that went through to the package's
    // material would show.
    EXPECT_EQ(shared->color().a, 1.0f);
}
