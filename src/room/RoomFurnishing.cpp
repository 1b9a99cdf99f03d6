/*
 * Ties the string names of two component types to their member pointers, then fills two static
 * hooks of AnimalThinkBase from FavoritePoint. Pet code can thus ask for favourites through the
 * hooks alone.
 */
#include "room/RoomFurnishing.h"

#include "engine/ComponentRegistry.h"
#include "furniture/SmallInterior.h"
#include "pet/mind/AnimalThinkBase.h"
#include "room/InteriorUtil.h"
#include "room/RoomChangeUtil.h"
#include "save/FavoritePoint.h"

namespace Morvane {

void RegisterRoomFurnishingTypes() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<InteriorLocator>("InteriorLocator").Field("_locator", &InteriorLocator::_locator);
    ComponentRegistry::Register<RoomChangeTarget>("RoomChangeTarget")
        .Field("_floorRenderers", &RoomChangeTarget::_floorRenderers)
        .Field("_floorMaterials", &RoomChangeTarget::_floorMaterials)
        .Field("_wallRenderers", &RoomChangeTarget::_wallRenderers)
        .Field("_wallMaterials", &RoomChangeTarget::_wallMaterials)
        .Field("_carpetRenderers", &RoomChangeTarget::_carpetRenderers)
        .Field("_carpetMaterials", &RoomChangeTarget::_carpetMaterials);
    AnimalThinkBase::GetFavoriteInteriorList = &FavoritePoint::GetFavoriteInteriorList;
    // The hook hands out game objects, so each locator is swapped for its owner in the order
    // received; no locators gives an empty vector. Entries are dereferenced directly and must not
    // be null.
    AnimalThinkBase::GetFavoriteSmallInteriorLocator = [](SmallInteriorLocatorParent* parent) {
        std::vector<engine::GameObject*> objects;
        for (SmallInteriorLocator* locator : FavoritePoint::GetFavoriteSmallInteriorLocator(parent))
            objects.push_back(locator->gameObject());
        return objects;
    };
}

}  // namespace Morvane
