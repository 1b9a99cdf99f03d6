#pragma once
// The kit's plain grid icon: the item's picture, its count as "x<count>", the "new" mark and the
// selected mark. Feature menus with more to show bring their own IMenuIcon behaviour.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "ui/menu/MenuWindowBase.h"

namespace Morvane {

class MenuIcon : public engine::Behaviour, public IMenuIcon {
public:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::GameObject> _newMark;
    engine::Ref<engine::GameObject> _selectedMark;

    engine::RectTransform* transform() override;
    engine::Animator* GetAnimator() override;
    void SetParam(const MenuIconParam& param, bool remove_check) override;
};

}  // namespace Morvane
