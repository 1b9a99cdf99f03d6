// Feather play's parts on their own: the rod's tempt classes by the time its tip takes for 0.1 of
// travel, the favourite's extra, the tempted cat's strikes at 60 and at 10 frames a second (the
// hit window tested between the strike animation's samples), the hungry cap, the standby loss and
// the restart values after misses, the camera's stance blends, the HUD's scratch marks.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/assets/DataAssets.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "pet/PetMotionFixture.h"
#include "save/AnimalDataAccessor.h"
#include "toys/CatToyFeatherAnimal.h"
#include "toys/CatToyFeatherCamera.h"
#include "toys/CatToyFeatherHUD.h"
#include "toys/CatToyFeatherObject.h"
#include "startup/GameRegistration.h"
#include "toys/ToyTypes.h"

using namespace Morvane;

namespace {

using Settings = CatToyFeatherTemptSettings;

// Ticks at `fps` until `done` or `seconds` of game time; the game time taken.
template <class Done>
float RunFor(int fps, float seconds, Done done) {
    const float dt = 1.0f / static_cast<float>(fps);
    float t = 0.0f;
    for (; t < seconds && !done(); t += dt) engine::Engine::Tick(dt);
    return t;
}

}  // namespace

// ---- the tempt classes

TEST(FeatherTempt, TheTipsTravelIsClassedByTheTimeItTakesForATenthAndStillnessOnceASecond) {
    const struct {
        const char* name;
        int fps;
        float speed;  // travel per second
        int type;
        float amount;
        float at;  // seconds until classed
    } cases[] = {
        {"held still", 60, 0.0f, Settings::Stop, 5.0f, 1.0f},
        {"quick (0.5 s)", 60, 0.2f, Settings::Quickly, 5.0f, 0.5f},
        {"normal (2 s)", 10, 0.05f, Settings::Normal, 10.0f, 2.0f},
        {"slow (4 s), 0.0025 a frame", 10, 0.025f, Settings::Slowly, 15.0f, 4.0f},
        // 0.05 a second is 0.0008 a frame at 60: a run of such frames counts as stillness.
        {"too slow for 60 frames a second", 60, 0.05f, Settings::Stop, 5.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings;
        settings.Reset();
        float amount = 0.0f;
        int type = -1;
        const float dt = 1.0f / static_cast<float>(c.fps);
        const float took = RunFor(c.fps, 10.0f, [&] { return settings.IsTemptation(c.speed * dt, amount, type); });
        EXPECT_EQ(type, c.type);
        EXPECT_FLOAT_EQ(amount, c.amount);
        EXPECT_NEAR(took, c.at, 2.5f * dt);
    }
}

namespace {

// A rod as its template makes it (tip 0.3 m out), with no camera: it hangs at the origin.
struct Rod {
    engine::GameObject* object = engine::GameObject::Create("Rod");
    engine::GameObject* tip = engine::GameObject::Create("Tip", object);
    CatToyFeatherObject* rod = nullptr;
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();

    Rod() {
        tip->transform()->localPosition({0, 0, 0.3f});
        rod = object->AddComponent<CatToyFeatherObject>();
        rod->AttentionLocation = tip;
        rod->HitLocation = tip;
        rod->SetTemptSettings(settings);
        engine::Engine::Tick(1.0f / 60.0f);
        rod->SetFeatherData(1, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f), nullptr, nullptr);
    }
    ~Rod() { engine::Object::DestroyImmediate(object); }
};

}  // namespace

TEST(FeatherTempt, AMovementThatMatchesTheFavouriteAddsTenExceptAVerticalFavourite) {
    Rod r;
    r.settings->QuicklySetting.Time = 0.0f;  // every travel of a tenth is slow
    r.settings->SlowlySetting.Time = 0.0f;
    r.rod->StartTemptaion();
    RunFor(60, 0.3f, [] { return false; });  // the rod has eased into its tempting pose
    const struct {
        FeatherActionType favorite;
        float value;
    } cases[] = {{FeatherActionType::Slow, 25.0f}, {FeatherActionType::Vertical, 15.0f}, {FeatherActionType::Rapid, 15.0f}};
    float yaw = 0.0f;
    for (const auto& c : cases) {
        yaw = yaw == 0.0f ? 25.0f : 0.0f;  // a swing of 25 degrees moves the tip 0.13
        r.rod->SetFeatherDirectionEuler({0.0f, yaw});
        RunFor(60, 2.0f, [&] { return r.rod->LastTemptAmount() > 0.0f; });
        EXPECT_EQ(r.rod->LastTemptType(), Settings::Slowly);
        EXPECT_FLOAT_EQ(r.rod->PopLastTempValue(c.favorite), c.value) << static_cast<int>(c.favorite);
        EXPECT_FLOAT_EQ(r.rod->PopLastTempValue(c.favorite), 0.0f) << "taken once";
    }
}

