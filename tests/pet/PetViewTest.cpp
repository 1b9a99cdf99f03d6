// The pet view on a packed cat: dirt, accessory slots with their worn and try-on sets, the fur
// and body masks, ears, the fade, and the footstep and voice sounds.
#include <gtest/gtest.h>

#include "core/EventNotifier.h"
#include "core/sound/Audio.h"
#include "core/sound/AudioSettingSO.h"
#include "core/sound/VoiceSettingSO.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Terrain.h"
#include "pet/PetFixture.h"
#include "pet/body/AnimalController.h"
#include "pet/body/PetEffects.h"
#include "save/UserData.h"

using namespace Morvane;
using pettest::PackedPets;
using Pos = AccesoryPosition;

namespace {

// Each test gets a newly loaded cat, its AnimalController and a compute shader that records its
// dispatches. The tests drive the controller, then read the results back from the materials, the
// item objects and that dispatch record, so no rendered picture is compared.
class PetView : public PackedPets {
protected:
    void SetUp() override {
        PackedPets::SetUp();
        pet = LoadPet(Animal::Cat, 0);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // pet.
        ASSERT_TRUE(pet);
        view = pet->GetComponent<AnimalController>();
        // Dispatches add up over a whole test, so the counts below include earlier passes on the
        // same shader.
        shader = std::make_shared<engine::ComputeShader>("BlendTextureComputeShader", std::vector<std::string>{"CSMain"});
    }
    // The name identifies a mask in the expectations. The size matters only to the tests that
    // check how large the blended texture becomes.
    engine::TexturePtr Mask(const std::string& name, int w = 256, int h = 256) {
        return std::make_shared<engine::Texture>(name, w, h);
    }
    engine::GameObject* Item(const std::string& name) { return engine::GameObject::Create(name); }
    // Gives null when the material has no mask, as the body mask does once a dress is cleared.
    engine::TexturePtr FurMaskMap() const { return view->furMaterial()->GetTextureObject(AnimalUtils::FUR_MASK_ID); }
    engine::TexturePtr BodyMaskMap() const { return view->baseMaterial()->GetTextureObject(AnimalUtils::MASK_ID); }
    // The masks bound as inputs of the last blend pass.
    std::vector<std::string> LastInputs() const {
        std::vector<std::string> names;
        // back() needs at least one recorded dispatch, and at() throws if one of the inputs tex0
        // to tex3 was left unbound. Callers therefore make sure that a blend has run.
        for (int i = 0; i < 4; ++i) names.push_back(shader->dispatches().back().textures.at("tex" + std::to_string(i))->name());
        return names;
    }

    engine::GameObject* pet = nullptr;
    AnimalController* view = nullptr;
    engine::ComputeShaderPtr shader;
};

}  // namespace

TEST_F(PetView, CleanlinessSetsTheDirtOfBodyAndFur) {
    struct Case {
        float clean, dirty;
    };
    // Dirt is 0 from a cleanliness of 0.85 upwards and grows evenly below that, up to 0.5 at
    // cleanliness 0. For 0.5 the shortfall is 0.85 - 0.5 = 0.35, which gives 0.35 * 0.5 / 0.85,
    // about 0.206.
    for (const Case& c : {Case{1.0f, 0.0f}, Case{0.85f, 0.0f}, Case{0.5f, 0.35f * 0.5f / 0.85f}, Case{0.0f, 0.5f}}) {
        view->SetCleanValue(c.clean);
        EXPECT_NEAR(view->baseMaterial()->GetFloat(AnimalUtils::DIRTY_ID), c.dirty, 1e-6) << c.clean;
        EXPECT_NEAR(view->furMaterial()->GetFloat(AnimalUtils::DIRTY_ID), c.dirty, 1e-6) << c.clean;
    }
    // The loop ended at cleanliness 0, so the middle value is set again and compared with the
    // rounded number.
    view->SetCleanValue(0.5f);
    EXPECT_NEAR(view->baseMaterial()->GetFloat(AnimalUtils::DIRTY_ID), 0.206f, 0.001f);
}

