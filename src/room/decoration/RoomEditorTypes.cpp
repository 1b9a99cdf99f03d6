/*
 * Binds the room editors' components and their fields to the string names that the component
 * registry knows them by. Some types register themselves through their own static function; the
 * others are listed here field by field. Fields declared in a base class go through BaseField,
 * which converts the member pointer to the concrete type. The names are plain strings, so renaming
 * a member does not rename its key.
 */
#include "room/decoration/RoomEditorTypes.h"

#include "engine/ComponentRegistry.h"
#include "room/camera/VirtualCameraController.h"
#include "room/decoration/InteriorCamera.h"
#include "room/decoration/InteriorMenuController.h"
#include "room/decoration/MakeOverController.h"
#include "room/decoration/RoomThemeChanger.h"
#include "room/decoration/SmallInteriorChanger.h"
#include "room/decoration/UIMatatabiController.h"

namespace Morvane {

namespace {
// The item menu's templates, shared by the editors' menus.
template <class C>
void MenuTemplateFields(engine::ComponentTypeBuilder<C>& type) {
    // C must derive from MenuCommonBase, or the member pointer cast in BaseField does not compile.
    BaseField(type, "_cursorPrefab", &MenuCommonBase::_cursorPrefab);
    BaseField(type, "_menuWindowPrefab", &MenuCommonBase::_menuWindowPrefab);
    BaseField(type, "_iconPrefab", &MenuCommonBase::_iconPrefab);
    BaseField(type, "_iconSprites", &MenuCommonBase::_iconSprites);
}

// The interior editors' preview buttons.
template <class Icon, class C>
void PreviewFields(engine::ComponentTypeBuilder<C>& type) {
    using Menu = InteriorEditorMenu<Icon>;
    // Each Icon gives a distinct InteriorEditorMenu base class, so the caller has to name the same
    // icon parameter type that its menu is built on.
    BaseField(type, "_previewButtonGroup", &Menu::_previewButtonGroup);
    BaseField(type, "_previewBackButton", &Menu::_previewBackButton);
}
}  // namespace

void RegisterRoomEditorTypes() {
    engine::ComponentRegistry::Register<VirtualCameraController>("VirtualCameraController")
        .Field("_blendList", &VirtualCameraController::_blendList)
        .Field("_blendTime", &VirtualCameraController::_blendTime);
    InteriorCamera::RegisterType();
    UIMatatabiController::RegisterType();
    MakeOverController::RegisterTypes();
    ChangeThemeParam::RegisterTypes();
    engine::ComponentRegistry::Register<InteriorIcon>("InteriorIcon")
        .Field("_image", &InteriorIcon::_image)
        .Field("_check", &InteriorIcon::_check)
        .Field("_countText", &InteriorIcon::_countText)
        .Field("_animator", &InteriorIcon::_animator);
    // The derived camera is a separate registration, so it lists the two blend fields again under
    // its own name.
    auto camera = engine::ComponentRegistry::Register<SmallInteriorCamera>("SmallInteriorCamera");
    BaseField(camera, "_blendList", &VirtualCameraController::_blendList);
    BaseField(camera, "_blendTime", &VirtualCameraController::_blendTime);
    using Small = SmallInteriorMenuController;
    auto small = engine::ComponentRegistry::Register<Small>("SmallInteriorMenuController");
    MenuTemplateFields(small);
    small.Field("_prevButton", &Small::_prevButton)
        .Field("_nextButton", &Small::_nextButton)
        .Field("_prevText", &Small::_prevText)
        .Field("_nextText", &Small::_nextText)
        .Field("_locationIndexText", &Small::_locationIndexText)
        .Field("_locationIndexAnimator", &Small::_locationIndexAnimator);
    // The icon parameter type cannot be deduced from the builder and is given explicitly.
    PreviewFields<SmallInteriorIconParam>(small);
    auto interior = engine::ComponentRegistry::Register<InteriorMenuController>("InteriorMenuController");
    MenuTemplateFields(interior);
    // Tabs, main menu buttons and the fade animator are bound for this menu alone; the
    // small-interior menu binds location buttons and texts instead.
    BaseField(interior, "_tabSprites", &MenuCommonBase::_tabSprites);
    BaseField(interior, "_mainMenuButtons", &MenuCommonBase::_mainMenuButtons);
    BaseField(interior, "_fadeAnim", &MenuCommonBase::_fadeAnim);
    PreviewFields<InteriorIconParam>(interior);
}

}  // namespace Morvane