// ---- the tempted cat

TEST(FeatherStrike, TheHitWindowIsReachedWhenTheAnimationPassesItBetweenTwoSamples) {
    const struct {
        float previous, current;
        bool hit;
    } cases[] = {{0.10f, 0.20f, true}, {0.125f, 0.25f, true}, {0.0f, 0.6f, true}, {0.20f, 0.30f, true},
                 {0.05f, 0.18f, false}, {0.22f, 0.35f, false}};
    for (const auto& c : cases)
        EXPECT_EQ(CatToyFeatherAnimal::ReachesHitWindow(c.previous, c.current), c.hit) << c.previous << " -> " << c.current;
}

namespace {

// A cat sitting in front of a tempting rod; holding the rod still `stillFor` seconds gives `gain`.
// Without a record the cat plays as an Honest cat of level 0 that is never hungry; with one (and
// no care levels loaded) it is hungry.
class TemptedCat : public pettest::PetMotionTest {
protected:
    void Start(float stillFor, float gain, bool hungry = false) {
        RegisterToyTypes();
        rod.settings->StopSetting = {stillFor, gain};
        if (hungry) {
            record = std::make_shared<AnimalDataAccessor>(7);
            record->Data().animal = Animal::Cat;
        }
        pet.manager->ChangeAnimalMove<CatToyFeatherAnimal>([this](CatToyFeatherAnimal* m) { cat = m; });
        ASSERT_LT(pettest::FramesUntil([&] { return cat != nullptr; }), 60);
        cat->SetFeatherAnimal(nullptr, record);
        cat->SetFeatherToy(rod.rod);
        cat->StartFeatherPlay([this] { ++attacks; }, [this] {
            ++sequences;
            afterSequence.push_back(cat->CurrentTemptValue());
        });
        ASSERT_LT(pettest::FramesUntil([&] { return cat->IsFeatherPlay(); }), 300) << "never sat down to play";
        rod.rod->StartTemptaion();
    }
    pettest::HeadlessPet pet;
    Rod rod;
    std::shared_ptr<AnimalDataAccessor> record;
    CatToyFeatherAnimal* cat = nullptr;
    int attacks = 0, sequences = 0;
    std::vector<float> afterSequence;
};

}  // namespace

TEST_F(TemptedCat, AtSixtyAndAtTenFramesASecondEveryStrikeReachesTheWindowAndHitsTheRod) {
    Start(0.2f, 100.0f);  // tempted to 100 as soon as the rod is held still
    for (int fps : {60, 10}) {
        SCOPED_TRACE(fps);
        const int before = sequences;
        rod.rod->ClearHitted();
        RunFor(fps, 10.0f, [&] { return sequences > before; });
        ASSERT_EQ(sequences, before + 1) << "no strike sequence";
        EXPECT_TRUE(rod.rod->IsHitted()) << "the strike missed the rod";
        EXPECT_FLOAT_EQ(afterSequence.back(), 0.0f) << "a sequence with a hit leaves the cat at 0";
    }
}

TEST_F(TemptedCat, MissesInARowRestartTheTemptAtFiftyFiftyFiveAndSixty) {
    Start(0.2f, 100.0f);
    // The rod dodges every strike: none lands.
    RunFor(10, 60.0f, [&] {
        if (cat->IsFeatherAttack()) rod.rod->Avoidance(1.0f, 0.0f);
        return sequences >= 3;
    });
    ASSERT_EQ(sequences, 3);
    EXPECT_EQ(afterSequence, (std::vector<float>{50.0f, 55.0f, 60.0f}));
    EXPECT_FALSE(rod.rod->IsHitted());
    EXPECT_EQ(cat->AvoidanceContinue(), 3);
}

TEST_F(TemptedCat, AHungryCatStopsAtFiftyAndNeverStrikes) {
    Start(0.2f, 20.0f, true);
    ASSERT_TRUE(record->IsHunger());
    RunFor(10, 10.0f, [] { return false; });
    EXPECT_FLOAT_EQ(cat->CurrentTemptValue(), 50.0f);
    EXPECT_EQ(attacks, 0);
}

