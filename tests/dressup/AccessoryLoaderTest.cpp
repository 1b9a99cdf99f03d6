// The accessory loader on packed pets with the content set's clothes: every row of the six tables
// on every cat breed, the request counter, the lens materials, the masks and the ear rules.
#include <gtest/gtest.h>

#include "dressup/DressChanger.h"
#include "core/ObjectSort.h"
#include "dressup/DressUpFixture.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "pet/body/AnimalController.h"
#include "pet/body/AnimalUtils.h"

using namespace Morvane;
using Pos = AccesoryPosition;

namespace {

class AccessoryLoader : public dressuptest::DressUp {
protected:
    void SetUp() override {
        DressUp::SetUp();
        shader = std::make_shared<engine::ComputeShader>("BlendTextureComputeShader", std::vector<std::string>{"CSMain"});
    }
    AnimalController* Pet(Animal animal, int type) {
        engine::GameObject* pet = LoadPet(animal, type);
        return pet ? pet->GetComponent<AnimalController>() : nullptr;
    }
    // One item load run to its end; true when its completion ran.
    bool Load(DressChanger::Loader& loader, AnimalController* pet, Animal animal, int type, Pos pos, int id, bool is_tmp = false) {
        bool done = false;
        loader.LoadClothData(pet, animal, type, pos, id, is_tmp, [&done] { done = true; });
        return FramesUntil([&] { return done; });
    }
    static engine::Renderer* RendererOf(engine::GameObject* item) {
        return item ? item->GetComponentInChildren<engine::Renderer>(true) : nullptr;
    }
    static std::string Named(const engine::TexturePtr& t) { return t ? t->name() : "(none)"; }

    engine::ComputeShaderPtr shader;
};

std::vector<int> Ids(Pos pos) {
    switch (pos) {
        case Pos::Back: return Master::BodyAccesory::GetIds();
        case Pos::Neck: return Master::NeckAccesory::GetIds();
        case Pos::Glass: return Master::GlassAccesory::GetIds();
        case Pos::Head: return Master::HeadAccesory::GetIds();
        case Pos::Skirt: return Master::Skirt::GetIds();
        case Pos::Dress: return Master::Dress::GetIds();
    }
    return {};
}

const Master::IMasterAccesoryParam* Row(Pos pos, int id) {
    switch (pos) {
        case Pos::Back: return &Master::BodyAccesory::GetParam(id)->_;
        case Pos::Neck: return &Master::NeckAccesory::GetParam(id)->_;
        case Pos::Glass: return &Master::GlassAccesory::GetParam(id)->_;
        case Pos::Head: return &Master::HeadAccesory::GetParam(id)->_;
        case Pos::Skirt: return &Master::Skirt::GetParam(id)->_;
        case Pos::Dress: return &Master::Dress::GetParam(id)->_;
    }
    return nullptr;
}

}  // namespace

// Every row of every slot on every cat breed finds its model, material and masks, and the worn item
// carries its own copy of the material.
TEST_F(AccessoryLoader, EveryClothesRowDressesEveryCatBreed) {
    for (int type = 0; type < static_cast<int>(CatType::Count); ++type) {
        AnimalController* pet = Pet(Animal::Cat, type);
        ASSERT_TRUE(pet) << type;
        DressChanger::Loader loader(shader, false);
        const std::string cloth = AnimalUtils::GetClothName(Animal::Cat, type);
        for (int slot = 0; slot < 6; ++slot) {
            const Pos pos = static_cast<Pos>(slot);
            for (int id : Ids(pos)) {
                SCOPED_TRACE("breed " + std::to_string(type) + " slot " + std::to_string(slot) + " id " + std::to_string(id));
                ASSERT_TRUE(Load(loader, pet, Animal::Cat, type, pos, id));
                engine::GameObject* item = pet->Accesory(pos, false);
                ASSERT_TRUE(item) << "nothing put on";
                EXPECT_EQ(item->name(), Row(pos, id)->GetPrefabName(cloth) + "(Clone)");
                engine::Renderer* renderer = RendererOf(item);
                ASSERT_TRUE(renderer);
                const auto& mats = renderer->sharedMaterials();
                ASSERT_FALSE(mats.empty());
                EXPECT_TRUE(std::any_of(mats.begin(), mats.end(),
                                        [&](const auto& m) { return m && m->name() == Row(pos, id)->GetMaterialName(); }));
                if (pos == Pos::Neck || pos == Pos::Dress || (pos == Pos::Head && !Master::HeadAccesory::GetParam(id)->_.furMask.empty())) {
                    EXPECT_TRUE(pet->furMask()) << "no fur mask";
                }
            }
        }
        engine::Object::Destroy(pet->gameObject());
        engine::Engine::Tick();
    }
}

