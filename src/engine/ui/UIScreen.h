#pragma once
// What a player sees, as text, and the hands that work it. UIScreen lists every visible UI
// object (active, on an enabled canvas, canvas-group alpha > 0, graphic enabled), topmost
// canvas first and in reading order within a canvas: texts, and controls (buttons, toggles,
// sliders, input fields, drop-downs, tap areas that take clicks) with their label, their path
// and whether they can be used.
// UIDriver acts through real input events (queued touches, keys, text) and runs frames, so a
// press goes through the event system exactly like a finger: it hits whatever is on top at the
// control's centre. The rule: a path is the object names from the root joined by "/", the
// second and later siblings of the same name carrying "#2", "#3", ...; press/drag also accept a
// tail of a path that one object has (or, of several, one on the screen) or the exact label of a
// visible control (its readable name when it has no text).
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/UIScript.h"

namespace engine {

// The words a control is read by when its object's name tells a player nothing: the game gives
// them where it knows them (an icon, the name of the item it shows). On a text, the caption it
// is read with: what the picture beside the number shows ("Points 650").
class ControlName : public Component {
public:
    std::string text;
};

struct UIScreenItem {
    // DragArea: a surface that takes a drag (the finger's movement), not a press.
    enum class Kind { Text, Button, Toggle, Slider, InputField, Dropdown, DragArea };
    Kind kind = Kind::Text;
    GameObject* object = nullptr;
    std::string path;
    std::string label;   // the text, or the control's label (empty for an icon or a bare tap area)
    std::string value;   // toggle on/off, slider value, input text, chosen option
    bool interactable = true;
    int sortingOrder = 0;
};

class UIScreen {
public:
    // Texts that show, and controls a finger can reach: drawn ones, and invisible tap areas and
    // drag surfaces that take pointers.
    static std::vector<UIScreenItem> Items();
    // The item's label, or for a control without one a short name read from its object's name
    // ("Button_Communication" -> "Communication", "TapArea" -> "Tap Area").
    // A name the table of readable names gives wins over the one read from the object's name
    // (the name without "(Clone)"; "Stem_#" stands for "Stem_0", "Stem_1" ..., "#" in the
    // readable name for the number counted from 1); an entry "Parent/Name" names only the object
    // under a parent of that name. A control the game has named (NameControl) reads by that name
    // (or the table's for it) first, its own label after it: "Star sunglasses, NEW". A text (an
    // item's, or a control's label) captioned by the game or the table reads "Points 650".
    static std::string ReadableLabel(const UIScreenItem& item);
    static void SetReadableNames(std::map<std::string, std::string> names);
    // Gives the control its words (ControlName); an empty name takes them away again.
    static void NameControl(GameObject& control, std::string name);
    static std::string Render();
    // `text` with its control characters (C0 but tab and line feed, DEL, C1) written as "\x1b"
    // and so on, so that what a name or a script holds cannot act on the terminal it is printed to.
    static std::string Printable(const std::string& text);
    // True when a visible text or control label contains `needle`, or, for a `needle` that
    // starts with "[", a control's name in brackets as the screen writes it does ("[Feather
    // wand]": a name read from an object is no text shown, so only its bracketed form finds it).
    static bool HasText(const std::string& needle);

    static std::string PathOf(const GameObject& object);
    // By exact path (any active object), else a path tail one object has (of several, the one
    // shown: hidden ones do not count), else the label of a visible control.
    static GameObject* Find(const std::string& pathOrLabel, std::string* error = nullptr);
    // The centre of the object's rectangle in screen pixels.
    static bool CentreOf(const GameObject& object, glm::vec2& centre);
};

class UIDriver {
public:
    // How one frame is run (default: Engine::Tick()).
    std::function<void()> frame;
    // Host commands of a script (unknown words); false + error to fail.
    std::function<bool(const UIScriptCommand&, std::string* error)> host;
    std::ostream* out = nullptr;  // where `show` prints

    UIDriver();

    bool Press(const std::string& path, std::string* error = nullptr);
    // One finger from the object's centre to centre + delta over `frames` frames; with more legs
    // it goes back to the centre and out again (each leg `frames` frames) before it lifts.
    bool Drag(const std::string& path, glm::vec2 delta, int frames = 5, std::string* error = nullptr, int legs = 1);
    void Type(const std::string& text);
    void Back();
    void Frames(int n);
    void Seconds(float seconds);

    bool Execute(const UIScriptCommand& command, std::string* error);
    // Runs the commands in order; stops at the first failure with "line N: why".
    bool Run(const std::vector<UIScriptCommand>& commands, std::string* error);

private:
    static constexpr int kFinger = 0;
};

}  // namespace engine
