// The two packages start-up keeps resident, from the freshly packed content: the font, and the
// icon textures, which must cover every icon name the packed master rows give (and nothing else).
#include <gtest/gtest.h>

#include <set>

#include "content/AssetBundleLoader.h"
#include "engine/Paths.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/Package.h"
#include "icons/IconNames.h"
#include "support/TestEnvironment.h"

using namespace Morvane;

namespace {

constexpr const char* kIconPackage = "icon_tex";

class ResidentPackages : public ::testing::Test {
protected:
    // The content path has to be set before the loader's Init, so that the loader starts on the
    // built assets.
    void SetUp() override {
        testsupport::UseBuiltStreamingAssets();
        AssetBundleLoader::Init();
    }
    // Expects the callback to have run by the time Init returns, since it writes to a local by
    // reference. An ASSERT leaves only this function, so LoadItemKinds goes on to the next kind
    // after a failure, and the test has to check for fatal failures itself.
    template <class Kind>
    void Load(const char* name) {
        bool loaded = false;
        Kind::Init(Language::en, name, [&] { loaded = true; }, false);
        ASSERT_TRUE(loaded) << name;
        ASSERT_FALSE(Kind::GetIds().empty()) << name;
    }
    // The kinds whose rows have icon rules, as start-up loads them.
    void LoadItemKinds() {
        Master::ResetAllKinds();
        Load<Master::Food>("food");
        Load<Master::Disc>("disc");
        Load<Master::Feather>("feather");
        Load<Master::ThrowToy>("throw_toy");
        Load<Master::Interior>("interior");
        Load<Master::Dress>("dress");
        Load<Master::Skirt>("skirt");
        Load<Master::HeadAccesory>("head_accesory");
        Load<Master::GlassAccesory>("glass_accesory");
        Load<Master::NeckAccesory>("neck_accesory");
        Load<Master::BodyAccesory>("body_accesory");
        Load<Master::RoomPattern>("room_pattern");
        Load<Master::RoomTheme>("room_theme");
    }
};

}  // namespace

TEST_F(ResidentPackages, TheStartUpAssetsLoadThroughTheLoader) {
    auto font = AssetBundleLoader::LoadAsset<engine::Font>("font", "FOT-NewCinemaAStd-D");
    ASSERT_NE(font, nullptr);
    EXPECT_GT(font->size(), 0);
    EXPECT_NE(AssetBundleLoader::LoadAsset<engine::Texture>(kIconPackage, icons::kResidentIcon), nullptr);
}

TEST_F(ResidentPackages, TheIconPackageHoldsATextureForEveryIconNameOfEveryRowAndNothingElse) {
    // Stops the test if a kind failed to load; with rows absent, the name set would be too small
    // and the checks below would blame the package.
    ASSERT_NO_FATAL_FAILURE(LoadItemKinds());
    const icons::IconNameMap names = icons::RequiredIconNames();
    // Every kind with an item icon rule contributes; the group icons come with the clothes.
    for (const char* prefix : {"ui_btn_", "toy_disc_", "toy_ria_", "toy_thr_", "in_", "cos_cloth", "cos_skirt_",
                               "acc_head_", "acc_glasses_", "acc_sunglasses_", "acc_neck_", "acc_body_"}) {
        // The names are sorted, so those with a given prefix stand together, starting at
        // lower_bound. Looking at that one entry is enough to tell whether any exists.
        auto it = names.lower_bound(prefix);
        EXPECT_TRUE(it != names.end() && it->first.rfind(prefix, 0) == 0) << "no icon starts with " << prefix;
    }
    // Opened straight from its file rather than through the loader, because the last check needs
    // the package's full list of assets.
    auto package =
        engine::Package::OpenFromFile(engine::Paths::StreamingAssetsPath() + AssetBundleLoader::kSourceDirectory + kIconPackage);
    ASSERT_NE(package, nullptr);
    // First direction: each required name must load as a texture with a non-zero area. The mapped
    // row goes into the message to show who asked for the icon.
    for (const auto& [name, row] : names) {
        auto texture = package->LoadAsset<engine::Texture>(name);
        EXPECT_NE(texture, nullptr) << kIconPackage << " has no texture " << name << " (" << row << ")";
        if (texture) {
            EXPECT_GT(texture->width() * texture->height(), 0) << name;
        }
    }
    // Second direction: an asset that no row asks for is an error too, so the package cannot
    // gather leftovers.
    for (const auto& asset : package->GetAllAssetNames())
        EXPECT_EQ(names.count(asset), 1u) << kIconPackage << " holds " << asset << ", which no row names";
}
