/*
 * Lists the fields of the table rows by name and holds the two plain helpers of the weighted draw,
 * the name lookup and the repeat count.
 */
#include "pet/mind/FreeActionTables.h"

#include <limits>

namespace Morvane {

const FieldList<FreeActionStanceParam>& FreeActionStanceParam::Fields() {
    using P = FreeActionStanceParam;
    static const FieldList<P> fields = {Field("stance", &P::stance), Field("weight", &P::weight),
                                        Field("lottery", &P::lottery)};
    return fields;
}

const FieldList<FreeActionTableParam>& FreeActionTableParam::Fields() {
    using P = FreeActionTableParam;
    static const FieldList<P> fields = {Field("type", &P::type),           Field("weight", &P::weight),
                                        Field("lottery", &P::lottery),     Field("continueMin", &P::continueMin),
                                        Field("continueMax", &P::continueMax), Field("param0", &P::param0)};
    return fields;
}

namespace FreeActionDraw {

// PrepareShares and PickRow both test for the -1 to keep a misnamed row from winning.
int MemberIndex(std::span<const std::string_view> names, const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

int DrawCount(int min, int max) {
    if (max <= min) return min;
    if (max == std::numeric_limits<int>::max()) return engine::Random::Range(min, max);  // the top itself cannot be drawn
    // The integer Range leaves out its top, so max + 1 lets max be drawn: 1 and 3 give Range(1,
    // 4), that is 1, 2 or 3. For the largest int this sum would overflow, hence the branch above.
    return engine::Random::Range(min, max + 1);
}

}  // namespace FreeActionDraw

}  // namespace Morvane
