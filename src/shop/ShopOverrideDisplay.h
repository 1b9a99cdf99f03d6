#pragma once
// ShopOverrideDisplay: the shops' 3D item preview inside a raw image of the shop's UI. Each
// Disp3DObject loads an item's camera pose, placement and model (each from the package named
// like the asset in lower case, kept in the display's cache), then shows the model on the
// preview layer, stripped of everything but its rendering, turning on a Rotator. Init before the
// first Disp3DObject; HideObject drops the model shown and any load still running; Terminate
// removes everything the preview made.
//
// Loads arrive on later frames, so their result first checks that the display still exists
// and that the id is still the one wanted ("Already Changed Id" in the log otherwise).
//
// DogOverrideDisplay: the live-pet form. Its first Disp3DObject builds a camera rig that follows
// a chaser object; the pets shown are put on the preview layer by their owner.
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "content/CacheLoader.h"
#include "core/WaitingBehaviour.h"
#include "engine/assets/DataAssets.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "shop/OverrideDisplay.h"
#include "shop/Rotator.h"

namespace Morvane {

// An empty marker object that exists while an item preview has been shown.
class ShopSceneController : public WaitingBehaviour {
public:
    static constexpr const char* OBJECT_NAME = "ShopSceneController";
    static ShopSceneController* Instantiate();
    void Terminate();
};

class ShopOverrideDisplay {
public:
    static constexpr const char* OBJECT_PARENT_NAME = "ShopDisplayObjectParent";
    static constexpr const char* ALREADY_CHANGED_ID = "Already Changed Id";
    static constexpr float ROT_SPEED_DEFAULT = -45.0f;
    static inline const glm::vec3 CAMERA_POSITION_DEFAULT{0.0f, 0.38f, -1.25f};

    ShopOverrideDisplay(WaitingBehaviour* parent, engine::Camera* srcCamera);
    virtual ~ShopOverrideDisplay() = default;
    ShopOverrideDisplay(const ShopOverrideDisplay&) = delete;
    ShopOverrideDisplay& operator=(const ShopOverrideDisplay&) = delete;

    void Init(engine::RawImage* rawImage);
    virtual void Terminate();
    virtual void Disp3DObject(int target_id, const std::string& object_asset, const std::string& camera_asset,
                              const std::string& position_asset);
    void HideObject();
    // Detaches the preview camera from the camera-pose instance (keeping its world pose) and
    // destroys the instance.
    void ReleaseBgCameraParent();
    void ForceTerminateShopSceneController();

    const glm::vec3& CameraPosition() const { return _cameraPosition; }
    void CameraPosition(const glm::vec3& position) { _cameraPosition = position; }
    void RotSpeed(float speed);
    void RotOffset(const glm::vec3& offset) { _rot = offset; }

    int TargetId() const { return _targetId; }
    OverrideDisplay* Override() const { return _override.get(); }
    engine::RawImage* RawImage() const { return _override ? _override->RawImage() : nullptr; }
    engine::GameObject* ShownObject() const { return _bgObject.get(); }
    Rotator* GetRotator() const { return _rotator.get(); }

protected:
    using TemplatePtr = std::shared_ptr<engine::TemplateAsset>;
    void OnLoaded(int target_id, const TemplatePtr& camera, const TemplatePtr& position, const TemplatePtr& object);
    void ShowModel(const TemplatePtr& camera, const TemplatePtr& position, const TemplatePtr& object);

    CacheLoader<engine::TemplateAsset> _loader;
    engine::Ref<WaitingBehaviour> _parent;
    std::unique_ptr<OverrideDisplay> _override;
    engine::Ref<engine::Camera> _srcCamera;
    engine::Ref<engine::GameObject> _objParent;
    engine::Ref<ShopSceneController> _shopSceneController;
    int _targetId = -1;
    engine::Ref<engine::GameObject> _bgObject;
    engine::Ref<engine::GameObject> _bgObjectParent;
    engine::Ref<engine::GameObject> _bgCameraParent;
    engine::Ref<Rotator> _rotator;
    glm::vec3 _rot{0.0f};
    float _rotSpeed = ROT_SPEED_DEFAULT;
    glm::vec3 _cameraPosition = CAMERA_POSITION_DEFAULT;

private:
    std::shared_ptr<int> _life = std::make_shared<int>(0);  // load results reach a live display only
};

class DogOverrideDisplay : public ShopOverrideDisplay {
public:
    static constexpr const char* CAMERA_PARENT_NAME = "CameraParent";
    static constexpr float CAMERA_TILT = 10.0f;  // degrees down

    DogOverrideDisplay(WaitingBehaviour* parent, engine::Camera* srcCamera);

    void Chaser(engine::Transform* chaser) { _camParentParent = engine::Ref<engine::Transform>(chaser); }
    engine::Camera* BgCamera() const { return _override ? _override->BgCamera() : nullptr; }
    engine::GameObject* CameraParent() const { return _camParent.get(); }

    void Terminate() override;
    // Only the first call builds the rig; the id and names are not used.
    void Disp3DObject(int target_id, const std::string& object_asset, const std::string& camera_asset,
                      const std::string& position_asset) override;
    // Add to / set the rig's own rotation angles; nothing before the rig exists.
    void AddCameraRot(const glm::vec3& euler);
    void SetCameraRot(const glm::vec3& euler);

private:
    engine::Ref<engine::Transform> _camParentParent;
    engine::Ref<engine::GameObject> _camParent;
};

}  // namespace Morvane
