#pragma once
// SystemData: the live device settings (volumes, screen, accepted terms, tutorial repetition,
// voice noise threshold) and their file "system.save", read and written through SaveData's
// staging record. The rule that matters: loading applies the volumes and screen settings of the
// live record whatever the read's outcome; a damaged file leaves the defaults.
#include <functional>

#include "save/SystemSaveData.h"

namespace Morvane {

class SystemData {
public:
    using BoolCallback = std::function<void(bool)>;

    static SystemSaveDataAccessor& GetSystemSaveData();
    static SystemSaveDataAccessor& systemSaveData() { return GetSystemSaveData(); }
    static void LoadAsync(BoolCallback on_loaded);
    static void SaveAsync(BoolCallback on_saved);

    static void Reset();
};

}  // namespace Morvane
