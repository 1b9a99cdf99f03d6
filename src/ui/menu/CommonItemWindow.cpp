/*
 * Fills a scrolling grid from a list of records, reusing the item objects in ContentItemList, and
 * marks one of them with a cursor frame. ChangeItemList creates, shows or hides items and hands
 * the records on through SetParam, while SetItemParam refreshes a single item. The cursor comes
 * from an asynchronous load begun by Initialize, and until it arrives SetCursor has no effect.
 * Items and cursor share the parent that Content returns, so the cursor can copy an item's
 * placement directly.
 */
#include "ui/menu/CommonItemWindow.h"

#include <algorithm>

#include "content/AssetBundleLoader.h"
#include "content/text/TextData.h"
#include "core/AnimationUtil.h"
#include "engine/assets/ObjectTree.h"
#include "ui/SwipeMath.h"

namespace Morvane {

// The cast result is cached in _rectTransform. If the transform is not a RectTransform the result
// is null, and the cast is tried again on the next call.
engine::RectTransform* CommonItem::rectTransform() {
    if (!_rectTransform) _rectTransform = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(gameObject()->transform()));
    return _rectTransform.get();
}

namespace {
engine::GameObject* ObjectOf(IItemIcon* icon) {
    engine::RectTransform* t = icon ? icon->rectTransform() : nullptr;
    return t ? t->gameObject() : nullptr;
}
// Old listeners go first, so calling SetButtonAction again replaces the actions instead of
// stacking them. The inner test makes a click do nothing when no action was given.
void Bind(engine::Button* button, const std::function<void()>& action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([action] {
        if (action) action();
    });
}
void Label(engine::Button* button, const std::string& key) {
    if (auto* label = button ? button->GetComponentInChildren<engine::Text>(true) : nullptr) label->text(TextData::GetText(key));
}
}  // namespace

engine::GameObject* CommonItemWindow::Content() const {
    return _itemScrollView && _itemScrollView->content ? _itemScrollView->content->gameObject() : gameObject();
}

void CommonItemWindow::Initialize(int defaultIndex) {
    AnimationUtil::ChangeFadeAnim(_windowAnimator.get(), AnimationUtil::FadeAnimStates::Init);
    engine::Ref<CommonItemWindow> self(this);
    AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(
        CURSOR_PACKAGE, CURSOR_ASSET, [self, defaultIndex](std::shared_ptr<engine::TemplateAsset> tree) {
            // The load can finish after the window is gone, so self is tested before anything else
            // is touched.
            if (!self || !tree) return;
            engine::GameObject* cursor = engine::ObjectTree::Instantiate(*tree, self->Content());
            if (!cursor) return;
            self->_cursor = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(cursor->transform()));
            cursor->SetActive(false);
            self->CurrentIndex = defaultIndex;
            self->SetCursor(self->CurrentIndex);
        });
    if (_previewEnable && _previewButton) _previewButton->gameObject()->SetActive(true);
}

void CommonItemWindow::SetButtonAction(std::function<void()> decideAction, std::function<void()> previewAction,
                                       std::function<void()> backAction) {
    Bind(_decideButton.get(), decideAction);
    Bind(_backButton.get(), backAction);
    if (_previewEnable) Bind(_previewButton.get(), previewAction);
    Label(_decideButton.get(), "Window_Decide");
    if (_previewEnable) Label(_previewButton.get(), "Window_Preview");
}

void CommonItemWindow::FadeWindow(bool value) {
    using F = AnimationUtil::FadeAnimStates;
    AnimationUtil::ChangeFadeAnim(_windowAnimator.get(), value ? F::FadeIn : F::FadeOut);
}

void CommonItemWindow::ChangeItemList(const std::vector<const IItemData*>& items,
                                      const std::function<void(IItemIcon*, int)>& itemInitAction) {
    const int count = static_cast<int>(items.size());
    if (_itemScrollView && _itemScrollView->content)
        _itemScrollView->content->sizeDelta(SwipeMath::AutoContentSize(_itemScrollView->content->sizeDelta(), _segment, _itemPosParam, count));
    // Runs over the longer of the two lists so that leftover items get hidden: with 3 records and
    // 5 items, items 3 and 4 are deactivated but kept for a later, longer list.
    const int total = std::max(count, static_cast<int>(ContentItemList.size()));
    for (int i = 0; i < total; ++i) {
        if (i >= count) {
            if (auto* o = ObjectOf(ContentItemList[i])) o->SetActive(false);
            continue;
        }
        IItemIcon* item = i < static_cast<int>(ContentItemList.size()) ? ContentItemList[i] : nullptr;
        if (!item) {
            engine::GameObject* object = _itemPrefab ? engine::ObjectTree::Instantiate(*_itemPrefab, Content()) : nullptr;
            CommonItem* made = object ? object->GetComponentInChildren<CommonItem>(true) : nullptr;
            if (!made) continue;
            // _segment.y is the number of columns, held at 1 or more because i is divided by it
            // below. With 4 columns, item 6 goes to column 6 % 4 = 2 and row 6 / 4 = 1.
            const int c = std::max(_segment.y, 1);
            if (auto* rect = made->rectTransform())
                rect->anchoredPosition({_itemPosParam.width * static_cast<float>(i % c) + _itemPosParam.x,
                                        _itemPosParam.height * static_cast<float>(i / c) + _itemPosParam.y});
            item = made;
            ContentItemList.push_back(item);
        }
        if (auto* o = ObjectOf(item)) o->SetActive(true);
        // itemInitAction runs before SetParam, so its setup is in place when the record arrives. A
        // null record skips only SetParam.
        if (itemInitAction) itemInitAction(item, i);
        if (items[i]) item->SetParam(*items[i]);
    }
    if (_itemScrollView) _itemScrollView->verticalNormalizedPosition(1.0f);
}

void CommonItemWindow::SetItemParam(int index, const IItemData& data) {
    if (index < 0 || index >= static_cast<int>(ContentItemList.size()) || !ContentItemList[index]) return;
    ContentItemList[index]->SetParam(data);
}

void CommonItemWindow::SetCursor(int selectIndex) {
    if (!_cursor) return;
    engine::RectTransform* target = selectIndex >= 0 && selectIndex < static_cast<int>(ContentItemList.size()) && ContentItemList[selectIndex]
                                        ? ContentItemList[selectIndex]->rectTransform()
                                        : nullptr;
    // Items hidden by ChangeItemList still have an entry in the list, so it takes the active test
    // to hide the cursor for an index beyond the current records.
    if (!target || !target->gameObject()->activeSelf()) {
        _cursor->gameObject()->SetActive(false);
        return;
    }
    _cursor->SetParent(Content()->transform(), false);
    _cursor->SetAsFirstSibling();
    // An anchored position is relative to the anchors, so the anchors are copied along with it.
    _cursor->anchoredPosition(target->anchoredPosition());
    _cursor->anchorMin(target->anchorMin());
    _cursor->anchorMax(target->anchorMax());
    _cursor->gameObject()->SetActive(true);
}

}  // namespace Morvane
