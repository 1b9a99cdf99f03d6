#pragma once
// CStencilsController: the charm-point mode for one pet in the home room. It sits on the mode's
// template ("ui_stencil"/"Stencils") beside the editor UIStencil, which talks to it only through
// the stencil events of the bus. The controller turns the three choices (part, shape, colour)
// into the parameter sets of the base and fur layers, paints them on the pet, turns the orbit
// camera to the part and keeps the pet's stencil record: every applied change (the editor's live
// previews too) is written back and reserves a save.
#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <glm/vec4.hpp>

#include "core/EventNotifier.h"
#include "dressup/StencilsTypes.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/Texture.h"
#include "save/AnimalDataAccessor.h"
#include "save/AnimalSaveData.h"
#include "save/CStencilsShaderParameters.h"

namespace Morvane {

class AnimalController;
class OffsetRotationCamera;
class UIStencil;
struct StencilColorData;

class CStencilsController : public engine::Behaviour {
public:
    static constexpr const char* kName = "CStencilsController";
    static constexpr const char* TEXTURE_PACKAGE = "tx_stencil";

    SStencilsParamSaveData m_CurrentSetting;
    std::map<EStencilsShape, bool> m_OwnShapes;
    engine::TexturePtr m_CutTexture;
    engine::TexturePtr m_DefaultTexture;
    glm::vec4 m_DefaultColor{1.0f, 0.0f, 0.0f, 1.0f};
    bool m_IsShapeChanged = false;
    engine::Ref<UIStencil> m_UIStencil;
    engine::Ref<OffsetRotationCamera> _stencilsCamera;
    engine::Ref<engine::GameObject> m_TargetAnimal;
    AnimalDataAccessorPtr m_Animal;
    EventNotifier::WeakDelegate m_OnCameraSet, m_OnPartSelected, m_OnShapeSelected, m_OnColorSelected,
        m_OnSetDefaultColor, m_OnPreviewSelected;

    void StartStencils(std::function<void()> onFinish, engine::GameObject* animal, AnimalDataAccessorPtr animalIndex);

    void OnPartSelected(EStencilsParts part);
    void OnShapeSelected(EStencilsShape shape);
    void OnColorSelected(const StencilColorData& data);
    void SetParameter();
    void HideTexture();
    void SaveAnimalStencilData();
    void SetPreviewAngle(EStencilsParts part, bool isPreview);

    void SetDictionary();
    void SetTexture();
    void SetEvents();

    // "Cat_Mike" for an object named "Cat_Mike(Clone)": the name up to its first "(".
    static std::string AnimalNameConverter(const engine::GameObject* target);
    // The camera's yaw for a part: BodyLeft 270, BodyRight 90, the tails 180, the others 0.
    static float PreviewYaw(EStencilsParts part);
    // The fur mask that goes with a fur layer of this opacity (0..1): "Fur_default" for an
    // opaque layer, "Fur_cut" otherwise.
    static const char* FurMaskName(float furAlpha);
    // Paints a pet's saved charm point on it once the shape and fur-mask textures have loaded
    // (nothing for shape -1; "Stencil Texture Null" is logged when a texture is missing).
    static void ApplySavedStencil(AnimalController* target, const SStencilsParamSaveData& stencil);
    // The shapes the player may choose: the keys of ownShapes whose value is true, ascending.
    static std::vector<EStencilsShape> OfferedShapes(const std::map<EStencilsShape, bool>& ownShapes);

    static void RegisterType();

protected:
    void OnDestroy() override;

private:
    void OnCameraSetEvent(const std::any&);
    void OnPartSelectedEvent(const std::any&);
    void OnShapeSelectedEvent(const std::any&);
    void OnColorSelectedEvent(const std::any&);
    void OnSetDefaultColorEvent(const std::any&);
    void OnPreviewSelectedEvent(const std::any&);
    void RemoveEvents();
    // Each event with the listener kept for it.
    std::array<std::pair<EventNotifier::Type, const EventNotifier::WeakDelegate*>, 6> Listeners() const;
    void TakeAnimal();
    void ReleaseAnimal();
    void CreateCamera();
    void ApplyShapeTexture(EStencilsShape shape, const std::string& furMask, float alpha);
    engine::Routine waitOneFrame(std::function<void()> func);
    engine::Routine DispTutorial();
    EStencilsParts CurrentPart() const { return static_cast<EStencilsParts>(m_CurrentSetting.PartsIndex); }
};

}  // namespace Morvane
