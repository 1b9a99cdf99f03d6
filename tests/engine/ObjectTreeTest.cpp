/*
 * Builds object trees from JSON templates, live objects and packaged assets, and checks their
 * values and references. Registration ties field names in the data to members, so it has to come
 * before a tree is built. Instantiate creates the objects, fills the fields and resolves the
 * references, and then wakes what is active, so Awake sees finished data. Copying a live tree goes
 * by the same registered fields and points inner references into the copy. Faults met while
 * building are logged and the rest of the tree still stands; Validate returns its findings as a
 * list of messages.
 */
#include <gtest/gtest.h>

#include "engine/AsyncOperation.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/ObjectTree.h"
#include "engine/assets/Package.h"
#include "engine/assets/PackageWriter.h"
#include "support/TestEnvironment.h"

using namespace engine;
using nlohmann::json;

namespace {

// A behaviour with tuning values (code defaults), and references of every kind. Awake records
// what it saw, so a test can tell that the data was in place before the object woke.
class Secret;

class Bowl : public Behaviour {
public:
    // Typed by the base class, so it can point at a component that has no registration, such as
    // Secret in the copy test.
    Ref<Component> anything;
    int capacity = 3;
    std::string label = "bowl";
    glm::vec3 offset{0.0f};
    Ref<GameObject> target;
    Ref<Transform> anchor;
    Ref<Bowl> partner;
    std::vector<Ref<GameObject>> slots;
    std::shared_ptr<TextAsset> note;
    std::vector<std::shared_ptr<Asset>> extras;
    // Stays -1 until Awake runs, which tells an unwoken Bowl from one that woke with a real
    // capacity. Neither this field nor the next is registered, so a copy gets them from its own
    // Awake.
    int capacityAtAwake = -1;
    bool targetAtAwake = false;

protected:
    void Awake() override {
        capacityAtAwake = capacity;
        targetAtAwake = bool(target);
    }
};

// Registered but with a custom setter only: not copied by Instantiate.
class Lamp : public Behaviour {
public:
    float brightness = 1.0f;
};

// Never registered.
class Secret : public Component {};

// A list of records, each with a point of the tree and values of its own.
struct Hook {
    // Filled through RecordListField and not by from_json. The reference has to be taken out of
    // the record first, since from_json throws on the key "at".
    Ref<Transform> at;
    glm::vec3 offset{0.0f};
    int size = 1;
};
// Goes through the keys that are present, so a missing one leaves the default, and size stays 1.
// An unknown key throws; that ends as the "bad records" error, with no record of the list kept.
void from_json(const json& j, Hook& h) {
    for (const auto& [key, value] : j.items()) {
        if (key == "offset") value.get_to(h.offset);
        else if (key == "size") value.get_to(h.size);
        else throw json::other_error::create(501, "unknown key " + key, &j);
    }
}
// Writes the two keys that from_json accepts and leaves out the reference, which could not be read
// back there.
void to_json(json& j, const Hook& h) { j = {{"offset", h.offset}, {"size", h.size}}; }

class Rack : public Behaviour {
public:
    std::vector<Hook> hooks;
};

// Must run before data naming these types is built, and is called again after Engine::Reset.
// Secret is left out, so the registry does not know it.
void RegisterTypes() {
    ComponentRegistry::Register<Bowl>("Bowl")
        .Field("capacity", &Bowl::capacity)
        .Field("label", &Bowl::label)
        .Field("offset", &Bowl::offset)
        .Field("target", &Bowl::target)
        .Field("anchor", &Bowl::anchor)
        .Field("partner", &Bowl::partner)
        .Field("slots", &Bowl::slots)
        .Field("note", &Bowl::note)
        .Field("extras", &Bowl::extras)
        .Field("anything", &Bowl::anything);
    // Besides the list, this names the key and the member that hold each record's reference; the
    // other keys go to from_json.
    ComponentRegistry::Register<Rack>("Rack").RecordListField("hooks", &Rack::hooks, "at", &Hook::at);
    // This lambda can write the value but not read it back, so a copy of a live Lamp keeps the
    // default 1.
    ComponentRegistry::Register<Lamp>("Lamp").Field("brightness", [](Lamp& l, const json& j) { l.brightness = j.get<float>(); });
}

std::shared_ptr<TemplateAsset> Template(const json& data) { return std::make_shared<TemplateAsset>("t", data); }

// Paths start below the root: "" is the root itself and "Body/Head" its grandchild. The references
// stand ahead of the children they name, so they have to be resolved after the whole tree exists.
// Head is inactive and its Bowl disabled, which lets the tests check both flags.
const json kTree = R"({
  "name": "Feeder",
  "tag": "Food",
  "layer": 8,
  "transform": {"position": [1, 2, 3], "scale": [2, 2, 2]},
  "components": [
    {"type": "Bowl", "fields": {"capacity": 7, "offset": [0, 1, 0],
       "target": {"$ref": "Body/Head"}, "anchor": {"$ref": "Body"}, "partner": {"$ref": "Body/Head", "$component": "Bowl"},
       "slots": [{"$ref": ""}, null, {"$ref": "Body"}]}}
  ],
  "children": [
    {"name": "Body", "children": [
      {"name": "Head", "active": false, "components": [{"type": "Bowl", "enabled": false, "fields": {"label": "head"}}]}
    ]}
  ]
})"_json;

class ObjectTreeTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTypes(); }
};

}  // namespace

TEST_F(ObjectTreeTest, TemplateBuildsComponentsFieldsAndReferencesBeforeWaking) {
    GameObject* root = Instantiate(Template(kTree));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "Feeder(Clone)");
    EXPECT_EQ(root->tag(), "Food");
    EXPECT_EQ(root->layer(), 8);
    EXPECT_EQ(root->transform()->localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(root->transform()->localScale(), glm::vec3(2, 2, 2));
    GameObject* body = root->GetChild(0);
    GameObject* head = body->GetChild(0);
    EXPECT_EQ(head->name(), "Head");  // only the root takes the suffix
    EXPECT_FALSE(head->activeSelf());

    auto* bowl = root->GetComponent<Bowl>();
    ASSERT_TRUE(bowl);
    EXPECT_EQ(bowl->capacity, 7);
    EXPECT_EQ(bowl->label, "bowl");  // the code default stays where the data says nothing
    EXPECT_EQ(bowl->offset, glm::vec3(0, 1, 0));
    // Seven and not the default 3: the fields were filled before Awake ran, and the target was
    // resolved by then as well.
    EXPECT_EQ(bowl->capacityAtAwake, 7);
    EXPECT_TRUE(bowl->targetAtAwake);
    EXPECT_EQ(bowl->target.get(), head);
    // The path names an object; the field type picks the part of it, here the Transform. For
    // partner, "$component" names the component to take.
    EXPECT_EQ(bowl->anchor.get(), body->transform());
    EXPECT_EQ(bowl->partner.get(), head->GetComponent<Bowl>());
    ASSERT_EQ(bowl->slots.size(), 3u);
    EXPECT_EQ(bowl->slots[0].get(), root);
    // The null entry keeps its place, so the later entry stays at index 2.
    EXPECT_FALSE(bowl->slots[1]);
    EXPECT_EQ(bowl->slots[2].get(), body);

    auto* headBowl = head->GetComponent<Bowl>();
    EXPECT_FALSE(headBowl->enabled());
    EXPECT_EQ(headBowl->label, "head");
    EXPECT_EQ(headBowl->capacityAtAwake, -1);  // inactive: not woken

    // Under a parent, with the template's local pose.
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->localPosition({10, 0, 0});
    GameObject* child = Instantiate(Template(kTree), holder);
    EXPECT_EQ(child->parent(), holder);
    EXPECT_EQ(child->transform()->localPosition(), glm::vec3(1, 2, 3));
    // The template position is kept as local to the holder: 10 + 1 = 11 on x, with y and z
    // unchanged.
    EXPECT_EQ(child->transform()->position(), glm::vec3(11, 2, 3));
}

