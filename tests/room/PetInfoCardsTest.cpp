// The pet status cards and the room menu's card carousel over the packed templates
// ("ui_item_menu"/"UIPetInfo", "ui_pet_info"/"UIPetInfoManager") and the real text table.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "content/AssetBundleLoader.h"
#include "content/param/ParamSO.h"
#include "content/text/TextData.h"
#include "core/EventNotifier.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/assets/ObjectTree.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "pet/body/AnimalUtils.h"
#include "room/RoomTypes.h"
#include "pet/camera/AnimalCameraController.h"
#include "room/hud/PetInfoManager.h"
#include "save/UserData.h"
#include "ui/UICommon.h"
#include "ui/menu/MenuTypes.h"
#include "support/Frames.h"
#include "support/TestEnvironment.h"

using namespace Morvane;
using Type = EventNotifier::Type;

namespace {

// The tests step at least one frame after a destroy or a reload notice, before they look at the
// outcome.
void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Tick(1.0f / 60.0f);
}

// Turns the asynchronous load into a blocking one by ticking the engine until the callback has
// run. A null asset is reported as a failure here but still returned, which is why SetUp asserts
// the text table before reading it.
template <class Asset>
std::shared_ptr<Asset> Load(const std::string& package, const std::string& name) {
    std::shared_ptr<Asset> out;
    // Kept apart from the asset, so that a callback carrying null ends the wait too.
    bool done = false;
    AssetBundleLoader::LoadAssetAsync<Asset>(package, name, [&](std::shared_ptr<Asset> a) {
        out = std::move(a);
        done = true;
    });
    EXPECT_TRUE(testsupport::FramesUntil([&] { return done; }, 2000, [] { engine::Engine::Tick(); })) << "a load that never ends";
    EXPECT_NE(out, nullptr) << package << "/" << name;
    return out;
}

// Each test gets the asset bundles, the English texts, the registered component types and an empty
// canvas. A test fills the save first and then builds a carousel or single cards from the packed
// templates.
class PetCards : public ::testing::Test {
protected:
    // The scene listener is bound to a weak pointer to this, which ties it to the fixture's life
    // and not to the notifier's.
    std::shared_ptr<int> owner = std::make_shared<int>(0);
    // Counts the scene loads announced. Moving to another room starts one, so 0 means that nobody
    // moved.
    int sceneSwitches = 0;
    engine::Canvas* canvas = nullptr;

    void SetUp() override {
        testsupport::UseBuiltStreamingAssets();
        // The order matters: the manifest has to be loaded before a package is asked for, and the
        // texts and component types have to be ready before a template is instantiated.
        AssetBundleLoader::Init();
        testsupport::FramesUntil([&] { return AssetBundleLoader::IsLoadedManifest(); }, 2000, [] { engine::Engine::Tick(); });
        ASSERT_TRUE(AssetBundleLoader::IsLoadedManifest());
        auto texts = Load<engine::TableAsset>("text_param", "TextParam");
        ASSERT_NE(texts, nullptr);
        auto table = ReadTableAsset<TextParamSO>(texts->data(), "TextParam");
        ASSERT_NE(table, nullptr);
        TextData::Init(Language::en, *table);
        UICommon::RegisterTypes();
        RegisterMenuTypes();
        RegisterRoomTypes();
        canvas = engine::UIBuilder::CreateCanvas("Menu", 0);
        EventNotifier::AddListener(Type::Scene_StartLoading,
                                   EventNotifier::WeakDelegate::Bind(std::weak_ptr<int>(owner),
                                                                     [this](const std::any&) { ++sceneSwitches; }));
    }

    // Rooms 0, 1, 2 with the pets "A", "B", "C"; the last one added is the active room.
    static void ThreeRooms() {
        // The pet added with -1 lands in room 0, which needs no AddRoomData. The two rooms added
        // next become 1 and 2, the numbers the later pets are given.
        UserData::AddAnimalData(-1)->Data().name = "A";
        UserData::AddRoomData(-1);
        UserData::AddRoomData(-1);
        UserData::AddAnimalData(1)->Data().name = "B";
        UserData::AddAnimalData(2)->Data().name = "C";
    }
    static int ActiveRoom() { return UserData::GetUserData().Data().activeRoomId; }

