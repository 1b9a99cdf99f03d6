#pragma once
// AutoRenderIcons: a developer tool that turns item models into icon images with transparent
// backgrounds. A scene carries one with a list of model templates; it creates each model in turn,
// fits it into a unit box (ModelSizeNormalize), photographs it over black and over white, recovers
// colour and transparency from the two pictures, optionally lays the result over a base picture
// (and a mask), and writes one PNG per model into "<data folder>/Snapshots~", named after the
// template's object. A name that would leave that folder (a path separator or "..") is refused and
// the model skipped.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/render/Texture.h"

namespace engine {
class Camera;
class TemplateAsset;
}  // namespace engine

namespace Morvane {

class AutoRenderIcons : public engine::Behaviour {
public:
    bool _ignorePosition = false;
    bool _ignoreScale = false;
    engine::TexturePtr _mask;         // red channel scales the output alpha (with a base picture)
    engine::TexturePtr _baseTexture;  // picture under every icon
    std::vector<std::shared_ptr<engine::TemplateAsset>> _models;

    engine::Ref<engine::Camera> _mainCam, _whiteCam, _blackCam;
    int _currentModelIndex = 0;
    bool _isDone = true;  // ready to start the next model
    engine::TexturePtr _renderTexture;

    static constexpr const char* kFinished = "Auto Render Icons Finish.";
    static std::string DicPath();
    std::string Path() const;  // empty when the current template's name is not a plain file name
    glm::ivec2 RenderSize() const;

    engine::Routine StartRenderModel();
    engine::Routine Render();
    // The icon from the two pictures: alpha = black.r - white.r + 1, colour = black.rgb / alpha,
    // fully transparent black where alpha is 0.
    static engine::TexturePtr CalculateOutputTexture(const engine::Texture& white, const engine::Texture& black);
    // The icon laid over the base picture (AlphaBlend, no function), its alpha scaled by the mask's red.
    static engine::TexturePtr Compose(const engine::Texture& icon, const engine::Texture& base, const engine::Texture* mask);

    static void RegisterType();

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Camera* CreateBackgroundCamera(const std::string& name, const glm::vec4& background);
    void RenderInto(engine::Camera& camera, engine::Texture& picture);
    engine::Ref<engine::GameObject> _model;
};

}  // namespace Morvane
