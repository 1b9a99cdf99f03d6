#pragma once
// Shared set-up of the dress-up tests: the packed content with the six clothes tables, and the
// content server's clothes packages on the device as a finished download leaves them (copied into
// the data folder's download root, the server's catalog registered).
#include <string>

#include "content/master/Master.h"
#include "engine/Paths.h"
#include "pet/PetFixture.h"
#include "support/PackageFixture.h"
#include "support/TestEnvironment.h"

namespace dressuptest {

class DressUp : public pettest::PackedPets {
protected:
    void SetUp() override {
        PackedPets::SetUp();
        // The downloads go to the test's own folder (the reset above pointed at the user's).
        engine::Paths::SetPersistentDataPath(testsupport::TestFolder() + "/persistent");
        using Morvane::Language;
        Master::Dress::Init(Language::en, "dress", nullptr, false);
        Master::Skirt::Init(Language::en, "skirt", nullptr, false);
        Master::HeadAccesory::Init(Language::en, "head_accesory", nullptr, false);
        Master::GlassAccesory::Init(Language::en, "glass_accesory", nullptr, false);
        Master::NeckAccesory::Init(Language::en, "neck_accesory", nullptr, false);
        Master::BodyAccesory::Init(Language::en, "body_accesory", nullptr, false);
        ASSERT_TRUE(testsupport::PutServerPackagesOnTheDevice());
    }
};

}  // namespace dressuptest
