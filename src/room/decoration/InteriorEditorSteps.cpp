/*
 * Static steps the room editors run around their machines: switching the pets' arranging flag,
 * loading templates and dropping a preview. Loads can finish long after the call that started
 * them, so the callbacks that reach back to the caller first check its `life` token and do nothing
 * once it has expired.
 */
#include "room/decoration/InteriorEditorSteps.h"

#include <cctype>

#include "content/master/Master.h"
#include "pet/body/AnimalController.h"
#include "ui/Loading.h"

namespace Morvane {

void InteriorEditorSteps::SetArranging(const std::vector<engine::GameObject*>& animals, bool arranging) {
    for (engine::GameObject* animal : animals)
        if (auto* pet = animal ? animal->GetComponentInChildren<AnimalController>(true) : nullptr) pet->IsArrangingInterior(arranging);
}

void InteriorEditorSteps::LoadThenWipe(MultiLoader& loader, const std::string& cameraPackage, const std::string& cameraName,
                                       const std::string& windowPackage, const std::string& windowName,
                                       const std::weak_ptr<int>& life, std::function<void(const Tree&, const Tree&)> setUp) {
    // Both results sit in shared holders because the load callbacks and the wipe may run after
    // this function has returned; a template that arrives as null leaves its holder null.
    auto camera = std::make_shared<Tree>();
    auto window = std::make_shared<Tree>();
    loader.Load<engine::TemplateAsset>(cameraPackage, cameraName, [camera](Tree a) { *camera = std::move(a); });
    loader.Load<engine::TemplateAsset>(windowPackage, windowName, [window](Tree a) { *window = std::move(a); });
    loader.OnLoaded([life, camera, window, setUp = std::move(setUp)] {
        // Checked here and again inside the wipe, since the owner can go between the two.
        if (life.expired()) return;
        ShortLoading::StartWipe([life, camera, window, setUp] {
            if (!life.expired()) setUp(*camera, *window);
        });
    });
    loader.Start();
}

void InteriorEditorSteps::LoadInterior(CacheLoader<engine::TemplateAsset>& loader, const std::weak_ptr<int>& life, int id,
                                       std::function<void(Tree)> arrived) {
    auto row = Master::Interior::GetParam(id);
    if (!row) return arrived(nullptr);
    const std::string name = row->_.GetPrefabName();
    std::string package = name;
    // The package is the prefab name in lower case, so Sofa_A is looked up in sofa_a. The cast
    // keeps negative chars away from tolower, where they are undefined.
    for (char& c : package) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    loader.Load(package, name, [life, arrived = std::move(arrived)](Tree tree) {
        if (!life.expired()) arrived(std::move(tree));
    });
}

void InteriorEditorSteps::DestroyPreview(engine::Ref<engine::GameObject>& preview) {
    if (preview) engine::Object::Destroy(preview.get());
    // With the reference cleared, a second call does nothing.
    preview.reset();
}

}  // namespace Morvane
