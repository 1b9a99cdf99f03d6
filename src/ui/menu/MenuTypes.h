#pragma once
// Registers the item-menu components for templates and scene data: the icon-grid windows, the
// kit's icon, the common item window, the generic menu's fields ("MenuCommon", abstract: derived
// menus register themselves with .Extends<MenuCommonBase>()), the sub-menu controller and its
// parts, and the purchase window, preview panel and pet card.
namespace Morvane {

void RegisterMenuTypes();

}  // namespace Morvane
