/*
 * Flattens the canvas trees into one list of elements, topmost first, and answers questions about
 * canvas nesting. Collect finds the enabled canvases with no enabled canvas above them and lets a
 * Walker go down from each, carrying the sorting canvas and the group state along. IsAbove then
 * orders what was gathered. GroupState works out the group part for a single object by climbing up
 * instead.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

namespace {

// Starts at the parent, so a canvas on the object itself does not count. Disabled canvases are
// passed over and the search goes on above them.
Canvas* ParentCanvas(const GameObject* o) {
    for (GameObject* p = o->parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

struct Walker {
    std::vector<UIElement>& out;
    int canvasCount = 0;

    struct Context {
        Canvas* canvas;
        int sequence;
        float alpha;
        bool interactable, blocks;
    };

    // ctx is passed by value, so what one branch changes does not reach its siblings. depth is a
    // reference and keeps counting through the whole tree, which gives children and later siblings
    // higher numbers.
    void Visit(GameObject* o, Context ctx, int& depth) {
        if (!o->activeInHierarchy()) return;
        if (auto* c = o->GetComponent<Canvas>()) {
            if (!c->enabled()) return;  // a disabled canvas draws nothing below it
            // The second condition lets the root canvas open the first sequence. A nested canvas
            // without overrideSorting keeps the parent's canvas and number.
            if (c->overrideSorting || !ctx.canvas) {
                ctx.canvas = c;
                ctx.sequence = canvasCount++;
            }
        }
        for (auto* g : o->GetComponents<CanvasGroup>()) {
            // The reset comes before the group's own values are applied. Under a parent alpha of
            // 0.5, a group of 0.8 gives 0.4; with ignoreParentGroups it gives 0.8.
            if (g->ignoreParentGroups) {
                ctx.alpha = 1.0f;
                ctx.interactable = ctx.blocks = true;
            }
            ctx.alpha *= g->alpha;
            ctx.interactable = ctx.interactable && g->interactable;
            ctx.blocks = ctx.blocks && g->blocksRaycasts;
        }
        // ctx.canvas is set by now, because Collect starts only at an object with an enabled
        // canvas.
        out.push_back({o, ctx.canvas, ctx.canvas->sortingOrder(), ctx.sequence, depth++, ctx.alpha,
                       ctx.interactable, ctx.blocks});
        for (int i = 0; i < o->childCount(); ++i) Visit(o->GetChild(i), ctx, depth);
    }
};

}  // namespace

bool Canvas::isRootCanvas() const { return ParentCanvas(gameObject()) == nullptr; }

Canvas* Canvas::SortingCanvas() const {
    const Canvas* c = this;
    // Climbs until a canvas overrides the sorting or has no enabled canvas above it.
    while (!c->overrideSorting) {
        Canvas* p = ParentCanvas(c->gameObject());
        if (!p) break;
        c = p;
    }
    return const_cast<Canvas*>(c);
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = ParentCanvas(c->gameObject())) c = p;
    return const_cast<Canvas*>(c);
}

bool UITree::IsAbove(const UIElement& a, const UIElement& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.canvasSequence != b.canvasSequence) return a.canvasSequence > b.canvasSequence;
    return a.depth > b.depth;
}

std::vector<UIElement> UITree::Collect() {
    std::vector<UIElement> out;
    // One walker serves all roots, so canvasCount runs on and two canvases with equal sort order
    // still get different sequence numbers.
    Walker walker{out};
    GameObject::ForEachObject(
        [&](GameObject* o) {
            // Start at each object carrying a root canvas; its subtree is walked by the walker.
            auto* c = o->GetComponent<Canvas>();
            if (c && c->enabled() && !ParentCanvas(o)) {
                int depth = 0;
                walker.Visit(o, {nullptr, 0, 1.0f, true, true}, depth);
            }
            return true;
        },
        false);
    std::stable_sort(out.begin(), out.end(), [](const UIElement& a, const UIElement& b) { return IsAbove(a, b); });
    return out;
}

// Fills in the object and the group values only; canvas, order and depth keep their defaults.
UIElement UITree::GroupState(const GameObject& object) {
    UIElement e;
    e.object = const_cast<GameObject*>(&object);
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o; o = o->parent()) chain.push_back(o);
    bool stop = false;
    for (const GameObject* o : chain) {  // nearest first; an ignoring group ends the walk up
        for (auto* g : o->GetComponents<CanvasGroup>()) {
            e.alpha *= g->alpha;
            e.interactable = e.interactable && g->interactable;
            e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
            if (g->ignoreParentGroups) stop = true;
        }
        // Checked after the inner loop, so the other groups on the same object still count.
        if (stop) break;
    }
    return e;
}

}  // namespace engine
