#pragma once
// What the interior and small-interior editors share: the behaviour that runs an editor's machine,
// the pets' arranging flag while an editor runs, the loading of the editor's camera and window
// before the short wipe, and the interior templates behind the previews.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/CacheLoader.h"
#include "content/MultiLoader.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/assets/DataAssets.h"

namespace Morvane {

// The host of an editor's machine: the machine is made at Start (by the editor), ticked each
// frame and terminated when the host goes.
template <class Machine>
class InteriorEditorHost : public engine::Behaviour {
public:
    Machine* Fsm() const { return _fsm.get(); }

protected:
    void Update() override {
        if (_fsm) _fsm->Update();
    }
    void OnDestroy() override {
        if (_fsm) _fsm->Terminate();
    }

    std::unique_ptr<Machine> _fsm;
};

class InteriorEditorSteps {
public:
    using Tree = std::shared_ptr<engine::TemplateAsset>;

    // The pets keep off (or go back to) their own furniture use.
    static void SetArranging(const std::vector<engine::GameObject*>& animals, bool arranging);
    // Queues the camera and window templates on `loader` and starts it; once everything queued
    // has arrived, the short wipe, then `setUp` with both (null when missing), while `life` holds.
    static void LoadThenWipe(MultiLoader& loader, const std::string& cameraPackage, const std::string& cameraName,
                             const std::string& windowPackage, const std::string& windowName, const std::weak_ptr<int>& life,
                             std::function<void(const Tree& camera, const Tree& window)> setUp);
    // The template of interior `id` through the editor's cache: `arrived` with it (at once with
    // null for an id without a master row), unless `life` has gone meanwhile.
    static void LoadInterior(CacheLoader<engine::TemplateAsset>& loader, const std::weak_ptr<int>& life, int id,
                             std::function<void(Tree)> arrived);
    static void DestroyPreview(engine::Ref<engine::GameObject>& preview);
};

}  // namespace Morvane
