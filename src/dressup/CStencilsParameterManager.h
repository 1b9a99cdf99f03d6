#pragma once
// CStencilsParameterManager: the shader parameter sets of every stencil placement, built from the
// stencil parameter table of GameParam and looked up by pet model, shape, part and layer. The
// start-up asks for the build; it runs at the first lookup (the table is read then, too). Keys are lower case, so letter case in the table does not matter; the table's
// alpha (0..255) becomes an opacity 0..1. The sets are shared with callers and never changed.
#include <map>
#include <memory>
#include <string>

#include "save/CStencilsShaderParameters.h"
#include "dressup/StencilsTypes.h"

namespace Morvane {

class CStencilsParameterManager {
public:
    using ParamMap = std::map<std::string, std::shared_ptr<const CStencilsShaderParameters>>;

    // Params() is rebuilt from GameParam::StencilsParameterParam() at its next use; run after the
    // global tables loaded.
    static void LoadParameters();

    // The set for a model name ("Cat_Mike"); null, with an error log, when the key is missing.
    static std::shared_ptr<const CStencilsShaderParameters> GetParameters(const std::string& animalName,
                                                                          EStencilsShape shape, EStencilsParts part,
                                                                          EStencilsShader shader);

    // "cat_mike_headleft_fur_heart": model, part, layer and shape member names, lower case.
    static std::string ParameterKey(const std::string& animalName, EStencilsShape shape, EStencilsParts part,
                                    EStencilsShader shader);

    static const ParamMap& Params();

    // Back to the empty dictionary.
    static void Reset() {
        _params.clear();
        _buildDue = false;
    }

private:
    static void Build();
    static inline ParamMap _params;
    static inline bool _buildDue = false;
};

}  // namespace Morvane
