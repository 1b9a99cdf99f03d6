#pragma once
// A light scrolling item list: a grid of item objects (derived from CommonItem) filled from plain
// records (IItemData), a cursor frame from the package "ui_cursor_group", decide / back and an
// optional preview button. Item objects are made on demand and reused: item i always shows
// record i and keeps the position it got when it was made. The owner keeps the current index.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

// The records a CommonItemWindow shows (a stencil colour, a training action...).
class IItemData {
public:
    virtual ~IItemData() = default;
};

class IItemIcon {
public:
    virtual ~IItemIcon() = default;
    virtual engine::RectTransform* rectTransform() = 0;
    virtual void SetParam(const IItemData& data) = 0;
};

class CommonItem : public engine::Behaviour, public IItemIcon {
public:
    engine::RectTransform* rectTransform() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};

class CommonItemWindow : public engine::Behaviour {
public:
    static constexpr const char* CURSOR_PACKAGE = "ui_cursor_group";
    static constexpr const char* CURSOR_ASSET = "UI_cursor_group";

    engine::Ref<engine::Animator> _windowAnimator;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::ScrollRect> _itemScrollView;
    glm::ivec2 _segment{0, 4};
    engine::Rect _itemPosParam;
    engine::Ref<engine::Button> _decideButton;
    engine::Ref<engine::Button> _backButton;
    bool _previewEnable = false;
    engine::Ref<engine::Button> _previewButton;
    std::shared_ptr<engine::TemplateAsset> _itemPrefab;  // carries a CommonItem
    int CurrentIndex = 0;
    std::vector<IItemIcon*> ContentItemList;
    engine::Ref<engine::RectTransform> _cursor;

    void Initialize(int defaultIndex);
    void SetButtonAction(std::function<void()> decideAction, std::function<void()> previewAction,
                         std::function<void()> backAction);
    void FadeWindow(bool value);
    void ChangeItemList(const std::vector<const IItemData*>& items, const std::function<void(IItemIcon*, int)>& itemInitAction);
    void SetItemParam(int index, const IItemData& data);
    void SetCursor(int selectIndex);

private:
    engine::GameObject* Content() const;
};

}  // namespace Morvane
