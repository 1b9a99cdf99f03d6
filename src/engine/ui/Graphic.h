#pragma once
// The drawn parts of a UI tree: Graphic (a colour and whether it takes pointer raycasts), Text
// (a label laid out by the headless font, TextLayout) Image (a sprite, its fill) and RawImage (a texture). Nothing is
// drawn; the screen text and the raycasts read them. The rule: a graphic takes part in raycasts
// only while active, enabled, `raycastTarget` and not under a canvas group that lets pointers through.
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/Component.h"
#include "engine/assets/DataAssets.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Texture;

class Graphic : public Behaviour {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }  // labels let pointers through to what they label

    const std::string& text() const { return _text; }
    void text(std::string value) { _text = std::move(value); }
    int fontSize = 14;
    float lineSpacing = 1.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // horizontal overflow wraps at the rectangle's width
    std::shared_ptr<const Font> font;

    // Height / width the text needs at the rectangle's current width.
    float preferredHeight() const;
    float preferredWidth() const;

private:
    std::string _text;
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    float fillAmount = 1.0f;
};

// A texture shown as it is (a camera's render target, for one).
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
};

// A drop shadow under its object's graphic (recorded; nothing is drawn).
class Shadow : public Component {
public:
    glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance{1.0f, -1.0f};
};

}  // namespace engine
