/*
 * Pages through equally sized items in a scroll rectangle. Initialize lays the items out and
 * restores the current index; dragging then updates that index from the scroll position, and
 * releasing starts a routine that eases the content onto the chosen item. `_currentIndex` links
 * these steps: it picks the resting position and the items whose fade is refreshed.
 */
#include "ui/SwipeScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Morvane {

// ---- SwipeScrollItem

float SwipeScrollItem::alpha() const {
    auto* g = GetComponent<engine::CanvasGroup>();
    // An item without a group counts as fully visible; reading does not add one, only writing
    // does.
    return g ? g->alpha : 1.0f;
}

void SwipeScrollItem::alpha(float value) {
    auto* g = GetComponent<engine::CanvasGroup>();
    if (!g) g = gameObject()->AddComponent<engine::CanvasGroup>();
    g->alpha = value;
}

// ---- SwipeScrollView

void SwipeScrollView::Awake() {
    if (!_scrollRect) _scrollRect = engine::Ref<engine::ScrollRect>(GetComponent<engine::ScrollRect>());
    // With inertia off, the movement after a release is left to RebackPosition alone.
    if (_scrollRect) _scrollRect->inertia = false;
}

std::vector<ISwipeScrollItem*> SwipeScrollView::Items() const {
    std::vector<ISwipeScrollItem*> out;
    for (const auto& e : _items)
        if (e.owner) out.push_back(e.item);
    return out;
}

void SwipeScrollView::AddItem(ISwipeScrollItem* item, engine::Component* owner) {
    if (!item || !owner) return;
    _items.push_back({engine::Ref<engine::Component>(owner), item});
    Initialize();
}

float SwipeScrollView::NormalizedPosition() const {
    if (!_scrollRect) return 0.0f;
    return _mode == ScrollMode::HORIZONTAL ? _scrollRect->horizontalNormalizedPosition()
                                           : _scrollRect->verticalNormalizedPosition();
}

void SwipeScrollView::NormalizedPosition(float value) {
    if (!_scrollRect) return;
    if (_mode == ScrollMode::HORIZONTAL) _scrollRect->horizontalNormalizedPosition(value);
    else _scrollRect->verticalNormalizedPosition(value);
}

void SwipeScrollView::CurrentIndex(int value) {
    if (value == _currentIndex) return;
    // Stored before the callback, so a listener that reads the index sees the new one. Setting the
    // same value raises nothing.
    _currentIndex = value;
    if (OnIndexChanged) OnIndexChanged(value);
}

void SwipeScrollView::FadeEnabled(bool value) {
    if (value == _fadeEnabled) return;
    _fadeEnabled = value;
    // UpdataDisplay stops writing alphas once fading is off, so half-faded items are made fully
    // visible here.
    if (!value)
        for (auto* item : Items()) item->alpha(1.0f);
}

void SwipeScrollView::Initialize() {
    if (Items().empty()) {
        enabled(false);
        return;
    }
    if (!enabled()) {
        // The nested run does the whole layout, so this outer call must stop here.
        enabled(true);  // OnEnable runs Initialize again
        return;
    }
    if (!_scrollRect) return;
    _scrollRect->enabled(true);
    // The axis flags come before ResetSize, which reads them, and the content is sized before the
    // position is set on it.
    _scrollRect->horizontal = _mode == ScrollMode::HORIZONTAL;
    _scrollRect->vertical = _mode == ScrollMode::VERTICAL;
    ResetSize();
    ResetPosition();
    // Brings an index left over from a longer list back into range.
    int index = std::clamp(_currentIndex, 0, StepCount() - 1);
    NormalizedPosition(StepLength() * static_cast<float>(index));
    CurrentIndex(index);
    // UpdataDisplay touches only the current item and its two neighbours, so the others must be
    // hidden beforehand.
    if (_fadeEnabled)
        for (auto* item : Items()) item->alpha(0.0f);
    UpdataDisplay();
}

void SwipeScrollView::OnDisable() {
    if (_scrollRect) _scrollRect->enabled(false);
    // Settles on the current item, so an unfinished drag or ease does not leave the content
    // between two.
    SetFocusIndex(_currentIndex);
}

