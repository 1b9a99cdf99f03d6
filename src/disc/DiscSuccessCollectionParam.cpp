/*
 * Picks a dog's row by its disc level and reads from it the bonus of the throw's distance class.
 */
#include "disc/DiscSuccessCollectionParam.h"

#include <algorithm>

namespace Morvane {

float DiscSuccessCollectionParam::Bonus(FlyingDiskClassSettings::FlyingDiskClass discClass) const {
    using C = FlyingDiskClassSettings::FlyingDiskClass;
    switch (discClass) {
        case C::BEGINNER: return beginner;
        case C::AMATUER: return amatuer;
        case C::SEMIPROFESSIONAL: return semipro;
        case C::PROFESSIONAL: return professional;
        case C::MASTER: return master;
    }
    return 0.0f;
}

const FieldList<DiscSuccessCollectionParam>& DiscSuccessCollectionParam::Fields() {
    using P = DiscSuccessCollectionParam;
    static const FieldList<P> fields = {Field("beginner", &P::beginner), Field("amatuer", &P::amatuer),
                                        Field("semipro", &P::semipro), Field("professional", &P::professional),
                                        Field("master", &P::master)};
    return fields;
}

const DiscSuccessCollectionParam* DiscSuccessCollectionParamSO::RowForLevel(int level) const {
    if (_param.empty()) return nullptr;
    // Level 1 reads row 0. With five rows, level 9 gives index 8, cut to 4, and level 0 gives -1,
    // raised to 0. The empty check must stay before this: clamp needs an upper bound no lower than
    // 0.
    const int index = std::clamp(level - 1, 0, static_cast<int>(_param.size()) - 1);
    return &_param[index];
}

}  // namespace Morvane
