/*
 * Exercises renderers, particles, lights and cameras as components on real game objects. Materials
 * and skinned meshes are checked through the objects they hand out: which are shared, which are
 * copies, and where baked vertices end up once a collider uses them. Particle tests advance the
 * whole engine frame by frame, because a system's state depends on elapsed time as well as on the
 * calls made. The last test creates components from their registered names and fills their fields
 * from data, so it needs the type registration to run first.
 */
#include <gtest/gtest.h>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraBrain.h"
#include "engine/render/Camera.h"

using namespace engine;

TEST(Renderer, InstanceMaterialsAreCopiesOfTheShared) {
    auto base = std::make_shared<Material>("Shiba_Base", "Animal/DogBody");
    auto eye = std::make_shared<Material>("Eye", "Animal/Eye");
    base->SetColor("_Albedocolor", {1, 0, 0, 1});
    auto* r = GameObject::Create("Body")->AddComponent<MeshRenderer>();
    // Assigning shared materials makes no copies. The first call to materials() does, and later
    // calls return the same copies, so edits made through them persist.
    r->sharedMaterials({base, eye});
    EXPECT_FALSE(r->HasInstanceMaterials());
    const auto& mats = r->materials();
    ASSERT_EQ(mats.size(), 2u);
    EXPECT_EQ(mats[0]->name(), "Shiba_Base (Instance)");
    EXPECT_NE(mats[0], base);
    mats[0]->SetColor("_Albedocolor", {0, 1, 0, 1});
    EXPECT_EQ(base->GetColor("_Albedocolor"), glm::vec4(1, 0, 0, 1));  // the asset is untouched
    EXPECT_EQ(r->materials()[0], mats[0]);                              // copies are kept
    EXPECT_EQ(r->sharedMaterials()[1], eye);
    // Assigning a list replaces both.
    auto dither = std::make_shared<Material>("Dither", "Animal/DogBodyDither");
    // A list assigned here is used as given, without another copy: the instance and shared getters
    // both return this very object.
    r->materials({dither});
    EXPECT_EQ(r->material(), dither);
    EXPECT_EQ(r->sharedMaterial(), dither);
    EXPECT_TRUE(r->isVisible());
    r->enabled(false);
    EXPECT_FALSE(r->isVisible());
}

