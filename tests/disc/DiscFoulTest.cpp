/*
 * Checks what the play manager does once a disc has left the foul circle, and what a throw does
 * without a dog. A fixture builds the player's side of the field, counts the message events and
 * can throw a disc until it fouls. The tests then pass that disc to the manager and watch for its
 * completion callback, which comes after the message or, once time is up, within the call itself.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "content/master/Master.h"
#include "core/EventNotifier.h"
#include "disc/CatchToyPlayer_FlyingDisk.h"
#include "disc/FlyingDiskManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/MathUtil.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "toys/CatchObjectToy_FlyingDisk.h"
#include "toys/CatchToyCamera.h"
#include "toys/CatchToyHUD.h"

using Morvane::CatchObjectToy_FlyingDisk;
using Morvane::EventNotifier;
using Morvane::FlyingDiskManager;
using Result = Morvane::CatchObjectToy::RESULTTYPE;

namespace {

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(1.0f / 60.0f);
}

// Distance from the world origin on the ground plane, which is how the foul circle is measured.
float Horizontal(glm::vec3 v) { return std::hypot(v.x, v.z); }

// The player's side of a disc field: the main camera, and the play object with its manager,
// thrower, toy camera and HUD.
struct Field {
    Field() {
        main = engine::GameObject::Create("Main Camera");
        main->tag("MainCamera");
        main->AddComponent<engine::Camera>();
        // The main camera marks where the thrower stands: a collected disc is expected one metre
        // above it.
        main->transform()->position({0, 1.2f, 0});
        engine::GameObject* play = engine::GameObject::Create("FlyingDiskManager");
        play->transform()->position({0, 1.2f, 0});
        manager = play->AddComponent<FlyingDiskManager>();
        camera = play->AddComponent<Morvane::CatchToyCamera>();
        play->AddComponent<Morvane::CatchToyPlayer_FlyingDisk>();
        engine::GameObject::Create("HUD", play)->AddComponent<Morvane::CatchToyHUD>();
        using D = EventNotifier::WeakDelegate;
        // The counters' member initialisers have run before this constructor body, so Bind
        // receives live objects although they are declared at the end of the struct.
        EventNotifier::AddListener(EventNotifier::Type::UI_DispInformationWithoutButton, D::Bind(information, &Counter::On));
        EventNotifier::AddListener(EventNotifier::Type::UI_HideInformation, D::Bind(hidden, &Counter::On));
        Frames(1);
    }
    // Ignores the event's payload; the tests need just the number of times a message was opened or
    // hidden.
    struct Counter {
        int count = 0;
        void On(const std::any&) { ++count; }
    };
    // A disc thrown from `from` far enough to cross the foul line.
    CatchObjectToy_FlyingDisk* FoulDisc(glm::vec3 from, float yaw) {
        DiscParam row;
        row.id = 1;
        Master::Disc::Build(Morvane::Language::en, {row}, nullptr);
        engine::GameObject* object = engine::GameObject::Create("Disc");
        object->transform()->SetPositionAndRotation(from, engine::Euler({0, yaw, 0}));
        object->AddComponent<engine::SphereCollider>()->radius = 0.1f;
        object->AddComponent<engine::Rigidbody>();
        object->AddComponent<engine::AudioSource>();
        auto* disc = object->AddComponent<CatchObjectToy_FlyingDisk>();
        disc->SetToyID(1);
        Frames(1);
        // The ranges come from the manager, so the disc fouls at the same circle the manager uses
        // to bring the thrower back.
        disc->SetFoulRange(manager->FoulRange, manager->WarningFoulRange);
        disc->ThrowObject(3.0f, Result::SUCCESS, 1.0f);
        // Waits at most ten seconds. The disc is returned even if no foul came, so IsFoul tells a
        // caller whether the setup worked.
        for (int i = 0; i < 600 && !disc->IsFoul(); ++i) Frames(1);
        return disc;
    }
    engine::GameObject* main;
    FlyingDiskManager* manager;
    Morvane::CatchToyCamera* camera;
    std::shared_ptr<Counter> information = std::make_shared<Counter>(), hidden = std::make_shared<Counter>();
};

}  // namespace

TEST(DiscFouls, TheThrowerComesBackJustInsideTheCircleOnTheSameBearing) {
    // The return circle is 0.2 m inside the line: 15 - 0.2 = 14.8. The point (-30, 40) is 50 m out
    // on the bearing (-0.6, 0.8), which gives (-8.88, 11.84). The point (3, 4) is 5 m out and
    // keeps its place, losing only its height. The centre has no bearing and must come back as the
    // centre.
    const struct {
        glm::vec3 point, expected;
    } cases[] = {{{40, 3, 0}, {14.8f, 0, 0}},
                 {{-30, 0, 40}, {-14.8f * 0.6f, 0, 14.8f * 0.8f}},
                 {{3, 2, 4}, {3, 0, 4}},
                 {{0, 5, 0}, {0, 0, 0}}};
    for (const auto& c : cases) {
        const glm::vec3 p = FlyingDiskManager::FoulReturnPoint(c.point, 15.0f);
        EXPECT_LT(glm::distance(p, c.expected), 1e-4f) << c.point.x << " " << c.point.z;
    }
}

TEST(DiscFouls, AFoulShowsItsMessageThreeSecondsThenTurnsTheViewBackAndPutsTheDiscAboveTheThrower) {
    Field field;
    auto* disc = field.FoulDisc({0, 1.2f, 13.5f}, 0.0f);
    ASSERT_TRUE(disc->IsFoul());
    bool done = false;
    glm::vec3 placed(0);
    // The disc's position is recorded inside the callback because it must already be above the
    // thrower when the foul is reported as finished.
    field.manager->FoulProcess(disc, [&] {
        done = true;
        placed = disc->transform()->position();
    });
    EXPECT_EQ(field.information->count, 1) << "the foul message opens at once";
    // 170 frames are about 2.83 s and the 20 after them bring it to 3.17 s, so the end of the
    // three seconds is bracketed without depending on the exact frame.
    Frames(170);
    EXPECT_FALSE(done) << "the message stays three seconds";
    Frames(20);
    ASSERT_TRUE(done);
    EXPECT_EQ(field.hidden->count, 1);
    const glm::vec3 back = field.camera->ReversePosition();
    // The pose stands half a metre nearer the middle than the 14.8 m return point, at 14.3 m. The
    // disc flew along +z, so x stays near zero.
    EXPECT_NEAR(Horizontal(back), 14.8f - 0.5f, 0.01f) << "the view's return pose stands at the foul point, facing the middle";
    EXPECT_NEAR(back.x, 0.0f, 0.01f);
    const glm::vec3 above = field.main->transform()->position() + glm::vec3(0, 1, 0);
    EXPECT_LT(glm::distance(placed, above), 1e-4f);
}

TEST(DiscFouls, AtTimeUpAFoulSkipsItsMessageAndAForcedCollectionPutsTheDiscAboveTheThrower) {
    Field field;
    auto* disc = field.FoulDisc({0, 1.2f, 13.5f}, 0.0f);
    // Time must be called before the foul is processed, as this is what makes the manager skip the
    // message.
    field.manager->CallTimeLimit();
    bool done = false;
    field.manager->FoulProcess(disc, [&done] { done = true; });
    // No frame has run since the call, so the callback must have come from within FoulProcess.
    EXPECT_TRUE(done) << "time is up: no message, the foul ends at once";
    EXPECT_EQ(field.information->count, 0);

    // Moving the camera gives the collection a new target, so the check cannot pass on a place
    // left over from the foul: 1.2 + 1 = 2.2 m high.
    field.main->transform()->position({2, 1.2f, 3});
    field.manager->ForceCollectToy(disc);
    EXPECT_LT(glm::distance(disc->transform()->position(), glm::vec3(2, 2.2f, 3)), 1e-4f);
}

TEST(DiscFouls, WithoutADogEveryThrowIsFailedAndReportsBackAtOnce) {
    Field field;
    EXPECT_EQ(field.manager->CalculationSuccessType(30.0f), Result::FAILED);
    bool reported = false;
    // A non-null marker that is never dereferenced. It lets the last check tell a null passed by
    // the callback from a variable nobody wrote to.
    engine::GameObject* pet = reinterpret_cast<engine::GameObject*>(1);
    // With no dog in the field the call must cope with a null disc and report before it returns,
    // since no frame runs before the checks.
    field.manager->ThrowToy(nullptr, 4.0f, [&](engine::GameObject* p, bool) {
        reported = true;
        pet = p;
    });
    EXPECT_TRUE(reported);
    EXPECT_EQ(pet, nullptr);
}
