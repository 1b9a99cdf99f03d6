#pragma once
// DressShopping: the clothes shop's component, added by the room to its object "Shopping" with
// the room's pets, their ids and their records' own accessory arrays (so what the shop puts on a
// pet is the pet's record). When it starts it makes the live-pet preview (a DogOverrideDisplay
// that does not turn) and DressShoppingFSM; once the shop's UI has loaded it calls the room's
// OnLoadedResources and sets the preview camera's position for the breed of the active room's pet.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/GameObject.h"
#include "shop/DressShoppingFSM.h"
#include "shop/ShopLauncher.h"

namespace Morvane {

class DressShopping : public ShopLauncher<DressShoppingFSM> {
public:
    static constexpr const char* kName = "DressShopping";

    std::vector<engine::GameObject*> _animals;
    std::vector<int> _animalIds;
    std::vector<std::array<int32_t, 6>*> _accesoryIdsList;
    float _rotVal = 50.0f;
    std::function<void()> OnLoadedResources;
    glm::vec2 CameraDistanceLimit = DressShoppingFSM::CAMERA_DISTANCE_LIMIT;  // the preview camera's local z range

protected:
    std::unique_ptr<DressShoppingFSM> CreateFsm(engine::Camera* srcCamera, std::function<void()> onFinished) override;
};

}  // namespace Morvane