TEST_F(AccessoryLoader, ADressOnAScottishFoldUsesTheSharedModelWithItsOwnMasks) {
    AnimalController* fold = Pet(Animal::Cat, static_cast<int>(CatType::ScottishFold));
    ASSERT_TRUE(fold);
    DressChanger::Loader loader(shader, false);
    ASSERT_TRUE(Load(loader, fold, Animal::Cat, 1, Pos::Dress, 3));  // a hood
    ASSERT_TRUE(fold->Accesory(Pos::Dress, false));
    EXPECT_EQ(fold->Accesory(Pos::Dress, false)->name(), "cos_catmike_clothparker1(Clone)");
    EXPECT_EQ(Named(fold->furMask()), "cos_scottishfold_mask_clothparker");
    EXPECT_EQ(Named(fold->baseMaterial()->GetTextureObject(AnimalUtils::MASK_ID)), "cos_scottishfold_bodymask_clothparker");
    auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(RendererOf(fold->Accesory(Pos::Dress, false)));
    ASSERT_TRUE(skinned);
    EXPECT_TRUE(skinned->updateWhenOffscreen);
}

// Glasses and sunglasses take their lens as a second material slot ("heart" designs at 1, the others
// at 0); nose items have one material.
TEST_F(AccessoryLoader, LensMaterialsByGlassesType) {
    AnimalController* pet = Pet(Animal::Cat, 0);
    ASSERT_TRUE(pet);
    DressChanger::Loader loader(shader, false);
    struct Case {
        int id;
        std::vector<std::string> materials;
    };
    const Case cases[] = {
        {1, {"mt_acc_glasses_sunglass_alpha", "mt_acc_glasses_star_001"}},  // sunglasses
        {2, {"mt_acc_glasses_heart_003", "mt_acc_glasses_sunglass_alpha"}},  // sunglasses, heart
        {3, {"mt_acc_glasses_alpha", "mt_acc_glasses_round_001"}},           // glasses
        {5, {"mt_acc_glasses_partynose_001"}},                                // nose
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(Load(loader, pet, Animal::Cat, 0, Pos::Glass, c.id));
        std::vector<std::string> names;
        for (const auto& m : RendererOf(pet->Accesory(Pos::Glass, false))->sharedMaterials()) names.push_back(m ? m->name() : "");
        EXPECT_EQ(names, c.materials);
    }
}

// With the counter check on, only the latest of several try-ons is put on; the others neither
// attach nor complete. A worn load issued with the check off is still put on when later try-ons
// follow at once.
TEST_F(AccessoryLoader, TheRequestCounterDropsOvertakenTryOnsButNotAnUncheckedWornLoad) {
    AnimalController* pet = Pet(Animal::Cat, 0);
    ASSERT_TRUE(pet);
    DressChanger::Loader loader(shader, true);
    int completed = 0;
    bool last = false;
    loader.LoadClothData(pet, Animal::Cat, 0, Pos::Head, 1, true, [&] { ++completed; });
    loader.LoadClothData(pet, Animal::Cat, 0, Pos::Head, 2, true, [&] { ++completed; });
    loader.LoadClothData(pet, Animal::Cat, 0, Pos::Head, 6, true, [&] { last = true; });
    ASSERT_TRUE(FramesUntil([&] { return last; }));
    engine::Engine::Tick();
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(pet->Accesory(Pos::Head, true));
    EXPECT_EQ(pet->Accesory(Pos::Head, true)->name(), "acc_head_witch(Clone)");
    EXPECT_FALSE(pet->Accesory(Pos::Head, false));

    bool worn = false;
    loader.UseCounter(false);
    loader.LoadClothData(pet, Animal::Cat, 0, Pos::Neck, 5, false, [&] { worn = true; });
    loader.UseCounter(true);
    bool tried = false;
    loader.LoadClothData(pet, Animal::Cat, 0, Pos::Skirt, 1, true, nullptr);
    loader.LoadClothData(pet, Animal::Cat, 0, Pos::Skirt, 3, true, [&] { tried = true; });
    ASSERT_TRUE(FramesUntil([&] { return worn && tried; }));
    ASSERT_TRUE(pet->Accesory(Pos::Neck, false));
    EXPECT_EQ(pet->Accesory(Pos::Neck, false)->name(), "acc_neck_bow(Clone)");
    EXPECT_EQ(pet->Accesory(Pos::Skirt, true)->name(), "cos_catmike_skirt(Clone)");
}

