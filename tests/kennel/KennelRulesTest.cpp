// The kennel's rules: the name window's validation, the birthday window's lists and stored
// value, the candidates' breeds, colours and draws, and the rooms a later visit offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "content/master/Master.h"
#include "content/param/AnimalColorSetting.h"
#include "content/text/TextData.h"
#include "core/sound/PlayerNotice.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/Random.h"
#include "kennel/FirstPlaySetup.h"
#include "kennel/HotelUI.h"
#include "kennel/KennelFSM.h"
#include "kennel/NameInput.h"
#include "save/UserData.h"
#include "support/TestEnvironment.h"
#include "userdata/UserDataFixture.h"

using namespace Morvane;

namespace {

std::string ReadContent(const std::string& relative) {
    std::ifstream in(testsupport::SourceDir() + "/content/packages/" + relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(KennelName, FormatTrimAndTheTenUnitLimit) {
    struct Case {
        const char* typed;
        const char* held;
        bool accepted;
    };
    const Case cases[] = {
        {"  Mugi  ", "Mugi", true},
        {"", "", false},
        {"   ", "", false},
        {"\u3000Tama\u3000", "Tama", true},   // ideographic spaces are white space too
        {"abcdefghij", "abcdefghij", true},   // ten units
        {"abcdefghijk", "abcdefghijk", false},  // eleven
        {"  abcdefghij  ", "abcdefghij", true},  // the limit counts the trimmed name
        {"たまこたまこたまこた", "たまこたまこたまこた", true},  // ten characters of the basic plane
        {"abcdefgh\U0001F431", "abcdefgh\U0001F431", true},   // eight + a surrogate pair = 10 units
        {"abcdefghi\U0001F431", "abcdefghi\U0001F431", false},  // nine + a pair = 11 units
        {"Mu gi", "Mu gi", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameInput::Trim(c.typed), c.held) << c.typed;
        EXPECT_EQ(NameInput::CheckFormat(c.typed), c.accepted) << c.typed;
    }
}

// What the window says of a name as it is typed: a name of exactly the longest length is not
// said to be too long; one unit more is, as is a name of spaces only.
TEST(KennelName, ANameOfTheLongestLengthIsNotSaidToBeTooLong) {
    engine::GameObject* window = engine::GameObject::Create("NameInput");
    auto* input = window->AddComponent<NameInput>();
    input->_inputField = engine::Ref<engine::InputField>(engine::GameObject::Create("Field", window)->AddComponent<engine::InputField>());
    engine::Engine::Tick(0.1f);  // the window starts and listens to its field
    std::vector<std::string> said;
    PlayerNotice::SetListener([&said](const std::string& line) { said.push_back(line); });
    const std::string tooLong = "a name has at most 10 characters: OK stays disabled";
    const struct {
        const char* typed;
        std::vector<std::string> said;
    } cases[] = {
        {"abcdefghij", {}},                            // ten units
        {"abcdefghijk", {tooLong}},                    // eleven
        {"たまこたまこたまこた", {}},                  // ten characters of the basic plane
        {"abcdefgh\U0001F431", {}},                    // eight + a surrogate pair = 10 units
        {"abcdefghi\U0001F431", {tooLong}},            // nine + a pair = 11 units
        {"   ", {"a name of spaces only is empty: OK stays disabled"}},
    };
    for (const auto& c : cases) {
        said.clear();
        input->_inputField->text(c.typed);
        EXPECT_EQ(said, c.said) << c.typed;
    }
    PlayerNotice::SetListener(nullptr);
    engine::Object::Destroy(window);
    engine::Engine::Tick(0.1f);
}

TEST(KennelName, ForbiddenWordsAreSearchedAnywhereInEveryLanguage) {
    const std::string en = ReadContent("noword/en.txt");
    EXPECT_EQ(NameInput::Search(en, "BigSHITcat"), true);
    EXPECT_EQ(NameInput::Search(en, "Mugi"), false);
    EXPECT_EQ(NameInput::Search(ReadContent("noword/jp.txt"), "ねこうんこ"), true);
    EXPECT_EQ(NameInput::Search(ReadContent("noword/de.txt"), "Scheiße"), true);
    for (const char* language : {"jp", "en", "han", "fr", "it", "de", "es", "ko", "pt", "tr"}) {
        const std::string pattern = ReadContent(std::string("noword/") + language + ".txt");
        ASSERT_FALSE(pattern.empty()) << language;
        EXPECT_EQ(NameInput::Search(pattern, "Tama"), false) << language;  // valid, and a plain name passes
    }
    EXPECT_EQ(NameInput::Search("(", "Tama"), std::nullopt);  // not an expression
}

TEST(KennelName, TheEmojiPatternDropsPictographsAndControlCharactersOnly) {
    const std::string pattern = ReadContent("ui_kennel/NameInputEmojiPattern.txt");
    for (const char* dropped : {"\U0001F431", "\U0001F600", "\u2764", "\uFE0F", "\u200D"})
        EXPECT_EQ(NameInput::Search(pattern, dropped), true) << dropped;
    // NUL, the rest of C0 (BEL, ESC, tab, line breaks), DEL and C1 are not part of a name.
    for (const std::string control : {std::string(1, '\0'), std::string("\x01"), std::string("\a"), std::string("\x1b"),
                                      std::string("\t"), std::string("\n"), std::string("\x1f"), std::string("\x7f"),
                                      std::string("\u0080"), std::string("\u009b"), std::string("\u009f")})
        EXPECT_EQ(NameInput::Search(pattern, control), true) << static_cast<int>(static_cast<unsigned char>(control.back()));
    for (const char* kept : {"\u00a0", "\u00a1", "~"}) EXPECT_EQ(NameInput::Search(pattern, kept), false) << kept;
    for (const char* kept : {"A", "z", "7", "あ", "ア", "猫", "é", "ß", " "})
        EXPECT_EQ(NameInput::Search(pattern, kept), false) << kept;
}

TEST(KennelBirthday, ListsChoicesLanguagesAndTheStoredValue) {
    std::vector<std::pair<std::string, std::string>> texts = {{"FirstSetup_UnSelectText", "Not selected"},
                                                              {"FirstSetup_YearTextFormat", "{0}"}};
    for (int m = 1; m <= 12; ++m) texts.emplace_back("FirstSetup_Month" + std::to_string(m), "M" + std::to_string(m));
    testsupport::LoadEnglishTexts(texts);
    const auto years = FirstPlaySetup::YearOptions(2026);
    ASSERT_EQ(years.size(), 121u);
    EXPECT_EQ(years[0], "Not selected");
    EXPECT_EQ(years[1], "2026");
    EXPECT_EQ(years[120], "1907");
    const auto months = FirstPlaySetup::MonthOptions();
    ASSERT_EQ(months.size(), 13u);
    EXPECT_EQ(months[1], "M1");
    EXPECT_EQ(months[12], "M12");

    EXPECT_EQ(FirstPlaySetup::BirthdayOf(2026, 1, 7), std::make_pair(2026, 7));  // the first year entry is this year
    EXPECT_EQ(FirstPlaySetup::BirthdayOf(2026, 120, 12), std::make_pair(1907, 12));

    const std::map<Language, bool> swaps = {{Language::jp, false}, {Language::en, true},  {Language::han, false},
                                            {Language::fr, true},  {Language::it, false}, {Language::de, true},
                                            {Language::es, false}, {Language::ko, false}, {Language::pt, false},
                                            {Language::tr, false}};
    for (const auto& [language, swap] : swaps) EXPECT_EQ(FirstPlaySetup::SwapsLists(language), swap) << static_cast<int>(language);

    UserData::Init();
    UserData::GetUserData().SetBirthDay({1990, 7});
    EXPECT_EQ(UserData::GetUserData().Data().birtyData, 1990 * 65536 + 7);
    EXPECT_EQ(UserData::GetUserData().GetBirthDay(), std::make_pair(1990, 7));
}

// Colour tables for the eight cat breeds: breed b's categories hold the given coat values.
class KennelCandidates : public ::testing::Test {
protected:
    std::vector<std::shared_ptr<AnimalColorSetting>> settings;

    void SetUp() override {
        UserData::Init();
        for (int breed = 0; breed < KennelFSM::CAT_TYPE_COUNT; ++breed) {
            auto setting = std::make_shared<AnimalColorSetting>();
            setting->_animal = Animal::Cat;
            setting->_animalType = breed;
            for (int category = 0; category < 3; ++category)
                setting->_colorList.push_back({"c" + std::to_string(category),
                                               {breed * 100 + category * 10, breed * 100 + category * 10 + 1,
                                                breed * 100 + category * 10 + 2}});
            setting->OnEnable();
            settings.push_back(setting);
        }
        ASSERT_TRUE(Master::AnimalPersonality::BuildFromJson(
            Language::en, Json::array({{{"id", 4}, {"textId", "p4"}}, {{"id", 9}, {"textId", "p9"}}}),
            Json::array({{{"id", "p4"}}, {{"id", "p9"}}})));
    }
    void TearDown() override { AnimalColorSetting::ResetTable(); }

    // The candidates of a fresh visit: random ones, or the fixed ones of a won colour.
    static std::vector<KennelFSM::AnimalParam> Make(int points, std::optional<std::pair<int, int>> won = {}) {
        KennelFSM fsm(nullptr);
        fsm.SpawnPointCount(points);
        fsm.BuildSelectAnimalParams();
        if (won) fsm.CreateSpawnAnimalParams(Animal::Cat, won->first, won->second);
        else fsm.CreateSpawnAnimalParams();
        return fsm.SpawnAnimalParams();
    }

    static void Own(int breed, int category, bool isNew = false) {
        AnimalColorSaveData colour(Animal::Cat, breed, category);
        colour._is_new = isNew;
        UserData::SetAnimalColorData(colour);
    }
};

TEST_F(KennelCandidates, BreedRecordsFollowThePlayersColours) {
    Own(2, 1, true);
    Own(2, 2);
    Own(5, 0);
    KennelFSM fsm(nullptr);
    fsm.BuildSelectAnimalParams();
    const auto& records = fsm.SelectAnimals();
    ASSERT_EQ(records.size(), 8u);
    for (int b = 0; b < 8; ++b) EXPECT_EQ(records[static_cast<size_t>(b)].exclude, b != 2 && b != 5) << b;
    EXPECT_EQ(records[2].colorsIsOpen, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(records[2].colorsIsNew, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(records[5].colorsIsOpen, (std::vector<bool>{true, false, false}));
}

TEST_F(KennelCandidates, RandomCandidatesTakeDistinctOwnedBreedsAndRepeatThemWhenTooFew) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        {
            // Four owned breeds, three spawn points: three different breeds among them.
            UserData::Init();
            for (int b : {0, 3, 4, 7}) Own(b, 1);
            KennelFSM fsm(nullptr);
            fsm.SpawnPointCount(3);
            fsm.BuildSelectAnimalParams();
            fsm.CreateSpawnAnimalParams();
            const auto& c = fsm.SpawnAnimalParams();
            ASSERT_EQ(c.size(), 3u);
            std::set<int> breeds;
            for (const auto& p : c) {
                breeds.insert(p.typeInAnimal);
                EXPECT_TRUE(p.typeInAnimal == 0 || p.typeInAnimal == 3 || p.typeInAnimal == 4 || p.typeInAnimal == 7);
                EXPECT_EQ(p.colorCategory, 1);
                EXPECT_EQ(p.color / 10 % 10, 1);
                EXPECT_EQ(p.color / 100, p.typeInAnimal);
                EXPECT_TRUE(p.isRandomSex && p.isRandomColor);
                EXPECT_TRUE(p.personal == 4 || p.personal == 9);
                EXPECT_EQ(static_cast<int>(p.characterDetail) / 3, static_cast<int>(p.character));
            }
            EXPECT_EQ(breeds.size(), 3u);
            // The selectors open on the cat being shown.
            EXPECT_EQ(fsm.TmpAnimalIndex(), c[0].typeInAnimal);
            EXPECT_EQ(fsm.TmpColorIndex(), c[0].colorCategory);
            EXPECT_EQ(fsm.TmpSexIndex(), static_cast<int>(c[0].sex));
            EXPECT_EQ(fsm.TmpTailIndex(), static_cast<int>(c[0].tailType));
            EXPECT_EQ((std::vector<int>{c[0].uid, c[1].uid, c[2].uid}), (std::vector<int>{0, 1, 2}));
        }
        {
            // A single owned category of a single breed: every candidate has it.
            UserData::Init();
            Own(6, 2);
            const auto c = Make(3);
            ASSERT_EQ(c.size(), 3u);
            for (const auto& p : c) {
                EXPECT_EQ(p.typeInAnimal, 6);
                EXPECT_EQ(p.colorCategory, 2);
            }
        }
    }
}

TEST_F(KennelCandidates, AWonColourGivesEachValueOnceBeforeAnyRepeatsWithSexAndTailDrawn) {
    Own(3, 1);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        const auto c = Make(5, std::make_pair(3, 1));
        ASSERT_EQ(c.size(), 5u);
        const std::set<int> firstThree = {c[0].color, c[1].color, c[2].color};
        EXPECT_EQ(firstThree, (std::set<int>{310, 311, 312}));
        EXPECT_EQ(c[3].color, c[0].color);
        EXPECT_EQ(c[4].color, c[1].color);
        for (const auto& p : c) {
            EXPECT_EQ(p.typeInAnimal, 3);
            EXPECT_EQ(p.colorCategory, 1);
            EXPECT_FALSE(p.isRandomColor);
            EXPECT_TRUE(p.isRandomSex);
        }
    }
    // Over many draws both sexes and both tails turn up.
    std::set<int> sexes, tails;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        for (const auto& p : Make(5, std::make_pair(3, 1))) {
            sexes.insert(static_cast<int>(p.sex));
            tails.insert(static_cast<int>(p.tailType));
        }
    }
    EXPECT_EQ(sexes, (std::set<int>{0, 1}));
    EXPECT_EQ(tails, (std::set<int>{0, 1}));
}

TEST_F(KennelCandidates, AColourOutsideTheTableFallsBackToAnOwnedOne) {
    Own(3, 2);
    for (const auto& p : Make(2, std::make_pair(3, 7))) {
        EXPECT_TRUE(p.isRandomColor);
        EXPECT_EQ(p.colorCategory, 2);
    }
}

TEST_F(KennelCandidates, ALaterVisitOffersTheRoomsWithoutAPetBySortNumber) {
    ASSERT_TRUE(UserData::AddAnimalData(-1));  // room 0 with the first cat
    EXPECT_TRUE(KennelFSM::CollectSelectableRooms().empty());
    UserData::GetUserData().Data().roomExpandCount = 2;  // two more rooms unlocked, no record yet
    UserData::AddRoomData(-1);                            // room 1 made, empty
    UserData::GetRoomDatas()[1]->roomDataId = 7;
    const auto rooms = KennelFSM::CollectSelectableRooms();
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_EQ(rooms[0]._roomId, 1);
    EXPECT_EQ(rooms[0]._roomDataId, 7);
    EXPECT_EQ(rooms[0]._sortNumber, 1);
    // The unlocked room without a record: id -1, the default theme, sorted last.
    EXPECT_EQ(rooms[1]._roomId, -1);
    EXPECT_EQ(rooms[1]._roomDataId, 1);
    EXPECT_EQ(rooms[1]._sortNumber, 2);
}

// A room position opens at the owner level of the row whose rooms, added up from the first row,
// reach it: exactly on the sum that row's level, one room more the next row that adds one.
TEST(KennelRooms, ARoomOpensAtTheLevelWhoseRoomsReachItsPosition) {
    userdatatest::StoreTable("PlayerPointParam", Json::array({{{"lv", 1}, {"exp", 10}, {"bone", 3}, {"room", 0}},
                                                              {{"lv", 4}, {"exp", 40}, {"bone", 2}, {"room", 1}},
                                                              {{"lv", 6}, {"exp", 90}, {"bone", 5}, {"room", 0}},
                                                              {{"lv", 9}, {"exp", 150}, {"bone", 7}, {"room", 1}}}));
    const std::pair<int, int> cases[] = {{0, 1}, {1, 4}, {2, 9}, {3, 0}};  // position, level (0: never)
    for (auto [position, level] : cases) EXPECT_EQ(PetSlotWindow::LockLevel(position), level) << position;
}

TEST(KennelTexts, ColourTextKeysUseTheBreedsMemberName) {
    EXPECT_EQ(KennelFSM::GetColorTextId(Animal::Cat, 0, 2), "MikeColorType2");
    EXPECT_EQ(KennelFSM::GetColorTextId(Animal::Cat, 7, 0), "ExoticShorthairColorType0");
    EXPECT_EQ(KennelFSM::GetColorTextId(Animal::Dog, 3, 1), "LabradorRetrieverColorType1");
    EXPECT_EQ(KennelFSM::GetColorTextId(Animal::Count, 0, 0), "");
}

}  // namespace