void SwipeScrollView::ResetSize() {
    auto items = Items();
    if (items.empty() || !_scrollRect || !_scrollRect->content) return;
    // The first item's size stands for all of them. Horizontally, 300 x 200 items with a step
    // count of 4 give content of 1200 x 200, and ResetPosition puts them at x = 0, 300, 600 and
    // 900.
    glm::vec2 size = items[0]->itemTransform()->WorldRect().size();
    float n = static_cast<float>(StepCount());
    auto* content = _scrollRect->content.get();
    if (_scrollRect->horizontal) content->SetSizeWithCurrentAnchors(0, size.x * n);
    else content->SetSizeWithCurrentAnchors(0, size.x);
    if (_scrollRect->vertical) content->SetSizeWithCurrentAnchors(1, size.y * n);
    else content->SetSizeWithCurrentAnchors(1, size.y);
}

void SwipeScrollView::ResetPosition() {
    auto items = Items();
    if (items.empty()) return;
    glm::vec2 size = items[0]->itemTransform()->WorldRect().size();
    for (size_t i = 0; i < items.size(); ++i) {
        float k = static_cast<float>(i);
        items[i]->itemTransform()->anchoredPosition(_mode == ScrollMode::HORIZONTAL ? glm::vec2(size.x * k, 0.0f)
                                                                                   : glm::vec2(0.0f, size.y * k));
    }
}

void SwipeScrollView::SetFocusIndex(int index) {
    if (index < 0 || index >= StepCount()) return;
    NormalizedPosition(StepLength() * static_cast<float>(index));
    CurrentIndex(index);
    UpdataDisplay();
}

void SwipeScrollView::UpdataDisplay() {
    if (!_fadeEnabled) return;
    auto items = Items();
    int n = static_cast<int>(items.size());
    float pos = NormalizedPosition();
    // With five items at position 0.3 the view is 1.2 steps along: item 1 gets alpha 0.896, item 2
    // gets 0.104 and item 0 gets 0.
    for (int a = _currentIndex - 1; a <= _currentIndex + 1; ++a)
        if (a >= 0 && a < n) items[a]->alpha(SwipeMath::Alpha(pos, n, a));
}

// Stops the ease so it does not pull against the finger.
void SwipeScrollView::OnBeginDrag(engine::PointerEventData&) { StopRoutine(_rebackCoroutine); }

void SwipeScrollView::OnDrag(engine::PointerEventData&) {
    // With a step count of 5, position 0.3 is 1.2 steps and picks index 1, while 0.4 is 1.6 steps
    // and picks index 2.
    CurrentIndex(SwipeMath::IndexAt(NormalizedPosition(), StepCount()));
    UpdataDisplay();
}

void SwipeScrollView::OnEndDrag(engine::PointerEventData&) {
    if (StepCount() < 1) return;
    StopRoutine(_rebackCoroutine);
    _rebackCoroutine = StartRoutine(RebackPosition(StepLength() * static_cast<float>(_currentIndex)));
}

namespace {
bool Approximately(float a, float b) {
    // The tolerance is relative: about 7.5e-7 near 0.75. Against a target of 0 it shrinks with the
    // other value, so only the tiny floor, about 9.4e-38, can match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::min() * 8.0f);
}
}  // namespace

engine::Routine SwipeScrollView::RebackPosition(float target) {
    while (!Approximately(NormalizedPosition(), target)) {
        co_await engine::NextFrame();
        // Capped at 1, so a long frame lands on the target instead of passing it. With t = 0.2,
        // going from 0.30 to 0.25 passes 0.29 and then 0.282.
        float t = std::clamp(engine::Time::deltaTime() * SwipeSpeed, 0.0f, 1.0f);
        float pos = NormalizedPosition();
        NormalizedPosition(pos + (target - pos) * t);
        UpdataDisplay();
        // Ends the loop when a step no longer changes the position, which the tolerance alone
        // might never do. A frame with t = 0 is not taken as such, so the ease waits through
        // stopped time.
        if (t > 0.0f && NormalizedPosition() == pos) break;  // below the content's resolution: snap
    }
    NormalizedPosition(target);
}

void SwipeScrollView::AutoContentItemsPosition(const std::vector<engine::RectTransform*>& items, glm::ivec2 segment,
                                               const engine::Rect& item) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]) items[i]->anchoredPosition(SwipeMath::CellPosition(static_cast<int>(i), segment, item));
}

}  // namespace Morvane