TEST_F(PetView, WornAndTriedOnMasksCombineSlotBySlot) {
    // The last argument chooses the set: false for worn, true for tried on. Setting a mask only
    // stores it; the material changes when CreateFurMaskTexture runs. The -1 there leaves no slot
    // out.
    view->SetFurMask(Pos::Back, Mask("back"), false);
    view->CreateFurMaskTexture(shader, -1);
    EXPECT_EQ(FurMaskMap()->name(), "back");  // one mask is used directly
    EXPECT_TRUE(shader->dispatches().empty());

    view->SetFurMask(Pos::Neck, Mask("neck"), false);
    // The hat is wider but lower than the other masks. The blend takes the largest width and the
    // largest height separately, so 512x128 with 256x256 gives 512x256, a size none of the inputs
    // has.
    view->SetFurMask(Pos::Head, Mask("hat", 512, 128), true);
    view->SetFurMask(Pos::Back, nullptr, true);  // trying on a maskless item keeps the worn mask
    view->CreateFurMaskTexture(shader, -1);
    ASSERT_EQ(shader->dispatches().size(), 1u);
    // Three masks leave one of the four inputs free, and it is filled with the white texture.
    EXPECT_EQ(LastInputs(), (std::vector<std::string>{"back", "neck", "hat", "white"}));
    // A single mask is an ordinary texture, while a blend is a RenderTexture. Holding the pointer
    // here lets the test see later that the blend was released when it was replaced.
    auto blended = std::dynamic_pointer_cast<engine::RenderTexture>(FurMaskMap());
    ASSERT_TRUE(blended);
    EXPECT_EQ(blended->width(), 512);
    EXPECT_EQ(blended->height(), 256);

    // Nothing changed: no rebuild. A skipped slot leaves its mask out.
    view->CreateFurMaskTexture(shader, -1);
    EXPECT_EQ(shader->dispatches().size(), 1u);
    // The neck mask belongs to the worn set, yet hiding the slot leaves it out too. HideTmpObject
    // runs the blend itself, so no CreateFurMaskTexture call is needed.
    view->HideTmpObject(Pos::Neck, shader);
    EXPECT_EQ(LastInputs(), (std::vector<std::string>{"back", "hat", "white", "white"}));
    EXPECT_FALSE(blended->IsCreated());  // the replaced blend is released
}

TEST_F(PetView, TryingOnADressAndClearingIt) {
    auto* dress = Item("dress01");
    // The fourth argument is the try-on flag, false here, so the dress starts as a worn item. It
    // hangs directly under the pet, not under an accessory node.
    view->AttachAccesory(Pos::Dress, dress, true, false, shader);
    view->SetBodyMask(Mask("dress_body"), false);
    view->SetFurMask(Pos::Dress, Mask("dress_fur"), false);
    view->SetFurMask(Pos::Back, Mask("back"), false);
    view->CreateFurMaskTexture(shader, -1);
    EXPECT_EQ(dress->transform()->parent(), pet->transform());

    // Taking the dress off in the dress-up screen: still shown as a try-on item, its masks kept.
    view->Buf2Tmp(Pos::Dress, shader);
    EXPECT_EQ(view->Accesory(Pos::Dress, true), dress);
    EXPECT_FALSE(view->Accesory(Pos::Dress, false));
    EXPECT_EQ(BodyMaskMap()->name(), "dress_body");
    // The dress mask was set before the back mask but is bound after it: inputs follow the order
    // of the slots, not the order of the calls.
    EXPECT_EQ(LastInputs(), (std::vector<std::string>{"back", "dress_fur", "white", "white"}));

    // Hiding switches the dress object off but leaves it in its try-on slot. Only the back mask
    // remains, so it is used directly again without a blend.
    view->HideTmpObject(Pos::Dress, shader);
    EXPECT_FALSE(dress->activeSelf());
    EXPECT_EQ(FurMaskMap()->name(), "back");

    // The Ref turns false once the object is destroyed. The plain dress pointer must not be used
    // after the tick.
    engine::Ref<engine::GameObject> dressRef(dress);
    view->ClearTmpObject(shader);
    engine::Engine::Tick();
    EXPECT_FALSE(dressRef);
    EXPECT_FALSE(view->Accesory(Pos::Dress, true));
    // The body mask came with the dress and goes with it, while the back mask belongs to the worn
    // set and survives the clearing.
    EXPECT_FALSE(BodyMaskMap());
    EXPECT_EQ(FurMaskMap()->name(), "back");
}

