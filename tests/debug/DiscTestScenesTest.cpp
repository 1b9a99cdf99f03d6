// The disc test scenes on the build's content: the free-play and competition loops with their
// records and rivals, the opening alone over the stage scene, and the row of rivals.
#include <gtest/gtest.h>

#include "BuiltContent.h"

#include <set>
#include <string>

#include "content/AssetBundleLoader.h"
#include "debug/DeveloperTypes.h"
#include "debug/DiscTests.h"
#include "disc/DiscGameOpening.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/render/Camera.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "startup/GameRegistration.h"
#include "support/TestEnvironment.h"
#include "userdata/UserDataFixture.h"

using namespace Morvane;
using Class = FlyingDiskClassSettings::FlyingDiskClass;

namespace {

// Counts exact name matches; the callback returns true after a match too, so the walk goes on to
// the remaining objects.
int CountNamed(const std::string& name) {
    int count = 0;
    engine::GameObject::ForEachObject([&](engine::GameObject* o) {
        count += o->name() == name ? 1 : 0;
        return true;
    }, true);
    return count;
}

// Gives each test a pet to play with, five possible rivals, the level ranges for two classes and a
// main camera. The tables are filled before a test component starts, since those components read
// them.
struct DiscTestScenes : userdatatest::UserDataTest {
    void SetUp() override {
        debugtest::UseBuiltContent();
        UserDataTest::SetUp();
        pet = FirstPet();
        // Beginners of two owners, masters of two owners; breeds whose colour-0 coats are built in.
        Json rows = Json::array(), texts = Json::array();
        const struct {
            int id;
            int dogType;
            const char* owner;
        } dogs[] = {{1001, 0, "Ken"}, {1002, 3, "Mia"}, {1003, 4, "Mia"}, {5001, 1, "Aki"}, {5002, 5, "Rin"}};
        // The text id ties a dog's row to its names. Mia owns two of the three beginners, so a
        // draw that ignored owners could pick both of hers, which the competition test would
        // notice.
        for (const auto& d : dogs) {
            const std::string textId = "rival_" + std::to_string(d.id);
            rows.push_back({{"id", d.id}, {"dogType", d.dogType}, {"color", 0}, {"textId", textId}});
            texts.push_back({{"id", textId}, {"owner_en", d.owner}, {"name_en", "Dog " + std::to_string(d.id)}});
        }
        ASSERT_TRUE(Master::DiscGameDogs::BuildFromJson(Language::en, rows, texts));
        // The levels a rival gets are the drawn values less one. For lv 0 the weak rival gets 0 to
        // 2 and the strong one 4; for lv 4, used by the master class, they get 6 and 8.
        userdatatest::StoreTable("DiscGameParam", Json::array({
            {{"lv", 0}, {"weakMin", 1}, {"weakMax", 3}, {"strongMin", 5}, {"strongMax", 5}},
            {{"lv", 4}, {"weakMin", 7}, {"weakMax", 7}, {"strongMin", 9}, {"strongMax", 9}},
        }));
        camera = engine::GameObject::Create("Main Camera");
        camera->tag("MainCamera");
        camera->AddComponent<engine::Camera>();
    }

