/*
 * Describes the screen as a player reads it and works it as a finger would. Items turns the
 * collected UI elements into a list of controls, tap and drag areas and texts; Render prints that
 * list, HasText searches it, and Find uses it when a path alone does not settle the object.
 * UIDriver turns script commands into queued touches, text and keys and runs a frame after each
 * one, so the engine handles it before the next. The table of readable names is shared by the
 * whole process. Items hold plain object pointers, so a list should not be kept across frames.
 */
#include "engine/ui/UIScreen.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// Needs both the alpha passed down to the element and at least one enabled graphic whose own
// colour is not fully transparent.
bool Visible(const UIElement& e) {
    if (e.alpha <= 0.0f) return false;
    for (auto* g : e.object->GetComponents<Graphic>())
        if (g->isActiveAndEnabled() && g->color.a > 0.0f) return true;
    return false;
}

// A finger reaches it: a graphic that takes pointers, under canvas groups that let it show and block.
bool Touchable(const UIElement& e) {
    // Unlike Visible, this ignores the graphic's own colour, so a fully transparent graphic can
    // still be a tap area.
    if (e.alpha <= 0.0f || !e.blocksRaycasts) return false;
    for (auto* g : e.object->GetComponents<Graphic>())
        if (g->isActiveAndEnabled() && g->raycastTarget) return true;
    return false;
}

template <typename Handler> bool Handles(const GameObject* o) {
    // The handler interfaces are separate bases beside Behaviour, so the dynamic_cast crosses from
    // one base to the other.
    for (auto* b : o->GetComponents<Behaviour>())
        if (b->isActiveAndEnabled() && dynamic_cast<Handler*>(b)) return true;
    return false;
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

std::string FormatValue(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

std::map<std::string, std::string>& ReadableNames() {
    static std::map<std::string, std::string> names;
    return names;
}

// The table's name for an object's name: an exact entry, or for "Stem_N" an entry "Stem_#",
// whose "#" becomes N counted from 1.
std::optional<std::string> TableName(const std::string& name) {
    const auto& names = ReadableNames();
    if (const auto it = names.find(name); it != names.end()) return it->second;
    const size_t cut = name.find_last_of('_');
    // Accepts one to five characters after the last underscore, which also keeps std::stoi below
    // within the range of int.
    if (cut == std::string::npos || cut + 1 >= name.size() || name.size() - cut > 6) return std::nullopt;
    const std::string digits = name.substr(cut + 1);
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    const auto it = names.find(name.substr(0, cut + 1) + "#");
    if (it == names.end()) return std::nullopt;
    std::string readable = it->second;
    // "Slot_0" finds the entry "Slot_#"; if that reads "Slot #", the result is "Slot 1". Only the
    // first "#" is replaced, and an entry without one is returned as it is.
    if (const size_t at = readable.find('#'); at != std::string::npos)
        readable.replace(at, 1, std::to_string(std::stoi(digits) + 1));
    return readable;
}

std::string WithoutClone(std::string name) {
    // Instances carry this suffix in their names; left in, they would miss the table's entries.
    if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone, 7);
    return name;
}

// The table's name for an object: an entry "Parent/Name" first, then one for its name.
std::optional<std::string> TableNameOf(const GameObject& object) {
    const std::string name = WithoutClone(object.name());
    if (const GameObject* parent = object.parent())
        if (auto readable = TableName(WithoutClone(parent->name()) + "/" + name)) return readable;
    return TableName(name);
}

// A text as it is read: a number whose meaning the screen shows by a picture beside it (a coin,
// a ticket, a gauge's end) carries that meaning in words before it ("Points 650"), given by the
// game (ControlName on the text) or by the table of readable names for the text's object.
std::string ReadText(const Text& text) {
    const GameObject& object = *text.gameObject();
    std::optional<std::string> caption;
    // The given words are tried as a key in the table first and used as they stand when it has no
    // entry.
    if (const auto* given = object.GetComponent<ControlName>(); given && !given->text.empty())
        caption = TableName(given->text).value_or(given->text);
    else
        caption = TableNameOf(object);
    return caption ? *caption + " " + text.text() : text.text();
}

// The first visible text below a control (its label), and the texts that belong to it.
void LabelOf(GameObject* control, const std::set<GameObject*>& visible, std::string& label,
             std::set<GameObject*>& owned) {
    for (auto* t : control->GetComponentsInChildren<Text>()) {
        GameObject* o = t->gameObject();
        if (!visible.count(o) || !t->isActiveAndEnabled()) continue;
        // A text already claimed by another control is not claimed again.
        if (owned.count(o)) continue;
        // Every visible text below the control is claimed, though only the first non-empty one
        // becomes the label; Items then does not list the others as separate texts.
        owned.insert(o);
        if (label.empty()) label = ReadText(*t);
    }
}

// Fills in kind, value and the control's own interactable state. The order decides: an object with
// several control components is reported as the first match. A disabled component does not count,
// and when nothing matches, item is left unchanged.
bool Classify(GameObject* o, UIScreenItem& item) {
    if (auto* in = o->GetComponent<InputField>(); in && in->isActiveAndEnabled()) {
        item.kind = UIScreenItem::Kind::InputField;
        item.value = Quote(in->text()) + (in->isFocused() ? " (typing)" : "");
        item.interactable = in->IsInteractable();
        return true;
    }
    if (auto* d = o->GetComponent<Dropdown>(); d && d->isActiveAndEnabled()) {
        item.kind = UIScreenItem::Kind::Dropdown;
        // An index past the last option, as with an empty list, gives an empty value.
        item.value = d->value() < static_cast<int>(d->options.size()) ? Quote(d->options[d->value()]) : "";
        item.interactable = d->IsInteractable();
        return true;
    }
    if (auto* s = o->GetComponent<Slider>(); s && s->isActiveAndEnabled()) {
        item.kind = UIScreenItem::Kind::Slider;
        item.value = FormatValue(s->value());
        item.interactable = s->IsInteractable();
        return true;
    }
    if (auto* t = o->GetComponent<Toggle>(); t && t->isActiveAndEnabled()) {
        item.kind = UIScreenItem::Kind::Toggle;
        item.value = t->isOn() ? "on" : "off";
        item.interactable = t->IsInteractable();
        return true;
    }
    if (auto* b = o->GetComponent<Button>(); b && b->isActiveAndEnabled()) {
        item.kind = UIScreenItem::Kind::Button;
        item.interactable = b->IsInteractable();
        return true;
    }
    return false;
}

const char* KindName(UIScreenItem::Kind k) {
    switch (k) {
        case UIScreenItem::Kind::Text: return "text";
        case UIScreenItem::Kind::Button: return "button";
        case UIScreenItem::Kind::Toggle: return "toggle";
        case UIScreenItem::Kind::Slider: return "slider";
        case UIScreenItem::Kind::InputField: return "input";
        case UIScreenItem::Kind::Dropdown: return "dropdown";
        case UIScreenItem::Kind::DragArea: return "drag";
    }
    return "?";
}

}  // namespace

