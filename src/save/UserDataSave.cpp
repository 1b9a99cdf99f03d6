// UserData: auto-save, the save lock and the user-file operations.
#include "core/EventNotifier.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "save/UserData.h"
#include "save/UserDataState.h"

namespace Morvane {

using detail::UserDataStatic;

void UserData::ReserveAutoSave() {
    engine::Log::Info("Set AutoSave");
    UserDataStatic().reserveAutoSave = true;
}

bool UserData::IsReservedAutoSave() { return UserDataStatic().reserveAutoSave; }

void UserData::DoReserveAutoSave() {
    engine::Log::Info("Call DoReserveAutoSave");
    if (UserDataStatic().reserveAutoSave) DoAutoSave();
}

void UserData::DoAutoSave() {
    auto& s = UserDataStatic();
    s.reserveAutoSave = false;
    if (s.lockSaveAsync) {
        // Nothing is written, but whoever waits for the end of this save must not wait forever:
        // the finish event comes as a save's report would, from the main-thread queue.
        engine::MainThread::Post([] { EventNotifier::Notify(EventNotifier::Type::GAME_FinishAutoSave); });
        return;
    }
    engine::Log::Info("Start Auto Save");
    EventNotifier::Notify(EventNotifier::Type::GAME_StartAutoSave);
    SaveAsync([](bool) { EventNotifier::Notify(EventNotifier::Type::GAME_FinishAutoSave); });
}

void UserData::LockSave() { UserDataStatic().lockSaveAsync = true; }
void UserData::UnlockSave() { UserDataStatic().lockSaveAsync = false; }
bool UserData::IsLockSave() { return UserDataStatic().lockSaveAsync; }

bool UserData::ExistsFile() { return SaveData::ExistsUserDataFile(); }

void UserData::LoadAsync(SaveData::ValidateFunc validate_func, SaveData::LoadedCallback on_loaded) {
    SaveData::LoadUserDataAsync(UserDataStatic().records, std::move(validate_func),
                                [on_loaded](bool result, SaveData::UserDataLoadSource source) {
                                    if (on_loaded) on_loaded(result, source);
                                    engine::Log::Info("Reset AutoSave");
                                    UserDataStatic().reserveAutoSave = false;
                                });
}

void UserData::SaveAsync(SaveData::BoolCallback on_saved) {
    if (UserDataStatic().lockSaveAsync) {
        if (on_saved) on_saved(true);
        return;
    }
    SaveData::SaveUserDataAsync(UserDataStatic().records, [on_saved = std::move(on_saved)](bool ok) {
        // What could not be written stays reserved: the next save point, or the way out of the
        // game, writes it once the device takes it again (a full disk made room on, a folder
        // made writable).
        if (!ok) {
            engine::Log::Info("Save failed: AutoSave stays reserved");
            UserDataStatic().reserveAutoSave = true;
        }
        if (on_saved) on_saved(ok);
    });
}

void UserData::CopyMainToBackupFileAsync(SaveData::BoolCallback on_copied) {
    SaveData::CopyUserDataToBackupAsync(std::move(on_copied));
}

void UserData::CopyMirrorToBackupFileAsync(SaveData::BoolCallback on_copied) {
    SaveData::CopyUserDataMirrorToBackupAsync(std::move(on_copied));
}

}  // namespace Morvane
