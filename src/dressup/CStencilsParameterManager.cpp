/*
 * Turns the rows of the stencil parameter table into a map of shared parameter sets under text
 * keys. LoadParameters marks the map as due, the next use through Params runs Build, and
 * GetParameters looks up the key that ParameterKey puts together. Build and ParameterKey have to
 * join the same pieces in the same order, or lookups miss.
 */
#include "dressup/CStencilsParameterManager.h"

#include <algorithm>
#include <cctype>

#include "content/param/GameParam.h"
#include "engine/Log.h"

namespace Morvane {

namespace {

std::string Lower(std::string text) {
    // tolower is undefined for negative values, hence the unsigned char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void CStencilsParameterManager::LoadParameters() {
    engine::Log::Info("Stencils LoadParameters");
    _params.clear();
    _buildDue = true;
}

const CStencilsParameterManager::ParamMap& CStencilsParameterManager::Params() {
    if (_buildDue) Build();
    return _params;
}

void CStencilsParameterManager::Build() {
    // Cleared before the table is checked, so a missing table is reported once and not retried
    // until LoadParameters runs again.
    _buildDue = false;
    auto table = GameParam::StencilsParameterParam();
    FN_FAIL_COND(!table, "the stencil parameter table is not loaded");
    for (const StencilsParameterParam& row : table->Params()) {
        // Category "Cat" and name "Mike" join to "cat_mike", which is what the model name
        // "Cat_Mike" gives in ParameterKey.
        std::string key =
            Lower(row.AnimalCategory + "_" + row.AnimalName + "_" + row.Parts + "_" + row.Shader + "_" + row.Shape);
        auto set = std::make_shared<CStencilsShaderParameters>();
        // 255 becomes 1.0, 51 becomes 0.2.
        set->m_Alpha = row.Alpha / 255.0f;
        set->m_Scale = row.Scale;
        set->m_Rotator = row.Rotator;
        set->m_TransformX = row.TransformX;
        set->m_TransformY = row.TransformY;
        // A key given twice keeps its first row, so one bad row cannot stop the rest from loading.
        if (!_params.emplace(key, std::move(set)).second) engine::Log::Warning("stencil parameter key given twice: " + key);
    }
}

std::string CStencilsParameterManager::ParameterKey(const std::string& animalName, EStencilsShape shape,
                                                    EStencilsParts part, EStencilsShader shader) {
    return Lower(animalName + "_" + std::string(StencilsPartsName(part)) + "_" + std::string(StencilsShaderName(shader)) +
                 "_" + std::string(StencilsShapeName(shape)));
}

std::shared_ptr<const CStencilsShaderParameters> CStencilsParameterManager::GetParameters(const std::string& animalName,
                                                                                         EStencilsShape shape,
                                                                                         EStencilsParts part,
                                                                                         EStencilsShader shader) {
    std::string key = ParameterKey(animalName, shape, part, shader);
    const ParamMap& params = Params();
    auto it = params.find(key);
    // Callers must check for null.
    FN_FAIL_COND_V(it == params.end(), nullptr, "<Parameter Doesn't Exist> ID : " + key);
    return it->second;
}

}  // namespace Morvane
