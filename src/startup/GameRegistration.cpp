/*
 * Makes the component types known by calling the registration function of each area in turn, so
 * that scene and template data can refer to them by name. It holds no state and knows no details
 * of the types: a new component is added in its own area's function, and only a new area needs a
 * line here. It has to run before any data naming these types is instantiated.
 */
#include "startup/GameRegistration.h"

#include "care/CareTypes.h"
#include "content/AssetBundleInitializer.h"
#include "core/CoreTypes.h"
#include "disc/DiscTypes.h"
#include "download/AssetBundleDLController.h"
#include "dressup/CStencilsController.h"
#include "dressup/DressChanger.h"
#include "download/DownloadAssetBundleUtils.h"
#include "engine/ComponentRegistry.h"
#include "furniture/Interiors.h"
#include "kennel/HotelUI.h"
#include "kennel/UIKennel.h"
#include "pet/body/PetBodyTypes.h"
#include "progress/Option.h"
#include "progress/ProgressTypes.h"
#include "room/RoomFurnishing.h"
#include "room/RoomTypes.h"
#include "save/SaveNode.h"
#include "shop/ShopTypes.h"
#include "startup/InitController.h"
#include "startup/SceneControllers.h"
#include "startup/title/TitleController.h"
#include "startup/title/TitleLogoController.h"
#include "toys/ToyTypes.h"
#include "transfer/SaveDataMigrationController.h"
#include "ui/UICommon.h"
#include "ui/menu/MenuTypes.h"
#include "voice/VoiceTypes.h"
#include "walk/WalkTypes.h"

namespace Morvane {
namespace {

// The services and small behaviours that scene and template data place on objects, each
// registered by the folder that owns it.
void RegisterServiceTypes() {
    AssetBundleInitializer::RegisterType();
    AssetBundleDLController::RegisterTypes();
    RegisterCoreTypes();
    RegisterSaveComponents();
}

}  // namespace

void RegisterGameTypes() {
    UICommon::RegisterTypes();
    RegisterMenuTypes();
    RegisterServiceTypes();
    RegisterPetBodyTypes();
    RegisterFurnitureTypes();
    RegisterRoomFurnishingTypes();
    RegisterProgressTypes();
    RegisterShopTypes();
    RegisterRoomTypes();
    RegisterDressUpTypes();
    CStencilsController::RegisterType();
    RegisterCareTypes();
    RegisterToyTypes();
    RegisterDiscTypes();
    RegisterVoiceTypes();
    SaveDataMigrationController::RegisterType();
    RegisterHotelTypes();
    RegisterKennelTypes();
    RegisterWalkTypes();
    // Not a type but a hook: the option screen's static member receives the function that clears
    // the download cache, and its done callback is passed on. Running this again merely assigns an
    // equal function.
    UIOptionExtra::DeleteAllCache = [](std::function<void()> done) { DownloadAssetBundleUtils::DeleteAllCache(done); };
    // The classes from here on describe themselves, as InitController does with its name and the
    // fields that data may fill.
    InitController::Register();
    TitleController::Register();
    TitleLogoController::Register();
    RegisterSceneControllers();
}

}  // namespace Morvane