TEST_F(ObjectTreeTest, FaultyTreeDataIsLoggedAndSkipped) {
    struct Case {
        const char* what;
        json component;
        const char* logged;
    };
    // Each component has one fault, and logged is a part of the message it must give. The cases
    // cover the type name, the field values, and references whose form or target does not fit the
    // field.
    const Case cases[] = {
        {"unknown type", R"({"type": "Nope"})"_json, "no component type named 'Nope'"},
        {"no type", R"({"fields": {}})"_json, "has no type"},
        {"bad value", R"({"type": "Bowl", "fields": {"capacity": "many"}})"_json, "Bowl.capacity: bad value"},
        {"unknown field", R"({"type": "Bowl", "fields": {"colour": 1}})"_json, "Bowl has no field 'colour'"},
        {"missing path", R"({"type": "Bowl", "fields": {"target": {"$ref": "Nowhere"}}})"_json, "no object at 'Nowhere'"},
        {"plain value in a reference", R"({"type": "Bowl", "fields": {"target": 5}})"_json, "a reference must be null"},
        {"asset ref in an object field", R"({"type": "Bowl", "fields": {"target": {"$asset": "x"}}})"_json, "takes an object reference"},
        {"unloaded asset", R"({"type": "Bowl", "fields": {"note": {"$asset": "x"}}})"_json, "was not loaded"},
        {"component that is not there", R"({"type": "Bowl", "fields": {"partner": {"$ref": "", "$component": "Lamp"}}})"_json,
         "has nothing that fits field partner"},
        {"single ref for a list", R"({"type": "Bowl", "fields": {"slots": {"$ref": ""}}})"_json, "takes a list of references"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so a message from an earlier one cannot satisfy the check.
        LogCapture log;
        // The braces around c.component make a JSON array with one element, as components has to
        // be a list.
        json tree = {{"name", "x"}, {"components", {c.component}}};
        GameObject* root = Instantiate(Template(tree));
        ASSERT_TRUE(root) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.what;
        EXPECT_TRUE(root->activeSelf()) << c.what;  // the rest of the tree is still built
    }
}

TEST_F(ObjectTreeTest, InstantiateCopiesALiveTreeAndRemapsItsReferences) {
    // This tree came from a template, so its name already ends in (Clone), and the copy's name
    // carries the suffix twice.
    GameObject* original = Instantiate(Template(kTree));
    GameObject* outside = GameObject::Create("Outside");
    auto* bowl = original->GetComponent<Bowl>();
    bowl->capacity = 11;  // changed after loading: the copy takes the live value
    // Becomes slot 3, after the three from the data, and points outside the copied tree.
    bowl->slots.emplace_back(outside);
    bowl->note = std::make_shared<TextAsset>("n", AssetKind::Text, "hi");
    auto* lamp = original->GetChild(0)->AddComponent<Lamp>();
    lamp->brightness = 5;
    // Secret sits on Body inside the tree, but being unregistered it gets no copy, so this
    // reference has no counterpart to move to.
    bowl->anything = original->GetChild(0)->AddComponent<Secret>();

    LogCapture log;
    GameObject* copy = Instantiate(original);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "Feeder(Clone)(Clone)");
    EXPECT_EQ(copy->tag(), "Food");
    EXPECT_EQ(copy->transform()->localScale(), glm::vec3(2, 2, 2));
    GameObject* body = copy->GetChild(0);
    GameObject* head = body->GetChild(0);
    EXPECT_FALSE(head->activeSelf());
    EXPECT_FALSE(head->GetComponent<Bowl>()->enabled());

    auto* copied = copy->GetComponent<Bowl>();
    ASSERT_NE(copied, bowl);
    EXPECT_EQ(copied->capacity, 11);
    // The original recorded 7 here, so 11 shows that the copy was filled with the live value
    // before its own Awake.
    EXPECT_EQ(copied->capacityAtAwake, 11);
    EXPECT_EQ(copied->target.get(), head);                           // into the copy
    EXPECT_EQ(copied->anchor.get(), body->transform());              // transforms too
    EXPECT_EQ(copied->partner.get(), head->GetComponent<Bowl>());    // and components
    ASSERT_EQ(copied->slots.size(), 4u);
    EXPECT_EQ(copied->slots[0].get(), copy);
    EXPECT_EQ(copied->slots[3].get(), outside);                      // outside: the same object
    EXPECT_EQ(copied->note, bowl->note);                             // assets are shared

    // A registered field without a getter keeps its default; an unregistered component is left out.
    ASSERT_TRUE(body->GetComponent<Lamp>());
    EXPECT_EQ(body->GetComponent<Lamp>()->brightness, 1.0f);
    EXPECT_FALSE(body->GetComponent<Secret>());
    EXPECT_FALSE(copied->anything);  // a part of the original without a copy is not referred to
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unregistered type"));

    // The copy is independent of the original.
    copied->capacity = 1;
    // Had the references still pointed into the original, target would be empty after this.
    Object::DestroyImmediate(original);
    EXPECT_TRUE(copied->target);
    EXPECT_EQ(copied->slots[3].get(), outside);
    EXPECT_FALSE(Instantiate(static_cast<GameObject*>(nullptr)));

    // A component as the original: its object is copied, the copy's component comes back.
    GameObject* holder = GameObject::Create("Holder");
    // Head here is the one in the copy, which took no suffix as a child, so as a new root it
    // becomes "Head(Clone)".
    Bowl* again = Instantiate(head->GetComponent<Bowl>(), holder);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->gameObject()->name(), "Head(Clone)");
    EXPECT_EQ(again->gameObject()->parent(), holder);
    EXPECT_EQ(again->label, "head");
    EXPECT_FALSE(Instantiate(static_cast<Bowl*>(nullptr)));
}

