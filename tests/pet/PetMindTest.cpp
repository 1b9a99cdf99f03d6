// The pet's mind on a headless cat with the real animator and the shipped "freeaction" tables:
// idle life as a chain of stances, attention after a call, anger at the lowest mood, ordered
// actions and the pose protocol, attaching and the AR mind.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "content/AssetBundleLoader.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "pet/PetMindFixture.h"
#include "pet/body/AnimalController.h"
#include "pet/body/motion/AnimalMoveManager.h"
#include "pet/body/motion/Interior_Base.h"
#include "pet/mind/AnimalThinkBase.h"
#include "pet/mind/FreeActionTables.h"
#include "pet/mind/actions/AnimalFreeOneshotAction.h"
#include "pet/mind/stance/AnimalThinkStance.h"
#include "pet/mind/walk/AnimalLocationMoves.h"
#include "support/TestEnvironment.h"

using namespace Morvane;
using namespace pettest;
using Stance = AnimalThinkBase::StanceType;

namespace {

// Turns seconds into frame counts and back. It has to match the step the fixture ticks with,
// because tests compare frame counts with times the mind reports, such as MindHostTime.
constexpr int kFps = 60;

// Makes a new record on each call, so two calls with the same id give equal pets in different
// objects. A test that keeps the pointer can change the mood later while the mind is running.
AnimalDataAccessorPtr PetRecord(int id, AnimalMood mood = AnimalMood::Normal, AnimalCharacter character = AnimalCharacter::Fine,
                             Animal species = Animal::Cat) {
    auto record = std::make_shared<AnimalDataAccessor>(id);
    record->Data().animal = species;
    record->Data().mood = mood;
    record->Data().character = character;
    return record;
}

class PetMind : public PetMotionTest {
protected:
    void SetUp() override {
        PetMotionTest::SetUp();
        testsupport::UseBuiltStreamingAssets();
        AssetBundleLoader::Init();
        // Comes after the asset source is chosen and the bundle loader is set up. The check that
        // follows stops a test early when the tables are missing, since TableAllows dereferences
        // them.
        AnimalThinkBase::LoadParams(nullptr, false);
        ASSERT_TRUE(AnimalThinkBase::StanceStandParam() && AnimalThinkBase::TableAngerParam());
        // A fixed seed makes the random draws repeat from run to run. Code that draws once more or
        // once less shifts the later draws of a test.
        engine::Random::InitState(20261227);
    }
    void TearDown() override { AnimalThinkBase::Reset(); }

    // Ticks until the mind's current think is `think`; the seconds it took (-1 when not within `limit` s).
    static float SecondsUntilThink(AnimalThinkBase* mind, const std::string& think, float limit) {
        // The wait is counted in frames: a limit of 10 s is 600 frames, 240 frames come back as
        // 4.0 s, and a count above 600 means the think never came and gives -1.
        int frames = FramesUntil([&] { return mind->CurrentThink() == think; }, static_cast<int>(limit * kFps));
        return frames > limit * kFps ? -1.0f : static_cast<float>(frames) / kFps;
    }
};

// Every stance whose table gives `to` a positive weight from `from`.
bool TableAllows(Stance from, Stance to) {
    // Rows name their target stance as text, which is compared with the name at the enum value's
    // position, so ThinkStateNames must keep the order of StanceType. A row with weight 0 counts
    // as not allowed.
    auto allows = [to](const auto& table) {
        for (const auto& row : table->Params())
            if (row.stance == ThinkStateNames<Stance>()[static_cast<int>(to)] && row.weight > 0.0f) return true;
        return false;
    };
    // Each stance draws its successor from a table of its own, so the stance being left picks the
    // table. NUM is no stance and allows nothing.
    switch (from) {
        case Stance::Stand: return allows(AnimalThinkBase::StanceStandParam());
        case Stance::Sit: return allows(AnimalThinkBase::StanceSitParam());
        case Stance::Lie: return allows(AnimalThinkBase::StanceLieParam());
        case Stance::Sleep: return allows(AnimalThinkBase::StanceSleepParam());
        case Stance::Interior: return allows(AnimalThinkBase::StanceInterorParam());
        case Stance::NUM: break;
    }
    return false;
}

}  // namespace

