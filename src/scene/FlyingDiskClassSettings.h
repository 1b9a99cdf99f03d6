#pragma once
// FlyingDiskClassSettings: the disc play's class ladder, from beginner to master (also the
// competition's classes; the competition argument carries one), and the thresholds of the throw
// grade. One settings table asset belongs to each disc play template.
// The rules: ClassRange holds the lower distance bounds of AMATUER .. MASTER, ascending; a
// distance equal to a bound belongs to the higher class; a grade score at or above
// ExcellentValue is excellent, else at or above SuccessValue a success, else a failure.
#include <cstdint>
#include <vector>

#include "content/param/Fields.h"
#include "content/param/ParamSO.h"

namespace Morvane {

class FlyingDiskClassSettings : public DataAsset<FlyingDiskClassSettings> {
public:
    enum class FlyingDiskClass : int32_t { BEGINNER = 0, AMATUER = 1, SEMIPROFESSIONAL = 2, PROFESSIONAL = 3, MASTER = 4 };
    static constexpr int CLASS_COUNT = 5;
    // The grade numbers CheckResultType gives: the throw-toy grades excellent, success, failed.
    static constexpr int RESULT_EXCELLENT = 0, RESULT_SUCCESS = 1, RESULT_FAILED = 2;

    std::vector<float> ClassRange = std::vector<float>(4, 0.0f);
    float ExcellentValue = 125.0f;
    float SuccessValue = 75.0f;

    FlyingDiskClass GetClass(float range) const;
    int CheckResultType(float val) const;

    static const FieldList<FlyingDiskClassSettings>& Fields();
};

}  // namespace Morvane