// Builds the path from the object up to its root and then joins the parts in reverse. Siblings of
// the same name are told apart by position: the second "Row" under "List" is "List/Row#2", while
// the first stays "List/Row".
std::string UIScreen::PathOf(const GameObject& object) {
    std::vector<std::string> parts;
    for (const GameObject* o = &object; o; o = o->parent()) {
        int same = 0;
        if (const GameObject* p = o->parent()) {
            // Only siblings before the object are counted, so reordering or removing one of them
            // changes the paths of those after it.
            for (int i = 0; i < p->childCount() && p->GetChild(i) != o; ++i)
                if (p->GetChild(i)->name() == o->name()) ++same;
        } else {
            for (GameObject* r : o->scene().GetRootGameObjects()) {
                if (r == o) break;
                if (r->name() == o->name()) ++same;
            }
        }
        parts.push_back(same ? o->name() + "#" + std::to_string(same + 1) : o->name());
    }
    std::string path;
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
    return path;
}

std::vector<UIScreenItem> UIScreen::Items() {
    std::vector<UIElement> elements = UITree::Collect();  // topmost first
    std::set<GameObject*> visible, touchable;
    for (const auto& e : elements) {
        if (Visible(e)) visible.insert(e.object);
        if (Touchable(e)) touchable.insert(e.object);
    }

    // Canvases top first; inside each, reading (depth) order.
    std::vector<std::pair<int, int>> canvasOrder;  // (first index in `elements`, sequence)
    std::map<int, std::vector<const UIElement*>> byCanvas;
    for (size_t i = 0; i < elements.size(); ++i) {
        const auto& e = elements[i];
        // The map sorts by sequence number, so this list keeps the order in which the canvases
        // were first met, topmost first.
        if (!byCanvas.count(e.canvasSequence)) canvasOrder.emplace_back(static_cast<int>(i), e.canvasSequence);
        // These pointers stay valid because elements is not changed after this point.
        byCanvas[e.canvasSequence].push_back(&e);
    }
    std::vector<UIScreenItem> items;
    std::set<GameObject*> owned;
    for (auto [first, seq] : canvasOrder) {
        auto list = byCanvas[seq];
        std::sort(list.begin(), list.end(), [](const UIElement* a, const UIElement* b) { return a->depth < b->depth; });
        for (const UIElement* e : list) {
            const bool shows = visible.count(e->object) > 0;
            // A control claims the texts below it when its turn comes, so it has to precede them
            // in depth order for this check to leave them out.
            if ((!shows && !touchable.count(e->object)) || owned.count(e->object)) continue;
            UIScreenItem item;
            item.object = e->object;
            item.sortingOrder = e->sortingOrder;
            if (Classify(e->object, item)) {
                // The control's own answer and the element's collected state must both allow it.
                item.interactable = item.interactable && e->interactable;
                LabelOf(e->object, visible, item.label, owned);
            } else if (touchable.count(e->object) && Handles<IDragHandler>(e->object)) {
                // Named by its object: the texts on a surface (a scrolled page) are shown as texts.
                item.kind = UIScreenItem::Kind::DragArea;
                item.interactable = e->interactable;
            } else if (touchable.count(e->object) && Handles<IPointerClickHandler>(e->object)) {
                // A tap area of the game's own (a tap on the view that says where).
                item.kind = UIScreenItem::Kind::Button;
            } else if (!shows) {
                // An unseen but touchable object can only be listed as one of the kinds above; a
                // text must be visible.
                continue;
            } else if (auto* t = e->object->GetComponent<Text>(); t && t->isActiveAndEnabled() && !t->text().empty()) {
                item.label = ReadText(*t);
            } else {
                continue;
            }
            item.path = PathOf(*e->object);
            items.push_back(std::move(item));
        }
    }
    return items;
}