TEST_F(PetMind, TenMinutesOfIdleLifeAreAChainOfStancesDrawnFromTheTables) {
    MindPet pet;
    AnimalThinkBase* mind = AnimalThinkBase::AttachThink(pet.object, PetRecord(1));
    ASSERT_NE(mind, nullptr);
    // Puts the mind into idle life explicitly, because a mind with a record need not start there.
    AnimalThinkBase::AnimalAway(pet.object);
    EXPECT_EQ(mind->CurrentThink(), "OnPeripheralAction");

    std::vector<std::pair<Stance, Stance>> changes;
    std::set<Stance> seen{mind->CurrentStance()};
    Stance last = mind->CurrentStance();
    // Ten minutes are 36,000 frames, and the stance is read after each one. Only a difference is
    // stored, so drawing the same stance again adds no change.
    for (int frame = 0; frame < 10 * 60 * kFps; ++frame) {
        Frames(1);
        Stance now = mind->CurrentStance();
        if (now != last) changes.emplace_back(last, now);
        seen.insert(now);
        last = now;
    }
    EXPECT_EQ(mind->CurrentThink(), "OnPeripheralAction");
    EXPECT_GE(changes.size(), 10u);
    // Sleep isn't demanded within the ten minutes, though any change into or out of it must still
    // be allowed by the tables. Interior has to appear although this test sets up no furniture.
    for (Stance s : {Stance::Stand, Stance::Sit, Stance::Lie, Stance::Interior}) EXPECT_TRUE(seen.count(s)) << static_cast<int>(s);
    for (auto [from, to] : changes) EXPECT_TRUE(TableAllows(from, to)) << static_cast<int>(from) << " -> " << static_cast<int>(to);
    // The stances were acted out, not only drawn.
    EXPECT_GT(pet.driver->Count("OnSit"), 0);
    EXPECT_GT(pet.driver->Count("OnIdle"), 0);
}

TEST_F(PetMind, ACallGivesThirtyToSixtySecondsOfAttentionInLookAndAppealCycles) {
    MindPet pet;
    AnimalThinkBase* mind = AnimalThinkBase::AttachThink(pet.object, PetRecord(1));
    AnimalThinkBase::AnimalAway(pet.object);
    Frames(kFps);
    AnimalThinkBase::AnimalCall(pet.object);
    EXPECT_EQ(mind->CurrentThink(), "OnAttentionAction");
    EXPECT_TRUE(mind->IsMindHost());
    const float attention = mind->MindHostTime();
    EXPECT_GE(attention, 30.0f);
    EXPECT_LE(attention, 60.0f);
    // A second call keeps the longer time and starts no second countdown.
    AnimalThinkBase::AnimalCall(pet.object);
    // The second call may raise the remaining time but not lower it, so the total is read only
    // after this call.
    EXPECT_GE(mind->MindHostTime(), attention);
    const float total = mind->MindHostTime();

    int looking = 0, appealing = 0;
    // The condition runs once a frame, so both counters hold frames. The limit of 70 s lies above
    // the longest attention of 60 s, and a mind that never returns to idle life fails the
    // comparison with the total.
    int frames = FramesUntil(
        [&] {
            looking += pet.Current<AnimalAttentionLocation>() != nullptr;
            if (auto* appeal = pet.Current<AnimalFreeOneshotAction_Stand>()) {
                ++appealing;
                // False asks for the cat's weights; the dog's set is compared in the test of the
                // other species further down.
                EXPECT_EQ(appeal->ActionWeights(), AnimalThinkBase::AppealStandWeights(false));
            }
            return mind->CurrentThink() == "OnPeripheralAction";
        },
        70 * kFps);
    // The end must match the time read after the second call. A second countdown running beside
    // the first would move it.
    EXPECT_NEAR(static_cast<float>(frames) / kFps, total, 0.1f);
    EXPECT_GT(looking, 4 * kFps);
    EXPECT_GT(appealing, 9 * kFps);
    EXPECT_FALSE(mind->IsMindHost());
    EXPECT_FALSE(mind->IsNeglectCounting());
}

