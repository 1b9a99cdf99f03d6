/*
 * Measures a label through TextLayout; the wrapping width is read from the rectangle on each call
 * and is 0 without a RectTransform.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/TextLayout.h"

namespace engine {

float Text::preferredHeight() const {
    auto* rt = rectTransform();
    float width = rt ? rt->WorldRect().width : 0.0f;
    return TextLayout::PreferredHeight(_text, static_cast<float>(fontSize), width, wrap, lineSpacing);
}

float Text::preferredWidth() const { return TextLayout::PreferredWidth(_text, static_cast<float>(fontSize)); }

}  // namespace engine