// Makes control characters visible as escapes, so that text from the game cannot send commands to
// a terminal: byte 0x1B becomes "\x1b". Tabs, line feeds and other UTF-8 text pass through.
std::string UIScreen::Printable(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    auto escape = [&out](unsigned value) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\x%02x", value);
        out += buf;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F) {
            escape(c);
        } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // The second byte equals the code point, so the pair becomes one escape: C2 85 gives
            // "\x85". The increment keeps that byte from being read again.
            escape(static_cast<unsigned char>(text[++i]));  // U+0080..U+009F in UTF-8
        } else {
            out += text[i];
        }
    }
    return out;
}

// Replaces the whole table; names from an earlier call are gone.
void UIScreen::SetReadableNames(std::map<std::string, std::string> names) { ReadableNames() = std::move(names); }

void UIScreen::NameControl(GameObject& control, std::string name) {
    ControlName* named = control.GetComponent<ControlName>();
    // An existing ControlName is reused, so naming a control twice changes its words. An empty
    // name makes the lookups fall back as if none were given.
    if (!named) named = control.AddComponent<ControlName>();
    named->text = std::move(name);
}

// Picks the first that exists: the game's words for the control, its visible label, the table's
// name for the object, and last a name made from the object's own.
std::string UIScreen::ReadableLabel(const UIScreenItem& item) {
    if (item.kind == UIScreenItem::Kind::Text || !item.object) return item.label;
    // The game's words for the control: the table may give them in a player's words too.
    if (const auto* given = item.object->GetComponent<ControlName>(); given && !given->text.empty()) {
        const std::string words = TableName(given->text).value_or(given->text);
        // Both are kept: words "Buy" with the label "100" read "Buy, 100".
        return item.label.empty() ? words : words + ", " + item.label;
    }
    if (!item.label.empty()) return item.label;
    // The object's own name, else (a generic "Button", "Image") its parent's.
    const GameObject* named = item.object;
    static const std::set<std::string> generic = {"Button", "Image", "Icon", "Panel", "Background", "BG"};
    if (generic.count(named->name()) && named->parent()) named = named->parent();
    if (auto readable = TableNameOf(*named)) return *readable;
    std::string name = WithoutClone(named->name());
    // The prefixes are tried in turn on what is left, so "Btn__Play" loses "Btn_" and then "_". A
    // name that is nothing but a prefix is kept.
    for (const char* prefix : {"Button_", "Btn_", "btn_", "button_", "_"})
        if (name.starts_with(prefix) && name.size() > std::strlen(prefix)) name.erase(0, std::strlen(prefix));
    // Splits the name into words: "btn_OpenShop-2" has become "OpenShop-2" by now and ends as
    // "Open Shop 2".
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '_' || c == '-') {
            // A run of separators gives one space, and none at the start.
            if (!out.empty() && out.back() != ' ') out += ' ';
            continue;
        }
        // A capital after a small letter starts a word: "TapArea" -> "Tap Area".
        if (std::isupper(static_cast<unsigned char>(c)) && i > 0 && std::islower(static_cast<unsigned char>(name[i - 1])) &&
            !out.empty() && out.back() != ' ')
            out += ' ';
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    // A name made only of separators leaves nothing, so the object's name is used unchanged.
    return out.empty() ? named->name() : out;
}

