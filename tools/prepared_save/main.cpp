// prepared_save: writes a returning player's save files (one cat in the first room) into the
// game's data folder, for the action scripts that start in the home room.
//   prepared_save [--new-day] [--releases FLAGS]
// --new-day: the files' day is over, so the next start is a new day; --releases: released
// contents (ContentReleaseFlag bits) not yet announced.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "debug/PreparedSave.h"
#include "save/SaveData.h"
#include "startup/GameRegistration.h"

int main(int argc, char** argv) {
    Morvane::PreparedSave files;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--new-day") == 0) {
            files.newDay = true;
        } else if (std::strcmp(argv[i], "--releases") == 0 && i + 1 < argc) {
            files.pendingReleases = static_cast<int32_t>(std::strtol(argv[++i], nullptr, 10));
        } else {
            std::fprintf(stderr, "usage: prepared_save [--new-day] [--releases FLAGS]\n");
            return 2;
        }
    }
    Morvane::RegisterGameTypes();
    const bool written = files.Write();
    Morvane::SaveData::Reset();
    if (!written) std::fprintf(stderr, "prepared_save: the save files could not be written\n");
    return written ? 0 : 1;
}