TEST_F(PetMind, TheLowestMoodTurnsToAngerAtTheNextTickAndLeavingItReturnsToIdleLife) {
    MindPet pet;
    auto record = PetRecord(1);
    AnimalThinkBase* mind = AnimalThinkBase::AttachThink(pet.object, record);
    AnimalThinkBase::AnimalAway(pet.object);
    EXPECT_TRUE(mind->IsAngerChecking());
    Frames(kFps);  // one second after the check began
    // The mind holds this same record, so writing to it is enough; no call tells the mind about
    // the new mood.
    record->Data().mood = AnimalMood::VeryBad;
    float toAnger = SecondsUntilThink(mind, "OnVeryBadMoodAction", 10.0f);
    // The mood is looked at every 5 s. One second of the interval had passed when the mood
    // changed, so 5 - 1 = 4 s remain.
    EXPECT_NEAR(toAnger, 4.0f, 0.1f);
    // A call while angry: attention is owned, but the pet stays angry, also when it runs out.
    AnimalThinkBase::AnimalCall(pet.object);
    EXPECT_EQ(mind->CurrentThink(), "OnVeryBadMoodAction");
    EXPECT_TRUE(mind->IsMindHost());
    Frames(10 * kFps);
    // Which angry action comes is left to chance, so any one of the three is enough.
    EXPECT_GT(pet.driver->Count("OnThreat") + pet.driver->Count("OnShout0") + pet.driver->Count("OnIdleExcite"), 0);
    record->Data().mood = AnimalMood::Bad;
    float back = SecondsUntilThink(mind, "OnPeripheralAction", 10.0f);
    EXPECT_GE(back, 0.0f);
    // The mood changes at an arbitrary point of the interval, so up to a full 5 s may pass, plus a
    // little slack.
    EXPECT_LE(back, 5.1f);
    // At most about 15 s have gone by since the call, less than the shortest attention of 30 s, so
    // it is leaving the anger that gives up the attention, not its countdown.
    EXPECT_FALSE(mind->IsMindHost());
}

TEST_F(PetMind, APoseAndItsReleaseLeaveTheMindRunning) {
    MindPet pet;
    AnimalThinkBase* mind = AnimalThinkBase::AttachThink(pet.object, PetRecord(1));
    AnimalThinkBase::AnimalCall(pet.object);
    Frames(20 * kFps);
    // pose
    ASSERT_TRUE(AnimalThinkBase::StopThink(pet.object));
    // The restart gives the mind a fresh start before it is taken under control. The flag isCalled
    // is cleared before the order, because the order sets it and its clearing is the signal that
    // the pose has been reached.
    AnimalThinkBase::RestartThink(pet.object);
    mind->isCalled = false;
    mind->IsControlled(true);
    mind->MakeAnimalTo(EActions::Stand_Idle);
    EXPECT_EQ(mind->CurrentStance(), Stance::Stand);
    EXPECT_LT(FramesUntil([&] { return !mind->isCalled; }, 30 * kFps), 30 * kFps);
    EXPECT_NE(pet.Current<AnimalThinkStance_Stand>(), nullptr);
    // Held: no stance draw and no move change while controlled.
    auto* held = AnimalMoveCommon::CurrentMove(pet.object);
    Frames(30 * kFps);
    // Compares addresses: the very same move object must still be current after 30 s.
    EXPECT_EQ(AnimalMoveCommon::CurrentMove(pet.object), held);
    EXPECT_EQ(mind->CurrentStance(), Stance::Stand);
    // release
    mind->isCalled = false;
    mind->IsControlled(false);
    // Switching the mind off and on again starts it anew once control has been given back; the two
    // checks after it show that the anger check and a think are running.
    mind->enabled(false);
    mind->enabled(true);
    EXPECT_TRUE(mind->IsAngerChecking());
    EXPECT_FALSE(mind->CurrentThink().empty());
    AnimalThinkBase::AnimalAway(pet.object);
    // The old move may be gone by now, so its pointer is only compared and never dereferenced.
    EXPECT_LT(FramesUntil([&] { return AnimalMoveCommon::CurrentMove(pet.object) != held; }, 60 * kFps), 60 * kFps);
}

