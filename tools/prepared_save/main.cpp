// prepared_save: writes a returning player's save files (one cat in the first room) into the
// game's data folder, for the action scripts that start in the home room.
//   prepared_save [--new-day] [--releases FLAGS] [--throw-toy ID:COUNT:DURABILITY]...
//                 [--feather ID:COUNT:DURABILITY]... [--disc ID:COUNT:DURABILITY]... [--dog]
//                 [--clean C] [--food ID:COUNT]...
//                 [--hide-and-seek] [--clothes] [--interiors ID,...] [--catnip SLOT,...]
//                 [--cat-powder N] [--decorate] [--points N] [--hotel] [--player-points N] [--shops] [--walks]
//                 [--disc-game N] [--theme ID] [--replace]
// --new-day: the files' day is over, so the next start is a new day; --releases: released
// contents (ContentReleaseFlag bits) not yet announced; --throw-toy: an owned throw toy
// (--feather: an owned feather, in place of the new game's one; --disc: an owned disc); --dog: the
// room's pet is a dog (a shiba, Hachi) in place of the cat; --clean: that pet's cleanliness
// (0 to 1; a new pet's is 1); --food:
// COUNT of the food ID held; --hide-and-seek: the room offers hide-and-seek at once; --clothes:
// the player owns clothes and accessories of all six kinds; --interiors: the interior ids of the
// room's large-interior slots in order (-1 leaves a slot empty), each piece owned; --catnip: the slots whose
// interior carries catnip for a day; --cat-powder: the catnip in stock; --decorate: the house
// settings opened, points, house tickets, furniture, and every room theme and pattern released;
// --points: the points held;
// --hotel: the second room open with a second cat (Tama) in it and a third (Kuro) in the hotel;
// --player-points: owner points earned by clears and not yet shown (the clears' notice pending).
// --shops: the food, toy and interior shops open with their first goods; --walks: walks open;
// --disc-game: the disc-competition level (the classes below N open); --theme: the first room's
// theme (a room theme id: 4 to 6 the second layout); --replace: a player's save already in the
// folder is replaced (without it, the tool refuses). Like the game, it holds the data folder
// while it writes, and refuses while a running game holds it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetBundleLoader.h"
#include "content/master/Master.h"
#include "debug/PreparedSave.h"
#include "engine/FolderLock.h"
#include "options/OptionValue.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "startup/GameRegistration.h"

namespace {
using namespace Morvane;
using tooloptions::Number;
using tooloptions::WholeNumber;

constexpr const char* kUsage =
    "usage: prepared_save [--new-day] [--releases FLAGS] [--throw-toy ID:COUNT:DURABILITY]... "
    "[--feather ID:COUNT:DURABILITY]... [--disc ID:COUNT:DURABILITY]... [--dog] "
    "[--clean C] [--food ID:COUNT]... [--hide-and-seek] [--clothes] [--interiors ID,...] [--catnip SLOT,...] "
    "[--cat-powder N] [--decorate] [--points N] [--hotel] [--player-points N] [--shops] [--walks] "
    "[--disc-game N] [--theme ID] [--replace]";

int Refuse(const std::string& why, bool withUsage = false) {
    return tooloptions::Refuse("prepared_save", why, withUsage ? kUsage : nullptr);
}

// What the content allows: its room themes, its large interiors (what a slot of a room holds),
// its foods, and its throw toys, feathers and discs with the durability of a new one.
struct Content {
    std::vector<int> themes, largeInteriors, foods;
    std::map<int, int> throwToys, feathers, discs;
};

template <class Kind>
std::map<int, int> Durabilities() {
    std::map<int, int> durable;
    for (const auto& [id, row] : Kind::Map()) durable[id] = row->_.durable;
    return durable;
}

// Read from the built-in master tables, which are dropped again: the files are written from the
// records alone, as without them.
Content ReadContent() {
    AssetBundleLoader::Init();
    Master::RoomTheme::Init(Language::en, "room_theme", nullptr, false);
    Master::Interior::Init(Language::en, "interior", nullptr, false);
    Master::Food::Init(Language::en, "food", nullptr, false);
    Master::ThrowToy::Init(Language::en, "throw_toy", nullptr, false);
    Master::Feather::Init(Language::en, "feather", nullptr, false);
    Master::Disc::Init(Language::en, "disc", nullptr, false);
    Content content;
    content.themes = Master::RoomTheme::GetIds();
    for (const auto& [id, row] : Master::Interior::Map())
        if (row->_.type != InteriorType::Small) content.largeInteriors.push_back(id);
    content.foods = Master::Food::GetIds();
    content.throwToys = Durabilities<Master::ThrowToy>();
    content.feathers = Durabilities<Master::Feather>();
    content.discs = Durabilities<Master::Disc>();
    Master::ResetAllKinds();
    return content;
}

std::vector<int> Keys(const std::map<int, int>& map) {
    std::vector<int> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

// "1 to 15, 23, 24": the ids in order, a run of three or more as its ends.
std::string IdRanges(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) {
        size_t last = i;
        while (last + 1 < ids.size() && ids[last + 1] == ids[last] + 1) ++last;
        text += (text.empty() ? "" : ", ") + std::to_string(ids[i]);
        if (last >= i + 2) text += " to " + std::to_string(ids[last]), i = last;
    }
    return text.empty() ? "none" : text;
}

std::string Range(long long least, long long most) { return "from " + std::to_string(least) + " to " + std::to_string(most); }

// The pieces of `text` between the separators ("" is one empty piece).
std::vector<std::string> Pieces(const std::string& text, char separator) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator) pieces.emplace_back();
        else pieces.back().push_back(c);
    }
    return pieces;
}