TEST_F(ObjectTreeTest, RecordListsTakeTheirValuesAndOneReferencePerRecord) {
    // The four records hold a reference with values, values alone, a reference alone, and a null
    // reference with a size.
    const json tree = R"({"name": "Wall", "components": [{"type": "Rack", "fields": {"hooks": [
        {"at": {"$ref": "Left"}, "offset": [0, 1, 0], "size": 3},
        {"offset": [1, 0, 0]},
        {"at": {"$ref": "Right"}},
        {"at": null, "size": 2}]}}],
      "children": [{"name": "Left"}, {"name": "Right"}]})"_json;
    GameObject* root = Instantiate(Template(tree));
    auto* rack = root->GetComponent<Rack>();
    ASSERT_EQ(rack->hooks.size(), 4u);
    EXPECT_EQ(rack->hooks[0].at.get(), root->GetChild(0)->transform());
    EXPECT_EQ(rack->hooks[0].offset, glm::vec3(0, 1, 0));
    EXPECT_EQ(rack->hooks[0].size, 3);
    EXPECT_FALSE(rack->hooks[1].at);  // no reference: empty, its values still read
    EXPECT_EQ(rack->hooks[1].offset, glm::vec3(1, 0, 0));
    EXPECT_EQ(rack->hooks[1].size, 1);
    EXPECT_EQ(rack->hooks[2].at.get(), root->GetChild(1)->transform());
    EXPECT_FALSE(rack->hooks[3].at);
    EXPECT_EQ(rack->hooks[3].size, 2);

    // A copy points into itself, with the live values.
    rack->hooks[1].size = 9;
    GameObject* copy = Instantiate(root);
    auto* copied = copy->GetComponent<Rack>();
    ASSERT_EQ(copied->hooks.size(), 4u);
    EXPECT_EQ(copied->hooks[0].at.get(), copy->GetChild(0)->transform());
    EXPECT_EQ(copied->hooks[2].at.get(), copy->GetChild(1)->transform());
    EXPECT_FALSE(copied->hooks[1].at);
    EXPECT_EQ(copied->hooks[1].size, 9);
    EXPECT_EQ(copied->hooks[0].offset, glm::vec3(0, 1, 0));

    // From code, the references are refused like any other.
    LogCapture log;
    // Even an empty array is refused, so it is the kind of the field that counts and not its
    // content.
    EXPECT_FALSE(ComponentRegistry::SetField(*rack, "hooks", json::array()));
}