    // UpdateInfos builds the strip from the save as it stands, so the pets, rooms and active room
    // must be set before this call.
    PetInfoManager* Carousel() {
        auto tree = Load<engine::TemplateAsset>("ui_pet_info", "UIPetInfoManager");
        auto* manager = engine::Instantiate(tree, canvas->gameObject())->GetComponent<PetInfoManager>();
        manager->Initialize();
        manager->UpdateInfos();
        return manager;
    }
    // A single card outside any carousel, with no pet set yet. Each call makes a new one on the
    // shared canvas.
    PetInfo* Card() {
        auto tree = Load<engine::TemplateAsset>("ui_item_menu", "UIPetInfo");
        return engine::Instantiate(tree, canvas->gameObject())->GetComponent<PetInfo>();
    }
    // In strip order, with the repeated end cards included.
    static std::vector<std::string> Names(const PetInfoManager& m) {
        std::vector<std::string> out;
        for (const auto& card : m.Cards()) out.push_back(card->_textName->text());
        return out;
    }
    static std::vector<int> Rooms(const PetInfoManager& m) {
        std::vector<int> out;
        for (const auto& card : m.Cards()) out.push_back(card->ManagerRoomID());
        return out;
    }
    // The current widths of the heart rectangles, which shrink with the experience ratio.
    static std::vector<float> HeartWidths(const PetInfo& card) {
        std::vector<float> out;
        for (const auto& heart : card._rectHeart) out.push_back(heart->rect().width);
        return out;
    }
};

// ---- the carousel

TEST_F(PetCards, ThreeRoomsRepeatTheOppositeEndsAndFocusTheActiveRoomInTheMiddle) {
    ThreeRooms();
    ASSERT_EQ(ActiveRoom(), 2);
    PetInfoManager* m = Carousel();
    // With more than one pet the strip holds two extra cards: the last pet's before the first and
    // the first pet's after the last. Three pets give C | A B C | A, so the pet at place i sits at
    // index i + 1, and C, at place 2, at index 3.
    EXPECT_EQ(Names(*m), (std::vector<std::string>{"C", "A", "B", "C", "A"}));
    EXPECT_EQ(Rooms(*m), (std::vector<int>{2, 0, 1, 2, 0}));
    EXPECT_EQ(m->SwipeSV->StepCount(), 5);
    EXPECT_EQ(m->SwipeSV->CurrentIndex(), 3);  // the C after A and B, not the first card
    for (const auto& card : m->Cards()) {
        EXPECT_TRUE(card->_arrowGrp->activeSelf());
        EXPECT_FALSE(card->_animator->enabled());
        EXPECT_EQ(card->_friendshipLvText->text(), "Friendship Lv");
    }

    ASSERT_TRUE(m->_pageGroup->activeSelf());
    // One mark for each real room: three, although the strip has five cards.
    ASSERT_EQ(m->PageMarks().size(), 3u);
    // The marks are centred on 0 and 80 apart: (i - 1) * 80 for three of them.
    const float xs[] = {-80.0f, 0.0f, 80.0f};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* mark = m->PageMarks()[static_cast<size_t>(i)].get();
        EXPECT_EQ(mark->name(), "Room Mark " + std::to_string(i));
        auto* rect = dynamic_cast<engine::RectTransform*>(mark->transform());
        EXPECT_EQ(rect->anchoredPosition(), glm::vec2(xs[i], 0.0f));
        EXPECT_EQ(rect->sizeDelta(), glm::vec2(50.0f, 50.0f));
        // The active room's mark, here number 2, shows the home sprite and the others the dot.
        EXPECT_EQ(mark->GetComponent<engine::Image>()->sprite, i == 2 ? m->_pageHome : m->_pageDot) << i;
    }
    EXPECT_NE(m->_pageHome, m->_pageDot);

    // Created with its input off; the menu switches it on.
    EXPECT_FALSE(m->SwipeSV->enabled());
    EXPECT_FALSE(m->Cards()[1]->_leftButton->interactable());
    m->SetInputEnable(true);
    EXPECT_TRUE(m->SwipeSV->enabled());
    for (const auto& card : m->Cards()) EXPECT_TRUE(card->_rightButton->interactable());
    EXPECT_EQ(sceneSwitches, 0);  // building and focusing moved nobody
}

