#pragma once
// Bookkeeping of the objects a screen creates, so that its clean-up destroys them together.
// Objects are held by weak handle: one destroyed elsewhere is skipped. The list is kept after
// Terminate, so a second Terminate destroys nothing more.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/assets/ObjectTree.h"

namespace Morvane {

class ObjectManage {
public:
    void Add(engine::GameObject* object);
    // An empty object with that name, registered.
    engine::GameObject* Create(const std::string& name);
    // A registered copy of a live object, or an instance of a template (null when it fails).
    engine::GameObject* Instantiate(engine::GameObject* original, engine::GameObject* parent = nullptr);
    engine::GameObject* Instantiate(const std::shared_ptr<engine::TemplateAsset>& tree,
                                    engine::GameObject* parent = nullptr);
    // Destroys every registered object that still exists, in registration order.
    void Terminate();

    size_t Count() const { return _objList.size(); }

private:
    std::vector<engine::Ref<engine::GameObject>> _objList;
};

}  // namespace Morvane