TEST_F(PetView, ItemsGoToTheirNodesOrOntoTheBodysBones) {
    // Both pairs of glasses are attached to the same slot with the same arguments, so the name
    // decides the parent: this one goes to the nose node, "sunglasses" to the glasses node.
    auto* glasses = Item("glasses_nose_round");
    view->AttachAccesory(Pos::Glass, glasses, false, false, nullptr);
    EXPECT_EQ(glasses->transform()->parent()->gameObject()->name(), "NoseAccesory");
    // Taken before the second attach, because that call gives up this object.
    engine::Ref<engine::GameObject> glassesRef(glasses);
    auto* shades = Item("sunglasses");
    view->AttachAccesory(Pos::Glass, shades, false, false, nullptr);
    EXPECT_EQ(shades->transform()->parent(), view->_glassAccesoryNode.get());
    engine::Engine::Tick();
    EXPECT_FALSE(glassesRef);  // the slot's previous item goes

    // A skinned item's bones become the body's bones of the same names.
    auto* shirt = Item("shirt");
    // The shirt brings its own Spine2, and its renderer starts out bound to it. Attaching has to
    // swap that entry for the pet's bone so that the shirt follows the body's pose.
    auto* own = Item("Spine2");
    own->transform()->SetParent(shirt->transform());
    auto* skin = shirt->AddComponent<engine::SkinnedMeshRenderer>();
    skin->bones = {engine::Ref<engine::Transform>(own->transform())};
    view->AttachAccesory(Pos::Back, shirt, true, false, nullptr);
    EXPECT_EQ(skin->bones[0].get(), pet->transform()->FindDeep("Spine2"));
    EXPECT_EQ(skin->rootBone.get(), view->skinMesh()->rootBone.get());
    EXPECT_FALSE(skin->receiveShadows);
}

TEST_F(PetView, EarsHideUnderHeadItemsAfterEachFrame) {
    engine::Transform* ear = pet->transform()->FindDeep("LeftEar");
    view->AttachAccesory(Pos::Head, Item("hat"), false, false, nullptr);
    // The first argument says whether to hide, the second whether the call speaks for the try-on
    // set. Ears are hidden by scaling their bone to zero, here at once, without a tick.
    view->HideEar(true, false);
    EXPECT_EQ(ear->localScale(), glm::vec3(0.0f));
    // A tried-on head item decides while it is there.
    view->AttachAccesory(Pos::Head, Item("cap"), false, true, nullptr);
    // The worn hat still asks for hidden ears, but the tried-on cap asks for visible ones and
    // wins.
    view->HideEar(false, true);
    engine::Engine::Tick();
    EXPECT_EQ(ear->localScale(), glm::vec3(1.0f));
    // With the cap gone, the worn hat's request counts again on the next frame, so it must have
    // been remembered meanwhile.
    view->ClearTmpObject(nullptr);
    engine::Engine::Tick();
    EXPECT_EQ(ear->localScale(), glm::vec3(0.0f));
    // Switching off the display of accessories brings the ears back immediately, although the hat
    // that hides them is still attached.
    view->SetAllAcceosriesDisp(false);
    EXPECT_EQ(ear->localScale(), glm::vec3(1.0f));
}

