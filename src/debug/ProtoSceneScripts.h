#pragma once
// Small components of the prototype and viewer scenes, for a developer at a desktop:
// ProtoCameraController (an orbit camera: with the left Alt key held, the wheel and the right
// button zoom, the middle button pans, the left button turns the camera round its focus),
// ProtoTextureChanger (steps a model's coat texture with two keys), MouseDrag (moves or turns an
// object dragged with the mouse; W translate, E rotate, shared by every instance), Rotate (spins
// an object about its up axis) and UITest (references to the feature menus, no behaviour).
// Nothing is saved.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Texture.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace Morvane {

class ProtoCameraController : public engine::Behaviour {
public:
    enum class MouseButtonDown { MBD_LEFT = 0, MBD_RIGHT = 1, MBD_MIDDLE = 2 };

    glm::vec3 focus{0.0f};
    engine::Ref<engine::GameObject> focusObj;
    glm::vec2 oldPos{0.0f};

    static constexpr float kMinOffset = 0.01f;
    // The camera moved along its line to the focus: the offset from the focus scaled by `factor`,
    // none when the new offset would be kMinOffset or shorter.
    static std::optional<glm::vec3> Zoomed(const glm::vec3& camera, const glm::vec3& focus, float factor);

    static void RegisterType();

protected:
    void Start() override;
    void Update() override;
};

class ProtoTextureChanger : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> myObj;
    std::vector<engine::TexturePtr> textures;
    int texNum = 0;
    bool jumpToTexNum = false;
    float dirtyValue = 0.0f;
    engine::TexturePtr dirtyTex;
    engine::TexturePtr furMaskTex;
    bool furMaskOn = false;
    std::string texName;
    std::string dogName = "Shiba";
    std::string bodyMaterialName = "Base";
    std::string furMaterialName = "Fur";
    std::string bodyTexAttributeName = "_MainTex";
    std::string furTexAttributeName = "_MainTex";
    std::string inputKeyName1 = "up";
    std::string inputKeyName2 = "down";

    void ApplyTexture();
    engine::Material* BodyMaterial() const { return _body; }
    engine::Material* FurMaterial() const { return _fur; }

    static void RegisterType();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Material* _body = nullptr;
    engine::Material* _fur = nullptr;
    std::vector<std::shared_ptr<engine::Material>> _myMaterials;
};

class MouseDrag : public engine::Behaviour {
public:
    static inline bool Translate = true;
    static inline bool Rotate = false;
    bool InformEventSystem = true;
    float Sensitivity = 10.0f;
    glm::vec2 LastMousePosition{0.0f};  // viewport coordinates

    // One frame of the object being dragged.
    void OnMouseDrag();

    static void RegisterType();

protected:
    void Update() override;

private:
    bool _dragging = false;
};

class Rotate : public engine::Behaviour {
public:
    float Speed = 100.0f;  // degrees per second
    static void RegisterType();

protected:
    void Update() override;
};

class UITest : public engine::Behaviour {
public:
    // One switch and one menu object per feature menu.
#define FENNIGO_UITEST_MENU(name) \
    bool is##name = false;        \
    engine::Ref<engine::GameObject> ui##name;
    FENNIGO_UITEST_MENU(Disc)
    FENNIGO_UITEST_MENU(Throw)
    FENNIGO_UITEST_MENU(Interior)
    FENNIGO_UITEST_MENU(Meal)
    FENNIGO_UITEST_MENU(MakeOver)
    FENNIGO_UITEST_MENU(FoodShop)
    FENNIGO_UITEST_MENU(InteriorShop)
    FENNIGO_UITEST_MENU(ToyShop)
    FENNIGO_UITEST_MENU(ClothesShop)
    FENNIGO_UITEST_MENU(Clothes)
    FENNIGO_UITEST_MENU(MealMenu)
    FENNIGO_UITEST_MENU(DiscMenu)
    FENNIGO_UITEST_MENU(Options)
    FENNIGO_UITEST_MENU(MainMenu)
    FENNIGO_UITEST_MENU(FeatherMenu)
#undef FENNIGO_UITEST_MENU
    static void RegisterType();
};

}  // namespace Morvane
