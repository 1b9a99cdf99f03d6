#pragma once
// TouchCommunicationCreateHumorTable: the authoring tool of the humor tables. Pointed at a pet
// model, Create rebuilds the target selection and the humor table from the model's bones below
// its root bone (depth first, a parent before its children) and the extra names (humor points):
// each name keeps what the lists held for it before (its use flag, its amount), a new name is
// used and gives 0, and a name switched off in the selection gets no row. The tool belongs in
// authoring only: a running game switches its object off when it starts.
#include <memory>
#include <string>
#include <vector>

#include "care/touch/TouchCommunicationHumor.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace Morvane {

class TouchCommunicationCreateHumorTable : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> TargetAnimalObject;
    std::string RootName = "RootBone";
    std::shared_ptr<TouchCommunicationHumorTarget> TargetData;
    std::shared_ptr<TouchCommunicationHumorTable> HumorTableData;
    std::vector<std::string> AdditionTargetNames{std::string()};
    engine::Ref<engine::Transform> TestFocusObject;

    void Create();
    TouchCommunicationHumorTable* GetParameters() const { return HumorTableData.get(); }
    // Puts the focus object on the model's bone of that name.
    void MoveFocusObject(const std::string& name);

    static void RegisterType();

protected:
    void Start() override { gameObject()->SetActive(false); }

private:
    void RegisterTargetTransform(const engine::Transform& bone);
    void RegisterHumorTable(const engine::Transform& bone);
};

}  // namespace Morvane
