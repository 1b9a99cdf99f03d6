// Fuzz target over the save-file block parser and the record readers. The first byte picks the
// reader: the whole user file plain text, the player record alone (no integrity check in the
// way), the purchase block, a pet block, the system block or a voice block; the rest is the
// input. Every reader must refuse damage cleanly: no crash, no leak, no huge allocation.
#include <cstdint>
#include <span>

#include "engine/Log.h"
#include "save/AnimalSaveData.h"
#include "save/PurchaseSystemData.h"
#include "save/SaveData.h"
#include "save/SaveFileFormat.h"
#include "save/SystemSaveData.h"
#include "save/UserSaveData.h"
#include "save/VoiceSaveData.h"

using namespace Morvane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetEchoEnabled(false);
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    std::span<const uint8_t> in(data + 1, size - 1);
    const int n = static_cast<int>(in.size());
    const int version = (data[0] & 0x80) ? SAVE_DATA_VERSION_0X21020200 : SAVE_DATA_VERSION;
    switch (data[0] % 6) {
        case 0: {
            UserFileRecords records;
            SaveData::ExpandUserData(records, in);
            break;
        }
        case 1: {
            UserSaveData record;
            if (record.SetBytes(version, in, n, 0)) {
                UserSaveData back;
                Bytes again = record.GetBytes();
                if (!back.SetBytes(version == SAVE_DATA_VERSION_0X21020200 ? SAVE_DATA_VERSION : version, again,
                                   static_cast<int>(again.size()), 0))
                    __builtin_trap();
            }
            break;
        }
        case 2: {
            PurchaseSystemData purchase;
            purchase.SetBytes(version, in, n, 0);
            break;
        }
        case 3: {
            AnimalSaveData pet;
            pet.SetBytes(version, in, n, 0);
            break;
        }
        case 4: {
            std::vector<SaveBlock> blocks;
            std::string why;
            SaveFileFormat::SplitBlocks(in, 2, blocks, why);
            SystemSaveData system;
            system.SetBytes(version, in, n, 0);
            break;
        }
        default: {
            VoiceSaveData voice;
            voice.SetBytes(version, in, n, 0);
            VoiceDataHeader header;
            header.SetBytes(version, in, n, 0);
            break;
        }
    }
    return 0;
}
