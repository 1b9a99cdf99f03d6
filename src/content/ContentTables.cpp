/*
 * Resets the content tables one after another through each table's own static reset; a new static
 * table needs its call added here.
 */
#include "content/ContentTables.h"

#include "content/master/Master.h"
#include "content/param/AnimalColorSetting.h"
#include "content/param/GameParam.h"
#include "content/remote/RemoteParametersUtility.h"
#include "content/text/TextData.h"

namespace Morvane {

void ResetContentTables() {
    Master::ResetAllKinds();
    GameParam::Reset();
    AnimalColorSetting::ResetTable();
    TextData::Reset();
    RemoteParametersUtility::Reset();
}

}  // namespace Morvane
