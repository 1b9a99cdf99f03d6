/*
 * Exercises the object tree, the transforms and the component registry through small scenes built
 * inside each test. The tree tests change sibling order, parents or active flags, then check what
 * lookups, poses and lifecycle hooks report. The math tests pin down the axis convention: +z is
 * forward, +x is right, +y is up, and a yaw of 90 degrees turns forward to +x. The registry tests
 * add components by name, set their fields from JSON and read them back. Tests that expect a
 * refusal create a LogCapture first, because the error must be logged while it is alive.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MathUtil.h"
#include "LifecycleProbe.h"

using namespace engine;

namespace {

// Compares each component on its own and needs all three within eps, since rotations and matrix
// products rarely give exact floats.
bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    return glm::all(glm::epsilonEqual(a, b, eps));
}

std::vector<std::string> ChildNames(GameObject* go) {
    std::vector<std::string> out;
    for (int i = 0; i < go->childCount(); ++i) out.push_back(go->GetChild(i)->name());
    return out;
}

// Base and Derived let the tests ask for a component by its base type. Derived also inherits
// `value`, which the registry reaches only through Extends.
struct Base : Behaviour {
    int value = 0;
};
struct Derived : Base {
    std::string label;
    glm::vec3 offset{0};
};

}  // namespace

TEST(Hierarchy, SiblingOrderOperations) {
    auto* p = GameObject::Create("p");
    for (const char* n : {"a", "b", "c", "d"}) GameObject::Create(n, p);
    using V = std::vector<std::string>;
    // Taking "a" from index 0 closes the gap, so "b" becomes the first child. Each later step
    // works on the order left by the one before.
    p->GetChild(0)->transform()->SetAsLastSibling();
    EXPECT_EQ(ChildNames(p), (V{"b", "c", "d", "a"}));
    p->GetChild(2)->transform()->SetAsFirstSibling();
    EXPECT_EQ(ChildNames(p), (V{"d", "b", "c", "a"}));
    // "a" goes from index 3 to 1 and pushes "b" and "c" one place back, giving d, a, b, c.
    p->GetChild(3)->transform()->SetSiblingIndex(1);
    EXPECT_EQ(ChildNames(p), (V{"d", "a", "b", "c"}));
    // An index past the end is clamped to the last place instead of being refused.
    p->GetChild(0)->transform()->SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(p), (V{"a", "b", "c", "d"}));
    EXPECT_EQ(p->GetChild(2)->transform()->GetSiblingIndex(), 2);
    LogCapture log;
    // Four children make 0 to 3 the valid indices; 4 gives null and an error in the log, not a
    // crash.
    EXPECT_EQ(p->GetChild(4), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "out of range"));
}

TEST(Hierarchy, FindByNamePathAndTag) {
    auto* root = GameObject::Create("Root");
    auto* body = GameObject::Create("Body", root);
    auto* spine = GameObject::Create("Spine3", body);
    auto* head = GameObject::Create("Head", spine);
    auto* hidden = GameObject::Create("Hidden", root);
    // Only "Hidden" itself is switched off. "Inside" keeps its own active flag but counts as
    // inactive because of its parent.
    hidden->SetActive(false);
    auto* inside = GameObject::Create("Inside", hidden);
    head->tag("RoomCamera");
    inside->tag("RoomCamera");

    EXPECT_EQ(root->transform()->FindDeep("Root"), root->transform()) << "the search starts at the root itself";
    EXPECT_EQ(root->transform()->FindDeep("Head"), head->transform());
    EXPECT_EQ(root->transform()->FindDeep("Inside"), inside->transform()) << "inactive objects are searched";
    EXPECT_EQ(root->transform()->FindDeep("Nope"), nullptr);
    EXPECT_EQ(root->transform()->Find("Body/Spine3/Head"), head->transform());
    EXPECT_EQ(root->transform()->Find("Spine3"), nullptr) << "a path is relative to direct children";
    EXPECT_EQ(GameObject::Find("Head"), head);
    EXPECT_EQ(GameObject::Find("Root/Body/Spine3"), spine);
    // A leading slash is accepted, and the path still starts at a root object.
    EXPECT_EQ(GameObject::Find("/Root/Body"), body);
    EXPECT_EQ(GameObject::Find("Inside"), nullptr) << "global finds see active objects only";
    EXPECT_EQ(GameObject::Find("Root/Hidden/Inside"), nullptr);
    // "Inside" carries the same tag, but its parent is inactive, so "Head" is the only match for
    // now.
    EXPECT_EQ(GameObject::FindWithTag("RoomCamera"), head);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("RoomCamera").size(), 1u);
    // Switching the parent on is enough to make "Inside" findable again; its own flag was never
    // changed.
    hidden->SetActive(true);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("RoomCamera").size(), 2u);
    EXPECT_TRUE(head->CompareTag("RoomCamera"));
    EXPECT_EQ(GameObject::Create("x")->tag(), "Untagged");
}

TEST(Hierarchy, ComponentQueriesHonourInheritanceAndActivation) {
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid", root);
    auto* leaf = GameObject::Create("leaf", mid);
    auto* other = GameObject::Create("other");
    // The tree is root (Base) > mid (no behaviour) > leaf (Derived), with "other" (Derived)
    // standing outside it.
    Derived* d = leaf->AddComponent<Derived>();
    Base* b = root->AddComponent<Base>();
    Derived* d2 = other->AddComponent<Derived>();

    EXPECT_EQ(leaf->GetComponent<Base>(), d);
    EXPECT_EQ(root->GetComponent<Derived>(), nullptr);
    EXPECT_EQ(leaf->GetComponentInParent<Base>(), d) << "in-parent includes the object itself";
    // "mid" has no Base of its own, so the search climbs to the one on "root".
    EXPECT_EQ(mid->GetComponentInParent<Base>(), b);
    EXPECT_EQ(root->GetComponentInChildren<Derived>(), d);
    // The object's own component comes before those of its descendants, and a Derived counts as a
    // Base.
    EXPECT_EQ(root->GetComponentsInChildren<Base>(), (std::vector<Base*>{b, d}));
    EXPECT_EQ(d->GetComponent<Transform>(), leaf->transform());
    EXPECT_EQ(Object::FindObjectsOfType<Base>(), (std::vector<Base*>{b, d, d2}));

    // This makes "leaf" inactive in the hierarchy too. The queries below skip it unless their
    // argument is true.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Derived>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Derived>(true), d);
    EXPECT_EQ(leaf->GetComponentInParent<Base>(), b) << "inactive objects are skipped on the way up";
    EXPECT_EQ(leaf->GetComponentInParent<Base>(true), d);
    EXPECT_EQ(Object::FindObjectsOfType<Derived>(), (std::vector<Derived*>{d2}));
    EXPECT_EQ(Object::FindObjectOfType<Derived>(true), d);
}

TEST(Hierarchy, ReparentingKeepsWorldOrLocalPoseAndRefusesCycles) {
    auto* a = GameObject::Create("a");
    // The parent is moved, turned and scaled all at once, so a conversion that forgets one of the
    // three gives a wrong number below.
    a->transform()->position({10, 0, 0});
    a->transform()->localEulerAngles({0, 90, 0});
    a->transform()->localScale({2, 2, 2});
    auto* b = GameObject::Create("b");
    b->transform()->position({10, 0, 5});

    // True keeps the world pose, so the local values are recomputed. The world offset (0, 0, 5) is
    // (-5, 0, 0) in the turned parent's axes, and dividing by its scale of 2 gives (-2.5, 0, 0).
    // The local scale becomes 1 / 2 = 0.5.
    b->transform()->SetParent(a->transform(), true);
    EXPECT_TRUE(Near(b->transform()->position(), {10, 0, 5}));
    EXPECT_TRUE(Near(b->transform()->lossyScale(), {1, 1, 1}));
    EXPECT_TRUE(Near(b->transform()->localScale(), {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(Near(b->transform()->localPosition(), {-2.5f, 0, 0})) << "+z of the world is -x of a turned parent";

    auto* c = GameObject::Create("c");
    c->transform()->localPosition({1, 0, 0});
    // False keeps the local values, so the world pose changes: (1, 0, 0) scaled by 2 is (2, 0, 0),
    // the yaw turns it to (0, 0, -2), and the parent's position makes it (10, 0, -2).
    c->transform()->SetParent(a->transform(), false);
    EXPECT_TRUE(Near(c->transform()->localPosition(), {1, 0, 0}));
    EXPECT_TRUE(Near(c->transform()->position(), {10, 0, -2}));

    LogCapture log;
    // "b" is a child of "a" by now, so this would close a loop. A refused call returns false and
    // leaves the parent as it was.
    EXPECT_FALSE(a->transform()->SetParent(b->transform()));
    EXPECT_FALSE(a->transform()->SetParent(a->transform()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "itself or one of its children"));
    EXPECT_EQ(a->parent(), nullptr);

    // A null parent makes "b" a root object again, in the same scene as "a".
    b->transform()->SetParent(nullptr, true);
    EXPECT_TRUE(Near(b->transform()->position(), {10, 0, 5}));
    EXPECT_EQ(b->scene(), a->scene());
}

TEST(Hierarchy, ReparentingUnderAnInactiveParentDisablesBehaviours) {
    enginetest::Journal j;
    auto* off = GameObject::Create("off");
    off->SetActive(false);
    auto* go = GameObject::Create("go");
    enginetest::AddProbe(go, j);
    // Empties the journal of what adding the probe wrote, so the comparison below sees only the
    // calls caused by the new parent.
    j.Take();
    go->transform()->SetParent(off->transform());
    EXPECT_FALSE(go->activeInHierarchy());
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"go.OnDisable"}));
}

TEST(TransformMath, DirectionsAndConversions) {
    auto* go = GameObject::Create("t");
    Transform* t = go->transform();
    // Yaw takes +z to +x and +x to -z; the y axis stays where it is.
    t->eulerAngles({0, 90, 0});
    EXPECT_TRUE(Near(t->forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(t->right(), {0, 0, -1}));
    EXPECT_TRUE(Near(t->up(), {0, 1, 0}));
    t->position({1, 2, 3});
    t->localScale({2, 1, 1});
    glm::vec3 p{0.5f, -1, 4};
    EXPECT_TRUE(Near(t->InverseTransformPoint(t->TransformPoint(p)), p));
    // Scale, then rotation, then position: (1, 0, 0) becomes (2, 0, 0), then (0, 0, -2), and
    // adding (1, 2, 3) gives (1, 2, 1).
    EXPECT_TRUE(Near(t->TransformPoint({1, 0, 0}), {1, 2, 1}));
    // A direction is only rotated. A vector, on the next line, is scaled as well, and neither
    // takes the position.
    EXPECT_TRUE(Near(t->TransformDirection({1, 0, 0}), {0, 0, -1}));
    EXPECT_TRUE(Near(t->TransformVector({1, 0, 0}), {0, 0, -2}));
    EXPECT_TRUE(Near(t->InverseTransformDirection({0, 0, -1}), {1, 0, 0}));

    // LookAt takes a point in the world, not a direction, so the wanted direction is added to the
    // transform's own position.
    t->LookAt(glm::vec3(1, 2, 3) + glm::vec3(0, 0, -5));
    EXPECT_TRUE(Near(t->forward(), {0, 0, -1}));
    EXPECT_TRUE(Near(t->eulerAngles(), {0, 180, 0}));
    // The glm constructor takes w first, so this is the identity rotation.
    t->rotation(glm::quat(1, 0, 0, 0));
    // The offset from the pivot is (1, 0, 0). A quarter turn about y makes it (0, 0, -1), which
    // lands at (0, 2, 2). The transform's own rotation turns along with it.
    t->RotateAround({0, 2, 3}, {0, 1, 0}, 90);
    EXPECT_TRUE(Near(t->position(), {0, 2, 2}));
    t->Translate({0, 0, 1});  // along its own forward, which the turn made +x
    EXPECT_TRUE(Near(t->position(), {1, 2, 2}));
    t->Translate({0, 0, 1}, Space::World);
    EXPECT_TRUE(Near(t->position(), {1, 2, 3}));
}

// Angles go to a quaternion and back, which must give the same rotation in the range from 0 up to
// 360: -30 comes back as 330 and 370 as 10. A pitch of 90 is the awkward case, because yaw and
// roll then turn about the same axis.
TEST(TransformMath, EulerAnglesRoundTripInto0To360) {
    struct Case { glm::vec3 in, out; } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},         {{30, 0, 0}, {30, 0, 0}},    {{-30, 0, 0}, {330, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},     {{10, 20, 30}, {10, 20, 30}}, {{0, 370, 0}, {0, 10, 0}},
        {{45, 180, 270}, {45, 180, 270}}, {{90, 0, 0}, {90, 0, 0}},
    };
    for (const auto& c : cases) {
        glm::vec3 got = EulerAngles(Euler(c.in));
        EXPECT_TRUE(Near(got, c.out, 1e-2f)) << c.in.x << "," << c.in.y << "," << c.in.z << " -> " << got.x << ","
                                              << got.y << "," << got.z;
    }
    // Roll is applied first, yaw last.
    glm::quat q = Euler({0, 90, 90});
    // Roll takes +x to +y, which yaw then leaves alone. In the opposite order the result would be
    // (0, 0, -1).
    EXPECT_TRUE(Near(q * glm::vec3(1, 0, 0), {0, 1, 0}));
    // A zero vector has no direction, and the result is the unturned rotation.
    EXPECT_TRUE(Near(LookRotation({0, 0, 0}) * glm::vec3(0, 0, 1), {0, 0, 1}));
    EXPECT_TRUE(Near(LookRotation({0, 1, 0}) * glm::vec3(0, 0, 1), {0, 1, 0})) << "forward along up still works";
}

TEST(ComponentRegistry, AddByNameAndSetFieldsFromJson) {
    // Base is registered before Derived, which then takes over its "value" field by extending it.
    ComponentRegistry::Register<Base>("Base").Field("value", &Base::value);
    ComponentRegistry::Register<Derived>("Derived")
        .Extends<Base>()
        .Field("label", &Derived::label)
        .Field("offset", &Derived::offset);
    auto* go = GameObject::Create("go");
    auto* c = go->AddComponent("Derived");
    ASSERT_NE(c, nullptr);
    auto* d = dynamic_cast<Derived*>(c);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(ComponentRegistry::NameOf(*d), "Derived");
    EXPECT_EQ(go->GetComponent("Base"), c) << "by-name queries honour inheritance";
    EXPECT_EQ(go->GetComponent("Nope"), nullptr);

    // A vector may be given as an array of three numbers or, as below, as an object with named
    // components.
    EXPECT_TRUE(ComponentRegistry::SetFields(*d, {{"value", 7}, {"label", "bowl"}, {"offset", {1, 2, 3}}}));
    EXPECT_EQ(d->value, 7);
    EXPECT_EQ(d->label, "bowl");
    EXPECT_EQ(d->offset, glm::vec3(1, 2, 3));
    // A component left out is set to 0 and does not keep its old value: y was 2 and is now 0.
    EXPECT_TRUE(ComponentRegistry::SetField(*d, "offset", {{"x", 4}, {"z", 6}}));
    EXPECT_EQ(d->offset, glm::vec3(4, 0, 6));
    EXPECT_EQ(ComponentRegistry::GetFields(*d),
              (nlohmann::json{{"value", 7}, {"label", "bowl"}, {"offset", {4.0, 0.0, 6.0}}}));

    LogCapture log;
    // The call returns false if any key fails, yet it goes on past the failures, so false does not
    // mean that nothing changed.
    EXPECT_FALSE(ComponentRegistry::SetFields(*d, {{"value", "seven"}, {"missing", 1}, {"label", "cup"}}));
    EXPECT_EQ(d->value, 7) << "a value of the wrong type leaves the field alone";
    EXPECT_EQ(d->label, "cup") << "the good keys are still applied";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Derived.value: bad value"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no field 'missing'"));
    // An array for a vec3 field needs all three numbers; two are refused.
    EXPECT_FALSE(ComponentRegistry::SetField(*d, "offset", {1, 2}));
    EXPECT_EQ(go->AddComponent("Unknown"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no component type named 'Unknown'"));

    // Registering a type again drops its former name. This comes last because the steps above look
    // the type up as "Derived".
    ComponentRegistry::Register<Derived>("Renamed");
    EXPECT_EQ(ComponentRegistry::Find("Derived"), nullptr) << "one name per type";
    EXPECT_NE(ComponentRegistry::Find("Renamed"), nullptr);
}

// An object has exactly one transform. Adding a subclass of Transform replaces the existing one,
// so the pose and the children's parent pointer must move over to the new instance.
TEST(ComponentRegistry, ReplacingTheTransformKeepsThePose) {
    struct Rect : Transform {
        glm::vec2 size{100, 50};
    };
    auto* go = GameObject::Create("ui");
    GameObject::Create("child", go);
    // Set before the swap, so that a pose lost on the way would show up as zeros.
    go->transform()->localPosition({1, 2, 3});
    Rect* r = go->AddComponent<Rect>();
    EXPECT_EQ(go->transform(), r);
    EXPECT_EQ(r->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(go->GetChild(0)->transform()->parent(), r);
    EXPECT_EQ(go->componentCount(), 1);
}