TEST_F(PetView, FadingNeedsTheAlphaSettingSwitchedOn) {
    auto* collar = Item("collar");
    view->AttachAccesory(Pos::Neck, collar, false, false, nullptr);
    // A lambda, because fading replaces the material in the renderer's slot and each check has to
    // read it afresh.
    auto baseSlot = [&] { return view->skinMesh()->materials()[0]; };
    // The alpha setting is still ignored at this point, so even ten frames later the normal body
    // material is in place.
    view->SetAlpha(0.5f);
    for (int i = 0; i < 10; ++i) engine::Engine::Tick();
    EXPECT_EQ(baseSlot(), view->baseMaterial());

    // Now the fade is allowed. The alpha is requested again, and ten default ticks are enough to
    // reach 0.5.
    view->SetIgnoreAlphaSetting(false);
    view->SetAlpha(0.5f);
    for (int i = 0; i < 10; ++i) engine::Engine::Tick();
    EXPECT_FLOAT_EQ(view->currentAlpha(), 0.5f);
    EXPECT_EQ(baseSlot(), view->baseDitherMaterial());
    EXPECT_FLOAT_EQ(view->baseDitherMaterial()->GetFloat("_Dither"), 1.0f);
    // The fur does not take the pet's alpha as it is: at 0.5 its own value is 0.25.
    EXPECT_FLOAT_EQ(view->furMaterial()->GetFloat("_Alpha"), 0.25f);
    EXPECT_FALSE(collar->activeSelf());

    // Ignoring the setting again undoes the fade without a tick: the normal material and the
    // collar both come back.
    view->SetIgnoreAlphaSetting(true);
    EXPECT_EQ(baseSlot(), view->baseMaterial());
    EXPECT_TRUE(collar->activeSelf());
}

TEST_F(PetView, SurfaceNamesPickTheFootstepMaterial) {
    using M = AnimalController::FootStepMaterial;
    struct Case {
        const char* name;
        M material;
    };
    // Matching looks for words inside the name and is case sensitive, so "Carpet" gives None. When
    // two words fit, one takes precedence: "carpet_floor" is carpet, not floor.
    for (const Case& c : {Case{"room_floor", M::Floor}, Case{"soil_grass", M::Soil}, Case{"road_load", M::Concrete},
                          Case{"Carpet", M::None}, Case{"carpet_floor", M::Carpet}, Case{"wood_deck", M::Wood},
                          Case{"wall", M::None}})
        EXPECT_EQ(AnimalController::SurfaceMaterial(c.name), c.material) << c.name;
}

TEST_F(PetView, FootstepsAndTheSleepVoiceSoundOnThePetsSource) {
    std::map<std::string, engine::AudioClipPtr> clips;
    // Keeps one clip per name. The lambda holds a reference to the map, so the map has to outlive
    // its use.
    ClipResolver resolve = [&clips](const std::string& name) {
        auto& c = clips[name];
        if (!c) c = engine::AudioClip::Create(name, 100, 1, 1000);
        return c;
    };
    // Each list holds a single clip, so the expected name is certain.
    nlohmann::json row = {{"_animalSE", {{"walkCarpet", {"carpet1"}}, {"runCarpet", {"carpetRun"}}, {"walkGrass", {"grass1"}}}}};
    auto audio = AudioSettingSO::FromJson(row, resolve, engine::AudioMixer::CreateDefault());
    audio->OnEnable();
    // The eight clips are told apart by their place in the list: the shouts below expect "b", the
    // second, for the normal mood and "d", the fourth, for the bad one.
    nlohmann::json voices = {{"catCommon", {{"sleep", {"sleep"}}}},
                             {"catVoices", {{"funVoices", {{{"clips", {"a", "b", "c", "d", "e", "f", "g", "h"}}}}}}}};
    auto voiceSo = VoiceSettingSO::FromJson(voices, resolve);
    voiceSo->OnEnable();
    view->SetVoiceParam(0, Animal::Cat, 0);

    // Reads the log and empties it, so each call returns only the sounds started since the
    // previous call. Stop entries are left out.
    auto played = [] {
        std::vector<std::string> out;
        for (const auto& e : engine::AudioPlayLog::Entries())
            if (e.kind != engine::AudioPlayLog::Kind::Stop) out.push_back(e.clip);
        engine::AudioPlayLog::Clear();
        return out;
    };
    auto* floor = engine::GameObject::Create("living_carpet");
    // The box is 0.1 high, so a centre at -0.05 puts its top at y = 0, the height the pet stands
    // on.
    floor->transform()->position({0, -0.05f, 0});
    floor->AddComponent<engine::BoxCollider>()->size = {4, 0.1f, 4};
    view->FootStepFromState("LeftFoot");
    view->RunStepFromState("RightHand");
    view->FootStepFromState("LeftPaw");  // no such foot
    EXPECT_EQ(played(), (std::vector<std::string>{"carpet1", "carpetRun"}));

    // On a terrain the dominant texture layer names the surface.
    floor->SetActive(false);
    auto data = std::make_shared<engine::TerrainData>();
    data->size = {10, 0, 10};
    data->terrainLayers = {"soil_dry", "grass_short"};
    data->SetAlphamapResolution(4, 4);
    // Only cell (2, 2) of the 4x4 map is painted, with grass at 0.7 over soil at 0.3. The terrain
    // is 10 wide and starts at -5, so the pet at the origin is halfway across: 0.5 * 4 = 2.
    ASSERT_TRUE(data->SetAlphamaps(2, 2, 1, 1, {0.3f, 0.7f}));
    auto* ground = engine::GameObject::Create("Terrain");
    ground->transform()->position({-5, 0, -5});
    ground->AddComponent<engine::Terrain>()->terrainData = data;
    ground->AddComponent<engine::TerrainCollider>()->terrainData = data;
    view->FootStepFromState("LeftFoot");
    EXPECT_EQ(played(), (std::vector<std::string>{"grass1"}));
    // One unit in from the corner is a different cell, where the first layer is the answer.
    EXPECT_EQ(TerrainSurface::GetMainTexture({-4, 0, -4}, ground->transform()->position(), *data), 0);

    // Only the first, third, ... sleep voice sounds.
    for (int i = 0; i < 4; ++i) view->VoiceFromState("Sleep");
    EXPECT_EQ(played(), (std::vector<std::string>{"sleep", "sleep"}));

    // A shout follows the pet's mood; without a record it is the normal one.
    view->VoiceFromState("Shout");
    // Comes after the first shout on purpose, so that shout runs without a record.
    UserData::Init();
    auto record = UserData::AddAnimalData(-1);
    // The mood is looked up by the id given to SetVoiceParam, so the new record has to be number
    // 0.
    ASSERT_EQ(record->Id(), 0);
    record->Data().mood = AnimalMood::Bad;
    view->VoiceFromState("Excite_Shout");
    EXPECT_EQ(played(), (std::vector<std::string>{"b", "d"}));
    EXPECT_EQ(view->audioSource()->spatialBlend, 1.0f);
}

