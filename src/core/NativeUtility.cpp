/*
 * Compares the free bytes at the temporary cache path with a fixed minimum and can raise a popup
 * event when they fall short.
 */
#include "core/NativeUtility.h"

#include <string>

#include "core/EventNotifier.h"
#include "content/text/TextData.h"
#include "engine/Paths.h"
#include "engine/Storage.h"

namespace Morvane {

std::int64_t NativeUtility::GetAvailableStorageSize() {
    return engine::Storage::AvailableBytes(engine::Paths::TemporaryCachePath());
}

bool NativeUtility::CheckStorageSize(bool showDialog) {
    if (GetAvailableStorageSize() >= BUFFER_FOR_INSUFFICIENT_FREE_SPACE) return true;
    if (showDialog) {
        std::string text = TextData::GetText("StorageOverDialog");
        // Replaces the first "{0}", three characters long; a text without it is shown unchanged.
        const size_t at = text.find("{0}");
        if (at != std::string::npos) text.replace(at, 3, BUFFER_FOR_INSUFFICIENT_FREE_SPACE_TEXT);
        EventNotifier::Notify(EventNotifier::Type::UI_DispPopUpDialog, text);
    }
    return false;
}

}  // namespace Morvane