TEST(SkinnedMeshRenderer, BakeFollowsTheBonesAndFeedsAMeshCollider) {
    GameObject* pet = GameObject::Create("Cat");
    // The mesh object sits under the pet and the bones sit under the mesh object, so moving the
    // pet carries all of them together.
    GameObject* geo = GameObject::Create("DogGeo", pet);
    GameObject* root = GameObject::Create("RootBone", geo);
    GameObject* tail = GameObject::Create("Tail", root);
    tail->transform()->localPosition({0, 0, -1});
    auto* skin = geo->AddComponent<SkinnedMeshRenderer>();
    auto mesh = std::make_shared<Mesh>();
    // A quad: two vertices on the root, two on the tail, facing +y.
    mesh->vertices = {{-0.5f, 0, 0}, {0.5f, 0, 0}, {0.5f, 0, -1}, {-0.5f, 0, -1}};
    mesh->triangles = {0, 2, 3, 0, 1, 2};
    // Only weights are set for the root: its bone index is left at the default, which has to mean
    // bone 0.
    BoneWeight onRoot, onTail;
    onRoot.weight = {1, 0, 0, 0};
    onTail.boneIndex = {1, 0, 0, 0};
    onTail.weight = {1, 0, 0, 0};
    mesh->boneWeights = {onRoot, onRoot, onTail, onTail};
    // Each bind pose is the bone's inverse world matrix at rest, so it must be captured before any
    // bone moves. The mesh object is still at the origin, which makes mesh space and world space
    // the same here.
    mesh->bindposes = {root->transform()->worldToLocalMatrix(), tail->transform()->worldToLocalMatrix()};
    ASSERT_TRUE(mesh->Validate());
    skin->sharedMesh = mesh;
    // The order must match the bind poses and the indices in the weights: 0 is the root, 1 is the
    // tail.
    skin->bones = {root->transform(), tail->transform()};
    skin->rootBone = root->transform();

    Mesh baked;
    ASSERT_TRUE(skin->BakeMesh(baked));
    // At rest, a bone's matrix cancels its bind pose, so baking returns the original vertices.
    EXPECT_NEAR(glm::distance(baked.vertices[2], mesh->vertices[2]), 0.0f, 1e-5f);  // bind pose
    // Lift the tail by 1: its vertices follow, the root's stay.
    tail->transform()->localPosition({0, 1, -1});
    ASSERT_TRUE(skin->BakeMesh(baked));
    EXPECT_NEAR(glm::distance(baked.vertices[2], glm::vec3(0.5f, 1, -1)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(baked.vertices[0], glm::vec3(-0.5f, 0, 0)), 0.0f, 1e-5f);

    // A mesh collider re-assigned the baked mesh each frame is hit where the pose puts it.
    auto* collider = geo->AddComponent<MeshCollider>();
    // The collider gets its own copy of the baked mesh. The next bake overwrites baked, so a new
    // pose reaches the collider only when a new mesh is assigned.
    collider->sharedMesh = std::make_shared<Mesh>(baked);
    RaycastHit hit;
    ASSERT_TRUE(collider->Raycast(Ray({0.2f, 5, -0.99f}, {0, -1, 0}), hit, 10.0f));
    // The lifted quad rises from y = 0 at z = 0 to y = 1 at z = -1, so at z = -0.99 the surface is
    // at 0.99 and the ray from 5 travels 4.01.
    EXPECT_NEAR(hit.distance, 5.0f - 0.99f, 1e-3f);
    pet->transform()->position({0, 2, 0});
    ASSERT_TRUE(skin->BakeMesh(baked));  // the renderer's local space moves with the pet
    collider->sharedMesh = std::make_shared<Mesh>(baked);
    ASSERT_TRUE(collider->Raycast(Ray({0.2f, 5, -0.99f}, {0, -1, 0}), hit, 10.0f));
    // Baked vertices are local and the collider adds its object's position once: 0.99 + 2 = 2.99.
    // Baking in world space would count the pet's height twice.
    EXPECT_NEAR(hit.point.y, 2.99f, 1e-3f);

    // Bones that do not match the mesh fail the bake.
    skin->bones.pop_back();
    // One bone is left for two bind poses, so the bake reports failure.
    EXPECT_FALSE(skin->BakeMesh(baked));
}

TEST(ParticleSystem, PlaysForItsDurationThenItsParticlesDie) {
    GameObject* fx = GameObject::Create("ef_heart");
    auto* parent = fx->AddComponent<ParticleSystem>();
    parent->loop = false;
    parent->duration = 1.0f;
    parent->startLifetime = 0.5f;
    GameObject* childObject = GameObject::Create("sparkle", fx);
    auto* child = childObject->AddComponent<ParticleSystem>();
    EXPECT_TRUE(parent->isPlaying());  // both play on awake
    EXPECT_TRUE(child->isPlaying());
    // The child is silenced first so that only the parent's timing is under test; false keeps the
    // call from reaching further children.
    child->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->isStopped());
    // 61 frames pass the 1 second duration, so emission has ended, but particles live another 0.5
    // seconds and the system still counts as playing. The next 30 frames bring the total to about
    // 1.52 seconds, after the last particle has died.
    for (int i = 0; i < 61; ++i) Engine::Tick(1.0f / 60.0f);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(parent->isEmitting());
    for (int i = 0; i < 30; ++i) Engine::Tick(1.0f / 60.0f);
    EXPECT_TRUE(parent->isStopped());
    EXPECT_FALSE(parent->isPlaying());

    // Play with children; stop emitting leaves particles until they die; clear removes them.
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    // Stopping by request differs from running out: the system is no longer playing, but it is not
    // stopped either while a particle lives. That particle exists although no frame has run since
    // Play.
    child->Stop(false);
    EXPECT_FALSE(child->isPlaying());
    EXPECT_FALSE(child->isStopped());
    EXPECT_EQ(child->particleCount(), 1);
    child->Clear(false);
    // Removing the last particle is what completes the stop; no tick is needed.
    EXPECT_TRUE(child->isStopped());
    parent->Play();
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(parent->isStopped());
    EXPECT_TRUE(child->isStopped());
    // A looping system keeps playing; pause holds its time.
    child->loop = true;
    child->Play(false);
    // Ten seconds of frames show that a looping system does not run out of emission.
    for (int i = 0; i < 600; ++i) Engine::Tick(1.0f / 60.0f);
    EXPECT_TRUE(child->isEmitting());
    child->Pause(false);
    float t = child->time();
    Engine::Tick(0.5f);
    // Exact equality is intended: a paused system must not add any part of the 0.5 second tick to
    // its time.
    EXPECT_EQ(child->time(), t);
    EXPECT_TRUE(child->isPaused());
    // Play also serves as resume, clearing the paused state.
    child->Play(false);
    EXPECT_FALSE(child->isPaused());
}

TEST(Light, StateAndAmbient) {
    auto* light = GameObject::Create("Spot")->AddComponent<Light>();
    light->type = LightType::Spot;
    light->spotAngle = 45.0f;
    EXPECT_EQ(light->type, LightType::Spot);
    // Ambient intensity is a static render setting, not part of the light component; it starts at
    // 1 and the same name with an argument writes it.
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), 1.0f);
    RenderSettings::ambientIntensity(0.4f);
    EXPECT_FLOAT_EQ(RenderSettings::ambientIntensity(), 0.4f);
}

TEST(RenderTypes, ComponentsCanBeNamedByData) {
    // Registration comes before the string-based AddComponent calls, which find types by these
    // names. The names are data, so renaming a type breaks whatever refers to it.
    RegisterRenderTypes();
    GameObject* o = GameObject::Create("FromData");
    for (const char* name : {"Camera", "Light", "MeshRenderer", "MeshFilter", "SkinnedMeshRenderer", "ParticleSystem",
                             "VirtualCamera", "BlendListCamera", "CameraBrain", "AudioSource", "AudioListener"})
        EXPECT_TRUE(o->AddComponent(name)) << name;
    auto* cam = o->GetComponent<Camera>();
    // Data numbers arrive as doubles and are stored in float fields. SetFields gives one result
    // for the whole set.
    EXPECT_TRUE(ComponentRegistry::SetFields(*cam, {{"fieldOfView", 45.0}, {"nearClipPlane", 0.01}}));
    EXPECT_FLOAT_EQ(cam->fieldOfView, 45.0f);
    auto* vcam = o->GetComponent<VirtualCamera>();
    // Priority is set from an integer and read back through an accessor, where the camera fields
    // above are plain members.
    EXPECT_TRUE(ComponentRegistry::SetFields(*vcam, {{"priority", 12}}));
    EXPECT_EQ(vcam->priority(), 12);
    auto* src = o->GetComponent<AudioSource>();
    // One call can mix value kinds, here a number and a boolean.
    EXPECT_TRUE(ComponentRegistry::SetFields(*src, {{"spatialBlend", 1.0}, {"loop", true}}));
    EXPECT_FLOAT_EQ(src->spatialBlend, 1.0f);
}
