/*
 * Runs five independent components, each registered by name with the component registry. The orbit
 * camera becomes a child of a pivot object, so turning or shifting the pivot carries the camera
 * along. The texture stepper looks up two materials in Start and writes to them from Update. The
 * drag component measures mouse travel against the position stored at the end of the previous
 * frame, and its mode flags are static.
 */
#include "debug/ProtoSceneScripts.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/assets/Material.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"

namespace Morvane {
namespace {

using engine::Input;

// Unity-style key names of the scene data ("up", "down") or the key enumeration's own.
engine::KeyCode KeyNamed(const std::string& name) {
    if (name == "up") return engine::KeyCode::UpArrow;
    if (name == "down") return engine::KeyCode::DownArrow;
    if (name == "left") return engine::KeyCode::LeftArrow;
    if (name == "right") return engine::KeyCode::RightArrow;
    return Input::KeyFromName(name);
}

glm::vec2 ViewportOf(const engine::Camera& camera, glm::vec2 screen) {
    return {screen.x / static_cast<float>(camera.pixelWidth()), screen.y / static_cast<float>(camera.pixelHeight())};
}

}  // namespace

// ---- orbit camera

std::optional<glm::vec3> ProtoCameraController::Zoomed(const glm::vec3& camera, const glm::vec3& focus, float factor) {
    // Scaling keeps the direction: a camera 10 units from the focus with factor 0.9 ends 9 units
    // away. Factor 0 would put it on the focus, leaving no direction for a later zoom to scale, so
    // nothing is returned and Update leaves the camera in place.
    const glm::vec3 offset = (camera - focus) * factor;
    if (glm::length(offset) <= kMinOffset) return std::nullopt;
    return focus + offset;
}

void ProtoCameraController::Start() {
    if (!focusObj) {
        engine::GameObject* pivot = engine::GameObject::Create("CameraFocusObject");
        pivot->transform()->position(focus);
        pivot->transform()->LookAt(transform()->position());
        focusObj = engine::Ref<engine::GameObject>(pivot);
    }
    // Update relies on this parenting: a pan shifts only the pivot, and a turn changes only the
    // pivot's angles before the camera looks at the focus again.
    transform()->SetParent(focusObj->transform(), true);
    transform()->LookAt(focus);
}

void ProtoCameraController::Update() {
    if (!Input::GetKey(engine::KeyCode::LeftAlt) || !focusObj) return;
    engine::Transform* camera = transform();
    const float wheel = Input::mouseScrollDelta();
    // A wheel value of 0.1 gives factor 0.9 and brings the camera nearer; -0.1 gives 1.1 and moves
    // it away.
    if (wheel != 0.0f)
        if (auto at = Zoomed(camera->position(), focus, 1.0f - wheel)) camera->position(*at);
    const glm::vec2 mouse = Input::mousePosition();
    // A press restarts the measurement, because oldPos is not updated while Alt is up; otherwise
    // the first frame of a drag would jump by the mouse travel since then.
    for (int button = 0; button < 3; ++button)
        if (Input::GetMouseButtonDown(button)) oldPos = mouse;
    const glm::vec2 d = mouse - oldPos;
    if (glm::length(d) > 0.00001f) {
        engine::Transform* pivot = focusObj->transform();
        if (Input::GetMouseButton(static_cast<int>(MouseButtonDown::MBD_RIGHT))) {
            if (auto at = Zoomed(camera->position(), focus, 1.0f + d.y / 200.0f)) camera->position(*at);
        } else if (Input::GetMouseButton(static_cast<int>(MouseButtonDown::MBD_MIDDLE))) {
            pivot->position(pivot->position() + pivot->right() * (d.x / 400.0f) + pivot->up() * (-d.y / 400.0f));
            // The focus has to follow the pivot, or the next zoom would scale towards the old
            // point.
            focus = pivot->position();
        } else if (Input::GetMouseButton(static_cast<int>(MouseButtonDown::MBD_LEFT))) {
            pivot->localEulerAngles(pivot->localEulerAngles() + glm::vec3(d.y / 5.0f, d.x / 5.0f, 0.0f));
            camera->LookAt(focus);
        }
    }
    oldPos = mouse;
}

void ProtoCameraController::RegisterType() {
    engine::ComponentRegistry::Register<ProtoCameraController>("ProtoCameraController")
        .Field("focus", &ProtoCameraController::focus)
        .Field("focusObj", &ProtoCameraController::focusObj);
}

// ---- coat textures

void ProtoTextureChanger::Start() {
    if (myObj)
        if (auto* renderer = myObj->GetComponentInChildren<engine::Renderer>()) _myMaterials = renderer->materials();
    // Names must match whole: the default fields look for "Shiba_Base (Instance)" and "Shiba_Fur
    // (Instance)". Of two materials with the same name the later is kept, and a name not found
    // leaves its pointer null. _myMaterials shares ownership, which keeps the raw pointers valid.
    const std::string body = dogName + "_" + bodyMaterialName + " (Instance)";
    const std::string fur = dogName + "_" + furMaterialName + " (Instance)";
    for (const auto& material : _myMaterials) {
        if (!material) continue;
        if (material->name() == body) _body = material.get();
        if (material->name() == fur) _fur = material.get();
    }
    ApplyTexture();
    if (dirtyTex)
        for (engine::Material* m : {_body, _fur})
            if (m) m->SetTexture("_DirtyMap", dirtyTex);
}

void ProtoTextureChanger::ApplyTexture() {
    // Cleared before the empty check, so a request made without textures is dropped instead of
    // coming back every frame.
    jumpToTexNum = false;
    if (textures.empty()) return;
    // An index of 7 with five textures becomes 4. The empty check must come first, because clamp
    // needs an upper bound that is not below the lower one.
    texNum = std::clamp(texNum, 0, static_cast<int>(textures.size()) - 1);
    const engine::TexturePtr& texture = textures[texNum];
    if (_body) _body->SetTexture(bodyTexAttributeName, texture);
    if (_fur) _fur->SetTexture(furTexAttributeName, texture);
    texName = texture ? texture->name() : "";
}

void ProtoTextureChanger::Update() {
    const int count = static_cast<int>(textures.size());
    if (count > 0 && Input::GetKeyDown(KeyNamed(inputKeyName1))) {
        texNum = (texNum + 1) % count;
        ApplyTexture();
    }
    if (count > 0 && Input::GetKeyDown(KeyNamed(inputKeyName2))) {
        // Adding count first keeps the remainder from going negative: with five textures, 0 gives
        // (0 + 5 - 1) % 5 = 4.
        texNum = (texNum + count - 1) % count;
        ApplyTexture();
    }
    if (jumpToTexNum) ApplyTexture();
    for (engine::Material* m : {_body, _fur})
        if (m) m->SetFloat("_Dirty", dirtyValue);
    if (furMaskTex && _fur) _fur->SetTexture("_FurMaskMap", furMaskOn ? furMaskTex : engine::TexturePtr());
}

void ProtoTextureChanger::RegisterType() {
    using T = ProtoTextureChanger;
    engine::ComponentRegistry::Register<T>("ProtoTextureChanger")
        .Field("myObj", &T::myObj)
        .Field("textures", &T::textures)
        .Field("texNum", &T::texNum)
        .Field("dirtyValue", &T::dirtyValue)
        .Field("dirtyTex", &T::dirtyTex)
        .Field("furMaskTex", &T::furMaskTex)
        .Field("furMaskOn", &T::furMaskOn)
        .Field("dogName", &T::dogName)
        .Field("bodyMaterialName", &T::bodyMaterialName)
        .Field("furMaterialName", &T::furMaterialName)
        .Field("bodyTexAttributeName", &T::bodyTexAttributeName)
        .Field("furTexAttributeName", &T::furTexAttributeName)
        .Field("inputKeyName1", &T::inputKeyName1)
        .Field("inputKeyName2", &T::inputKeyName2);
}

// ---- mouse drag

void MouseDrag::Update() {
    engine::Camera* camera = engine::Camera::main();
    // The drag is delivered before the frame's own handling: pressed on this object's collider,
    // held since.
    if (camera && Input::GetMouseButtonDown(0)) {
        engine::RaycastHit hit;
        const glm::vec2 mouse = Input::mousePosition();
        // A press that misses this object sets the flag to false, so moving onto the object with
        // the button already down starts no drag.
        _dragging = engine::Physics::Raycast(camera->ScreenPointToRay({mouse.x, mouse.y, 0.0f}), hit) && hit.collider &&
                    hit.collider->gameObject() == gameObject();
    }
    if (!Input::GetMouseButton(0)) _dragging = false;
    if (_dragging) OnMouseDrag();
    if (Input::GetKeyDown(engine::KeyCode::W)) {
        Translate = true;
        Rotate = false;
    }
    if (Input::GetKeyDown(engine::KeyCode::E)) {
        Translate = false;
        Rotate = true;
    }
    // Stored after the drag has run, since OnMouseDrag needs the previous position and would
    // otherwise see a delta of 0. Updating it without a drag too keeps the first turn small.
    if (camera) LastMousePosition = ViewportOf(*camera, Input::mousePosition());
}

void MouseDrag::OnMouseDrag() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    if (InformEventSystem)
        if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(gameObject());
    const glm::vec2 mouse = Input::mousePosition();
    if (Translate) {
        // Reusing the object's own screen depth keeps it at that depth. Its origin goes under the
        // pointer, whatever point was grabbed.
        const float depth = camera->WorldToScreenPoint(transform()->position()).z;
        transform()->position(camera->ScreenToWorldPoint({mouse.x, mouse.y, depth}));
    } else if (Rotate) {
        const glm::vec2 now = ViewportOf(*camera, mouse);
        const glm::vec2 delta = now - LastMousePosition;
        // With Sensitivity 10 and a frame of 0.02 s the step is 200, so travel of 0.01 of the
        // window height turns the object by 2 degrees.
        const float step = Sensitivity * 1000.0f * engine::Time::deltaTime();
        transform()->Rotate(camera->transform()->right(), delta.y * step, engine::Space::World);
        transform()->Rotate(camera->transform()->up(), -delta.x * step, engine::Space::World);
    }
}