TEST_F(TemptedCat, InStandbyTheTemptHalvesAtOnceAndIsLostAfterFiveSeconds) {
    Start(1.0f, 40.0f);
    RunFor(10, 3.0f, [&] { return cat->CurrentTemptValue() > 0.0f; });
    ASSERT_FLOAT_EQ(cat->CurrentTemptValue(), 40.0f);
    rod.rod->StartStandBy();
    RunFor(10, 0.2f, [] { return false; });
    EXPECT_FLOAT_EQ(cat->CurrentTemptValue(), 20.0f) << "halved at once";
    // Tempting again within the five seconds keeps the half.
    RunFor(10, 2.0f, [] { return false; });
    rod.rod->StartTemptaion();
    RunFor(10, 0.3f, [] { return false; });
    EXPECT_FLOAT_EQ(cat->CurrentTemptValue(), 20.0f);
    rod.rod->StartStandBy();
    RunFor(10, 4.0f, [] { return false; });
    EXPECT_FLOAT_EQ(cat->CurrentTemptValue(), 10.0f) << "halved again, not yet lost";
    RunFor(10, 1.5f, [] { return false; });
    EXPECT_FLOAT_EQ(cat->CurrentTemptValue(), 0.0f) << "lost after five seconds";
}

// ---- the camera and the HUD

TEST(FeatherCamera, OnlyTheWayBackFromAStrikeToStandbyBlendsSlowly) {
    using S = CatToyFeatherCamera::CameraStance;
    const struct {
        S from, to;
        float speed;
    } cases[] = {{S::STANCE_STANDBY, S::STANCE_TEMPT, 10}, {S::STANCE_STANDBY, S::STANCE_AVOIDANCE, 15},
                 {S::STANCE_TEMPT, S::STANCE_STANDBY, 10},  {S::STANCE_TEMPT, S::STANCE_AVOIDANCE, 15},
                 {S::STANCE_AVOIDANCE, S::STANCE_STANDBY, 2}, {S::STANCE_AVOIDANCE, S::STANCE_TEMPT, 15}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(CatToyFeatherCamera::StanceBlendSpeed(c.from, c.to), c.speed)
            << static_cast<int>(c.from) << " -> " << static_cast<int>(c.to);
    engine::GameObject* object = engine::GameObject::Create("Feather");
    auto* camera = object->AddComponent<CatToyFeatherCamera>();
    camera->SetTemptValue(50.0f);
    const glm::vec3 offset = camera->StanceOffset(S::STANCE_TEMPT);
    EXPECT_NEAR(offset.y, 0.2f, 1e-6f);
    EXPECT_NEAR(offset.z, -0.375f, 1e-6f) << "half way from the tempt to the strike offset";
    camera->SetTemptValue(250.0f);
    EXPECT_FLOAT_EQ(camera->TemptValue(), 100.0f);
    // A rig already above the floor area starts where it is.
    engine::GameObject* field = engine::GameObject::Create("Field", object);
    field->AddComponent<engine::BoxCollider>()->size = {3, 0.5f, 5};
    camera->CameraEnableField = field->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(camera->GetStartCameraPosition(0.6f), object->transform()->position());
    engine::Object::DestroyImmediate(object);
}

TEST(FeatherHUD, TwoBothPawScratchesMakeFourMarksAndFadedMarksAreReused) {
    RegisterGameTypes();
    engine::GameObject* object = engine::GameObject::Create("HUD");
    engine::GameObject::Create("ScratchCanvas", object)->AddComponent<engine::Canvas>();
    auto* hud = object->AddComponent<CatToyFeatherHUD>();
    hud->ScreenScratch = std::make_shared<engine::TemplateAsset>(
        "Scratch", nlohmann::json::parse(R"({"name": "Scratch", "components": [{"type": "RectTransform"}, {"type": "Image"}]})"));
    hud->LeftScratchPosition = {{-100, 0}, {-100, 0}};  // equal points: every left mark on one spot
    engine::Engine::Tick(1.0f / 60.0f);
    hud->ShowAttack(CatToyFeatherHUD::ScratchType::BOTH);
    hud->ShowAttack(CatToyFeatherHUD::ScratchType::BOTH);
    ASSERT_EQ(hud->ScratchMarks().size(), 4u) << "none of the first two had faded";
    EXPECT_EQ(hud->ScratchMarks()[0]->transform()->localPosition(), glm::vec3(-100, 0, 0));
    for (const auto& mark : hud->ScratchMarks()) mark->GetComponent<engine::Image>()->color.a = 0.0f;
    hud->ShowAttack(CatToyFeatherHUD::ScratchType::LEFT);
    hud->ShowAttack(CatToyFeatherHUD::ScratchType::BOTH);
    EXPECT_EQ(hud->ScratchMarks().size(), 4u) << "faded marks are taken again";
    engine::Object::DestroyImmediate(object);
}
