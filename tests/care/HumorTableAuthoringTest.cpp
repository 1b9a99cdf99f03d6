// The humor-table authoring tool on a small model: RootBone with Spine (Neck, Head below it) and
// Tail, and the extra name "Whisker".
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "care/touch/TouchCommunicationCreateHumorTable.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

using namespace Morvane;

namespace {

// The tool starts with neither TargetData nor HumorTableData set. Each test assigns the ones it
// needs, because Create behaves differently without a selection.
class HumorTableAuthoring : public ::testing::Test {
protected:
    void SetUp() override {
        model = engine::GameObject::Create("Cat");
        engine::GameObject* root = engine::GameObject::Create("RootBone", engine::GameObject::Create("Armature", model));
        engine::GameObject* spine = engine::GameObject::Create("Spine", root);
        // Head is the one bone away from the origin, at y = 0.3, which lets the focus test tell it
        // from the others.
        engine::GameObject::Create("Head", engine::GameObject::Create("Neck", spine))->transform()->localPosition({0, 0.3f, 0});
        engine::GameObject::Create("Tail", root);
        tool = engine::GameObject::Create("HumorTool")->AddComponent<TouchCommunicationCreateHumorTable>();
        tool->TargetAnimalObject = model;
        tool->AdditionTargetNames = {"Whisker", ""};
        target = std::make_shared<TouchCommunicationHumorTarget>();
        // The selection and the table each mix names the model has with one it lacks ("Old",
        // "Gone"), so a rebuild has something to keep, to add and to drop.
        target->TargetSelects = {{"Spine", false}, {"Head", true}, {"Old", false}};
        table = std::make_shared<TouchCommunicationHumorTable>();
        table->HumorParameter = {{"Head", 5.0f}, {"Neck", 2.0f}, {"Gone", 9.0f}};
    }

    // Selects and Rows copy the entries into plain pairs, which compare with == and print readably
    // when a check fails.
    std::vector<std::pair<std::string, bool>> Selects() const {
        std::vector<std::pair<std::string, bool>> out;
        for (const auto& e : target->GetTargetSelect()) out.emplace_back(e.Name, e.Used);
        return out;
    }
    std::vector<std::pair<std::string, float>> Rows() const {
        std::vector<std::pair<std::string, float>> out;
        for (const auto& r : table->GetParameter()) out.emplace_back(r.Name, r.Amount);
        return out;
    }

    engine::GameObject* model = nullptr;
    TouchCommunicationCreateHumorTable* tool = nullptr;
    std::shared_ptr<TouchCommunicationHumorTarget> target;
    std::shared_ptr<TouchCommunicationHumorTable> table;
};

using Selected = std::vector<std::pair<std::string, bool>>;
using Amounts = std::vector<std::pair<std::string, float>>;

}  // namespace

TEST_F(HumorTableAuthoring, CreateListsTheBonesDepthFirstAndKeepsWhatEachNameHadBefore) {
    tool->TargetData = target;
    tool->HumorTableData = table;
    tool->Create();
    // A parent comes before its children, so Spine's whole branch precedes Tail, and the extras
    // follow the bones. Objects above the root, Cat and Armature, are not listed. A name that is
    // new to the selection starts switched on.
    EXPECT_EQ(Selects(), (Selected{{"RootBone", true}, {"Spine", false}, {"Neck", true}, {"Head", true}, {"Tail", true},
                                   {"Whisker", true}}))
        << "names no bone or extra carries are dropped, an empty extra is skipped";
    // Spine is a bone but was switched off, so it has no row. Neck and Head keep their amounts,
    // names without an earlier row start at 0, and "Gone" disappears.
    EXPECT_EQ(Rows(), (Amounts{{"RootBone", 0.0f}, {"Neck", 2.0f}, {"Head", 5.0f}, {"Tail", 0.0f}, {"Whisker", 0.0f}}))
        << "a name switched off in the selection gets no row";
    EXPECT_EQ(tool->GetParameters(), table.get());

    // Once more: the rebuilt lists are what the next rebuild keeps.
    target->ChangeUse("Tail", false);
    // One edit goes to each list: Tail, now off, must lose its row, and RootBone's 1.5 must
    // survive the rebuild instead of returning to 0.
    table->ChangeAmount("RootBone", 1.5f);
    tool->Create();
    EXPECT_EQ(Rows(), (Amounts{{"RootBone", 1.5f}, {"Neck", 2.0f}, {"Head", 5.0f}, {"Whisker", 0.0f}}));
}

TEST_F(HumorTableAuthoring, WithoutASelectionEveryNameGetsARowAndWithoutTheRootNothingChanges) {
    // TargetData stays unset here, so nothing filters the names and Spine gets a row too, unlike
    // in the test above.
    tool->HumorTableData = table;
    tool->Create();
    EXPECT_EQ(Rows(), (Amounts{{"RootBone", 0.0f}, {"Spine", 0.0f}, {"Neck", 2.0f}, {"Head", 5.0f}, {"Tail", 0.0f},
                               {"Whisker", 0.0f}}));

    // The selection is attached only now, so that the failed Create has both lists it could
    // damage. "Old" still being there shows that the selection was not even pruned.
    tool->TargetData = target;
    tool->RootName = "NoSuchRoot";
    const Amounts before = Rows();
    tool->Create();
    EXPECT_EQ(Rows(), before);
    EXPECT_EQ(Selects(), (Selected{{"Spine", false}, {"Head", true}, {"Old", false}}));
}

TEST_F(HumorTableAuthoring, TheFocusObjectGoesToTheNamedBoneAndARunningGameSwitchesTheToolOff) {
    engine::GameObject* focus = engine::GameObject::Create("Focus");
    tool->TestFocusObject = focus->transform();
    tool->MoveFocusObject("Head");
    EXPECT_LT(glm::distance(focus->transform()->position(), model->transform()->FindDeep("Head")->position()), 1e-6f);
    // The distance check above would also pass if both objects sat at the origin. This one makes
    // sure that the focus object really moved.
    EXPECT_GT(glm::length(focus->transform()->position()), 0.1f);
    tool->MoveFocusObject("NoSuchBone");
    EXPECT_LT(glm::distance(focus->transform()->position(), glm::vec3(0, 0.3f, 0)), 1e-6f) << "an unknown name moves nothing";

    // The calls above worked with no tick run, as the tool is used outside a running game. The
    // object must still be active here, so that the tick below is what switches it off.
    ASSERT_TRUE(tool->gameObject()->activeSelf());
    engine::Engine::Tick();
    EXPECT_FALSE(tool->gameObject()->activeSelf());
}