TEST_F(ObjectTreeTest, FaultyRecordListsAreLogged) {
    struct Case {
        const char* what;
        json hooks;
        const char* logged;
        size_t kept;  // records built
    };
    // A fault in the list's form or in a record's values loses the whole list, so kept is 0. A
    // fault in a reference costs that reference alone, so both records remain.
    const Case cases[] = {
        {"not a list", R"({"at": {"$ref": "Left"}})"_json, "takes a list of records", 0},
        {"unknown value key", R"([{"colour": 1}])"_json, "bad records", 0},
        {"missing point", R"([{"at": {"$ref": "Nowhere"}, "size": 4}, {"at": {"$ref": "Left"}}])"_json, "no object at 'Nowhere'", 2},
        {"asset for a point", R"([{"at": {"$asset": "x"}}, {"at": {"$ref": "Left"}}])"_json, "takes an object reference", 2},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // Each extra pair of braces makes a one-element array: {{"name", "Left"}} is an object,
        // and one more pair around it makes the list that children needs.
        json tree = {{"name", "Wall"},
                     {"components", {{{"type", "Rack"}, {"fields", {{"hooks", c.hooks}}}}}},
                     {"children", {{{"name", "Left"}}}}};
        GameObject* root = Instantiate(Template(tree));
        auto* rack = root->GetComponent<Rack>();
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.what;
        ASSERT_EQ(rack->hooks.size(), c.kept) << c.what;
        if (c.kept == 2) {  // the faulty record stays in its place, without a point
            EXPECT_FALSE(rack->hooks[0].at) << c.what;
            // The second record still finds its own point, so the faulty one neither stops the
            // list nor shifts it.
            EXPECT_EQ(rack->hooks[1].at.get(), root->GetChild(0)->transform()) << c.what;
        }
    }
}

TEST_F(ObjectTreeTest, TreesLoadedFromPackagesBringTheirAssets) {
    PackageWriter common("common");
    ASSERT_TRUE(common.AddAsset("shared", AssetKind::Text, "from common"));
    auto commonPackage = Package::OpenFromBytes(common.ToBytes().value());
    ASSERT_TRUE(commonPackage);

    PackageWriter writer("feeder");
    writer.AddDependency("common");
    ASSERT_TRUE(writer.AddAsset("label", AssetKind::Text, "own"));
    // Same name as the text asset above; the kind is part of what identifies an asset, and "$kind"
    // in a reference tells the two apart.
    ASSERT_TRUE(writer.AddAsset("label", AssetKind::Table, "[]"));
    ASSERT_TRUE(writer.AddAsset("Feeder", AssetKind::Template, R"({"name": "Feeder", "components": [{"type": "Bowl", "fields": {
        "note": {"$asset": "label", "$kind": "text"},
        "extras": [{"$asset": "shared", "$package": "common"}, {"$asset": "label", "$kind": "table"}]}}]})"));
    auto package = Package::OpenFromBytes(writer.ToBytes().value());
    ASSERT_TRUE(package);
    // Loading the template also loads the assets it refers to, from both packages, so both must be
    // open at this point.
    auto tree = package->LoadAsset<TemplateAsset>("Feeder");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->package(), "feeder");
    package->Unload();
    // With both packages closed, the note and extras below have to come from the loaded template.
    commonPackage->Unload();

    // Built after both packages were closed: the assets came with the tree.
    auto* bowl = Instantiate(tree)->GetComponent<Bowl>();
    ASSERT_TRUE(bowl->note);
    EXPECT_EQ(bowl->note->text(), "own");
    ASSERT_EQ(bowl->extras.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<TextAsset>(bowl->extras[0])->text(), "from common");
    EXPECT_EQ(bowl->extras[1]->kind(), AssetKind::Table);

    // Loaded while its dependency is closed: the reference stays empty, with an error.
    auto again = Package::OpenFromBytes(writer.ToBytes().value());
    LogCapture log;
    auto lonely = again->LoadAsset<TemplateAsset>("Feeder");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refers to common/shared, which is not in an open package"));
    // The template still loads and builds; the entry stays in the list as an empty pointer.
    EXPECT_FALSE(Instantiate(lonely)->GetComponent<Bowl>()->extras[0]);
}