// Only the active room's card is seen, in whichever room the strip is built, once the menu has
// switched its input on and after a window switches it off again.
TEST_F(PetCards, OnlyTheActiveRoomsCardShows) {
    for (int active : {0, 1, 2}) {
        SCOPED_TRACE(active);
        // Empties the save left by the previous round, so that ThreeRooms numbers its rooms 0 to 2
        // again.
        UserData::Init();
        ThreeRooms();
        // ThreeRooms leaves room 2 active, so the wanted room is set after it and before the strip
        // is built.
        UserData::GetUserData().Data().activeRoomId = active;
        PetInfoManager* m = Carousel();
        for (bool input : {true, false}) {
            m->SetInputEnable(input);
            Frames(2);
            std::vector<float> alphas;
            for (const auto& card : m->Cards()) alphas.push_back(card->alpha());
            // Compared by index and not by room, because a room can appear twice: with room 0
            // active, card 1 must show while card 4, the same pet repeated at the end, must not.
            for (size_t i = 0; i < m->Cards().size(); ++i)
                EXPECT_EQ(alphas[i] > 0.0f, static_cast<int>(i) == m->SwipeSV->CurrentIndex())
                    << "card " << i << " alpha " << alphas[i] << " position " << m->SwipeSV->NormalizedPosition();
        }
        // Destroy takes effect with the next frame, which has to pass before another strip is
        // built on the same canvas.
        engine::Object::Destroy(m->gameObject());
        Frames(1);
    }
}

// A swipe or an arrow press: the room active at the start, what is done, the room moved to.
struct MoveCase {
    // Also the suffix of the generated test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* what;
    int activeAtStart;
    // Runs on a finished carousel whose input is already on.
    std::function<void(PetInfoManager&)> act;
    int room;
    bool byArrow;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in MoveCase's namespace.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.what; }

class PetCardMoves : public PetCards, public ::testing::WithParamInterface<MoveCase> {};

// A move has to leave the old room in order: new active room, save reserved, pets dropped from the
// list, pet camera ended and exactly one scene load started.
TEST_P(PetCardMoves, MoveToTheirRoom) {
    const MoveCase& c = GetParam();
    ThreeRooms();
    UserData::GetUserData().Data().activeRoomId = c.activeAtStart;
    PetInfoManager* m = Carousel();
    // A new carousel has its input off, so it is switched on as the menu would do.
    m->SetInputEnable(true);
    // The room's pet and its pet camera.
    const engine::Ref<engine::GameObject> pet(engine::GameObject::Create("Pet"));
    // The move empties this list and destroys the pet. The local Ref does not keep the object
    // alive, it only tells whether it still exists.
    AnimalUtils::_inRoomAnimals = {pet};
    auto* rig = engine::GameObject::Create("AnimalCamera")->AddComponent<AnimalCameraController>();
    rig->Init(engine::GameObject::Create("Spot")->transform(),
              engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>());
    Frames(1);
    ASSERT_TRUE(rig->enabled());

    c.act(*m);
    EXPECT_EQ(ActiveRoom(), c.room);
    EXPECT_TRUE(UserData::IsReservedAutoSave());
    EXPECT_TRUE(AnimalUtils::_inRoomAnimals.empty());
    EXPECT_FALSE(rig->enabled());  // the pet camera has ended
    EXPECT_EQ(sceneSwitches, 1);
    EXPECT_EQ(m->InputEnabled(), !c.byArrow);  // an arrow press also stops the carousel's input
    // The pet is gone once a frame has passed, and the Ref then reads as false.
    Frames(1);
    EXPECT_FALSE(pet);
}

// The strip is C A B C A, for rooms 2 0 1 2 0. An arrow leads to the room of the neighbouring
// card: left on card 1 goes to card 0's room 2, right on card 3 to card 4's room 0. Card 0 has no
// card to its left, yet its left arrow must lead to room 1, the one before C.
INSTANTIATE_TEST_SUITE_P(
    SwipesAndArrows, PetCardMoves,
    ::testing::Values(
        MoveCase{"SwipeFromAOntoTheFirstCard", 0, [](PetInfoManager& m) { m.SwipeSV->CurrentIndex(0); }, 2, false},
        MoveCase{"LeftOnA", 0, [](PetInfoManager& m) { m.Cards()[1]->_leftButton->onClick.Invoke(); }, 2, true},
        MoveCase{"RightOnC", 2, [](PetInfoManager& m) { m.Cards()[3]->_rightButton->onClick.Invoke(); }, 0, true},
        MoveCase{"RightOnA", 0, [](PetInfoManager& m) { m.Cards()[1]->_rightButton->onClick.Invoke(); }, 1, true},
        MoveCase{"LeftOnTheFirstCard", 2, [](PetInfoManager& m) { m.Cards()[0]->_leftButton->onClick.Invoke(); }, 1,
                 true}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.what); });

