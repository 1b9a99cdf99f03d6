#pragma once
// The stencil choices besides the shape (content/GameTypes.h): the body part a pattern sits on
// and the coat layer it is drawn on. Their member names, and the shape's, are the words of the
// stencil parameter keys and of the stencil texture names, so the spelling is fixed.
#include <string_view>

#include "content/GameTypes.h"

namespace Morvane {

enum class EStencilsParts : int { None = 0, HeadLeft, HeadRight, BodyLeft, BodyRight, TailLeft, TailRight, Count };
static_assert(static_cast<int>(EStencilsParts::Count) == 7);

enum class EStencilsShader : int { Base = 0, Fur = 1, Count };
static_assert(static_cast<int>(EStencilsShader::Count) == 2);

// Member names ("HeadLeft", "Fur", "Heart", "Fur_cut"); empty for values outside the enumeration.
std::string_view StencilsPartsName(EStencilsParts part);
std::string_view StencilsShaderName(EStencilsShader shader);
std::string_view StencilsShapeName(EStencilsShape shape);
// The colour list's colours by position (the colour's index), "Red" .. "White"; empty past them.
std::string_view StencilsColorName(int index);

}  // namespace Morvane