TEST_F(ObjectTreeTest, SelfReferringTemplateDoesNotLoop) {
    PackageWriter writer("loop");
    // A refers to B and B back to A, so loading references without a check for templates already
    // being loaded would go round without end.
    ASSERT_TRUE(writer.AddAsset("A", AssetKind::Template,
                                R"({"name": "A", "components": [{"type": "Bowl", "fields": {"extras": [{"$asset": "B"}]}}]})"));
    ASSERT_TRUE(writer.AddAsset("B", AssetKind::Template,
                                R"({"name": "B", "components": [{"type": "Bowl", "fields": {"extras": [{"$asset": "A"}]}}]})"));
    auto package = Package::OpenFromBytes(writer.ToBytes().value());
    LogCapture log;
    auto a = package->LoadAsset<TemplateAsset>("A");
    ASSERT_TRUE(a);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refers back to loop/A"));
    auto b = std::dynamic_pointer_cast<TemplateAsset>(a->Referenced("loop", "B"));
    ASSERT_TRUE(b);
    // A holds B, but the link back was dropped with the error, so the chain ends here.
    EXPECT_FALSE(b->Referenced("loop", "A"));
}

TEST_F(ObjectTreeTest, PackageScenesLoadSingleAndAdditiveOnALaterFrame) {
    PackageWriter writer("scene_kennel");
    // A scene can have several roots, so its paths begin with a root's name: "Kennel/Floor", where
    // a template would say "Floor".
    ASSERT_TRUE(writer.AddAsset("kennel", AssetKind::Scene, R"({"objects": [
        {"name": "Camera"},
        {"name": "Kennel", "components": [{"type": "Bowl", "fields": {"target": {"$ref": "Camera"}, "anchor": {"$ref": "Kennel/Floor"}}}],
         "children": [{"name": "Floor"}]}]})"));
    ASSERT_TRUE(writer.AddAsset("yard", AssetKind::Scene, R"({"objects": [{"name": "Yard"}]})"));
    auto package = Package::OpenFromBytes(writer.ToBytes().value());
    ASSERT_TRUE(package);
    // Opening the package is enough to make its scenes known to the SceneManager; unloading it
    // takes them away again.
    EXPECT_TRUE(SceneManager::CanLoad("kennel"));

    GameObject* before = GameObject::Create("Before");
    Ref<GameObject> beforeRef(before);
    std::vector<std::pair<std::string, LoadSceneMode>> loaded;
    SceneManager::AddSceneLoaded([&](Scene s, LoadSceneMode mode) { loaded.emplace_back(s.name(), mode); });

    auto single = package->LoadSceneAsync("kennel", LoadSceneMode::Single);
    ASSERT_TRUE(single);
    // The request finishes nothing at once; the scene change and the callback wait for the Tick
    // below.
    EXPECT_FALSE(single->isDone());
    EXPECT_TRUE(loaded.empty());
    Engine::Tick();
    EXPECT_TRUE(single->isDone());
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0], std::make_pair(std::string("kennel"), LoadSceneMode::Single));
    EXPECT_FALSE(beforeRef);  // the single load replaced the old scene
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "kennel");
    auto* bowl = GameObject::Find("Kennel")->GetComponent<Bowl>();
    EXPECT_EQ(bowl->target.get(), GameObject::Find("Camera"));
    EXPECT_EQ(bowl->anchor.get(), GameObject::Find("Kennel/Floor")->transform());

    auto additive = package->LoadSceneAsync("yard", LoadSceneMode::Additive);
    Engine::Tick();
    EXPECT_TRUE(additive->isDone());
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1], std::make_pair(std::string("yard"), LoadSceneMode::Additive));
    // The additive scene joins the first one, and the active scene does not change.
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "kennel");
    EXPECT_TRUE(GameObject::Find("Kennel") && GameObject::Find("Yard"));

    LogCapture log;
    // An unknown scene gives null at once, with an error, in place of an operation to wait for.
    EXPECT_FALSE(package->LoadSceneAsync("attic", LoadSceneMode::Additive));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "has no scene attic"));
    package->Unload();
    EXPECT_FALSE(SceneManager::CanLoad("kennel"));
    EXPECT_FALSE(package->LoadSceneAsync("kennel", LoadSceneMode::Single));

    // The source comes back after an engine reset.
    Engine::Reset();
    RegisterTypes();
    auto reopened = Package::OpenFromBytes(writer.ToBytes().value());
    EXPECT_TRUE(SceneManager::CanLoad("yard"));
}