TEST_F(PetView, BlendingFiveAndSixMasksKeepsEveryMask) {
    // One pass takes four masks. A fifth forces a second pass, which has room for three more
    // beside the first result.
    for (int count : {5, 6}) {
        SCOPED_TRACE(count);
        // A new shader for each count, since the dispatches are read by index from the start.
        auto cs = std::make_shared<engine::ComputeShader>("BlendTextureComputeShader", std::vector<std::string>{"CSMain"});
        std::vector<engine::TexturePtr> masks;
        // Widths grow by 64 while the height stays 64, so the last mask sets the result's width:
        // 320 for five masks, 384 for six.
        for (int i = 0; i < count; ++i) masks.push_back(Mask("m" + std::to_string(i), 64 * (i + 1), 64));
        auto result = BlendFurMask::CreateBlendedFurMask(masks, cs);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->width(), 64 * count);
        ASSERT_EQ(cs->dispatches().size(), 2u);
        const auto& first = cs->dispatches()[0];
        const auto& second = cs->dispatches()[1];
        // The second pass blends the first pass's result with the remaining masks into the result.
        EXPECT_EQ(second.textures.at("tex"), result);
        EXPECT_EQ(second.textures.at("tex0"), first.textures.at("tex"));
        std::vector<std::string> reached;
        for (int i = 0; i < 4; ++i) reached.push_back(first.textures.at("tex" + std::to_string(i))->name());
        // Starts at 1 because tex0 of the second pass is the first pass's result, not a mask.
        for (int i = 1; i < 4; ++i) reached.push_back(second.textures.at("tex" + std::to_string(i))->name());
        std::vector<std::string> expected = {"m0", "m1", "m2", "m3", "m4", count == 6 ? "m5" : "white", "white"};
        EXPECT_EQ(reached, expected);
        // The shader is dispatched in groups of 8x8 pixels: 320 / 8 = 40 groups across for five
        // masks, 48 for six, and 64 / 8 = 8 down.
        EXPECT_EQ(second.x, 64 * count / 8);
        EXPECT_EQ(second.y, 8);
    }
    // A single mask gives no blend. CreateFurMaskTexture uses such a mask as it is.
    EXPECT_FALSE(BlendFurMask::CreateBlendedFurMask({Mask("alone")}, shader));
}

