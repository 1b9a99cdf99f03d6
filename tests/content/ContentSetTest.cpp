// The sample content set: every table reads with its row layout, the texts the code and the tables
// name exist in the four start-up languages, and ids that one table gives for another exist there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "content/master/Master.h"
#include "debug/DeveloperTypes.h"
#include "startup/GameRegistration.h"
#include "engine/ComponentRegistry.h"
#include "content/param/AnimalColorSetting.h"
#include "content/param/GameParam.h"
#include "content/text/TextData.h"
#include "disc/DiscGameOpening.h"
#include "pet/body/AnimalUtils.h"
#include "dressup/CStencilsParameterManager.h"
#include "pet/mind/FreeActionTables.h"
#include "save/UserSaveData.h"
#include "support/TestEnvironment.h"

using namespace Morvane;
namespace fs = std::filesystem;

namespace {

std::string PackageDir(const std::string& package) { return testsupport::SourceDir() + "/content/packages/" + package; }

// A file that can't be opened records a failure and goes on with empty text. Parsing is told not
// to throw, so empty or malformed text comes back as nlohmann's discarded value, which the
// caller's own assertion then has to reject.
Json ReadTable(const std::string& package, const std::string& asset) {
    std::ifstream in(PackageDir(package) + "/" + asset + ".table.json");
    EXPECT_TRUE(in.good()) << package << "/" << asset;
    std::stringstream s;
    s << in.rdbuf();
    return Json::parse(s.str(), nullptr, false);
}

// One kind name yields two asset names, one for rows and one for texts, and both are fed to the
// kind's own builder. The emptiness check comes before the loop because a table without rows would
// otherwise pass with nothing compared.
template <class Kind>
void BuildKind(const std::string& name) {
    Json rows = ReadTable(Master::MASTER_PACKAGE, Kind::RowAssetName(name));
    Json texts = ReadTable(Master::MASTER_PACKAGE, Kind::TextAssetName(name));
    ASSERT_TRUE(Kind::BuildFromJson(Language::en, rows, texts)) << name;
    ASSERT_FALSE(Kind::GetIds().empty()) << name;
    // Follows each row's text id into the text table just built, so a row whose text was renamed
    // or left out is reported by its id.
    for (const auto& [id, row] : Kind::Map())
        EXPECT_NE(Kind::GetTextParam(row->_.GetTextId()), nullptr) << name << " row " << id << " has no text row";
}

// Fills the static tables of Master and GameParam, which the tests then read through GetIds, Map,
// GetParam and the accessors. A test that uses those tables calls this first, and a new kind has
// to be added to this list to be covered.
void BuildEverything() {
    BuildKind<Master::Food>("food");
    BuildKind<Master::Disc>("disc");
    BuildKind<Master::Feather>("feather");
    BuildKind<Master::ThrowToy>("throw_toy");
    BuildKind<Master::Interior>("interior");
    BuildKind<Master::Dress>("dress");
    BuildKind<Master::Skirt>("skirt");
    BuildKind<Master::HeadAccesory>("head_accesory");
    BuildKind<Master::GlassAccesory>("glass_accesory");
    BuildKind<Master::NeckAccesory>("neck_accesory");
    BuildKind<Master::BodyAccesory>("body_accesory");
    BuildKind<Master::RoomPattern>("room_pattern");
    BuildKind<Master::RoomTheme>("room_theme");
    BuildKind<Master::AnimalPersonality>("animal_personality");
    BuildKind<Master::Achievement>("achievement");
    BuildKind<Master::DiscGameDogs>("disc_game_dogs");
    BuildKind<Master::LoginBonus>("login_bonus");
    // GameParam brings its own list of package, asset and store callback, so a table added there
    // is loaded here without a change to the test.
    for (const auto& entry : GameParam::LoadList())
        ASSERT_TRUE(entry.store(ReadTable(entry.package, entry.asset))) << entry.package << "/" << entry.asset;
}

// Both text packages keep their table under the asset name TextParam, so the package alone picks
// between them. The result can be null after a failed read, which is why callers assert on it
// before use.
std::shared_ptr<TextParamSO> TextTable(const std::string& package) {
    auto table = ReadTableAsset<TextParamSO>(ReadTable(package, "TextParam"), "TextParam");
    EXPECT_TRUE(table);
    return table;
}

// Text keys written as literals in GetText calls anywhere in the game's code.
std::set<std::string> KeysNamedInCode() {
    std::set<std::string> keys;
    // The closing bracket must follow the literal, so a key put together from parts, as in
    // GetText("A" + x), is not taken for a whole key. The re delimiter is needed because the
    // pattern itself contains a bracket followed by a quote, which would end a plain raw string.
    std::regex call(R"re(GetText\(\s*"([^"]+)"\s*\))re");
    // GetCountText doesn't contain the letters GetText in a row, so the first pattern misses it
    // and it needs its own. No closing bracket is asked for here, since the count follows the key.
    std::regex count(R"re(GetCountText\(\s*"([^"]+)")re");
    for (const auto& f : fs::recursive_directory_iterator(testsupport::SourceDir() + "/src")) {
        if (!f.is_regular_file()) continue;
        std::string ext = f.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(f.path());
        std::stringstream s;
        s << in.rdbuf();
        std::string text = s.str();
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) keys.insert((*it)[1]);
        // A count text needs two rows: a call with key K requires both K and K_One, the second
        // being the wording for a single thing.
        for (std::sregex_iterator it(text.begin(), text.end(), count), end; it != end; ++it) {
            keys.insert((*it)[1]);
            keys.insert(std::string((*it)[1]) + "_One");
        }
    }
    return keys;
}

bool HasId(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The item table an ItemType names; null for points and tickets.
std::vector<int> IdsOf(ItemType type) {
    // Tickets have the fixed ids 0 to 2 and points give an empty list. A type outside the cases
    // drops to the empty list at the end, so a reward of that type fails its check instead of
    // passing unnoticed.
    switch (type) {
        case ItemType::Food: return Master::Food::GetIds();
        case ItemType::Toy: return Master::ThrowToy::GetIds();
        case ItemType::Feather: return Master::Feather::GetIds();
        case ItemType::Dress: return Master::Dress::GetIds();
        case ItemType::Skirt: return Master::Skirt::GetIds();
        case ItemType::Head: return Master::HeadAccesory::GetIds();
        case ItemType::Neck: return Master::NeckAccesory::GetIds();
        case ItemType::Glass: return Master::GlassAccesory::GetIds();
        case ItemType::Body: return Master::BodyAccesory::GetIds();
        case ItemType::Ticket: return {0, 1, 2};
        case ItemType::Point: return {};
    }
    return {};
}

void ExpectReward(ItemType type, int itemId, const std::string& where) {
    // Points are an amount and not an item, so their item id has nothing to be looked up in.
    // Without this return the empty list from IdsOf would fail every point reward.
    if (type == ItemType::Point) return;
    EXPECT_TRUE(HasId(IdsOf(type), itemId)) << where << ": item " << itemId << " of type " << static_cast<int>(type);
}

}  // namespace

// Loading is itself the first check, since BuildEverything asserts on each table it reads. The
// sizes and ids after it catch a table that parses but holds too few rows.
TEST(ContentSet, EveryTableReadsAndTheGameTablesHaveRealRows) {
    BuildEverything();
    EXPECT_GE(Master::Food::GetIds().size(), 10u);
    EXPECT_GE(Master::Interior::GetIds().size(), 20u);
    EXPECT_EQ(Master::RoomTheme::GetIds().size(), 12u);  // four designs, grades A-C
    EXPECT_NE(Master::RoomTheme::GetParam(1), nullptr);   // the default room
    // Compares whole vectors, so the order of the ids counts as well as their values.
    EXPECT_EQ(Master::AnimalPersonality::GetIds(), (std::vector<int>{0, 1, 2}));
    for (int id : {16, 21, 22, 23, 24, 25}) EXPECT_NE(Master::Disc::GetParam(id), nullptr) << id;
    EXPECT_EQ(Master::Dress::GetParam(3)->_.name, "Hoodie");  // switched to English

    // Collecting the types into a set checks both directions at once: each of 0 to 3 must occur in
    // some row, and a row with another type, such as 4, makes the sets differ.
    std::set<int> furniture;
    for (const auto& [id, row] : Master::Interior::Map()) furniture.insert(static_cast<int>(row->_.type));
    EXPECT_EQ(furniture, (std::set<int>{0, 1, 2, 3}));

    auto players = GameParam::PlayerPointParam();
    // Fatal, because back() on an empty list just below would be undefined.
    ASSERT_TRUE(players && !players->Params().empty());
    EXPECT_EQ(players->Params().back().exp, 4650);  // the player-exp cap
    // Starts at 1 so that each row has a predecessor. The exp values must rise strictly: 100, 100
    // fails just as 100, 90 does. With the last row at the cap, that also keeps all earlier rows
    // below 4650.
    for (size_t i = 1; i < players->Params().size(); ++i)
        EXPECT_GT(players->Params()[i].exp, players->Params()[i - 1].exp);
    EXPECT_EQ(GameParam::LevelTable()->exp.back(), 0);  // the top pet level
    EXPECT_FALSE(GameParam::AnimalTouchFavoriteTableParam()->TouchFavorite().empty());
    EXPECT_FALSE(GameParam::LoginBonusCatParam()->GetParamList(1).empty());
}

namespace {
// Every stored row lists exactly the row type's fields in its order, and reads back unchanged
// after being written in that order.
template <class Row>
void ExpectStoredLayout(const std::string& package, const std::string& asset) {
    // Reads the file again instead of using ReadTable, because this check needs the keys in the
    // order they are stored, and that takes OrderedJson.
    std::ifstream in(PackageDir(package) + "/" + asset + ".table.json");
    std::stringstream s;
    s << in.rdbuf();
    OrderedJson stored = OrderedJson::parse(s.str());
    // Some tables are a single object and not a list of rows. Wrapping it in a one-element array
    // lets the same loop serve both shapes; iterating the bare object would visit its field values
    // instead.
    if (stored.is_object()) stored = OrderedJson::array({stored});
    std::vector<std::string> fields;
    for (const auto& f : Row::Fields()) fields.push_back(f.name);
    for (const auto& row : stored) {
        std::vector<std::string> keys;
        for (auto it = row.begin(); it != row.end(); ++it) keys.push_back(it.key());
        // Vectors compare by position, so a missing, surplus or swapped key fails. With fields id,
        // type a row stored as type, id is refused. The assertion is fatal and leaves this helper
        // at the first bad row, so one wrong layout isn't reported once per row.
        ASSERT_EQ(keys, fields) << package << "/" << asset;
        // Read, write, read and write again: the two written forms are compared with each other
        // and not with the stored row. A decimal rounded on its first read is therefore no
        // failure, while a field lost or altered between writing and reading is.
        Row parsed = JsonCodec<Row>::Read(Json::parse(row.dump()));
        OrderedJson written = WriteFields(parsed);
        EXPECT_EQ(WriteFields(JsonCodec<Row>::Read(Json::parse(written.dump()))), written) << package << "/" << asset;
    }
}
}  // namespace

// Pairs each row type with the package and asset that store it. The pairs are written by hand, so
// a new table needs a line here, and adding, removing or reordering a field in a row type means
// changing its stored rows too.
TEST(ContentSet, StoredRowsFollowTheRowLayouts) {
    ExpectStoredLayout<FoodParam>("master", "FoodParam");
    ExpectStoredLayout<FoodTextParam>("master", "FoodTextParam");
    ExpectStoredLayout<ThrowToyParam>("master", "ThrowToyParam");
    ExpectStoredLayout<FeatherParam>("master", "FeatherParam");
    ExpectStoredLayout<DiscParam>("master", "DiscParam");
    ExpectStoredLayout<InteriorParam>("master", "InteriorParam");
    ExpectStoredLayout<RoomThemeParam>("master", "RoomThemeParam");
    ExpectStoredLayout<RoomPatternParam>("master", "RoomPatternParam");
    ExpectStoredLayout<DressParam>("master", "DressParam");
    ExpectStoredLayout<SkirtParam>("master", "SkirtParam");
    ExpectStoredLayout<HeadAccesoryParam>("master", "HeadAccesoryParam");
    ExpectStoredLayout<GlassAccesoryParam>("master", "GlassAccesoryParam");
    ExpectStoredLayout<NeckAccesoryParam>("master", "NeckAccesoryParam");
    ExpectStoredLayout<BodyAccesoryParam>("master", "BodyAccesoryParam");
    ExpectStoredLayout<AnimalPersonalityParam>("master", "AnimalPersonalityParam");
    ExpectStoredLayout<AnimalPersonalityTextParam>("master", "AnimalPersonalityTextParam");
    ExpectStoredLayout<AchievementParam>("master", "AchievementParam");
    ExpectStoredLayout<AchievementTextParam>("master", "AchievementTextParam");
    ExpectStoredLayout<DiscGameDogsParam>("master", "DiscGameDogsParam");
    ExpectStoredLayout<DiscGameDogsTextParam>("master", "DiscGameDogsTextParam");
    ExpectStoredLayout<LoginBonusParam>("master", "LoginBonusParam");
    ExpectStoredLayout<LoginBonusTextParam>("master", "LoginBonusTextParam");
    ExpectStoredLayout<TextParam>("text_param", "TextParam");
    ExpectStoredLayout<LevelTableParamSO>("level_table_param", "LevelTableParam");
    ExpectStoredLayout<PointTableParam>("point_table_param", "PointTableParam");
    ExpectStoredLayout<MoodTableParam>("mood_table_param", "MoodTableParam");
    ExpectStoredLayout<AnimalControlParamSO>("animal_control_param", "AnimalControlParam");
    ExpectStoredLayout<ContentReleaseSO>("content_release", "ContentRelease");
    ExpectStoredLayout<AnimalTouchFavoriteTableParam>("animal_touch_favorite_table_param", "AnimalTouchFavoriteTableParam");
    ExpectStoredLayout<TutorialParam>("tutorial_param", "TutorialParam");
    ExpectStoredLayout<TutorialMessageSO>("tutorial_message", "TutorialMessage");
    ExpectStoredLayout<DiscGameParam>("disc_game_param", "DiscGameParam");
    ExpectStoredLayout<StencilsParameterParam>("stencils_param", "StencilsParameterParam");
    ExpectStoredLayout<LoginBonusCatParam>("login_bonus_cat_param", "LoginBonusCatParam");
    ExpectStoredLayout<LoginBonusCMParam>("login_bonus_cm_param", "LoginBonusCMParam");
    ExpectStoredLayout<HideAndSeekInteriorParam>("cat/hide_and_seek_param", "HideAndSeekInteriorParam");
    ExpectStoredLayout<AnimalColorSetting>(COLOR_SETTING_PACKAGE, "MikeColorSetting");
    // The asset names are put together from the stance: "Stand" gives FreeActionStance_StandParam
    // here and FreeActionTable_StandParam in the loop below. The two lists differ in their last
    // entry, Interior here and Anger there.
    for (const char* stance : {"Stand", "Sit", "Lie", "Sleep", "Interior"})
        ExpectStoredLayout<FreeActionStanceParam>(AnimalThinkBase::FREEACTION_PACKAGE, std::string("FreeActionStance_") + stance + "Param");
    for (const char* table : {"Stand", "Sit", "Lie", "Sleep", "Anger"})
        ExpectStoredLayout<FreeActionTableParam>(AnimalThinkBase::FREEACTION_PACKAGE, std::string("FreeActionTable_") + table + "Param");
}

// Works in three stages: index the table by id, gather the keys needed from code, tutorials and
// cat colours, then look each key up. The later checks rest on that lookup having passed.
TEST(ContentSet, TextsNamedByCodeAndTablesExistInTheFourStartUpLanguages) {
    BuildEverything();
    auto table = TextTable("text_param");
    ASSERT_TRUE(table);
    // Points into the rows held by table, so table has to outlive this map. On a repeated id
    // emplace keeps the first row and returns false, which is how duplicates are found.
    std::map<std::string, const TextParam*> byId;
    std::set<std::string> duplicates;
    for (const auto& row : table->Params())
        if (!byId.emplace(row.id, &row).second) duplicates.insert(row.id);
    // Google Test evaluates the streamed message only when the check fails, so begin() is
    // dereferenced only if the set has an element.
    EXPECT_TRUE(duplicates.empty()) << *duplicates.begin();

    std::set<std::string> needed = KeysNamedInCode();
    for (const auto& entry : GameParam::TutorialMessageParam()->_list)
        for (const auto& step : entry.paramList) needed.insert(step.textId);
    // In the same order as CatColorSettingAssets(), since one breed index is used for both.
    // Swapping two names here would ask for one breed's colour texts by the number of colours of
    // another.
    const char* cats[] = {"Mike", "ScottishFold", "AmericanShorthair", "Bengal", "Abyssinian", "RussianBlue",
                          "BritishShorthair", "ExoticShorthair"};
    for (int breed = 0; breed < 8; ++breed) {
        auto setting = ReadTableAsset<AnimalColorSetting>(ReadTable(COLOR_SETTING_PACKAGE, CatColorSettingAssets()[breed]), "colour");
        ASSERT_TRUE(setting);
        // Colour keys count from 0 to the length of the breed's list: a Mike setting with two
        // colours needs MikeColorType0 and MikeColorType1. Adding a colour to a setting therefore
        // calls for a new text row as well.
        for (size_t c = 0; c < setting->_colorList.size(); ++c) needed.insert(std::string(cats[breed]) + "ColorType" + std::to_string(c));
        needed.insert(std::string("AnimalName") + cats[breed]);
    }
    // Required by name, whether or not the scan of the sources finds them as plain literals.
    for (const char* key : {"AssetBundle_Check_Confirm", "AssetBundle_WiFi_Alert", "AssetBundle_Update", "AssetBundle_Progress",
                            "AssetBundle_Error", "AssetBundle_StorageError", "UpdateRequired", "StorageOverDialog", "OK", "Push_Title", "Push_Message",
                            "TermsOfServiceVersion", "PrivacyPolicyVersion", "Title_ApplicationVersion"})
        needed.insert(key);

    // Fatal on the first missing key, because the checks below read byId[key] and go straight
    // through the pointer. For an absent key operator[] would insert a null one.
    for (const std::string& key : needed) {
        auto it = byId.find(key);
        ASSERT_NE(it, byId.end()) << "text key " << key << " is missing";
    }
    // Every text of the table is complete in the languages start-up can select.
    for (const auto& [key, row] : byId)
        for (Language lang : {Language::en, Language::jp, Language::fr, Language::de})
            EXPECT_FALSE(row->Text(lang).empty()) << key << " has no " << LanguageName(lang) << " text";
    // The message tutorials played without format arguments show their texts as they stand.
    using Message = TutorialMessageType;
    // With no arguments filled in, a placeholder such as {0} would reach the player as it stands,
    // so the texts of these message types may not contain an opening brace. Types outside this set
    // are skipped below.
    const std::set<Message> unformatted = {Message::Kennel,     Message::KennelInput, Message::FirstTouch,
                                           Message::FirstShop,  Message::FirstBrushing, Message::FirstFood,
                                           Message::FirstWater};
    for (const auto& entry : GameParam::TutorialMessageParam()->_list) {
        if (!unformatted.count(entry.type)) continue;
        for (const auto& step : entry.paramList)
            for (Language lang : {Language::en, Language::jp, Language::fr, Language::de})
                EXPECT_EQ(byId[step.textId]->Text(lang).find('{'), std::string::npos) << step.textId << " " << LanguageName(lang);
    }

    // The built-in table is a subset of the downloaded one, so nothing start-up shows disappears.
    auto builtIn = TextTable("text_param_builtin");
    ASSERT_TRUE(builtIn);
    // One direction only: the downloaded table may have further rows, but an id that is only in
    // the built-in table fails.
    for (const auto& row : builtIn->Params()) EXPECT_TRUE(byId.count(row.id)) << row.id;
    // These must be in the built-in table itself. Finding them in the downloaded one isn't enough,
    // as the errors they word can come up before or during that download.
    for (const char* key : {"AssetBundle_Error", "AssetBundle_StorageError", "UpdateRequired", "StorageOverDialog", "OK",
                            "SaveData_WriteFailed", "SaveData_WriteFailedFull"}) {
        bool found = false;
        // The comparison binds tighter than |=, and it compares the characters, since row.id is a
        // std::string. Once true, found stays true for the remaining rows.
        for (const auto& row : builtIn->Params()) found |= row.id == key;
        EXPECT_TRUE(found) << key;
    }
    // regex_match has to cover the whole text, so "12" passes while "1.2", "v3" and an empty text
    // fail.
    for (const char* key : {"TermsOfServiceVersion", "PrivacyPolicyVersion"})  // decimal integers
        EXPECT_TRUE(std::regex_match(byId[key]->en, std::regex("[0-9]+"))) << key;
}

namespace {
constexpr Language kStartUpLanguages[] = {Language::en, Language::jp, Language::fr, Language::de};

// The game's texts and the personalities' names in one language, as the game has them after the
// boot download.
void LoadTexts(Language language, const TextParamSO& table) {
    // The two stores are separate: general texts come from TextData and personality names from the
    // Master table. Both have to be switched for each language, or a line built from the two would
    // mix languages.
    TextData::Init(language, table);
    ASSERT_TRUE(Master::AnimalPersonality::BuildFromJson(
        language, ReadTable(Master::MASTER_PACKAGE, Master::AnimalPersonality::RowAssetName("animal_personality")),
        ReadTable(Master::MASTER_PACKAGE, Master::AnimalPersonality::TextAssetName("animal_personality"))));
}

// "a" before a consonant sound, "an" before a vowel sound, for every pair in an English text.
void ExpectEnglishArticles(const std::string& text, const std::string& where) {
    // Words that sound otherwise than they are spelt.
    static const std::set<std::string> vowelSound = {"honest", "hour", "heir", "honour"};
    // Both sets hold lower-case words and are consulted after the word has been lowered. They
    // override the first-letter rule, so a new text with an irregular word may need an entry here.
    static const std::set<std::string> consonantSound = {"one", "once", "unique", "unit", "use", "useful", "user", "usual", "euro"};
    // The word boundary keeps the last letter of a word such as "extra" from being read as an
    // article. A single space and a letter must follow, so an article before a digit or a quote
    // isn't judged.
    static const std::regex pair(R"re(\b(a|an|A|An) ([A-Za-z]+))re");
    for (std::sregex_iterator it(text.begin(), text.end(), pair), end; it != end; ++it) {
        std::string word = (*it)[2];
        // The parameter is unsigned char because tolower is undefined for negative values, which a
        // plain char can hold for bytes outside ASCII.
        std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
        // The first letter decides, then the exceptions correct it. For "an hour" h gives false
        // and vowelSound turns it to true, which fits "an"; for "a unit" u gives true and
        // consonantSound turns it to false, which fits "a".
        bool vowel = std::string("aeiou").find(word[0]) != std::string::npos;
        if (vowelSound.count(word)) vowel = true;
        if (consonantSound.count(word)) vowel = false;
        const std::string article = (*it)[1];
        // Compares two booleans, so both mistakes fail: "a apple" gives false against true and "an
        // dog" gives true against false.
        EXPECT_EQ(article == "an" || article == "An", vowel) << where << ": " << text;
    }
}

// What every text built from parts must avoid: a blank left open, an empty part's doubled or
// dangling space.
void ExpectWellFormed(const std::string& text, const std::string& what) {
    // Fatal, since front() and back() below are undefined on an empty string.
    ASSERT_FALSE(text.empty()) << what;
    EXPECT_EQ(text.find('{'), std::string::npos) << what << ": " << text;
    // A part that came out empty between two spaces leaves them side by side; at either end of the
    // text it leaves the single space the next two checks look for.
    EXPECT_EQ(text.find("  "), std::string::npos) << what << ": " << text;
    EXPECT_NE(text.front(), ' ') << what << ": " << text;
    EXPECT_NE(text.back(), ' ') << what << ": " << text;
}
}  // namespace

// Takes the words between owner and pet from the text itself, so the same check serves each
// language without listing its grammar. The rival's line must contain that joiner and the pet's
// own line must not.
TEST(ContentSet, TheOpeningPresentsThePlayersOwnPetWithoutAnOwnerInEveryStartUpLanguage) {
    auto table = TextTable("text_param");
    ASSERT_TRUE(table);
    for (Language lang : kStartUpLanguages) {
        LoadTexts(lang, *table);
        const std::string where(LanguageName(lang));
        // What joins the owner to the pet in a rival's line must not stand alone in the pet's.
        const std::string withOwner = TextData::GetText("DiscGameOpening_Text1");
        const size_t owner = withOwner.find("{0}"), pet = withOwner.find("{1}");
        // The owner must come first with at least one character between the two blanks. An empty
        // joiner would be found in any string, and the check on the pet's own line could then
        // never pass. The npos tests stand first so that the sum is only formed from real
        // positions.
        ASSERT_TRUE(owner != std::string::npos && pet != std::string::npos && owner + 3 < pet) << where << ": " << withOwner;
        // The blank {0} is three characters long. In "{0}'s {1}" owner is 0 and pet is 6, so the
        // joiner is the 3 characters from position 3: "'s " with its space.
        const std::string joiner = withOwner.substr(owner + 3, pet - owner - 3);

        // The counterpart with an owner. Without it, a line that never used the joiner would
        // satisfy the check on the pet's own line for the wrong reason.
        const std::string rival = DiscGameOpening::EntryText({nullptr, "Pochi", "Ken", Sex::Male, 0}, 1);
        ExpectWellFormed(rival, where);
        EXPECT_NE(rival.find("Ken" + joiner + "Pochi"), std::string::npos) << where << ": " << rival;
        for (Sex sex : {Sex::Male, Sex::Female}) {
            // The empty owner is what marks the entry as the player's own pet. Both sexes are
            // tried, as the wording may depend on them.
            const std::string own = DiscGameOpening::EntryText({nullptr, "Hachi", "", sex, 2}, 3);
            ExpectWellFormed(own, where);
            EXPECT_NE(own.find("Hachi"), std::string::npos) << where << ": " << own;
            EXPECT_NE(own.find("3"), std::string::npos) << where << ": " << own;
            EXPECT_EQ(own.find(joiner), std::string::npos) << where << ": " << own;
        }
    }
}

// Finds its keys in the table through the _One suffix, so a count text added later is covered
// without a change here. The wordings for 1, 2 and 3 are then compared with the number itself
// blanked out.
TEST(ContentSet, ACountTextNamesOneThingInTheSingularAndMoreInThePlural) {
    auto table = TextTable("text_param");
    ASSERT_TRUE(table);
    std::set<std::string> keys;
    for (const auto& row : table->Params()) {
        const std::string suffix = "_One";
        // RoomTheme_Payment_One has 21 characters and the suffix 4, so the first 17 remain:
        // RoomTheme_Payment. The strict size comparison leaves out an id that is nothing but the
        // suffix, whose key would be empty.
        if (row.id.size() > suffix.size() && row.id.ends_with(suffix)) keys.insert(row.id.substr(0, row.id.size() - suffix.size()));
    }
    // Proves that the suffix search found something; with an empty set the loops below would check
    // nothing and still pass.
    ASSERT_TRUE(keys.count("RoomTheme_Payment"));
    for (Language lang : kStartUpLanguages) {
        LoadTexts(lang, *table);
        for (const std::string& key : keys) {
            std::string worded[3];  // by count, the count itself taken out
            for (int count : {1, 2, 3}) {
                const std::string text = TextData::GetCountText(key, count);
                const std::string what = key + " " + std::string(LanguageName(lang)) + " " + std::to_string(count);
                ExpectWellFormed(text, what);
                const size_t at = text.find(std::to_string(count));
                ASSERT_NE(at, std::string::npos) << what << ": " << text;
                // Skips exactly one character, which is enough because the counts used are single
                // digits. "Pay 2 coins" and "Pay 3 coins" both become "Pay # coins", while "Pay 1
                // coin" becomes "Pay # coin".
                worded[count - 1] = text.substr(0, at) + "#" + text.substr(at + 1);
            }
            // Two and three must share one wording, so any difference left after removing the
            // number can only be that of singular against plural.
            EXPECT_EQ(worded[1], worded[2]) << key << " " << LanguageName(lang);
            // Japanese counts without a plural; the others name one thing otherwise than two.
            if (lang != Language::jp) EXPECT_NE(worded[0], worded[1]) << key << " " << LanguageName(lang) << ": " << worded[0];
        }
    }
}

// Builds the line for each mix of sex, detail 0 to 8 and personality: with three personalities
// that is 2 x 9 x 3 = 54 lines per language. LoadTexts also fills the personality table, so its
// ids can be read here without BuildEverything.
TEST(ContentSet, TheCharacterLineReadsInEveryStartUpLanguage) {
    auto table = TextTable("text_param");
    ASSERT_TRUE(table);
    for (Language lang : kStartUpLanguages) {
        LoadTexts(lang, *table);
        for (Sex sex : {Sex::Male, Sex::Female})
            for (int detail = 0; detail < 9; ++detail)
                for (int personal : Master::AnimalPersonality::GetIds()) {
                    const std::string text =
                        AnimalUtils::CreateAnimalCharacterText(sex, static_cast<AnimalCharacterDetail>(detail), personal);
                    const std::string what = std::string(LanguageName(lang)) + " detail " + std::to_string(detail);
                    ExpectWellFormed(text, what);
                    // The personality's phrase and, below, the word for the sex must appear
                    // unaltered in the finished line. This catches a sentence pattern that has
                    // lost one of its blanks, which would still be well formed.
                    EXPECT_NE(text.find(AnimalUtils::PersonalText(personal)), std::string::npos) << what << ": " << text;
                    EXPECT_NE(text.find(TextData::GetText(sex == Sex::Female ? "CharacterTextFemale" : "CharacterTextMale")),
                              std::string::npos)
                        << what << ": " << text;
                    if (lang == Language::en) ExpectEnglishArticles(text, what);
                }
    }
}

// "a" and "an" in every English text of the content: the game's texts, the item and letter
// texts of the master tables and the tutorials' pages.
TEST(ContentSet, EnglishArticlesFitTheWordAfterThem) {
    // Gathers first and checks afterwards, so the number of texts can be tested before the
    // articles are. The first string tells where a text came from and is used only in failure
    // messages.
    std::vector<std::pair<std::string, std::string>> texts;  // (where, text)
    // Picks the English columns by key: "en" itself or a name ending in "_en". Other languages and
    // values that aren't strings are passed over.
    auto collect = [&texts](const std::string& package, const std::string& asset) {
        Json rows = ReadTable(package, asset);
        for (const auto& row : rows)
            for (auto it = row.begin(); it != row.end(); ++it)
                if ((it.key() == "en" || it.key().ends_with("_en")) && it->is_string())
                    texts.emplace_back(asset + " " + row.value("id", std::string()), it->get<std::string>());
    };
    collect("text_param", "TextParam");
    collect("text_param_builtin", "TextParam");
    collect("tutorial_param", "TutorialParam");
    // Finds the master text tables by file name, so the texts of a new kind are included without
    // being listed.
    for (const auto& f : fs::directory_iterator(PackageDir(Master::MASTER_PACKAGE))) {
        const std::string name = f.path().filename().string();
        // Cuts the 11 characters of ".table.json", because ReadTable adds that ending itself:
        // FoodTextParam.table.json is passed on as FoodTextParam.
        if (name.ends_with("TextParam.table.json")) collect(Master::MASTER_PACKAGE, name.substr(0, name.size() - 11));
    }
    // Guards against passing on nothing: if the column names or file endings changed, few or no
    // texts would be collected and the loop below would find no fault.
    ASSERT_GT(texts.size(), 500u);
    for (const auto& [where, text] : texts) ExpectEnglishArticles(text, where);
}

// Table parsing can't notice a reference to a row that is gone, so each such id is followed here
// into the table it points to. All tables have to be loaded first, since the references cross from
// one to another.
TEST(ContentSet, IdsGivenForAnotherTableExistThere) {
    BuildEverything();
    for (const auto& [id, row] : Master::LoginBonus::Map()) {
        ExpectReward(row->_.type, row->_.itemId, "login bonus " + std::to_string(id));
        EXPECT_NE(Master::LoginBonus::GetTextParam(row->_.textId), nullptr) << row->_.textId;
    }
    // The letter types for which at least one text exists. A cat bonus names a type and not a
    // single letter, so it needs its type to be in this set.
    std::set<int> pools;
    for (const auto& text : Master::LoginBonus::TextList()) pools.insert(static_cast<int>(text.type));
    for (const auto& row : GameParam::LoginBonusCatParam()->Params()) {
        ExpectReward(row.type, row.itemId, "cat login bonus");
        EXPECT_TRUE(pools.count(static_cast<int>(row.messageType))) << "no letter pool " << static_cast<int>(row.messageType);
    }
    // The advert button's icon has a picture for points and each ticket kind only, and only those
    // are paid for the advert: any other row would be shown without its picture and give nothing.
    for (const auto& row : GameParam::LoginBonusCMParam()->Params()) {
        ExpectReward(row.type, row.itemId, "advert bonus");
        // The range is checked against the save data's own number of ticket kinds, so it follows
        // that constant and not the ids written out in IdsOf.
        const bool ticket = row.type == ItemType::Ticket && row.itemId >= 0 && row.itemId < SAVE_TICKET_TYPE_CNT;
        EXPECT_TRUE(row.type == ItemType::Point || ticket) << "advert bonus " << row.id;
        EXPECT_GT(row.count, 0) << "advert bonus " << row.id;
    }

    for (const auto& [id, rival] : Master::DiscGameDogs::Map()) {
        const auto& r = rival->_;
        EXPECT_GE(DiscGameDogsParam::CompetitionClass(id), 0) << id;
        EXPECT_NE(Master::AnimalPersonality::GetParam(r.personal), nullptr) << id;
        // A negative id means the rival wears nothing in that place and needs no lookup. Zero is
        // an ordinary id and has to exist in the table.
        auto worn = [&](int item, const std::vector<int>& ids) { return item < 0 || HasId(ids, item); };
        EXPECT_TRUE(worn(r.dress, Master::Dress::GetIds())) << id;
        EXPECT_TRUE(worn(r.skirt, Master::Skirt::GetIds())) << id;
        EXPECT_TRUE(worn(r.head, Master::HeadAccesory::GetIds())) << id;
        EXPECT_TRUE(worn(r.neck, Master::NeckAccesory::GetIds())) << id;
        EXPECT_TRUE(worn(r.body, Master::BodyAccesory::GetIds())) << id;
        EXPECT_TRUE(worn(r.glass, Master::GlassAccesory::GetIds())) << id;
    }
    // Counts different owner names in each class, so several dogs of one owner count once. In the
    // loop below operator[] gives an empty set for a class without rivals, whose size 0 then fails
    // the minimum of 2.
    std::map<int, std::set<std::string>> owners;
    for (const auto& [id, rival] : Master::DiscGameDogs::Map()) owners[DiscGameDogsParam::CompetitionClass(id)].insert(rival->_.owner);
    for (int c = 0; c < DiscGameDogsParam::CLASS_COUNT; ++c) EXPECT_GE(owners[c].size(), 2u) << "class " << c;

    for (const auto& row : *GameParam::DiscGameParam())
        for (int disc : row.MenuDiscIds()) EXPECT_NE(Master::Disc::GetParam(disc), nullptr) << disc;
    for (const auto& row : GameParam::HideAndSeekInteriorParam()->Params())
        EXPECT_NE(Master::Interior::GetParam(row.interiorId), nullptr) << row.interiorId;

    std::vector<int> tricks, shapes;
    for (const auto& row : GameParam::TrainingActionParam()->Params()) tricks.push_back(row.ItemId);
    for (const auto& row : GameParam::StencilsShapeData()->Params()) shapes.push_back(row.ItemId);
    for (const auto& row : GameParam::DefaultItemsParam()->Params()) {
        // Only tricks and charm points are followed here; default items of other categories pass
        // through this loop unchecked.
        if (row.Category == DefaultItemCategory::Trick) {
            EXPECT_TRUE(HasId(tricks, row.ItemId)) << row.UniqueId;
        }
        if (row.Category == DefaultItemCategory::CharmPoint) {
            EXPECT_TRUE(HasId(shapes, row.ItemId)) << row.UniqueId;
        }
    }

    std::set<int> designs;
    for (const auto& [id, theme] : Master::RoomTheme::Map()) designs.insert(theme->_.roomId);
    // Counts the default patterns by design and slot, the slot being the pattern's type.
    std::map<std::pair<int, int>, int> defaults;
    for (const auto& [id, pattern] : Master::RoomPattern::Map()) {
        EXPECT_TRUE(designs.count(pattern->_.roomId)) << id;
        if (pattern->_.isDefault) ++defaults[{pattern->_.roomId, static_cast<int>(pattern->_.type)}];
    }
    // Exactly one default is wanted for each design in slots 0 to 2. A pair with none reads as 0
    // through operator[] and fails, just as a pair with two does. The extra brackets keep the
    // comma inside the braces from being taken as a separator between the macro's arguments.
    for (int design : designs)
        for (int slot = 0; slot < 3; ++slot) EXPECT_EQ((defaults[{design, slot}]), 1) << design << "/" << slot;
}

// Checks the targets of the collecting achievements against what the content offers: a target
// above the number of items couldn't be reached, and one below would be cleared too early.
TEST(ContentSet, AchievementTargetsOverTheRealTables) {
    BuildEverything();
    int clothes = 0, toys = 0;
    for (const auto& [id, row] : Master::Achievement::Map()) {
        if (row->_.type == AchievementType::GetDress) clothes = row->_.Count();
        if (row->_.type == AchievementType::GetToy) toys = row->_.Count();
        // Rows with a negative id are exempt from needing a target above zero.
        if (row->_.id >= 0) {
            EXPECT_GT(row->_.Count(), 0) << "achievement " << id << " can never be cleared";
        }
    }
    // The sum is 38 and is written out by hand, so adding or removing clothes in the content means
    // changing it here. The toy target below is worked out from the loaded tables instead.
    EXPECT_EQ(clothes, 8 + 4 + 8 + 6 + 8 + 4);
    int collectableDiscs = 0;
    // Adds 1 for each disc whose lv is below 80 and 0 for the others, so a disc at exactly 80
    // isn't counted.
    for (const auto& [id, disc] : Master::Disc::Map()) collectableDiscs += disc->_.lv < 80;
    EXPECT_EQ(toys, static_cast<int>(Master::ThrowToy::GetIds().size() + Master::Feather::GetIds().size()) + collectableDiscs);
}

namespace {
// Every row of a pet-mind table names a member of its enumeration (a misspelt row would
// silently never be drawn), and each member named has a positive weight.
template <class Table>
void ExpectRowsNameMembers(const std::shared_ptr<Table>& table, std::span<const std::string_view> names, const char* what) {
    ASSERT_NE(table, nullptr) << what;
    for (const auto& row : table->Params()) {
        // MemberIndex gives a negative number for a name that isn't in the enumeration, and 0 is a
        // valid first member.
        EXPECT_GE(FreeActionDraw::MemberIndex(names, row.Name()), 0) << what << ": " << row.Name();
        EXPECT_GT(row.weight, 0.0f) << what << ": " << row.Name();
    }
}
// Adds the columns of an action table to the name and weight check above. A minimum of at least 1
// that isn't above the maximum leaves a range that is never empty: 1 to 1 passes, 3 to 2 fails.
template <class Table>
void ExpectActionRows(const std::shared_ptr<Table>& table, std::span<const std::string_view> names, const char* what) {
    ExpectRowsNameMembers(table, names, what);
    for (const auto& row : table->Params()) {
        EXPECT_GE(row.continueMin, 1) << what << ": " << row.type;
        EXPECT_LE(row.continueMin, row.continueMax) << what << ": " << row.type;
        EXPECT_GE(row.param0, 0.0f) << what << ": " << row.type;
    }
}
}  // namespace

TEST(ContentSet, MindTableRowsNameTheMembersOfTheirEnumerations) {
    // The store callbacks fill the static tables that the accessors below return, so this loop has
    // to run first. BuildEverything doesn't go through this list.
    for (const auto& entry : AnimalThinkBase::LoadList())
        ASSERT_TRUE(entry.store(ReadTable(AnimalThinkBase::FREEACTION_PACKAGE, entry.asset))) << entry.asset;
    // The five stance tables share this one list of names, whichever stance they start from. The
    // action tables are each checked against the states of a think class instead.
    auto stances = ThinkStateNames<AnimalThinkBase::StanceType>();
    ExpectRowsNameMembers(AnimalThinkBase::StanceStandParam(), stances, "stance stand");
    ExpectRowsNameMembers(AnimalThinkBase::StanceSitParam(), stances, "stance sit");
    ExpectRowsNameMembers(AnimalThinkBase::StanceLieParam(), stances, "stance lie");
    ExpectRowsNameMembers(AnimalThinkBase::StanceSleepParam(), stances, "stance sleep");
    ExpectRowsNameMembers(AnimalThinkBase::StanceInterorParam(), stances, "stance interior");
    ExpectActionRows(AnimalThinkBase::TableStandParam(), ThinkStateNames<AnimalThinkStand::ThinkState>(), "action stand");
    ExpectActionRows(AnimalThinkBase::TableSitParam(), ThinkStateNames<AnimalThinkSit::ThinkState>(), "action sit");
    ExpectActionRows(AnimalThinkBase::TableLieParam(), ThinkStateNames<AnimalThinkLie::ThinkState>(), "action lie");
    ExpectActionRows(AnimalThinkBase::TableSleepParam(), ThinkStateNames<AnimalThinkSleep::ThinkState>(), "action sleep");
    // The anger table has no enumeration of its own here: its rows must name states of
    // AnimalThinkStand, so renaming one of those affects two tables.
    ExpectActionRows(AnimalThinkBase::TableAngerParam(), ThinkStateNames<AnimalThinkStand::ThinkState>(), "action anger");
}

TEST(ContentSet, EveryCatModelHasAStencilPlacementForEveryChoice) {
    BuildEverything();
    // Has to exist before LoadParameters runs, as the warning about a repeated row is logged
    // during loading.
    engine::LogCapture log;
    CStencilsParameterManager::LoadParameters();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "given twice"));
    // Counts the combinations while they are looked up: 8 breeds times the parts from 1 up to
    // Count, times 2 shaders, times the shapes. Part 0 is left out, so a row for it would show up
    // as one too many at the end.
    size_t expected = 0;
    for (const char* breed : {"Mike", "ScottishFold", "AmericanShorthair", "Bengal", "Abyssinian", "RussianBlue",
                              "BritishShorthair", "ExoticShorthair"})
        for (int part = 1; part < static_cast<int>(EStencilsParts::Count); ++part)
            for (auto shader : {EStencilsShader::Base, EStencilsShader::Fur})
                for (int shape = 0; shape < static_cast<int>(EStencilsShape::Size); ++shape, ++expected) {
                    auto set = CStencilsParameterManager::GetParameters(std::string("Cat_") + breed, static_cast<EStencilsShape>(shape),
                                                                        static_cast<EStencilsParts>(part), shader);
                    // Fatal, because the set is dereferenced in the next lines.
                    ASSERT_NE(set, nullptr) << breed << " part " << part << " shape " << shape;
                    EXPECT_GT(set->m_Scale, 0.0f);
                    EXPECT_GT(set->m_Alpha, 0.0f);
                    EXPECT_LE(set->m_Alpha, 1.0f);
                }
    // No row the game could never look up.
    EXPECT_EQ(CStencilsParameterManager::Params().size(), expected);
}


// Every component an object tree of the content set names is one the game registers, with the
// fields the data sets: an unknown name is only a logged error when the tree is built.
TEST(ContentSet, ObjectTreesNameOnlyRegisteredComponentsAndFields) {
    namespace fs = std::filesystem;
    // The registry is empty of the game's types until this has run, and Find below would then
    // report each component as unregistered.
    Morvane::RegisterGameTypes();
    Morvane::RegisterDeveloperTypes();  // the developer tools and test scenes, registered at boot
    // Walks from the component's own type up through its bases, so a field declared in a base type
    // counts as known. The walk ends at the type that has no base.
    auto known = [](const engine::ComponentType* type, const std::string& field) {
        for (; type; type = type->Base())
            for (const auto& f : type->fields)
                if (f.name == field) return true;
        return false;
    };
    int components = 0;
    // Held in a std::function because the lambda calls itself for the children and needs a
    // declared type to do so. It captures by reference, so the running count is shared by all
    // levels.
    std::function<void(const nlohmann::json&, const std::string&)> visit = [&](const nlohmann::json& tree,
                                                                              const std::string& where) {
        for (const auto& c : tree.value("components", nlohmann::json::array())) {
            ++components;
            const std::string name = c.value("type", "");
            const auto* type = engine::ComponentRegistry::Find(name);
            // Reported without ending the test, so one run lists all unknown components. Its
            // fields are skipped, since without a type each of them would be reported as well.
            if (!type) {
                ADD_FAILURE() << where << ": unregistered component " << name;
                continue;
            }
            // Kept in a variable on purpose: items() only refers to the object it iterates, and a
            // temporary returned by value() could be gone before the loop reads it.
            const nlohmann::json fields = c.value("fields", nlohmann::json::object());
            for (const auto& [field, value] : fields.items())
                EXPECT_TRUE(known(type, field)) << where << ": " << name << " has no field " << field;
        }
        for (const auto& child : tree.value("children", nlohmann::json::array())) visit(child, where);
    };
    for (const auto& f : fs::recursive_directory_iterator(testsupport::SourceDir() + "/content/packages")) {
        const std::string file = f.path().filename().string();
        const bool isTemplate = file.ends_with(".template.json"), isScene = file.ends_with(".scene.json");
        if (!isTemplate && !isScene) continue;
        std::ifstream in(f.path());
        const auto json = nlohmann::json::parse(in);
        // A template file is itself one tree, while a scene file holds a list of trees under
        // "objects". For a template the list of roots stays empty, so its tree isn't visited
        // twice.
        if (isTemplate) visit(json, f.path().string());
        const nlohmann::json roots = isScene ? json.value("objects", nlohmann::json::array()) : nlohmann::json::array();
        for (const auto& root : roots) visit(root, f.path().string());
    }
    // Shows that the walk really met components. A moved folder or a renamed "components" key
    // would otherwise leave nothing to check and still pass.
    EXPECT_GT(components, 100);
}
