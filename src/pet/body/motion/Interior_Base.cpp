/*
 * Turns step numbers of a piece into world positions: the step is clamped to the list, its
 * location is read, and the up or down offset is rotated with the piece, scaled and added. An
 * empty list, or a step without a location, falls back to the piece's own position. The other
 * methods are defaults for the kinds to override, or look-ups that do not depend on a piece.
 */
#include "pet/body/motion/Interior_Base.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "content/master/Master.h"
#include "engine/Transform.h"
#include "save/UserData.h"
#include "save/UserDataAccessor.h"

namespace Morvane {

bool Interior_Base::IsUsable(Animal animalType) const {
    (void)animalType;
    return !_isMonopolize;
}

void Interior_Base::StartAnimalMove(AnimalMoveManager* animalMove, std::function<void(Interior_Base*)> startNotify) {
    (void)animalMove;
    if (startNotify) startNotify(this);
}

int Interior_Base::ClampStep(int step) const {
    const int n = static_cast<int>(StepSettings.size());
    // With three steps, 5 becomes 2 and -1 becomes 0. An empty list also gives 0, so callers check
    // for emptiness before indexing.
    return std::clamp(step, 0, std::max(n - 1, 0));
}

glm::vec3 Interior_Base::Rotate(const glm::vec3& v) const { return transform()->rotation() * v; }

glm::vec3 Interior_Base::BaseStepPosition(int step) const {
    if (StepSettings.empty()) return transform()->position();
    const LocationSetting& setting = StepSettings[static_cast<size_t>(ClampStep(step))];
    return setting.Location ? setting.Location->position() : transform()->position();
}

glm::vec3 Interior_Base::GetStepPosition(int step, float scale) const {
    // A negative step stands for the approach point of step 0. GetStepUpPosition calls back with a
    // clamped step, which is not negative, so the two do not recurse further.
    if (step < 0) return GetStepUpPosition(0, scale);
    return BaseStepPosition(step);
}

glm::vec3 Interior_Base::GetStepUpPosition(int step, float scale) const {
    const int s = ClampStep(step);
    glm::vec3 offset = StepSettings.empty() ? glm::vec3(0.0f) : StepSettings[static_cast<size_t>(s)].UpOffset;
    return GetStepPosition(s, scale) + Rotate(offset) * scale;
}

glm::vec3 Interior_Base::GetStepDownPosition(int step, float scale) const {
    // Leaving step n uses row n - 1: with three steps, step 3 reads row 2. Step 0 is clamped to
    // row 0.
    const int s = ClampStep(step - 1);
    glm::vec3 offset = StepSettings.empty() ? glm::vec3(0.0f) : StepSettings[static_cast<size_t>(s)].DownOffset;
    return GetStepPosition(s, scale) + Rotate(offset) * scale;
}

void Interior_Base::CreateNoLayoutInterior(SmallInteriorLocatorParent* smallInterior, SmallInteriorRouteGroup* routeGroup) {
    if (_noLayoutMaker) _noLayoutMaker(smallInterior, routeGroup);
}

std::optional<RoomThemeParam> Interior_Base::ActiveTheme() {
    RoomDataAccessorPtr room = UserData::userInfo().GetActiveRoom();
    if (!room) return std::nullopt;
    auto row = Master::RoomTheme::GetParam(room->roomDataId);
    if (!row) return std::nullopt;
    return row->_;
}

}  // namespace Morvane
