/*
 * Puts the shop component types into the engine's registry under string names, two directly and
 * the rest through the registration functions of their own classes and menus.
 */
#include "shop/ShopTypes.h"

#include "engine/ComponentRegistry.h"
#include "shop/ClothShopController.h"
#include "shop/Rotator.h"
#include "shop/ShopMenus.h"
#include "shop/ShopOverrideDisplay.h"
#include "shop/ShopWindowController.h"

namespace Morvane {

void RegisterShopTypes() {
    engine::ComponentRegistry::Register<Rotator>("Rotator");
    engine::ComponentRegistry::Register<ShopSceneController>("ShopSceneController");
    ClothShopController::RegisterTypes();
    RegisterShopMenuTypes();
    ShopWindowController::RegisterType();
}

}  // namespace Morvane
