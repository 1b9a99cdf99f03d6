/*
 * Builds a 3D item preview from three templates and keeps one set of instances alive at a time.
 * Init creates the root object and the override display, Disp3DObject starts a joined load, and
 * its result passes through OnLoaded to ShowModel, which swaps the camera, placement and model
 * instances. The wanted id, _targetId, links these steps: a result whose id no longer matches is
 * dropped. The derived pet display skips loading and hangs the preview camera on a rig that its
 * owner can rotate.
 */
#include "shop/ShopOverrideDisplay.h"

#include "content/MultiLoader.h"
#include "content/master/MasterParam.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "engine/assets/ObjectTree.h"
#include "engine/render/Renderer.h"

namespace Morvane {
namespace {

// An instance of the template attached under `parent` keeping its world pose.
engine::GameObject* InstantiateUnder(const std::shared_ptr<engine::TemplateAsset>& tree, engine::GameObject* parent) {
    // A template that yields no object gives null here, so callers test the Ref they store before
    // using it.
    engine::GameObject* object = engine::Instantiate(tree);
    if (object) object->transform()->SetParent(parent->transform(), true);
    return object;
}

// Clearing the reference as well makes a repeated call do nothing.
void DestroyIfAlive(engine::Ref<engine::GameObject>& object) {
    if (object) engine::Object::Destroy(object.get());
    object = {};
}

// The shown copy keeps only its rendering on the root: renderers, the mesh filter, the transform.
void StripRootComponents(engine::GameObject* model) {
    // Components are collected first and destroyed afterwards, because destroying one inside the
    // index loop would change the count and positions the loop relies on. Only the root is
    // stripped; components on child objects stay.
    std::vector<engine::Component*> removed;
    for (int i = 0; i < model->componentCount(); ++i) {
        engine::Component* component = model->GetComponentAt(i);
        if (dynamic_cast<engine::Renderer*>(component) || dynamic_cast<engine::MeshFilter*>(component) ||
            dynamic_cast<engine::Transform*>(component))
            continue;
        removed.push_back(component);
    }
    for (engine::Component* component : removed) engine::Object::DestroyImmediate(component);
}

void BlendProbes(engine::GameObject* model) {
    auto blend = [](engine::Renderer* renderer) {
        renderer->lightProbeUsage = engine::ProbeUsage::BlendProbes;
        renderer->reflectionProbeUsage = engine::ProbeUsage::BlendProbes;
    };
    // A renderer on the root is the only one set; the children are searched just for models whose
    // root has none.
    if (auto* root = model->GetComponent<engine::Renderer>()) {
        blend(root);
        return;
    }
    for (auto* renderer : model->GetComponentsInChildren<engine::Renderer>(true)) blend(renderer);
}

}  // namespace

// ---- ShopSceneController -------------------------------------------------------------------------

ShopSceneController* ShopSceneController::Instantiate() {
    return engine::GameObject::Create(OBJECT_NAME)->AddComponent<ShopSceneController>();
}

// Destroys the whole marker object, not just this component.
void ShopSceneController::Terminate() { engine::Object::Destroy(gameObject()); }

// ---- ShopOverrideDisplay -------------------------------------------------------------------------

ShopOverrideDisplay::ShopOverrideDisplay(WaitingBehaviour* parent, engine::Camera* srcCamera)
    : _parent(parent), _srcCamera(srcCamera) {}

void ShopOverrideDisplay::Init(engine::RawImage* rawImage) {
    _objParent = engine::Ref<engine::GameObject>(engine::GameObject::Create(OBJECT_PARENT_NAME));
    _override = std::make_unique<OverrideDisplay>(rawImage, _srcCamera.get());
}

void ShopOverrideDisplay::RotSpeed(float speed) {
    // The speed is stored even when no rotator exists yet; OnLoaded hands it over once it has
    // created one.
    _rotSpeed = speed;
    if (_rotator) _rotator->RotSpeed(speed);
}

// Calls may overlap. If item 5 is requested and then item 7 before 5 has arrived, _targetId is 7,
// so the result for 5 is logged and dropped while the one for 7 is shown.
void ShopOverrideDisplay::Disp3DObject(int target_id, const std::string& object_asset, const std::string& camera_asset,
                                       const std::string& position_asset) {
    _targetId = target_id;
    struct Loaded {
        TemplatePtr camera, position, object;
    };
    // The callbacks run after this function has returned, so the three results live in a shared
    // holder that each callback keeps alive.
    auto loaded = std::make_shared<Loaded>();
    MultiLoader join;
    join.CacheLoad<engine::TemplateAsset>(_loader, ToLower(camera_asset), camera_asset,
                                          [loaded](TemplatePtr t) { loaded->camera = std::move(t); });
    join.CacheLoad<engine::TemplateAsset>(_loader, ToLower(position_asset), position_asset,
                                          [loaded](TemplatePtr t) { loaded->position = std::move(t); });
    join.CacheLoad<engine::TemplateAsset>(_loader, ToLower(object_asset), object_asset,
                                          [loaded](TemplatePtr t) { loaded->object = std::move(t); });
    // The id is captured by value to be compared later with the current _targetId. The weak life
    // token is tested before anything is reached through this, which may be gone by then.
    join.OnLoaded([life = std::weak_ptr<int>(_life), this, target_id, loaded] {
        if (!life.expired()) OnLoaded(target_id, loaded->camera, loaded->position, loaded->object);
    });
    join.Start();
    if (!_shopSceneController)
        _shopSceneController = engine::Ref<ShopSceneController>(ShopSceneController::Instantiate());
}

void ShopOverrideDisplay::OnLoaded(int target_id, const TemplatePtr& camera, const TemplatePtr& position,
                                   const TemplatePtr& object) {
    if (!_objParent || !_override) return;  // terminated meanwhile
    // Activation and rotator setup come before the id check, so a superseded result performs them
    // too. An offset set through RotOffset is only stored and reaches the rotator here, at the
    // next load.
    _override->Activate(_parent.get());
    if (!_rotator) _rotator = engine::Ref<Rotator>(_objParent->AddComponent<Rotator>());
    _rotator->RotSpeed(_rotSpeed);
    _rotator->Offset(_rot);
    if (_targetId != target_id) {
        engine::Log::Info(ALREADY_CHANGED_ID);
        return;
    }
    // With one template missing nothing is swapped, so whatever was shown before stays in place.
    if (!camera || !position || !object) {
        engine::Log::Warning("ShopOverrideDisplay: a preview template of item " + std::to_string(target_id) +
                             " is missing");
        return;
    }
    ShowModel(camera, position, object);
}

// Needs _objParent, _override and _rotator to be set, which OnLoaded ensures before calling. The
// old camera instance must be released first, since the preview camera may still be its child.
void ShopOverrideDisplay::ShowModel(const TemplatePtr& camera, const TemplatePtr& position, const TemplatePtr& object) {
    ReleaseBgCameraParent();
    _bgCameraParent = engine::Ref<engine::GameObject>(InstantiateUnder(camera, _objParent.get()));
    if (engine::Camera* bgCamera = _override->BgCamera(); bgCamera && _bgCameraParent) {
        engine::Transform* t = bgCamera->transform();
        // Zeroing the pose and then parenting without keeping the world pose puts the camera
        // exactly at the pose of the camera instance.
        t->SetPositionAndRotation(glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        t->SetParent(_bgCameraParent->transform(), false);
    }

    DestroyIfAlive(_bgObjectParent);
    _bgObjectParent = engine::Ref<engine::GameObject>(InstantiateUnder(position, _objParent.get()));

    DestroyIfAlive(_bgObject);
    engine::GameObject* model = engine::Instantiate(object);
    if (!model || !_bgObjectParent) return;
    // The model ends up at the origin of the placement object, while its own rotation and scale
    // from the template are kept as local values.
    model->transform()->position(glm::vec3(0.0f));
    model->transform()->SetParent(_bgObjectParent->transform(), false);
    _bgObject = engine::Ref<engine::GameObject>(model);

    BlendProbes(model);
    StripRootComponents(model);
    OverrideDisplay::ChangeLayer(model, false);
    _rotator->SetRotateTarget(model->transform());
}

// The camera and placement instances stay until the next ShowModel replaces them. The id -1 makes
// a result still on its way for an item such as 5 fail the comparison in OnLoaded.
void ShopOverrideDisplay::HideObject() {
    DestroyIfAlive(_bgObject);
    _targetId = -1;
}

void ShopOverrideDisplay::ReleaseBgCameraParent() {
    if (!_bgCameraParent) return;
    // The camera belongs to the override display and is reused, so it has to leave the instance
    // before that is destroyed along with its children.
    if (engine::Camera* bgCamera = _override ? _override->BgCamera() : nullptr)
        bgCamera->transform()->SetParent(nullptr, true);
    DestroyIfAlive(_bgCameraParent);
}

void ShopOverrideDisplay::ForceTerminateShopSceneController() {
    // Removes the marker immediately, where Terminate uses the ordinary Destroy; the next
    // Disp3DObject creates a new one.
    if (_shopSceneController) engine::Object::DestroyImmediate(_shopSceneController->gameObject());
    _shopSceneController = {};
}

void ShopOverrideDisplay::Terminate() {
    // Clearing the root reference also makes OnLoaded return early for a load that finishes after
    // this point.
    DestroyIfAlive(_objParent);
    if (_override) _override->Terminate();
    if (_shopSceneController) _shopSceneController->Terminate();
    _shopSceneController = {};
}

// ---- DogOverrideDisplay --------------------------------------------------------------------------

DogOverrideDisplay::DogOverrideDisplay(WaitingBehaviour* parent, engine::Camera* srcCamera)
    : ShopOverrideDisplay(parent, srcCamera) {
    RotSpeed(0.0f);
}

void DogOverrideDisplay::Disp3DObject(int, const std::string&, const std::string&, const std::string&) {
    // An override that is already active means the rig exists, so later calls leave it alone.
    if (!_override || _override->IsActivated()) return;
    if (!_override->Activate(_parent.get())) return;
    engine::GameObject* rig = engine::GameObject::Create(CAMERA_PARENT_NAME);
    _camParent = engine::Ref<engine::GameObject>(rig);
    if (engine::Camera* bgCamera = _override->BgCamera()) {
        engine::Transform* t = bgCamera->transform();
        // The camera sits off the rig's origin, by default 0.38 up and 1.25 back, so turning the
        // rig swings the camera around that origin instead of turning it on the spot.
        t->SetPositionAndRotation(_cameraPosition, engine::Euler({CAMERA_TILT, 0.0f, 0.0f}));
        t->SetParent(rig->transform(), false);
    }
    // The chaser is read only here, so it has to be set before the call that builds the rig. Under
    // a chaser the rig takes its pose from it; otherwise it keeps its world pose under the
    // display's root.
    if (_camParentParent)
        rig->transform()->SetParent(_camParentParent.get(), false);
    else if (_objParent)
        rig->transform()->SetParent(_objParent->transform(), true);
}

void DogOverrideDisplay::Terminate() {
    ShopOverrideDisplay::Terminate();
    DestroyIfAlive(_camParent);  // under the chaser it is not below the display's root
}

void DogOverrideDisplay::AddCameraRot(const glm::vec3& euler) {
    if (!_camParent) return;
    engine::Transform* t = _camParent->transform();
    // Angles are added per axis: a rig at (0, 30, 0) given (0, 15, 0) is set to (0, 45, 0).
    t->localEulerAngles(t->localEulerAngles() + euler);
}

void DogOverrideDisplay::SetCameraRot(const glm::vec3& euler) {
    if (_camParent) _camParent->transform()->localEulerAngles(euler);
}

}  // namespace Morvane