void MouseDrag::RegisterType() {
    engine::ComponentRegistry::Register<MouseDrag>("MouseDrag")
        .Field("InformEventSystem", &MouseDrag::InformEventSystem)
        .Field("Sensitivity", &MouseDrag::Sensitivity);
}

// ---- spin

void Rotate::Update() { transform()->Rotate(glm::vec3(0.0f, 1.0f, 0.0f), -Speed * engine::Time::deltaTime(), engine::Space::Self); }

void Rotate::RegisterType() { engine::ComponentRegistry::Register<Rotate>("Rotate").Field("Speed", &Rotate::Speed); }

// ---- menus

void UITest::RegisterType() {
    auto type = engine::ComponentRegistry::Register<UITest>("UITest");
// For Disc this registers isDisc and uiDisc. A name missing from the class does not compile, while
// a menu added only to the class would stay unregistered without any message.
#define FENNIGO_UITEST_FIELDS(name) type.Field("is" #name, &UITest::is##name).Field("ui" #name, &UITest::ui##name);
    FENNIGO_UITEST_FIELDS(Disc)
    FENNIGO_UITEST_FIELDS(Throw)
    FENNIGO_UITEST_FIELDS(Interior)
    FENNIGO_UITEST_FIELDS(Meal)
    FENNIGO_UITEST_FIELDS(MakeOver)
    FENNIGO_UITEST_FIELDS(FoodShop)
    FENNIGO_UITEST_FIELDS(InteriorShop)
    FENNIGO_UITEST_FIELDS(ToyShop)
    FENNIGO_UITEST_FIELDS(ClothesShop)
    FENNIGO_UITEST_FIELDS(Clothes)
    FENNIGO_UITEST_FIELDS(MealMenu)
    FENNIGO_UITEST_FIELDS(DiscMenu)
    FENNIGO_UITEST_FIELDS(Options)
    FENNIGO_UITEST_FIELDS(MainMenu)
    FENNIGO_UITEST_FIELDS(FeatherMenu)
#undef FENNIGO_UITEST_FIELDS
}

}  // namespace Morvane