    AnimalDataAccessorPtr pet;
    engine::GameObject* camera = nullptr;
};

// Adds the component to an inactive object, lets the caller fill in its fields, and then activates
// it, so that the component starts with those fields in place. The holder object owns the result;
// destroying the holder ends the test component.
template <class T>
T* Started(const std::function<void(T&)>& set) {
    engine::GameObject* holder = engine::GameObject::Create("Test");
    holder->SetActive(false);
    T* test = holder->AddComponent<T>();
    set(*test);
    holder->SetActive(true);
    return test;
}

TEST_F(DiscTestScenes, FreePlayTestWritesItsDogIntoACopyAndRetriesEachFrameWithoutAUsableTemplate) {
    FlyingDiskTest* test = Started<FlyingDiskTest>([](FlyingDiskTest& t) {
        t.AnimalsTypes = {DogType::LabradorRetriever, DogType::FrenchBulldog};
        t.DiskLevels = {2, 3};
    });
    engine::Engine::Tick(1.0f / 60.0f);
    EXPECT_TRUE(UserData::IsLockSave()) << "nothing is saved while the test lives";
    ASSERT_EQ(test->Records().size(), 1u);
    // The record is a copy made for the test. The first entry of each list is written into it, a
    // Labrador at level 2, while the pet it was taken from stays a cat.
    const AnimalSaveData& tried = test->Records()[0]->Data();
    EXPECT_EQ(tried.animal, Animal::Dog);
    EXPECT_EQ(tried.typeInAnimal, static_cast<int>(DogType::LabradorRetriever));
    EXPECT_EQ(tried.discLv, 2);
    EXPECT_EQ(pet->Data().animal, Animal::Cat) << "the player's pet stays a cat";
    EXPECT_NE(test->Records()[0], pet);

    for (int i = 0; i < 10; ++i) engine::Engine::Tick(1.0f / 60.0f);
    EXPECT_EQ(test->PlaysStarted(), 0);
    // A template without the free-play manager is made and thrown away every frame.
    test->FlyingDiskObject = std::make_shared<engine::TemplateAsset>("Plain", Json{{"name", "Plain"}});
    for (int i = 0; i < 10; ++i) {
        engine::Engine::Tick(1.0f / 60.0f);
        // One clone may still be present in the frame that made it. A second one would mean that
        // clones pile up from frame to frame.
        EXPECT_LE(CountNamed("Plain(Clone)"), 1) << "frame " << i;
    }
    EXPECT_EQ(test->PlaysStarted(), 0);
    engine::Object::Destroy(test->gameObject());
    // Destroy takes effect during a frame, so this one is needed before checking that the save
    // lock is released and no clone is left.
    engine::Engine::Tick(1.0f / 60.0f);
    EXPECT_FALSE(UserData::IsLockSave());
    EXPECT_EQ(CountNamed("Plain(Clone)"), 0);
}

TEST_F(DiscTestScenes, FreePlayTestWithoutDiscLevelsChangesNoRecordAndSetsTheNearClipPlane) {
    // Set on the pet before the test starts, so that the copy takes it over. With no disc levels
    // given, the copy must still show a cat at level 4.
    pet->Data().discLv = 4;
    FlyingDiskTest* test = Started<FlyingDiskTest>([](FlyingDiskTest& t) { t.DiskLevels.clear(); });
    engine::Engine::Tick(1.0f / 60.0f);
    ASSERT_EQ(test->Records().size(), 1u);
    EXPECT_EQ(test->Records()[0]->Data().animal, Animal::Cat);
    EXPECT_EQ(test->Records()[0]->Data().discLv, 4);
    // The plane may be set some frames after the start, so the check is repeated for up to ten
    // frames.
    ASSERT_TRUE(debugtest::TickUntil([] { return engine::Camera::main()->nearClipPlane == 0.01f; }, 10));
}

TEST_F(DiscTestScenes, CompetitionTestDrawsTwoRivalsOfTheClassOnceWithLevelsFromItsRow) {
    const int before = pet->Data().discLv;
    // Collects the weak rival's level over all runs. One run shows a single value, so the draw is
    // repeated to see the whole range 0, 1, 2.
    std::set<int> weakLevels;
    for (int run = 0; run < 12; ++run) {
        FlyingDiskGameTest* test = Started<FlyingDiskGameTest>([](FlyingDiskGameTest& t) { t.MyDiskLevel = 3; });
        // The dogs load over several frames and their references are empty until then; names, rows
        // and levels are read after both have arrived.
        ASSERT_TRUE(debugtest::TickUntil([test] { return test->_enemyAnimals[0] && test->_enemyAnimals[1]; })) << "run " << run;
        EXPECT_NE(test->_enemyParams[0]->_.owner, test->_enemyParams[1]->_.owner);
        for (const auto& row : test->_enemyParams) EXPECT_LT(row->_.id, 2000) << "a beginner";
        EXPECT_NE(test->_enemyAnimals[0]->name().find("Dog_"), std::string::npos) << test->_enemyAnimals[0]->name();
        weakLevels.insert(test->_enemyDiskLevels[0]);
        EXPECT_EQ(test->_enemyDiskLevels[1], 4);
        EXPECT_EQ(test->Records()[0]->Data().discLv, 3);
        EXPECT_EQ(test->GamesStarted(), 0) << "no template: the test only retries";
        // The rivals are destroyed here along with the test object, and the frame after that
        // carries it out, so the next run starts without dogs from this one.
        for (const auto& dog : test->_enemyAnimals) engine::Object::Destroy(dog.get());
        engine::Object::Destroy(test->gameObject());
        engine::Engine::Tick(1.0f / 60.0f);
    }
    EXPECT_EQ(weakLevels, (std::set<int>{0, 1, 2})) << "1 .. 3 less one, each drawn in time";
    EXPECT_EQ(pet->Data().discLv, before) << "the player's pet keeps its level";

    // Masters have ids from 5000 and exactly two rows with different owners, so both are drawn.
    // The row for lv 4 has equal minimum and maximum, which makes the levels certain: 7 less one
    // and 9 less one.
    FlyingDiskGameTest* master = Started<FlyingDiskGameTest>([](FlyingDiskGameTest& t) { t.GameClass = Class::MASTER; });
    ASSERT_TRUE(debugtest::TickUntil([master] { return master->_enemyAnimals[0] && master->_enemyAnimals[1]; }));
    EXPECT_EQ(master->_enemyDiskLevels[0], 6);
    EXPECT_EQ(master->_enemyDiskLevels[1], 8);
    EXPECT_GE(master->_enemyParams[0]->_.id, 5000);
}

TEST_F(DiscTestScenes, RivalsLineUpAlongXOneMetreApart) {
    LoadDiscGameDogs* test = Started<LoadDiscGameDogs>([](LoadDiscGameDogs&) {});
    ASSERT_TRUE(debugtest::TickUntil([test] { return !test->Dogs().empty(); }));
    // The list is complete as soon as it is no longer empty, with one dog for each of the five
    // rows.
    ASSERT_EQ(test->Dogs().size(), 5u);
    for (size_t k = 0; k < test->Dogs().size(); ++k) {
        ASSERT_TRUE(test->Dogs()[k]);
        const glm::vec3 at = test->Dogs()[k]->transform()->position();
        EXPECT_EQ(at, glm::vec3(static_cast<float>(k), 0.0f, 0.0f)) << k;
    }
    // Dogs keep the order of the table: index 1 is the row with id 1002, whose dogType 3 is the
    // Labrador.
    EXPECT_NE(test->Dogs()[1]->name().find("Labrador"), std::string::npos) << test->Dogs()[1]->name();
}

TEST_F(DiscTestScenes, OpeningTestShowsTheThirdRivalsBodyUnderThePetsNameOverTheStage) {
    AnimalDataAccessorPtr second = SecondPet(Animal::Cat);
    // The opening test uses a fixed pet id, so the second pet must have received exactly that one
    // for its name to be shown.
    ASSERT_EQ(second->Id(), DiscGameOpeningTest::PET_ID);
    second->Data().name = "Kuro";
    testsupport::LoadEnglishTexts({{"DiscGameOpening_Text0", "Welcome"}, {"DiscGameOpening_Text1", "No. {4}: {1} of {0}"},
                                   {"DiscGameOpening_Text1_NoOwner", "No. {4}: {1}"}, {"DiscGameOpening_Text2", "Go"}, {"AnimalNamePostText_Male", "kun"},
                                   {"HeaderName_FrisbeeConvention_0", "Beginner"}, {"HeaderName_FrisbeeConvention", "Disc"},
                                   {"Button_A_Skip", "Skip"}});
    DiscGameOpeningTest* test = Started<DiscGameOpeningTest>([](DiscGameOpeningTest&) {});
    DiscGameOpening* opening = nullptr;
    // The opening lives in a scene that loads later, so it is looked up by tag again in each frame
    // until it exists and plays. The lambda captures the pointer by reference to hand it to the
    // code below.
    ASSERT_TRUE(debugtest::TickUntil([&opening] {
        engine::GameObject* tagged = engine::GameObject::FindWithTag(FlyingDiskGameManager::OPENING_TAG);
        opening = tagged ? tagged->GetComponent<DiscGameOpening>() : nullptr;
        return opening && opening->IsPlaying();
    }));
    EXPECT_TRUE(engine::SceneManager::IsSceneLoaded(DiscGameOpeningTest::STAGE_SCENE));
    ASSERT_TRUE(test->_srcMain);
    EXPECT_FALSE(test->_srcMain->activeSelf()) << "the stage's camera is off while the opening shows";
    ASSERT_TRUE(opening->_director);
    engine::PlayableDirector* director = opening->_director.get();
    // Each dog is bound to a timeline track. Looking up the output by track name and then its
    // binding gives the body that the third track moves.
    engine::GameObject* third = director->GetGenericBinding(director->FindOutput(DiscGameOpening::TRACK_NAMES[2]));
    ASSERT_NE(third, nullptr);
    // The body comes from the third row, id 1003 with dogType 4, although the caption checked
    // below carries the pet's name.
    EXPECT_NE(third->name().find("Bulldog"), std::string::npos) << "the third master row's body: " << third->name();
    engine::GameObject* first = director->GetGenericBinding(director->FindOutput(DiscGameOpening::TRACK_NAMES[0]));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->name().find("Shiba"), std::string::npos) << first->name();
    // Guards the indexing below. Entry 0 is not a dog's line, so dog number n has its caption at
    // index n.
    ASSERT_GE(opening->_texts.size(), 4u);
    EXPECT_EQ(opening->_texts[1]->text(), "No. 1: Dog 1001 of Ken");
    // Without an owner name the variant text is used, which has no {0}; the number is still filled
    // into {4} and the dog's name into {1}.
    EXPECT_EQ(opening->_texts[3]->text(), "No. 3: Kuro") << "the pet's own line: the player has no name to show";

    // Plays the opening through, with 1200 frames as the limit. Its scene may take a few more
    // frames to unload, hence the second wait; afterwards the stage is still loaded and its camera
    // is on again.
    ASSERT_TRUE(debugtest::TickUntil([test] { return test->Finished(); }, 1200));
    ASSERT_TRUE(debugtest::TickUntil([] { return !engine::SceneManager::IsSceneLoaded(FlyingDiskGameManager::OPENING_SCENE); }, 10));
    EXPECT_TRUE(test->_srcMain->activeSelf());
    EXPECT_TRUE(engine::SceneManager::IsSceneLoaded(DiscGameOpeningTest::STAGE_SCENE));
}

}  // namespace