// The whole numbers of a `separator` list, each from `least` to `most`; none when one is not.
std::optional<std::vector<int32_t>> WholeNumbers(const std::string& text, char separator, long long least, long long most) {
    std::vector<int32_t> numbers;
    for (const std::string& piece : Pieces(text, separator)) {
        const auto number = WholeNumber(piece, least, most);
        if (!number) return std::nullopt;
        numbers.push_back(static_cast<int32_t>(*number));
    }
    return numbers;
}

bool Has(const std::vector<int>& ids, long long id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// An option: a flag sets `flag`; one with a value hands it to `take`, which is false when the value
// is not what the option `takes`.
struct Option {
    const char* name;
    bool* flag = nullptr;
    std::string takes;
    std::function<bool(const std::string&)> take;
};

Option Flag(const char* name, bool& flag) { return {name, &flag, {}, {}}; }

Option Whole(const char* name, const std::string& what, int& to, long long least, long long most) {
    return {name, nullptr, what + " " + Range(least, most), [&to, least, most](const std::string& text) {
                const auto number = WholeNumber(text, least, most);
                if (number) to = static_cast<int>(*number);
                return number.has_value();
            }};
}

// ID:COUNT:DURABILITY of a toy the content has, at most as durable as a new one.
Option Toy(const char* name, const std::string& what, const std::map<int, int>& durable, std::vector<ToySaveData>& to) {
    const std::string takes = "ID:COUNT:DURABILITY (ID " + what + " of the content: " + IdRanges(Keys(durable)) +
                              "; COUNT " + Range(0, ITEM_MAX_CNT) + "; DURABILITY from 0 to that of a new one)";
    return {name, nullptr, takes, [&durable, &to](const std::string& text) {
                const auto fields = WholeNumbers(text, ':', 0, INT32_MAX);
                if (!fields || fields->size() != 3) return false;
                const int32_t id = (*fields)[0], count = (*fields)[1], durability = (*fields)[2];
                if (!durable.count(id) || count > ITEM_MAX_CNT || durability > durable.at(id)) return false;
                to.emplace_back(id, count, durability, 0);
                return true;
            }};
}

std::vector<Option> Options(PreparedSave& files, bool& replace, const Content& content) {
    constexpr int slots = SAVE_INTERIOR_CNT;
    const int allReleases = Bits(ContentReleaseFlag::InteriorShopOpen) * 2 - 1;
    return {
        Flag("--new-day", files.newDay),
        Whole("--releases", "release flags (a sum of ContentReleaseFlag bits)", files.pendingReleases, 0, allReleases),
        Toy("--throw-toy", "a throw toy", content.throwToys, files.throwToys),
        Toy("--feather", "a feather", content.feathers, files.feathers),
        Toy("--disc", "a disc", content.discs, files.discs),
        Flag("--dog", files.dog),
        {"--clean", nullptr, "a cleanliness from 0 to 1", [&files](const std::string& text) {
             const auto clean = Number(text, 0, 1);
             if (clean) files.clean = static_cast<float>(*clean);
             return clean.has_value();
         }},
        {"--food", nullptr, "ID:COUNT (ID a food of the content: " + IdRanges(content.foods) + "; COUNT " + Range(0, ITEM_MAX_CNT) + ")",
         [&files, &content](const std::string& text) {
             const auto fields = WholeNumbers(text, ':', 0, INT32_MAX);
             if (!fields || fields->size() != 2 || !Has(content.foods, (*fields)[0]) || (*fields)[1] > ITEM_MAX_CNT) return false;
             files.foods.emplace_back((*fields)[0], (*fields)[1], 0);
             return true;
         }},
        Flag("--hide-and-seek", files.hideAndSeekDue),
        Flag("--clothes", files.ownsClothes),
        {"--interiors", nullptr,
         "ID,... for at most " + std::to_string(slots) + " slots (each ID -1 for an empty slot or a large interior of the content: " +
             IdRanges(content.largeInteriors) + ")",
         [&files, &content](const std::string& text) {
             const auto ids = WholeNumbers(text, ',', -1, INT32_MAX);
             if (!ids || ids->size() > slots) return false;
             for (int32_t id : *ids)
                 if (id != -1 && !Has(content.largeInteriors, id)) return false;
             files.interiors = *ids;
             return true;
         }},
        {"--catnip", nullptr, "SLOT,... (each SLOT " + Range(0, slots - 1) + ")", [&files](const std::string& text) {
             const auto slotList = WholeNumbers(text, ',', 0, slots - 1);
             if (slotList) files.catnipSlots = *slotList;
             return slotList.has_value();
         }},
        Whole("--cat-powder", "a catnip stock", files.catPowder, 0, CAT_POWDER_MAX_CNT),
        Flag("--decorate", files.decorate),
        Whole("--points", "a number of points", files.points, 0, POINT_MAX_CNT),
        Flag("--hotel", files.hotel),
        Whole("--player-points", "a number of owner points", files.playerPoints, 0, PLAYER_POINT_MAX_CNT),
        Flag("--shops", files.openShops),
        Flag("--walks", files.openWalks),
        Whole("--disc-game", "a disc-competition level", files.discGameLv, 0, UserData::GAME_VICTORY_FLAGS.size()),
        {"--theme", nullptr, "a room theme id of the content (" + IdRanges(content.themes) + ")",
         [&files, &content](const std::string& text) {
             const auto id = WholeNumber(text, INT32_MIN, INT32_MAX);
             if (!id || !Has(content.themes, *id)) return false;
             files.theme = static_cast<int>(*id);
             return true;
         }},
        Flag("--replace", replace),
    };
}

// 0 when every option was taken, else the refusal's exit code.
int Parse(int argc, char** argv, const std::vector<Option>& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        const auto option = std::find_if(options.begin(), options.end(), [&name](const Option& o) { return name == o.name; });
        if (option == options.end()) return Refuse("unknown option '" + name + "'", true);
        if (option->flag) {
            *option->flag = true;
            continue;
        }
        if (i + 1 >= argc) return Refuse(name + " needs " + option->takes);
        const std::string value = argv[++i];
        if (!option->take(value)) return Refuse(name + " takes " + option->takes + ", not '" + value + "'");
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (const std::string missing = AssetBundleLoader::MissingBuiltInContent(); !missing.empty()) return Refuse(missing);
    RegisterGameTypes();
    const Content content = ReadContent();
    PreparedSave files;
    bool replace = false;
    if (const int refused = Parse(argc, argv, Options(files, replace, content))) return refused;
    engine::FolderLock lock;
    if (std::string error; !lock.AcquireUserDataFolder(&error)) return Refuse(error);
    if (!replace && SaveData::ExistsUserDataFile())
        return Refuse("a player's save is already in " + SaveData::GetDataDirectoryPath() + " (--replace replaces it)");
    const bool written = files.Write();
    SaveData::Reset();
    if (!written) std::fprintf(stderr, "prepared_save: the save files could not be written\n");
    return written ? 0 : 1;
}