TEST_F(PetMind, OrderedActionsReplaceEachOtherAndAnUnknownOneDoesNotFreezeThePet) {
    MindPet pet;
    AnimalThinkBase* mind = AnimalThinkBase::AttachThink(pet.object, PetRecord(1));
    AnimalThinkBase::AnimalAway(pet.object);
    Frames(kFps);
    {
        engine::LogCapture log;
        auto* before = AnimalMoveCommon::CurrentMove(pet.object);
        // Two kinds of order without an action are tried: a named value, which is logged by its
        // name, and 99, which has no name and is logged as a number.
        mind->MakeAnimalTo(EActions::Stand_ExciteIdle);
        EXPECT_TRUE(log.Contains("Miss action Stand_ExciteIdle"));
        EXPECT_EQ(AnimalMoveCommon::CurrentMove(pet.object), before);
        // An order that can't be played must leave the flag down, or a caller waiting for it to
        // clear would wait forever.
        EXPECT_FALSE(mind->isCalled);
        mind->MakeAnimalTo(static_cast<EActions>(99));
        EXPECT_TRUE(log.Contains("Miss action 99"));
        EXPECT_FALSE(mind->isCalled);
    }
    // A second order replaces the first; only the second clears isCalled at its end.
    mind->MakeAnimalTo(EActions::Sit_Beg);
    EXPECT_EQ(mind->CurrentStance(), Stance::Sit);
    // Five frames are too few for the begging to begin, which is why its count is still 0 at the
    // end.
    Frames(5);
    mind->MakeAnimalTo(EActions::Lie_Idle);
    EXPECT_EQ(mind->CurrentStance(), Stance::Lie);
    EXPECT_TRUE(mind->isCalled);
    EXPECT_LT(FramesUntil([&] { return !mind->isCalled; }, 60 * kFps), 60 * kFps);
    EXPECT_EQ(pet.driver->Count("OnSitBeg"), 0);
    // Looping plays the order again and sets isCalled before each repeat.
    mind->SetLoop(true);
    // Taken as a base because the earlier orders may already have logged sitting.
    const int sits = pet.driver->Count("OnSit");
    mind->MakeAnimalTo(EActions::Sit_Idle);
    Frames(60 * kFps);
    EXPECT_TRUE(mind->isCalled);
    EXPECT_GE(pet.driver->Count("OnSit"), sits + 1);
    EXPECT_TRUE(mind->IsOrderRunning());
    // Ordered actions ignore species: a dog can be ordered a cat-only action.
    MindPet dog("Dog");
    // Only the record makes this pet a dog; MindPet gives it the cat's animator controller
    // whatever its name.
    AnimalThinkBase* dogMind = AnimalThinkBase::AttachThink(dog.object, PetRecord(2, AnimalMood::Normal, AnimalCharacter::Fine, Animal::Dog));
    dogMind->MakeAnimalTo(EActions::Sit_LickBody);
    EXPECT_TRUE(dogMind->isCalled);
    EXPECT_EQ(dogMind->CurrentStance(), Stance::Sit);
}

TEST_F(PetMind, AttachingKeepsTheMindOfTheSamePetAndPersonalityAndReplacesAnyOther) {
    // Each of these calls must accept a missing pet and answer null or false.
    EXPECT_EQ(AnimalThinkBase::AttachThink(nullptr, PetRecord(1)), nullptr);
    EXPECT_FALSE(AnimalThinkBase::DetachThink(nullptr));
    EXPECT_FALSE(AnimalThinkBase::StopThink(nullptr));
    EXPECT_FALSE(AnimalThinkBase::IsInteriorAction(nullptr));
    MindPet pet;
    EXPECT_FALSE(AnimalThinkBase::DetachThink(pet.object));

    AnimalThinkBase* fine = AnimalThinkBase::AttachThink(pet.object, PetRecord(1, AnimalMood::Normal, AnimalCharacter::Fine));
    EXPECT_NE(dynamic_cast<AnimalThinkFine*>(fine), nullptr);
    EXPECT_TRUE(fine->IsAngerChecking());
    EXPECT_EQ(AnimalThinkBase::AttachThink(pet.object, nullptr), fine);
    // A different record object with another mood but the same id and personality keeps the
    // running mind; only the id and the personality are compared.
    EXPECT_EQ(AnimalThinkBase::AttachThink(pet.object, PetRecord(1, AnimalMood::Good, AnimalCharacter::Fine)), fine);
    EXPECT_TRUE(fine->IsAngerChecking());
    // The id is unchanged here, so the personality alone forces a new mind, and it also decides
    // the class of that mind.
    auto* mild = AnimalThinkBase::AttachThink(pet.object, PetRecord(1, AnimalMood::Normal, AnimalCharacter::Mild));
    EXPECT_NE(dynamic_cast<AnimalThinkMild*>(mild), nullptr);
    auto* honest = AnimalThinkBase::AttachThink(pet.object, PetRecord(3, AnimalMood::Normal, AnimalCharacter::Honest));
    EXPECT_NE(dynamic_cast<AnimalThinkHonest*>(honest), nullptr);
    // After several replacements within one frame just one mind may remain, so an old one has to
    // be removed at once and not at the end of the frame.
    EXPECT_EQ(pet.object->GetComponents<AnimalThinkBase>().size(), 1u);
    // The third argument asks for the AR mind, which needs no record.
    auto* ar = AnimalThinkBase::AttachThink(pet.object, nullptr, true);
    EXPECT_NE(dynamic_cast<AnimalThinkAR*>(ar), nullptr);
    EXPECT_NE(dynamic_cast<AnimalThinkAR*>(AnimalThinkBase::AttachThink(pet.object, nullptr, true)), nullptr);
    EXPECT_TRUE(AnimalThinkBase::DetachThink(pet.object));
    EXPECT_EQ(pet.object->GetComponent<AnimalThinkBase>(), nullptr);

    // A mind without a record: idle life, no anger check, attention only when called.
    AnimalThinkBase* plain = AnimalThinkBase::AttachThink(pet.object, nullptr);
    // Compares the exact type, since a cast to the base class would also succeed for the
    // personality minds.
    EXPECT_EQ(typeid(*plain), typeid(AnimalThinkBase));
    EXPECT_EQ(plain->CurrentThink(), "OnPeripheralAction");
    EXPECT_FALSE(plain->IsAngerChecking());
}

