#pragma once
// PreparedSave: the save files of a returning player, written where the game reads them, for the
// tests and the action scripts that start in the home room: one cat (a calico, Mike) in the
// first room, the terms and the privacy policy accepted, the hide-and-seek offer not due (unless
// `hideAndSeekDue`). By default the day of the files is today, so the next start is no new day;
// `newDay` leaves the day boundary behind, `pendingReleases` adds released contents not yet
// announced, `dog` puts a dog in the room in place of the cat, `discs` are the owned discs,
// `clean` that pet's cleanliness, `throwToys` the owned throw toys, `feathers` the owned feathers (in place of the new
// game's one), `foods` the food held, `ownsClothes` opens the clothes shop and gives the player
// one of each of the first three rows of the six clothes and accessory tables (nothing worn; the
// later rows on sale, new), `points` the points held (after `decorate`'s), `interiors` furnishes
// the room's large-interior slots (with the pieces owned) and
// `catnipSlots` puts catnip on some of them,
// `catPowder` is the catnip in stock, `decorate` what the room's editors work with and `hotel`
// opens the second room with a second cat (Tama) in it and a third (Kuro) in the pet hotel;
// `playerPoints` are owner points earned by clears and not yet shown (the clears' notice pending);
// `openWalks` opens the walks; `discGameLv` opens the disc competition's classes below it;
// `theme` is the first room's theme (its room patterns the theme's defaults).
#include <cstdint>
#include <string>
#include <vector>

#include "save/ItemSaveData.h"

namespace Morvane {

struct PreparedSave {
    bool newDay = false;
    bool hideAndSeekDue = false;  // the last offer a day ago: the room offers the game at once
    int32_t pendingReleases = 0;  // ContentReleaseFlag bits
    bool ownsClothes = false;
    std::string catName = "Mike";
    int acceptedTextVersion = 1000000;  // of the terms and the privacy policy
    std::vector<ToySaveData> throwToys;
    std::vector<ToySaveData> feathers;
    std::vector<ToySaveData> discs;     // owned discs
    bool dog = false;                   // the first room's pet is a dog (a shiba, Hachi) in place of the cat
    std::vector<FoodSaveData> foods;
    float clean = 1.0f;                 // the first room's pet's cleanliness, 0 to 1
    std::vector<int32_t> interiors;    // interior ids of the room's slots in order (-1: empty)
    std::vector<int32_t> catnipSlots;  // slots whose interior carries catnip for a day
    int catPowder = 0;                  // catnip in stock
    int playerPoints = 0;               // playerTargetExp; above 0 the notice of new clears is pending
    int points = -1;                    // the points held; -1 leaves them as they are
    // The house settings opened (furniture, themes, walks: announced already), money for the
    // room's editors and shops (3000 points, 5 house tickets), furniture owned (two beds, a
    // cushion, a hurdle, two plants, a clock) and every room theme and pattern released.
    bool decorate = false;
    bool hotel = false;
    // The food, toy and interior shops (and throw play) open and announced, the first step of
    // their goods released (new) and the shop buttons marked.
    bool openShops = false;
    // Walks open and announced.
    bool openWalks = false;
    // The player's disc-competition level: classes below it are open (0: none).
    int discGameLv = 0;
    // The first room's theme (a room theme row id); 0 keeps the default room.
    int theme = 0;

    // Writes the user and system files (needs the game's types registered and the start-up hook
    // run); true when both were written. The in-memory records are left as a new game's.
    bool Write() const;
};

}  // namespace Morvane
