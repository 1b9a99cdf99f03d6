/*
 * Walks a model's bone hierarchy and feeds the names to two lists between their StartCreate and
 * EndCreate calls. The selection is rebuilt first, because the humor pass asks it which names are
 * in use.
 */
#include "care/touch/TouchCommunicationCreateHumorTable.h"

#include "core/ObjectSort.h"
#include "engine/ComponentRegistry.h"
#include "engine/Transform.h"

namespace Morvane {

void TouchCommunicationCreateHumorTable::Create() {
    engine::Transform* root =
        TargetAnimalObject ? TransformSearch::SearchTransformFromNameInChildren(TargetAnimalObject->transform(), RootName) : nullptr;
    // Leaves before either StartCreate, so a missing model or root bone leaves both lists
    // untouched.
    if (!root) return;
    if (TargetData) {
        TargetData->StartCreate();
        RegisterTargetTransform(*root);
        for (const std::string& name : AdditionTargetNames) TargetData->RegisterTarget(name);
        TargetData->EndCreate();
    }
    if (HumorTableData) {
        HumorTableData->StartCreate();
        RegisterHumorTable(*root);
        for (const std::string& name : AdditionTargetNames)
            if (!TargetData || TargetData->IsUseSelect(name)) HumorTableData->RegisterTarget(name);
        HumorTableData->EndCreate();
    }
}

// Dereferences TargetData unchecked, so it may be called only after Create has tested it.
void TouchCommunicationCreateHumorTable::RegisterTargetTransform(const engine::Transform& bone) {
    TargetData->RegisterTarget(bone.gameObject()->name());
    for (int i = 0; i < bone.childCount(); ++i) RegisterTargetTransform(*bone.GetChild(i));
}

void TouchCommunicationCreateHumorTable::RegisterHumorTable(const engine::Transform& bone) {
    const std::string& name = bone.gameObject()->name();
    // A switched-off bone loses only its own row. The walk still goes on into its children, which
    // are judged by their own names.
    if (!TargetData || TargetData->IsUseSelect(name)) HumorTableData->RegisterTarget(name);
    for (int i = 0; i < bone.childCount(); ++i) RegisterHumorTable(*bone.GetChild(i));
}

void TouchCommunicationCreateHumorTable::MoveFocusObject(const std::string& name) {
    if (!TestFocusObject || !TargetAnimalObject) return;
    if (engine::Transform* bone = TransformSearch::SearchTransformFromNameInChildren(TargetAnimalObject->transform(), name))
        TestFocusObject->position(bone->position());
}

// The two data lists are not among these fields, so they have to be set in code. Create skips
// whichever is null.
void TouchCommunicationCreateHumorTable::RegisterType() {
    engine::ComponentRegistry::Register<TouchCommunicationCreateHumorTable>("TouchCommunicationCreateHumorTable")
        .Field("TargetAnimalObject", &TouchCommunicationCreateHumorTable::TargetAnimalObject)
        .Field("RootName", &TouchCommunicationCreateHumorTable::RootName)
        .Field("AdditionTargetNames", &TouchCommunicationCreateHumorTable::AdditionTargetNames)
        .Field("TestFocusObject", &TouchCommunicationCreateHumorTable::TestFocusObject);
}

}  // namespace Morvane