// A single pet has nowhere to swipe to, so its card is not repeated at the ends.
TEST_F(PetCards, OneRoomHasOneCardWithoutArrowsOrPageMarks) {
    UserData::AddAnimalData(-1)->Data().name = "A";
    UserData::AddRoomData(-1);  // a room without a pet gets no card
    PetInfoManager* m = Carousel();
    EXPECT_EQ(Names(*m), std::vector<std::string>{"A"});
    EXPECT_FALSE(m->Cards()[0]->_arrowGrp->activeSelf());
    EXPECT_FALSE(m->_pageGroup->activeSelf());
    m->SetInputEnable(true);
    // Selecting the card that is already in focus must not start a scene load.
    m->SwipeSV->CurrentIndex(0);
    EXPECT_EQ(sceneSwitches, 0);
}

TEST_F(PetCards, APetLeavingForTheHotelRebuildsTheCarouselWithoutItsRoom) {
    ThreeRooms();
    PetInfoManager* m = Carousel();
    // Copies of the Refs, so that the old cards can still be asked about after the carousel has
    // dropped them.
    std::vector<engine::Ref<PetInfo>> old = m->Cards();
    // Pet 1 is B, in the middle room; the active room 2 keeps its pet.
    ASSERT_EQ(UserData::ToHotelAnimalData(1), 1);
    EventNotifier::Notify(Type::Animal_OnReload);
    Frames(1);
    for (const auto& card : old) EXPECT_FALSE(card);
    m->UpdateInfos();
    // The same rule with two pets: C | A C | A. C is now at place 1 and so at index 2.
    EXPECT_EQ(Names(*m), (std::vector<std::string>{"C", "A", "C", "A"}));
    EXPECT_EQ(m->PageMarks().size(), 2u);
    EXPECT_EQ(m->SwipeSV->StepCount(), 4);
    EXPECT_EQ(m->SwipeSV->CurrentIndex(), 2);
    // Listening once: a second reload builds the same strip, not two of them.
    EventNotifier::Notify(Type::Animal_OnReload);
    Frames(1);
    EXPECT_EQ(m->Cards().size(), 4u);
    EXPECT_EQ(m->SwipeSV->StepCount(), 4);
    // Rebuilding focuses the active room's card again, which must not count as a move.
    EXPECT_EQ(sceneSwitches, 0);
}

// ---- one card

TEST_F(PetCards, HeartsFillOneAfterAnother) {
    PetInfo* card = Card();
    ASSERT_EQ(card->_rectHeart.size(), 5u);
    // Taken before any ratio is set, while the heart still has its full width.
    const float w = card->_rectHeart[0]->rect().width;
    ASSERT_GT(w, 0.0f);
    struct Case {
        float ratio;
        std::vector<float> fill;
    };
    // Heart i is filled by ratio * 5 - i, held between 0 and 1. For 0.7 that is 3.5 hearts: three
    // full, one half, one empty. The 0.0 case comes before the partial ones, so a width measured
    // again from an emptied heart would make those fail.
    for (const Case& c : {Case{1.0f, {1, 1, 1, 1, 1}}, Case{0.0f, {0, 0, 0, 0, 0}}, Case{0.5f, {1, 1, 0.5f, 0, 0}},
                          Case{0.7f, {1, 1, 1, 0.5f, 0}}, Case{0.1f, {0.5f, 0, 0, 0, 0}}}) {
        card->SetExpRatio(c.ratio);
        std::vector<float> widths = HeartWidths(*card);
        for (size_t i = 0; i < widths.size(); ++i) EXPECT_NEAR(widths[i], c.fill[i] * w, 1e-3f) << c.ratio << " heart " << i;
    }
    EXPECT_FLOAT_EQ(card->_heartWidth, w);  // measured once, not from an emptied heart
}