std::string UIScreen::Render() {
    std::ostringstream out;
    out << "---- screen\n";
    for (const auto& item : Items()) {
        if (item.kind == UIScreenItem::Kind::Text) {
            std::string text = item.label;
            // Done before Printable, which would otherwise print a carriage return as "\x0d".
            std::replace(text.begin(), text.end(), '\r', ' ');
            text = Printable(text);
            std::string indented;
            // Further lines are indented by nine spaces, the width of "  text   ", so they line up
            // under the first.
            for (char c : text) indented += c == '\n' ? std::string("\n         ") : std::string(1, c);
            out << "  text   " << indented << "\n";
            continue;
        }
        const std::string kind = KindName(item.kind);
        // Kinds are padded to seven characters so that the brackets line up; "dropdown" is longer
        // and gets a single space.
        out << "  " << kind << std::string(kind.size() < 7 ? 7 - kind.size() : 1, ' ') << "[" << Printable(ReadableLabel(item)) << "]";
        if (!item.value.empty()) out << " = " << Printable(item.value);
        out << "  " << Printable(item.path);
        if (!item.interactable) out << "  (disabled)";
        out << "\n";
    }
    out << "----\n";
    return out.str();
}

bool UIScreen::HasText(const std::string& needle) {
    auto holds = [&needle](const std::string& s) { return s.find(needle) != std::string::npos; };
    // A needle starting with "[" is also compared with the bracketed readable label, as Render
    // shows it: "[Play]" asks for the whole name and "[Play" for its beginning. Each item is
    // searched alone, so a needle cannot span two of them.
    for (const auto& item : Items())
        if (holds(item.label) || holds(item.value) ||
            (needle.starts_with('[') && item.kind != UIScreenItem::Kind::Text && holds("[" + ReadableLabel(item) + "]")))
            return true;
    return false;
}

// Tries the exact path, then a unique path ending, then the one match that is on the screen, and
// last a control's readable label. Returns null when nothing or more than one object remains;
// error may be null.
GameObject* UIScreen::Find(const std::string& key, std::string* error) {
    GameObject* exact = nullptr;
    std::vector<GameObject*> tails, labels;
    auto endsWith = [&](const std::string& p) {
        // The slash before the ending keeps whole names together: "Play" matches "Menu/Play" but
        // not "Menu/AutoPlay". The size test comes first so that the index of that slash exists.
        return p.size() > key.size() && p.compare(p.size() - key.size(), key.size(), key) == 0 &&
               p[p.size() - key.size() - 1] == '/';
    };
    GameObject::ForEachObject(
        [&](GameObject* o) {
            std::string p = PathOf(*o);
            if (p == key) exact = o;
            else if (endsWith(p)) tails.push_back(o);
            return exact == nullptr;
        },
        false);
    if (exact) return exact;
    // A single match is taken even when Items would not list it; the screen is consulted only to
    // settle the rest.
    if (tails.size() == 1) return tails[0];
    const std::vector<UIScreenItem> items = Items();
    if (tails.size() > 1) {
        // Of several objects of that name, only those on the screen count (the others hidden in
        // their windows); with none shown, the name may still be a shown control's label.
        std::vector<GameObject*> shown;
        for (GameObject* o : tails)
            if (std::any_of(items.begin(), items.end(), [o](const UIScreenItem& item) { return item.object == o; }))
                shown.push_back(o);
        if (shown.size() == 1) return shown[0];
        // Dropping the hidden matches leaves either none, which opens the search by label, or
        // several, which is reported as ambiguous.
        tails = std::move(shown);
    }
    if (tails.empty()) {
        for (const auto& item : items)
            if (item.kind != UIScreenItem::Kind::Text && ReadableLabel(item) == key) labels.push_back(item.object);
        if (labels.size() == 1) return labels[0];
    }
    if (error) *error = (tails.size() > 1 || labels.size() > 1) ? "'" + key + "' names more than one object"
                                                               : "nothing visible is called '" + key + "'";
    return nullptr;
}

// Writes centre only on success; false means the object has no RectTransform.
bool UIScreen::CentreOf(const GameObject& object, glm::vec2& centre) {
    auto* rt = dynamic_cast<RectTransform*>(object.transform());
    if (!rt) return false;
    centre = rt->WorldRect().center();
    return true;
}

// ---- UIDriver