TEST_F(PetMind, AMindAttachedToAnInactivePetStartsWhenThePetBecomesActive) {
    MindPet pet;
    pet.object->SetActive(false);
    AnimalThinkBase* mind = AnimalThinkBase::AttachThink(pet.object, PetRecord(1));
    ASSERT_NE(mind, nullptr);
    EXPECT_TRUE(mind->CurrentThink().empty()) << "nothing starts on an inactive pet";
    pet.object->SetActive(true);
    EXPECT_FALSE(mind->CurrentThink().empty());
    EXPECT_TRUE(mind->IsAngerChecking());
    // Read after activation, so the wait below sees a move that the started mind brings in.
    auto* before = AnimalMoveCommon::CurrentMove(pet.object);
    EXPECT_LT(FramesUntil([&] { return AnimalMoveCommon::CurrentMove(pet.object) != before; }, 30 * kFps), 30 * kFps)
        << "the pet acts on its mind";
}

// A disabled mind on an active pet takes a restart: the think it gets runs once it is enabled.
TEST_F(PetMind, ARestartOfADisabledMindTakesEffectWhenItIsEnabled) {
    MindPet pet;
    AnimalThinkBase* mind = AnimalThinkBase::AttachThink(pet.object, nullptr);
    AnimalThinkBase::AnimalCall(pet.object);
    ASSERT_EQ(mind->CurrentThink(), "OnAttentionAction");
    Frames(kFps);
    mind->enabled(false);
    AnimalThinkBase::RestartThink(pet.object);  // without a record a start is always idle life
    EXPECT_EQ(mind->CurrentThink(), "OnPeripheralAction");
    // The restart takes effect on the state at once, even while the mind is disabled: the think is
    // already replaced and the attention given up. Only the acting waits for enabling.
    EXPECT_FALSE(mind->IsMindHost());
    Frames(kFps);
    EXPECT_EQ(pet.Current<AnimalAttentionLocation>(), nullptr);
    mind->enabled(true);
    EXPECT_EQ(mind->CurrentThink(), "OnPeripheralAction");
    EXPECT_FALSE(mind->IsNeglectCounting());
    auto* before = AnimalMoveCommon::CurrentMove(pet.object);
    EXPECT_LT(FramesUntil([&] { return AnimalMoveCommon::CurrentMove(pet.object) != before; }, 30 * kFps), 30 * kFps);
    // Checked a second time after the pet has moved on, so the interrupted attention can't have
    // come back on enabling.
    EXPECT_EQ(pet.Current<AnimalAttentionLocation>(), nullptr);
}

