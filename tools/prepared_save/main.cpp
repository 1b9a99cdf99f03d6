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
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "debug/PreparedSave.h"
#include "engine/FolderLock.h"
#include "save/SaveData.h"
#include "startup/GameRegistration.h"

// The numbers of a comma-separated list.
static std::vector<int32_t> Numbers(char* list) {
    std::vector<int32_t> numbers;
    for (char* n = std::strtok(list, ","); n; n = std::strtok(nullptr, ","))
        numbers.push_back(static_cast<int32_t>(std::strtol(n, nullptr, 10)));
    return numbers;
}

int main(int argc, char** argv) {
    Morvane::PreparedSave files;
    bool replace = false;
    int id = 0, count = 0, durable = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--new-day") == 0) {
            files.newDay = true;
        } else if (std::strcmp(argv[i], "--releases") == 0 && i + 1 < argc) {
            files.pendingReleases = static_cast<int32_t>(std::strtol(argv[++i], nullptr, 10));
        } else if (std::strcmp(argv[i], "--throw-toy") == 0 && i + 1 < argc &&
                   std::sscanf(argv[i + 1], "%d:%d:%d", &id, &count, &durable) == 3 && count >= 0) {
            files.throwToys.emplace_back(id, count, durable, 0);
            ++i;
        } else if (std::strcmp(argv[i], "--feather") == 0 && i + 1 < argc &&
                   std::sscanf(argv[i + 1], "%d:%d:%d", &id, &count, &durable) == 3 && count >= 0) {
            files.feathers.emplace_back(id, count, durable, 0);
            ++i;
        } else if (std::strcmp(argv[i], "--disc") == 0 && i + 1 < argc &&
                   std::sscanf(argv[i + 1], "%d:%d:%d", &id, &count, &durable) == 3 && count >= 0) {
            files.discs.emplace_back(id, count, durable, 0);
            ++i;
        } else if (std::strcmp(argv[i], "--dog") == 0) {
            files.dog = true;
        } else if (std::strcmp(argv[i], "--clean") == 0 && i + 1 < argc) {
            files.clean = std::strtof(argv[++i], nullptr);
        } else if (std::strcmp(argv[i], "--food") == 0 && i + 1 < argc &&
                   std::sscanf(argv[i + 1], "%d:%d", &id, &count) == 2 && count >= 0) {
            files.foods.emplace_back(id, count, 0);
            ++i;
        } else if (std::strcmp(argv[i], "--hide-and-seek") == 0) {
            files.hideAndSeekDue = true;
        } else if (std::strcmp(argv[i], "--clothes") == 0) {
            files.ownsClothes = true;
        } else if (std::strcmp(argv[i], "--interiors") == 0 && i + 1 < argc) {
            files.interiors = Numbers(argv[++i]);
        } else if (std::strcmp(argv[i], "--catnip") == 0 && i + 1 < argc) {
            files.catnipSlots = Numbers(argv[++i]);
        } else if (std::strcmp(argv[i], "--cat-powder") == 0 && i + 1 < argc) {
            files.catPowder = static_cast<int>(std::strtol(argv[++i], nullptr, 10));
        } else if (std::strcmp(argv[i], "--decorate") == 0) {
            files.decorate = true;
        } else if (std::strcmp(argv[i], "--player-points") == 0 && i + 1 < argc) {
            files.playerPoints = static_cast<int>(std::strtol(argv[++i], nullptr, 10));
        } else if (std::strcmp(argv[i], "--points") == 0 && i + 1 < argc) {
            files.points = static_cast<int>(std::strtol(argv[++i], nullptr, 10));
        } else if (std::strcmp(argv[i], "--hotel") == 0) {
            files.hotel = true;
        } else if (std::strcmp(argv[i], "--shops") == 0) {
            files.openShops = true;
        } else if (std::strcmp(argv[i], "--walks") == 0) {
            files.openWalks = true;
        } else if (std::strcmp(argv[i], "--disc-game") == 0 && i + 1 < argc) {
            files.discGameLv = static_cast<int>(std::strtol(argv[++i], nullptr, 10));
        } else if (std::strcmp(argv[i], "--theme") == 0 && i + 1 < argc) {
            files.theme = static_cast<int>(std::strtol(argv[++i], nullptr, 10));
        } else if (std::strcmp(argv[i], "--replace") == 0) {
            replace = true;
        } else {
            std::fprintf(stderr,
                         "usage: prepared_save [--new-day] [--releases FLAGS] [--throw-toy ID:COUNT:DURABILITY]... "
                         "[--feather ID:COUNT:DURABILITY]... [--disc ID:COUNT:DURABILITY]... [--dog] "
                         "[--clean C] [--food ID:COUNT]... [--hide-and-seek] [--clothes] [--interiors ID,...] [--catnip SLOT,...] "
                         "[--cat-powder N] [--decorate] [--points N] [--hotel] [--player-points N] [--shops] [--walks] "
                         "[--disc-game N] [--theme ID] [--replace]\n");
            return 2;
        }
    }
    engine::FolderLock lock;
    if (std::string error; !lock.AcquireUserDataFolder(&error)) {
        std::fprintf(stderr, "prepared_save: %s\n", error.c_str());
        return 2;
    }
    if (!replace && Morvane::SaveData::ExistsUserDataFile()) {
        std::fprintf(stderr, "prepared_save: a player's save is already in %s (--replace replaces it)\n",
                     Morvane::SaveData::GetDataDirectoryPath().c_str());
        return 2;
    }
    Morvane::RegisterGameTypes();
    const bool written = files.Write();
    Morvane::SaveData::Reset();
    if (!written) std::fprintf(stderr, "prepared_save: the save files could not be written\n");
    return written ? 0 : 1;
}