UIDriver::UIDriver() : frame([] { Engine::Tick(); }) {}

void UIDriver::Frames(int n) {
    for (int i = 0; i < n; ++i) frame();
}

void UIDriver::Seconds(float seconds) {
    // Counted from the wait's own start: against the clock's absolute value, whose rounding
    // depends on how long the game has run, the same wait took one frame more or less.
    double elapsed = 0.0;
    // The small margin keeps a sum that rounds to just under the target from costing one more
    // frame. The guard ends the wait if the clock stands still and deltaTime stays 0.
    for (int guard = 0; elapsed + 1e-6 < seconds && guard < 1000000; ++guard) {
        frame();
        elapsed += Time::deltaTime();
    }
}

// Touches the centre of the object, with press and release in separate frames. True means the
// touch was sent, not that the control reacted: one that is covered or disabled gives true as
// well.
bool UIDriver::Press(const std::string& path, std::string* error) {
    GameObject* o = UIScreen::Find(path, error);
    glm::vec2 c;
    if (!o || !UIScreen::CentreOf(*o, c)) {
        // Find has already explained a missing object, so only an object without a rectangle needs
        // its own message.
        if (o && error) *error = "'" + path + "' is not a UI object";
        return false;
    }
    Input::QueueTouchBegan(kFinger, c);
    frame();
    Input::QueueTouchEnded(kFinger, c);
    frame();
    return true;
}

bool UIDriver::Drag(const std::string& path, glm::vec2 delta, int frames, std::string* error, int legs) {
    GameObject* o = UIScreen::Find(path, error);
    glm::vec2 c;
    if (!o || !UIScreen::CentreOf(*o, c)) {
        if (o && error) *error = "'" + path + "' is not a UI object";
        return false;
    }
    // At least one step, since the loop divides by this number.
    frames = std::max(frames, 1);
    Input::QueueTouchBegan(kFinger, c);
    frame();
    glm::vec2 at = c;
    for (int leg = 0; leg < std::max(legs, 1); ++leg) {
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            // Odd legs run backwards. With a delta of 100 and two frames, leg 0 goes to 50 and
            // 100, and leg 1 to 50 and 0.
            at = c + delta * (leg % 2 == 0 ? t : 1.0f - t);
            Input::QueueTouchMoved(kFinger, at);
            frame();
        }
    }
    // Released at the last point reached, which after an even number of legs is the start.
    Input::QueueTouchEnded(kFinger, at);
    frame();
    return true;
}

void UIDriver::Type(const std::string& text) {
    Input::QueueText(text);
    frame();
}

void UIDriver::Back() {
    Input::QueueKeyPress(KeyCode::Escape);
    frame();
}

bool UIDriver::Execute(const UIScriptCommand& c, std::string* error) {
    using K = UIScriptCommand::Kind;
    switch (c.kind) {
        case K::Press: return Press(c.path, error);
        // A drag without a frame count takes five frames per leg.
        case K::Drag: return Drag(c.path, c.delta, c.frames > 0 ? c.frames : 5, error, c.legs);
        case K::Type: Type(c.text); return true;
        case K::Back: Back(); return true;
        case K::WaitFrames: Frames(c.frames); return true;
        case K::WaitSeconds: Seconds(c.seconds); return true;
        case K::Expect:
            // Looks at the screen once, as it is now; a script that expects something later has to
            // wait first. On failure the whole rendered screen goes into the message.
            if (UIScreen::HasText(c.text)) return true;
            if (error) *error = "expected to see \"" + c.text + "\"\n" + UIScreen::Render();
            return false;
        case K::ExpectNot:
            if (!UIScreen::HasText(c.text)) return true;
            if (error) *error = "did not expect to see \"" + c.text + "\"\n" + UIScreen::Render();
            return false;
        case K::Show:
            // Without an output stream the command does nothing and still succeeds.
            if (out) *out << UIScreen::Render() << std::flush;
            return true;
        case K::Host:
            // Commands the driver does not know itself go to the host, whose result counts; with
            // no host set they fail.
            if (host) return host(c, error);
            if (error) *error = "unknown command '" + c.name + "'";
            return false;
    }
    return false;
}

bool UIDriver::Run(const std::vector<UIScriptCommand>& commands, std::string* error) {
    for (const auto& c : commands) {
        // A fresh string for each command, so Execute can always write its reason even when the
        // caller passed no error.
        std::string why;
        if (!Execute(c, &why)) {
            // The first failure ends the run, and the commands after it are not carried out.
            if (error) *error = "line " + std::to_string(c.line) + ": " + why;
            return false;
        }
    }
    return true;
}

}  // namespace engine
