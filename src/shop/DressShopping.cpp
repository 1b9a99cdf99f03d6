/*
 * Builds the shop's state machine around a preview of the room's own pet, and leaves a callback in
 * it that finishes the set-up once the menu exists, because the camera positions come with the
 * menu.
 */
#include "shop/DressShopping.h"

#include "save/UserData.h"

namespace Morvane {

std::unique_ptr<DressShoppingFSM> DressShopping::CreateFsm(engine::Camera* srcCamera, std::function<void()> onFinished) {
    auto display = std::make_shared<DogOverrideDisplay>(this, srcCamera);
    display->RotSpeed(0.0f);
    auto fsm = std::make_unique<DressShoppingFSM>(_animals, _animalIds, _accesoryIdsList, this, srcCamera,
                                                  std::move(onFinished), display);
    fsm->RotVal(_rotVal);
    // A weak reference, so the stored callback does not itself keep the preview alive.
    std::weak_ptr<DogOverrideDisplay> preview = display;
    fsm->OnLoadedResources([self = engine::Ref<DressShopping>(this), preview] {
        if (!self) return;
        if (self->OnLoadedResources) self->OnLoadedResources();
        auto shown = preview.lock();
        ClothShopController* menu = self->GetFsm() ? self->GetFsm()->Controller() : nullptr;
        RoomDataAccessorPtr room = UserData::GetUserData().GetActiveRoom();
        AnimalDataAccessorPtr pet = room ? room->InRoomAnimalData() : nullptr;
        if (!shown || !menu || !pet) return;
        const int breed = pet->Data().typeInAnimal;
        // A breed with no entry in the template's list leaves the preview camera where it is.
        if (breed >= 0 && breed < static_cast<int>(menu->_cameraPosition.size()))
            shown->CameraPosition(menu->_cameraPosition[static_cast<size_t>(breed)]);
    });
    return fsm;
}

}  // namespace Morvane
