/*
 * Sorts a distance into one of five classes and a score into one of three grades, using thresholds
 * that Fields exposes by name.
 */
#include "scene/FlyingDiskClassSettings.h"

#include <algorithm>

namespace Morvane {

FlyingDiskClassSettings::FlyingDiskClass FlyingDiskClassSettings::GetClass(float range) const {
    const int bounds = std::min(static_cast<int>(ClassRange.size()), CLASS_COUNT - 1);
    // Searching from the top finds the highest bound reached: with bounds 10, 20, 30 and 40, a
    // range of 25 stops at index 1 and gives class 2.
    for (int i = bounds - 1; i >= 0; --i)
        if (range >= ClassRange[i]) return static_cast<FlyingDiskClass>(i + 1);
    return FlyingDiskClass::BEGINNER;
}

int FlyingDiskClassSettings::CheckResultType(float val) const {
    if (val >= ExcellentValue) return RESULT_EXCELLENT;
    if (val >= SuccessValue) return RESULT_SUCCESS;
    return RESULT_FAILED;
}

const FieldList<FlyingDiskClassSettings>& FlyingDiskClassSettings::Fields() {
    using S = FlyingDiskClassSettings;
    static const FieldList<S> fields = {Field("ClassRange", &S::ClassRange), Field("ExcellentValue", &S::ExcellentValue),
                                        Field("SuccessValue", &S::SuccessValue)};
    return fields;
}

}  // namespace Morvane
