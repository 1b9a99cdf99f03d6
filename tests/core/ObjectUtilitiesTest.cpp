/*
 * Builds small object trees, drives them with engine frames, pause events and immediate
 * destruction, and checks the state left behind. Created objects are tracked, searched by name or
 * sorted by number, while components change enabled flags, body motion, shadow settings or a
 * material and are checked for putting things back or letting go. Components start on the first
 * Engine::Tick, so whether a frame has run before a call matters. Ticker counts its updates per
 * instance, but the destruction count is shared by the whole file.
 */
#include <gtest/gtest.h>

#include "core/EventNotifier.h"
#include "core/ObjectManage.h"
#include "core/ObjectSort.h"
#include "core/SceneBehaviours.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/QualitySettings.h"

using namespace Morvane;
using engine::Engine;
using engine::GameObject;

namespace {

class Ticker : public engine::Behaviour {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// Global to the file, so a test has to zero it before the destructions it wants to count.
int g_destroyed = 0;

class Counted : public engine::Behaviour {
protected:
    void OnDestroy() override { ++g_destroyed; }
};

}  // namespace

TEST(ObjectManage, TerminateDestroysWhatIsLeftOnce) {
    ObjectManage manage;
    GameObject* window = manage.Create("window");
    GameObject* model = GameObject::Create("model");
    manage.Add(model);
    GameObject* gone = manage.Create("gone");
    for (GameObject* o : {window, model, gone}) o->AddComponent<Counted>();
    GameObject* copy = manage.Instantiate(window);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(manage.Instantiate(static_cast<GameObject*>(nullptr)), nullptr);
    engine::Ref<GameObject> c(copy);
    g_destroyed = 0;
    // This object dies without the manager being told, so Terminate later meets an entry whose
    // object is already gone.
    engine::Object::DestroyImmediate(gone);
    // Taken before Terminate, while the objects still live; afterwards the raw pointers may no
    // longer be used, but a Ref turns false.
    engine::Ref<GameObject> w(window), m(model);
    manage.Terminate();
    Engine::Tick();
    EXPECT_FALSE(w);
    EXPECT_FALSE(m);
    EXPECT_FALSE(c);
    // The four are window, model, gone and the copy. Neither the early destruction nor Terminate
    // shortens the list, so Count is not the number of live objects.
    EXPECT_EQ(manage.Count(), 4u);
    const int destroyed = g_destroyed;
    manage.Terminate();  // nothing left to destroy
    Engine::Tick();
    EXPECT_EQ(g_destroyed, destroyed);
}

TEST(TransformSearch, DepthFirstFromTheRootItself) {
    // Children are visited in creation order, giving Head, a, the ear under a, the ear under the
    // root, and last the inner Head. Both names occur twice, so a wrong visiting order returns the
    // wrong transform.
    GameObject* root = GameObject::Create("Head");
    GameObject* a = GameObject::Create("a", root);
    GameObject* a1 = GameObject::Create("ear", a);
    GameObject* b = GameObject::Create("ear", root);
    GameObject::Create("Head", b);
    a1->SetActive(false);  // inactive objects are searched too
    auto find = [&](const std::string& n) { return TransformSearch::SearchTransformFromNameInChildren(root->transform(), n); };
    EXPECT_EQ(find("Head"), root->transform());
    EXPECT_EQ(find("ear"), a1->transform()) << "a's subtree comes before the next child";
    EXPECT_EQ(find("tail"), nullptr);
    EXPECT_EQ(TransformSearch::SearchTransformFromNameInChildren(nullptr, "Head"), nullptr);
}

TEST(ObjectSort, ByTrailingNumberNamesWithoutOneLast) {
    struct Case {
        const char* name;
        int key;
    };
    // Digits count only at the end of the name, so "2cage" has no number, and leading zeros are
    // dropped, so "slot007" gives 7. A number too large for int gives INT_MAX, the same key as no
    // number at all.
    for (const Case& c : {Case{"cage10", 10}, Case{"cage", INT_MAX}, Case{"2cage", INT_MAX}, Case{"slot007", 7},
                          Case{"x2147483647", 2147483647}, Case{"x99999999999", INT_MAX}, Case{"", INT_MAX}})
        EXPECT_EQ(ObjectSort::NameNumber(c.name), c.key) << c.name;

    std::vector<GameObject*> objects{GameObject::Create("cage10"), GameObject::Create("cage"),
                                     GameObject::Create("cage2")};
    ObjectSort::NameNumberSort(&objects);
    std::vector<std::string> names;
    for (auto* o : objects) names.push_back(o->name());
    // Numeric order differs from text order here: as text, "cage" would come first and "cage10"
    // would precede "cage2".
    EXPECT_EQ(names, (std::vector<std::string>{"cage2", "cage10", "cage"}));
    ObjectSort::NameNumberSort(nullptr);
}

TEST(PausebleBehaviour, PausesAndResumesEverythingBelowIt) {
    GameObject* root = GameObject::Create("stage");
    auto* pauser = root->AddComponent<PausebleBehaviour>();
    auto* ticker = GameObject::Create("pet", root)->AddComponent<Ticker>();
    auto* off = GameObject::Create("off", root)->AddComponent<Ticker>();
    off->enabled(false);
    auto* body = GameObject::Create("ball", root)->AddComponent<engine::Rigidbody>();
    Engine::Tick();
    body->velocity(glm::vec3(1, 2, 3));
    body->angularVelocity = glm::vec3(0, 4, 0);

    EventNotifier::Notify(EventNotifier::Type::GAME_Pause, true);
    // A second pause must not record the state again. It would note the ticker as disabled and the
    // body as stopped, and the resume would then bring back those values.
    EventNotifier::Notify(EventNotifier::Type::GAME_Pause, true);  // already paused
    EXPECT_TRUE(pauser->IsPaused());
    EXPECT_FALSE(ticker->enabled());
    // The pauser disables itself too, yet the resume event below must still reach it, so its
    // listening cannot depend on being enabled.
    EXPECT_FALSE(pauser->enabled());
    EXPECT_TRUE(body->IsSleeping());
    const int updates = ticker->updates;
    Engine::Tick();
    EXPECT_EQ(ticker->updates, updates);

    EventNotifier::Notify(EventNotifier::Type::GAME_Pause, false);
    EXPECT_FALSE(pauser->IsPaused());
    EXPECT_TRUE(ticker->enabled());
    EXPECT_TRUE(pauser->enabled());
    EXPECT_FALSE(off->enabled()) << "was not enabled before the pause";
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_EQ(body->velocity(), glm::vec3(1, 2, 3));
    EXPECT_EQ(body->angularVelocity, glm::vec3(0, 4, 0));
    EventNotifier::Notify(EventNotifier::Type::GAME_Pause, false);  // not paused: nothing

    engine::Object::DestroyImmediate(root);
    // Destroying the object has to remove its pause listener as well, or a later event would call
    // into a dead component.
    EXPECT_EQ(EventNotifier::PersistentCount(EventNotifier::Type::GAME_Pause), 0u);
}

TEST(OverrideSettings, ImposesItsShadowValuesWhileItLives) {
    engine::QualitySettings::shadowDistance(40.0f);
    engine::QualitySettings::shadowmaskMode(engine::ShadowmaskMode::Shadowmask);
    auto* settings = GameObject::Create("room")->AddComponent<OverrideSettings>();
    settings->_shadowDistance = 12.0f;
    settings->_shadowMaskMode = engine::ShadowmaskMode::DistanceShadowmask;
    settings->OverrideParams();  // not started yet: nothing
    EXPECT_FLOAT_EQ(engine::QualitySettings::shadowDistance(), 40.0f);
    // The first frame starts the component, which saves the current values, 40 and Shadowmask, and
    // then imposes its own.
    Engine::Tick();
    EXPECT_FLOAT_EQ(engine::QualitySettings::shadowDistance(), 12.0f);
    EXPECT_EQ(engine::QualitySettings::shadowmaskMode(), engine::ShadowmaskMode::DistanceShadowmask);
    engine::Object::DestroyImmediate(settings->gameObject());
    EXPECT_FLOAT_EQ(engine::QualitySettings::shadowDistance(), 40.0f);
    EXPECT_EQ(engine::QualitySettings::shadowmaskMode(), engine::ShadowmaskMode::Shadowmask);

    // Destroyed before it started: the engine settings stay as they were.
    auto* early = GameObject::Create("early")->AddComponent<OverrideSettings>();
    early->_shadowDistance = 1.0f;
    // 33 differs both from the component's 1 and from the 40 used earlier, so an override or a
    // restore that ran without a start would show up.
    engine::QualitySettings::shadowDistance(33.0f);
    engine::Object::DestroyImmediate(early->gameObject());
    EXPECT_FLOAT_EQ(engine::QualitySettings::shadowDistance(), 33.0f);
}

TEST(MaterialDestroyer, ReleasesItsMaterialCopyWithItsObject) {
    auto copy = std::make_shared<engine::Material>("mt_cos_cloth_ab_005", "Standard");
    std::weak_ptr<engine::Material> watch = copy;
    auto* destroyer = GameObject::Create("accessory")->AddComponent<MaterialDestroyer>();
    // Moving the pointer leaves the component as the sole owner. A copy kept here would hold the
    // material alive and watch would not expire.
    destroyer->_mat = std::move(copy);
    EXPECT_FALSE(watch.expired());
    engine::Object::DestroyImmediate(destroyer->gameObject());
    EXPECT_TRUE(watch.expired());
}