// A batch completes once, after all of its items (or at once without any); ids the tables do not
// hold attach nothing but still count down, so the batch still ends.
TEST_F(AccessoryLoader, BatchCompletesOnceAfterAllItemsAndWithUnknownIds) {
    AnimalController* pet = Pet(Animal::Cat, 0);
    ASSERT_TRUE(pet);
    DressChanger::Loader loader(shader, false);
    int done = 0;
    loader.LoadClothData(pet, Animal::Cat, 0, std::array<int32_t, 6>{-1, -1, -1, -1, -1, -1}, [&] { ++done; });
    EXPECT_EQ(done, 1);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(pet->Accesory(static_cast<Pos>(i), false));

    done = 0;
    loader.LoadClothData(pet, Animal::Cat, 0, std::array<int32_t, 6>{1, 3, 999, 1, -1, 2}, [&] { ++done; });
    ASSERT_TRUE(FramesUntil([&] { return done > 0; }));
    for (int i = 0; i < 20; ++i) engine::Engine::Tick();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(pet->Accesory(Pos::Back, false)->name(), "acc_body_wing(Clone)");
    EXPECT_EQ(pet->Accesory(Pos::Neck, false)->name(), "acc_neck_bandana(Clone)");
    EXPECT_FALSE(pet->Accesory(Pos::Glass, false));
    EXPECT_EQ(pet->Accesory(Pos::Head, false)->name(), "acc_head_crown(Clone)");
    EXPECT_FALSE(pet->Accesory(Pos::Skirt, false));
    EXPECT_EQ(pet->Accesory(Pos::Dress, false)->name(), "cos_catmike_clothnosleeve1(Clone)");

    // The same with the counter check on: the batch's worn items are not overtaken by one another.
    DressChanger::Loader checked(shader, true);
    done = 0;
    checked.LoadClothData(pet, Animal::Cat, 0, std::array<int32_t, 6>{2, -1, -1, 6, -1, -1}, [&] { ++done; });
    ASSERT_TRUE(FramesUntil([&] { return done > 0; }));
    EXPECT_EQ(pet->Accesory(Pos::Back, false)->name(), "cos_catmike_accessories_cape(Clone)");
    EXPECT_EQ(pet->Accesory(Pos::Head, false)->name(), "acc_head_witch(Clone)");
}

// A head item without a fur mask clears the slot's mask; the ears hide by the row's flag, with the
// Labrador's own flag on a Labrador.
TEST_F(AccessoryLoader, HeadItemsSetTheFurMaskAndTheEars) {
    AnimalController* cat = Pet(Animal::Cat, 0);
    ASSERT_TRUE(cat);
    DressChanger::Loader loader(shader, false);
    ASSERT_TRUE(Load(loader, cat, Animal::Cat, 0, Pos::Head, 4));  // a cap with its fur mask
    EXPECT_EQ(Named(cat->furMask()), "acc_catmike_accmask_cap");
    ASSERT_TRUE(Load(loader, cat, Animal::Cat, 0, Pos::Head, 6));  // the witch hat: no mask, hides the ears
    EXPECT_FALSE(cat->furMask());
    auto earScale = [](AnimalController* pet) {
        engine::Transform* ear = TransformSearch::SearchTransformFromNameInChildren(pet->transform(), "LeftEar");
        return ear ? ear->localScale().x : -1.0f;
    };
    EXPECT_EQ(earScale(cat), 0.0f);

    AnimalController* labrador = Pet(Animal::Dog, static_cast<int>(DogType::LabradorRetriever));
    ASSERT_TRUE(labrador);
    ASSERT_TRUE(Load(loader, labrador, Animal::Dog, static_cast<int>(DogType::LabradorRetriever), Pos::Head, 6));
    ASSERT_TRUE(labrador->Accesory(Pos::Head, false));
    EXPECT_EQ(earScale(labrador), 1.0f);  // hideEarLabrador is off for this hat
}

// A try-on that arrives while the menu's remove button holds the cursor stays hidden.
TEST_F(AccessoryLoader, ATryOnArrivingWhileRemoveIsSelectedStaysHidden) {
    AnimalController* pet = Pet(Animal::Cat, 0);
    ASSERT_TRUE(pet);
    DressChanger::Loader loader(shader, true);
    DressChanger::IsRemoveSelect(true);
    const bool loaded = Load(loader, pet, Animal::Cat, 0, Pos::Neck, 5, true);
    DressChanger::IsRemoveSelect(false);
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(pet->Accesory(Pos::Neck, true));
    EXPECT_FALSE(pet->Accesory(Pos::Neck, true)->activeSelf());
}
