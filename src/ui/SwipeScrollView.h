#pragma once
// The paged swipe list: a scroll view along one axis whose items are laid side by side, one
// view-size step apart; a drag moves freely and picks the nearest item as current, the release
// glides back onto it (position eased towards the item by frame time x SwipeSpeed). Items may
// fade by their distance from the view position. The rule: the scroll view's own inertia is off,
// the list decides where it rests; a new drag stops the glide.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollRect.h"
#include "ui/SwipeMath.h"

namespace Morvane {

class ISwipeScrollItem {
public:
    virtual ~ISwipeScrollItem() = default;
    virtual engine::RectTransform* itemTransform() = 0;
    virtual float alpha() const = 0;
    virtual void alpha(float value) = 0;
};

// An item whose alpha is its object's canvas group.
class SwipeScrollItem : public engine::Behaviour, public ISwipeScrollItem {
public:
    engine::RectTransform* itemTransform() override { return dynamic_cast<engine::RectTransform*>(transform()); }
    float alpha() const override;
    void alpha(float value) override;
};

class SwipeScrollView : public engine::Behaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    enum class ScrollMode { HORIZONTAL = 0, VERTICAL = 1 };

    ScrollMode _mode = ScrollMode::HORIZONTAL;
    float SwipeSpeed = 5.0f;
    engine::Ref<engine::ScrollRect> _scrollRect;  // the template's, else the object's own
    std::function<void(int)> OnIndexChanged;

    engine::ScrollRect* GetScrollRect() const { return _scrollRect.get(); }
    int StepCount() const { return static_cast<int>(Items().size()); }
    float StepLength() const { return SwipeMath::StepLength(StepCount()); }
    float NormalizedPosition() const;
    void NormalizedPosition(float value);
    int CurrentIndex() const { return _currentIndex; }
    void CurrentIndex(int value);
    bool FadeEnabled() const { return _fadeEnabled; }
    void FadeEnabled(bool value);

    // Live items in order (an item whose object was destroyed drops out).
    std::vector<ISwipeScrollItem*> Items() const;
    void AddItem(ISwipeScrollItem* item, engine::Component* owner);
    void ClearItems() { _items.clear(); }
    void Initialize();
    void ResetSize();
    void ResetPosition();
    void SetFocusIndex(int index);
    void UpdataDisplay();
    bool IsGliding() const { return _rebackCoroutine.IsRunning(); }

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    static glm::vec2 AutoContentSize(glm::vec2 size, glm::ivec2 segment, const engine::Rect& item, int count) {
        return SwipeMath::AutoContentSize(size, segment, item, count);
    }
    static void AutoContentItemsPosition(const std::vector<engine::RectTransform*>& items, glm::ivec2 segment,
                                         const engine::Rect& item);

protected:
    void Awake() override;
    void OnEnable() override { Initialize(); }
    void OnDisable() override;

private:
    engine::Routine RebackPosition(float target);

    struct Entry {
        engine::Ref<engine::Component> owner;
        ISwipeScrollItem* item;
    };
    std::vector<Entry> _items;
    int _currentIndex = 0;
    bool _fadeEnabled = true;
    engine::RoutineHandle _rebackCoroutine;
};

}  // namespace Morvane