TEST_F(PetView, TheBasicCollarComesWithTheNextSceneAndGoesOnlyIfItWasPut) {
    view->RemoveBasicCollar();  // never put: nothing happens
    auto* worn = Item("own_collar");
    view->AttachAccesory(Pos::Neck, worn, false, false, nullptr);
    // Removal checks for the basic collar and leaves the pet's own one in place.
    view->RemoveBasicCollar();
    EXPECT_EQ(view->Accesory(Pos::Neck, false), worn);

    view->PutBasicCollar();
    engine::Engine::Tick();
    EXPECT_EQ(view->Accesory(Pos::Neck, false), worn);  // waits for the scene to load
    EventNotifier::Notify(EventNotifier::Type::Scene_OnLoaded);
    // Loading may take several frames, so the test waits for the slot to change. The old collar is
    // given up by then, so its pointer is only compared, never followed.
    ASSERT_TRUE(FramesUntil([&] { return view->Accesory(Pos::Neck, false) != worn; }));
    engine::GameObject* collar = view->Accesory(Pos::Neck, false);
    EXPECT_EQ(collar->name(), "acc_neck_basic(Clone)");
    EXPECT_EQ(collar->transform()->parent(), view->_neckAccesoryNode.get());
    EventNotifier::Notify(EventNotifier::Type::Scene_OnLoaded);  // heard once: no second collar
    // Gives a second load, if one had started, time to show up.
    for (int i = 0; i < 10; ++i) engine::Engine::Tick();
    EXPECT_EQ(view->Accesory(Pos::Neck, false), collar);
    view->RemoveBasicCollar();
    EXPECT_FALSE(view->Accesory(Pos::Neck, false));
}

TEST_F(PetView, StencilValuesGoToTheBodyAndFurLayers) {
    view->SetStencilsColor({0.2f, 0.4f, 0.6f, 1.0f});
    // Every value differs between the two layers, so a mix-up would show. The colour is set first,
    // and its alpha of 1.0 is then replaced by base.m_Alpha, 0.5.
    CStencilsShaderParameters base, fur;
    base.m_Scale = 0.3f, base.m_Rotator = 45, base.m_TransformX = 0.1f, base.m_Alpha = 0.5f;
    fur.m_Scale = 0.7f, fur.m_TransformY = 0.9f;
    // Has to exist before the call whose message it should catch.
    engine::LogCapture log;
    view->SetStencilsParameter(base, fur);
    EXPECT_EQ(view->baseMaterial()->GetColor("_Color0"), glm::vec4(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_FLOAT_EQ(view->baseMaterial()->GetFloat("_scale"), 0.3f);
    EXPECT_FLOAT_EQ(view->baseMaterial()->GetFloat("_rotator"), 45.0f);
    EXPECT_FLOAT_EQ(view->furMaterial()->GetFloat("_scale"), 0.7f);
    EXPECT_FLOAT_EQ(view->furMaterial()->GetFloat("_transform_y"), 0.9f);
    EXPECT_TRUE(log.Contains("Base " + base.ToString() + "\nFur " + fur.ToString()));
    // One position goes to both layers and overwrites the values set above. The checks read x from
    // the fur and y from the body.
    view->SetStencilsPart(0.25f, 0.75f);
    EXPECT_FLOAT_EQ(view->furMaterial()->GetFloat("_transform_x"), 0.25f);
    EXPECT_FLOAT_EQ(view->baseMaterial()->GetFloat("_transform_y"), 0.75f);
    view->SetStencilsShape(Mask("Heart"), Mask("Fur_default"));
    // The two materials spell this property with different case, so the names cannot be swapped.
    EXPECT_EQ(view->baseMaterial()->GetTexture("_Custompatten"), "Heart");
    EXPECT_EQ(view->furMaterial()->GetTexture("_custompatten"), "Fur_default");
    // Hiding sets the scale of both layers to zero.
    view->HideTexture();
    EXPECT_FLOAT_EQ(view->baseMaterial()->GetFloat("_scale"), 0.0f);
    EXPECT_FLOAT_EQ(view->furMaterial()->GetFloat("_scale"), 0.0f);
}
