#pragma once
// The success bonus of the throw grade: one row per disc level (row n serves dogs of disc level
// n + 1; dogs above the last row use the last row), one bonus per distance class of the throw.
#include "content/param/Fields.h"
#include "content/param/ParamSO.h"
#include "scene/FlyingDiskClassSettings.h"

namespace Morvane {

struct DiscSuccessCollectionParam {
    float beginner = 0.0f;
    float amatuer = 0.0f;
    float semipro = 0.0f;
    float professional = 0.0f;
    float master = 0.0f;

    // The bonus for a throw of that class; 0 for a value outside the ladder.
    float Bonus(FlyingDiskClassSettings::FlyingDiskClass discClass) const;
    static const FieldList<DiscSuccessCollectionParam>& Fields();
};

class DiscSuccessCollectionParamSO : public ParamSO<DiscSuccessCollectionParam> {
public:
    // The row of a dog of disc level `level` (none for an empty table).
    const DiscSuccessCollectionParam* RowForLevel(int level) const;
};

}  // namespace Morvane
