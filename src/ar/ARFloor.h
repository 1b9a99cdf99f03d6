#pragma once
// The pet on a real floor in AR mode: the floor planes the AR facility has found (ARFloorScript
// on every plane object reports itself to ARFloorManager), the pet and its shadow placed on a
// point of a plane facing the camera, the pet hidden when every plane is lost, a piece of
// furniture around the pet with a model of the pet inside painted in its coat (ARAnimalInterior),
// and the scene's ambient light taken from the brightness of the camera image (LightAdjustment).
//
// The AR screen decides when to place, show or hide; these do it. The pet is the first pet the
// home room keeps across scene switches (AnimalUtils::_inRoomAnimals[0]).
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/render/Texture.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

class ARFloorScript;

class ARFloorManager : public engine::Behaviour {
public:
    static inline ARFloorManager* Instance = nullptr;  // the one created last

    engine::Ref<engine::Transform> ARCamera;
    engine::Ref<engine::GameObject> ARShadow;
    std::vector<engine::Ref<ARFloorScript>> floorList;  // the planes known now, oldest first
    int floorCursor = 0;
    engine::Ref<engine::GameObject> animal;
    bool isAnimal = false;  // placed and meant to be visible

    void addFloor(ARFloorScript* floor);
    void subFloor(ARFloorScript* floor);
    // Puts the pet at `position`, facing the camera along the plane of `normal`, and shows it.
    void toFloorAnimal(const glm::vec3& position, const glm::vec3& normal);
    glm::vec3 getAnimalForward() const;
    void setAbleAnimal(bool able);

    // The pet's forward on a plane: the direction to the camera projected onto the plane.
    static glm::vec3 FacingOnPlane(const glm::vec3& toCamera, const glm::vec3& normal, const glm::vec3& current);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ShadowFollow();
    void ShowAnimal(bool shown);
};

// On every plane object the AR facility makes.
class ARFloorScript : public engine::Behaviour {
protected:
    void Start() override;
    void OnDestroy() override;
};

// On renderers of furniture templates: a list of materials to choose from.
class ARAnimalColorChanger : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Material>> _colorMaterialList;
    void ChangeColor(int index);
};

// The AR interior anchor: a piece of furniture with the pet's model inside.
class ARAnimalInterior : public engine::Behaviour {
public:
    static constexpr const char* kLayer = "ARAnimal";
    engine::Ref<engine::GameObject> _interiorObject;
    engine::Ref<engine::GameObject> _animalObject;

    void setPosition(const glm::vec3& position, const glm::vec3& forward);
    void StartInterior(int interiorID, int pauseID, std::function<void()> callback);
    void FinishInterior(std::function<void()> callback);

protected:
    virtual engine::Routine OnInterior(int interiorID, int pauseID, std::function<void()> callback);
};

// The scene's ambient light, from the slider or from the camera image's brightness.
class LightAdjustment : public engine::Behaviour {
public:
    static constexpr int kAdjustmentSize = 240;
    engine::RenderTexturePtr cameraTexture;
    engine::Ref<engine::Slider> volumeSlider;
    glm::ivec2 AdjustmentSize{kAdjustmentSize, kAdjustmentSize};
    float _volumeMin = 1.0f;
    float _volumeRange = 2.0f;
    float _volume = 0.0f;

    void setRenderTexture(engine::RenderTexturePtr texture) { cameraTexture = std::move(texture); }
    void setSlider(engine::Slider* slider);
    void setLightVolume(float value);
    void autoAdjustment();
    // The luminance of the texture's mean colour.
    static float GetLightValue(const engine::Texture& texture);
};

void RegisterARFloorTypes();

}  // namespace Morvane
