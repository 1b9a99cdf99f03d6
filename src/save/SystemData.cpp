/*
 * Holds the live settings in one function-local record and exchanges them with the file jobs by
 * cloning to and from the staging record.
 */
#include "save/SystemData.h"

#include "save/SaveData.h"

namespace Morvane {
namespace {

SystemSaveDataAccessor& Live() {
    static SystemSaveDataAccessor live;
    return live;
}

}  // namespace

SystemSaveDataAccessor& SystemData::GetSystemSaveData() { return Live(); }

void SystemData::LoadAsync(BoolCallback on_loaded) {
    SaveData::LoadSystemDataAsync([on_loaded](bool ok) {
        if (ok) Live().Data() = SaveData::StagingSystemSaveData().Data().Clone();
        Live().SetVolume();
        Live().SetScreenSettings();
        if (on_loaded) on_loaded(ok);
    });
}

void SystemData::SaveAsync(BoolCallback on_saved) {
    // Later changes to the live record do not reach the staging copy until the next SaveAsync.
    SaveData::StagingSystemSaveData().Data() = Live().Data().Clone();
    SaveData::SaveSystemDataAsync(std::move(on_saved));
}

void SystemData::Reset() { Live() = SystemSaveDataAccessor(); }

}  // namespace Morvane