// Only a cat appeals as a cat: a record of another species appeals as a dog does, sitting or
// standing with the dog's weights.
TEST_F(PetMind, ARecordOfAnySpeciesButTheCatAppealsAsADog) {
    MindPet pet;
    // Count is the end marker of the enum and no real species, so it shows that anything but the
    // cat takes the dog's way.
    AnimalThinkBase* mind = AnimalThinkBase::AttachThink(pet.object, PetRecord(1, AnimalMood::Normal, AnimalCharacter::Fine, Animal::Count));
    AnimalThinkBase::AnimalCall(pet.object);
    int standing = 0, sitting = 0;
    FramesUntil(
        [&] {
            if (auto* appeal = pet.Current<AnimalFreeOneshotAction_Stand>()) {
                ++standing;
                EXPECT_EQ(appeal->ActionWeights(), AnimalThinkBase::AppealStandWeights(true));
            }
            if (pet.Current<AnimalFreeOneshotAction_Sit>()) ++sitting;
            return mind->CurrentThink() == "OnPeripheralAction";
        },
        70 * kFps);
    // Chance decides between sitting and standing, so the two are added up and neither is demanded
    // alone.
    EXPECT_GT(standing + sitting, 0);
}

TEST_F(PetMind, TheArMindWaitsForACallLooksOnceAndThenOnlyStands) {
    MindPet pet;
    Frames(2);
    auto* before = AnimalMoveCommon::CurrentMove(pet.object);
    AnimalThinkBase* ar = AnimalThinkBase::AttachThink(pet.object, PetRecord(1), true);
    Frames(5 * kFps);
    EXPECT_TRUE(ar->CurrentThink().empty());
    // Five seconds without a call must leave the pet's move untouched; unlike the other minds this
    // one has no think until it is called.
    EXPECT_EQ(AnimalMoveCommon::CurrentMove(pet.object), before);
    {
        engine::LogCapture log;
        AnimalThinkBase::AnimalCall(pet.object);
        Frames(10 * kFps);
        EXPECT_TRUE(log.Contains("end attention"));
        EXPECT_NE(pet.Current<AnimalAttentionLocation>(), nullptr);  // keeps looking, no appeal
        // Ten seconds have passed since the call, so waiting up to 60 more covers even the longest
        // attention.
        float toIdle = SecondsUntilThink(ar, "OnPeripheralAction", 60.0f);
        EXPECT_GE(toIdle, 0.0f);
        EXPECT_TRUE(log.Contains("start peripheral"));
    }
    Frames(30 * kFps);
    EXPECT_EQ(ar->CurrentStance(), Stance::Stand);
    EXPECT_NE(pet.Current<AnimalThinkStanceBase>(), nullptr);
    // Counts over the whole test, so sitting is ruled out during attention as well as in idle
    // life.
    EXPECT_EQ(pet.driver->Count("OnSit"), 0);
}

namespace {

// A piece that takes the pet at once, as the furniture kinds do, and lets it go when told.
class TestPiece : public Interior_Base {
public:
    InteriotType type = InteriotType::CATTOWER;
    std::function<void()> automatic;
    int automatics = 0;
    int handovers = 0;
    const engine::GameObject* user = nullptr;
    AnimalDataAccessorPtr accessor;
    InteriotType MyType() const override { return type; }
    void StartAnimalMove(AnimalMoveManager* manager, std::function<void(Interior_Base*)> startNotify) override {
        ++handovers;
        user = manager ? manager->gameObject() : nullptr;
        // The piece is marked as taken before the notification, so a callback that asks finds it
        // in use.
        Monopolized(true);
        if (startNotify) startNotify(this);
    }
    // Both parts are needed: LetGo frees the piece but leaves the last user stored, so the pointer
    // alone would still match.
    bool IsUsedBy(const engine::GameObject* pet) const override { return IsMonopolized() && user == pet; }
    // Frees the piece before calling back, because the callback may make the mind choose again and
    // must not find this piece still occupied.
    void LetGo() {
        Monopolized(false);
        if (automatic) automatic();
    }
    void SetAnimalAccessor(AnimalDataAccessorPtr a) override { accessor = std::move(a); }
    void SetAutomatic(std::function<void()> f) override {
        automatic = std::move(f);
        // Counts how often the mind has set a callback to wait on this piece, to be compared with
        // the hand-overs.
        ++automatics;
    }
};

struct Room {
    Room() {
        for (int i = 0; i < 3; ++i) {
            objects.push_back(engine::GameObject::Create("Piece" + std::to_string(i)));
            pieces.push_back(objects.back()->AddComponent<TestPiece>());
        }
        AnimalThinkBase::SetInteriorList(objects);
        // The hook reads the favourites at the time of the call, so a test can change them after
        // the room is built. It points to this Room, which must therefore stay in place while the
        // hook is used.
        AnimalThinkBase::GetFavoriteInteriorList = [this](const std::vector<engine::GameObject*>&) { return favorites; };
    }
    // The interior list is static and would otherwise keep pointers to destroyed pieces. In the
    // tests the room is declared after the pet, so it is taken down first.
    ~Room() {
        for (auto* o : objects) engine::Object::DestroyImmediate(o);
        AnimalThinkBase::ResetInteriors();
    }
    int Automatics() const {
        int n = 0;
        for (auto* p : pieces) n += p->automatics;
        return n;
    }
    int Handovers() const {
        int n = 0;
        for (auto* p : pieces) n += p->handovers;
        return n;
    }
    std::vector<engine::GameObject*> objects;
    std::vector<TestPiece*> pieces;
    std::vector<engine::GameObject*> favorites;
};

}  // namespace

