#pragma once
// Shared set-up of the pet tests: the freshly packed content through the real package loader,
// the game's registered types, frames until something holds, and a packed pet model.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/Frames.h"
#include "content/AssetBundleLoader.h"
#include "content/param/GameParam.h"
#include "startup/GameRegistration.h"
#include "engine/Engine.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/assets/ObjectTree.h"
#include "pet/body/AnimalUtils.h"
#include "pet/mind/AnimalThinkBase.h"
#include "save/UserData.h"
#include "support/TestEnvironment.h"

namespace pettest {

class PackedPets : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::UseBuiltStreamingAssets();
        Morvane::AssetBundleLoader::Init();
        Morvane::RegisterGameTypes();
    }

    template <class Pred>
    bool FramesUntil(Pred done, int limit = 2000) {
        return testsupport::FramesUntil(done, limit, [] { engine::Engine::Tick(); });
    }

    // A pet model instantiated from its package, after its first frame (the view has started).
    engine::GameObject* LoadPet(Morvane::Animal animal, int type, Morvane::AnimalTail tail = Morvane::AnimalTail::Long) {
        using Morvane::AnimalUtils;
        std::string name = AnimalUtils::GetAnimalTemplateName(animal, type, tail);
        std::shared_ptr<engine::TemplateAsset> tree;
        bool done = false;
        Morvane::AssetBundleLoader::LoadAssetAsync<engine::TemplateAsset>(AnimalUtils::GetPackageName(animal, name), name,
                                                                          [&](auto asset) {
                                                                              tree = asset;
                                                                              done = true;
                                                                          });
        if (!FramesUntil([&] { return done; }) || !tree) return nullptr;
        engine::GameObject* pet = engine::Instantiate(tree);
        engine::Engine::Tick();
        return pet;
    }

    static void StoreTable(const std::string& asset, const Morvane::Json& data) {
        for (const auto& entry : Morvane::GameParam::LoadList())
            if (entry.asset == asset) {
                ASSERT_TRUE(entry.store(data)) << asset;
                return;
            }
        FAIL() << "no table " << asset;
    }
};

// The packed pets with the global tables and the mind's tables loaded, a seeded random source,
// and one cat's record (the calico "Mike", coat colour 2) in a fresh user data.
class PackedCatRecord : public PackedPets {
protected:
    void SetUp() override {
        PackedPets::SetUp();
        Morvane::GameParam::LoadParams(nullptr, false);
        Morvane::AnimalThinkBase::LoadParams(nullptr, false);
        engine::Random::InitState(20261228);
        Morvane::UserData::Init();
        record = Morvane::UserData::AddAnimalData(-1);
        record->Data().SetDefault();
        record->Data().SetPersonalData("Mike", Morvane::Animal::Cat, 0, 2, Morvane::Sex::Female, Morvane::AnimalCharacter{},
                                       Morvane::AnimalCharacterDetail{}, Morvane::AnimalTail::Long, 0, 0);
    }
    void TearDown() override { Morvane::AnimalThinkBase::Reset(); }

    Morvane::AnimalDataAccessorPtr record;
};

}  // namespace pettest