// The card reads level and mood from the pet's record as frames pass, while the name is written
// only when the pet is set.
TEST_F(PetCards, ACardFollowsItsPetsRecordButNotItsName) {
    auto pet = UserData::AddAnimalData(-1);
    pet->Data().name = "Tama";
    pet->Data().lv = 3;
    pet->Data().mood = AnimalMood::Good;
    PetInfo* card = Card();
    card->SetAnimalStatus(pet.get());
    EXPECT_EQ(card->PetId(), pet->Id());
    EXPECT_EQ(card->_prevId, pet->Id());
    EXPECT_EQ(card->_lvText->text(), "3");
    EXPECT_TRUE(card->_lvText->enabled());
    // The mood's value picks the sprite: Good is 3, VeryBad is 0.
    EXPECT_EQ(card->_imageMood->sprite, card->_spriteSet[3]);
    EXPECT_EQ(card->_imageHunger->sprite, card->GetLvSprite(pet->FullLv()));
    // Thirst rises as the pet gets worse, unlike fullness and cleanliness, so its level is
    // inverted before it picks from the same sprites.
    EXPECT_EQ(card->_imageMoisture->sprite, card->GetLvSprite(pet->InvertThirstyLv()));
    EXPECT_EQ(card->_imageCleanliness->sprite, card->GetLvSprite(pet->CleanLv()));

    // The record is changed behind the card's back; a single frame must be enough for the card to
    // notice.
    pet->Data().lv = 4;
    pet->Data().mood = AnimalMood::VeryBad;
    pet->Data().name = "Renamed";
    Frames(1);
    EXPECT_EQ(card->StatusLevel(), 4);
    EXPECT_EQ(card->_lvText->text(), "4");
    EXPECT_EQ(card->_imageMood->sprite, card->_spriteSet[0]);
    EXPECT_EQ(card->_textName->text(), "Tama");

    // A level past the sprite list shows none; a pet that is gone leaves the card as it was.
    EXPECT_EQ(card->GetLvSprite(static_cast<int>(card->_spriteSet.size())), nullptr);
    EXPECT_EQ(card->GetLvSprite(-1), nullptr);
    card->PetId(99);
    Frames(1);
    EXPECT_EQ(card->_lvText->text(), "4");

    // Setting no pet clears the ids but leaves the texts standing. Blanking the card is SetEmpty's
    // work.
    card->SetAnimalStatus(nullptr);
    EXPECT_EQ(card->PetId(), -1);
    EXPECT_EQ(card->_prevId, -1);
    EXPECT_EQ(card->_textName->text(), "Tama");
    card->SetEmpty();
    EXPECT_FALSE(card->_lvText->enabled());
    EXPECT_EQ(card->_textName->text(), "(empty)");
    EXPECT_EQ(card->_rectHeart[0]->rect().width, 0.0f);
    // Counts on from the card's own level, still 4 after SetEmpty, so it needs no pet.
    card->AddLevel();
    EXPECT_EQ(card->_lvText->text(), "5");
}

// The shared hook reaches both cards, while DispStateEffect acts on the one it is called on. No
// frame runs in this test, so a trigger that was set can still be read back.
TEST_F(PetCards, CareEffectsPlayOnEveryCardOnScreen) {
    PetInfo* a = Card();
    PetInfo* b = Card();
    const auto happy = static_cast<size_t>(PetInfo::StateFullType::Happy);
    ASSERT_TRUE(PetCareEffects::dispStateEffect);
    PetCareEffects::dispStateEffect(PetCareEffects::Card::Happy);
    for (PetInfo* card : {a, b}) {
        EXPECT_TRUE(card->_stateEffect[happy]->GetTrigger("In"));
        EXPECT_FALSE(card->_stateFull[happy]->GetTrigger("In"));
    }
    // Full plays the second set of animators, at the Happy index. The check above shows that Happy
    // alone had left that set untouched.
    PetCareEffects::dispStateEffect(PetCareEffects::Card::Full);
    for (PetInfo* card : {a, b}) EXPECT_TRUE(card->_stateFull[happy]->GetTrigger("In"));
    a->DispStateEffect(PetInfo::StateFullType::Clean);
    EXPECT_TRUE(a->_stateEffect[static_cast<size_t>(PetInfo::StateFullType::Clean)]->GetTrigger("In"));
    EXPECT_FALSE(b->_stateEffect[static_cast<size_t>(PetInfo::StateFullType::Clean)]->GetTrigger("In"));
    a->SetArrowDisp(false);
    EXPECT_FALSE(a->_arrowGrp->activeSelf());
    a->DispContitionInfo(false);
    EXPECT_FALSE(a->_conditionGroup->activeSelf());
}

}  // namespace