TEST_F(PetMind, ACatnipMarkedPieceIsListedTwiceAndChosenHalfTheTimeAmongThree) {
    MindPet pet;
    Room room;
    AnimalThinkBase* mind = AnimalThinkBase::AttachThink(pet.object, PetRecord(1));
    mind->AccumulationInterior();
    EXPECT_EQ(mind->InteriorList().size(), 3u);
    room.favorites = {room.objects[1]};
    mind->AccumulationInterior();
    ASSERT_EQ(mind->InteriorList().size(), 4u);
    int marked = 0;
    // The marked piece fills two of the four entries, so 2 / 4 = 0.5 of the draws should hit it.
    // With 4000 draws the standard deviation is about 0.008, which leaves the tolerance of 0.03
    // nearly four of them wide.
    for (int i = 0; i < 4000; ++i) marked += mind->LotteryInterior() == room.pieces[1];
    EXPECT_NEAR(marked / 4000.0, 0.5, 0.03);
    // A piece in use by another pet is no candidate; a small-interior piece is doubled only by its locator.
    room.pieces[0]->Monopolized(true);
    room.pieces[1]->type = Interior_Base::InteriotType::FURNITURE;
    mind->AccumulationInterior();
    // Piece 0 is taken and drops out. Piece 1 is still among the favourites but now counts as a
    // small piece and is listed once; with piece 2 that makes two entries.
    EXPECT_EQ(mind->InteriorList().size(), 2u);
}

TEST_F(PetMind, TheInteriorStanceHandsThePetToAPieceAndTakesOneAnewOnceItWasLetGo) {
    MindPet pet;
    // Carries the arranging flag that this test switches on and off.
    auto* controller = pet.object->AddComponent<AnimalController>();
    Room room;
    auto record = PetRecord(1);
    AnimalThinkBase* mind = AnimalThinkBase::AttachThink(pet.object, record);
    AnimalThinkBase::AnimalAway(pet.object);
    // While the room is arranged the stance is entered but no piece is used.
    controller->IsArrangingInterior(true);
    // The stance is drawn by chance, so the limit is generous: 600 s are 36,000 frames, and the
    // wait ends as soon as the stance is entered.
    EXPECT_LT(FramesUntil([&] { return AnimalThinkBase::IsInteriorAction(pet.object); }, 600 * kFps), 600 * kFps);
    Frames(1);
    EXPECT_EQ(room.Automatics(), 0);
    controller->IsArrangingInterior(false);
    ASSERT_LT(FramesUntil([&] { return room.Automatics() > 0; }, 900 * kFps), 900 * kFps);
    Interior_Base* held = mind->CurrentInterior();
    ASSERT_NE(held, nullptr);
    // The cast holds because the room contains only TestPiece objects. The piece must have
    // received the mind's own record, not a copy.
    EXPECT_EQ(static_cast<TestPiece*>(held)->accessor, record);
    EXPECT_TRUE(AnimalThinkBase::IsInteriorAction(pet.object));
    // The piece lets the pet go: the mind goes on, and a later furniture stance hands the pet
    // over anew instead of waiting on the piece that has let it go.
    auto* piece = static_cast<TestPiece*>(held);
    // Read before letting go, because the callback may hand the pet over again right inside LetGo.
    const int before = room.Handovers();
    piece->LetGo();
    EXPECT_LT(FramesUntil([&] { return room.Handovers() > before; }, 1800 * kFps), 1800 * kFps);
    // Compared piece by piece: waiting on a piece without handing the pet to it first would leave
    // more callbacks than hand-overs.
    for (auto* p : room.pieces) EXPECT_EQ(p->automatics, p->handovers);  // every wait follows a hand-over
}