// The type "X" is not registered and the valid scene still passes, so Validate checks form,
// references and paths but not whether a component type exists.
TEST(ObjectTreeValidate, RefusesMalformedTrees) {
    struct Case {
        const char* what;
        json data;
        bool scene;
        const char* error;  // nullptr = valid
    };
    // The error text is a part of one expected message. An empty path is fine in a template, where
    // it means the root, but refused in a scene, which has no single root.
    const Case cases[] = {
        {"valid template", kTree, false, nullptr},
        {"valid scene", R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "X", "fields": {"r": {"$ref": "A"}}}]}]})"_json,
         true, nullptr},
        {"not an object", R"([1])"_json, false, "an object must be a JSON object"},
        {"scene without objects", R"({"name": "x"})"_json, true, "a scene must be"},
        {"unknown key", R"({"name": "x", "colour": 1})"_json, false, "unknown key \"colour\""},
        {"wrong type", R"({"name": 3})"_json, false, "\"name\" has the wrong type"},
        {"component without type", R"({"components": [{"fields": {}}]})"_json, false, "needs a \"type\""},
        {"unknown component key", R"({"components": [{"type": "X", "field": {}}]})"_json, false, "component key \"field\""},
        {"bad pose", R"({"transform": {"position": [1, 2]}})"_json, false, "transform \"position\" must be 3 numbers"},
        {"unknown pose key", R"({"transform": {"skew": [1]}})"_json, false, "transform \"skew\""},
        {"dangling path", R"({"components": [{"type": "X", "fields": {"r": [{"$ref": "Body/Tail"}]}}], "children": [{"name": "Body"}]})"_json,
         false, "no object at 'Body/Tail'"},
        {"scene path without root", R"({"objects": [{"name": "A", "components": [{"type": "X", "fields": {"r": {"$ref": ""}}}]}]})"_json,
         true, "no object at ''"},
        {"malformed reference", R"({"components": [{"type": "X", "fields": {"r": {"$ref": "", "$asset": "a"}}}]})"_json, false,
         "malformed reference"},
        {"unknown reference key", R"({"components": [{"type": "X", "fields": {"r": {"$path": ""}}}]})"_json, false,
         "unknown reference key"},
        {"unknown asset kind", R"({"components": [{"type": "X", "fields": {"r": {"$asset": "a", "$kind": "mesh"}}}]})"_json, false,
         "unknown asset kind"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        bool ok = ObjectTree::Validate(c.data, c.scene, errors);
        if (!c.error) {
            EXPECT_TRUE(ok) << c.what << ": " << (errors.empty() ? "" : errors.front());
            // Leaves here because the search below must not hand a null error to find.
            continue;
        }
        EXPECT_FALSE(ok) << c.what;
        bool found = false;
        // The text may be in any of the messages, so the check does not depend on their order or
        // number.
        for (const auto& e : errors) found = found || e.find(c.error) != std::string::npos;
        EXPECT_TRUE(found) << c.what << ": " << (errors.empty() ? "no error" : errors.front());
    }
}
