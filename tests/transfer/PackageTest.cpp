// The transfer package: what a device packs, how a target applies it, and the packages a
// target refuses without touching its files.
#include <gtest/gtest.h>

#include "download/DownloadAssetBundleUtils.h"
#include "save/SaveData.h"
#include "transfer/SaveDataMigrationConverter.h"
#include "transfer/TransferFixture.h"

using namespace Morvane;
using namespace Morvane::SaveDataMigration;
using namespace transfertest;

namespace {

// Paths as a package stores them: they start with a slash and are relative to the persistent
// folder. The same constant serves as an entry's path and, through Persistent(), as the file on
// disk.
const std::string kUser = "/SaveData/0.save";
const std::string kSystem = "/SaveData/system.save";
const std::string kList = "/downloaded.json";

// The voice files are written in the reverse of the order in which the package is expected to hold
// them, so a packer that kept the order of writing would not pass the first test.
void WriteSourceFiles() {
    WriteFile(Persistent(kSystem), "system bytes");
    WriteFile(Persistent("/SaveData/voicedata_float_None.save"), "voice none");
    WriteFile(Persistent("/SaveData/voicedata_float_Sit_Beg.save"), "voice beg");
    // The explicit length of 10 (5 + 1 + 4) keeps the zero byte and what follows it. Without it
    // the string would end after "voice", and the test could not show that contents are packed as
    // raw bytes.
    WriteFile(Persistent("/SaveData/voicedata_float_Stand_Idle.save"), std::string("voice\0idle", 10));
    WriteFile(Persistent(kList), "{\"_assets\":[]}");
    WriteFile(Persistent(kUser), "user bytes");
    WriteFile(Persistent("/SaveData/0_mirror.save"), "mirror");      // not packed
    WriteFile(Persistent("/migration_upload_work"), "work");          // not packed
}

// The stored entries of a package: (path, content), checking each digest on the way.
std::vector<std::pair<std::string, std::string>> Entries(const Bytes& package, std::string* version) {
    // The cursor shared by the reads below. The layout is version length, version, entry count,
    // then for each entry a length followed by its bytes for path, content and digest. A read that
    // succeeds moves `at` past what it took, so the calls must stay in this order.
    size_t at = 0;
    std::int32_t length = 0, count = 0;
    // EXPECT instead of ASSERT: a fatal assertion returns without a value, which does not compile
    // in a function that returns the entries.
    EXPECT_TRUE(Converter::ReadBufferInt32(package, at, length));
    EXPECT_TRUE(Converter::ReadBufferString(package, at, static_cast<size_t>(length), *version));
    EXPECT_TRUE(Converter::ReadBufferInt32(package, at, count));
    std::vector<std::pair<std::string, std::string>> entries;
    for (int i = 0; i < count; ++i) {
        std::string path, content;
        Bytes digest;
        EXPECT_TRUE(Converter::ReadBufferInt32(package, at, length));
        EXPECT_TRUE(Converter::ReadBufferString(package, at, static_cast<size_t>(length), path));
        EXPECT_TRUE(Converter::ReadBufferInt32(package, at, length));
        EXPECT_TRUE(Converter::ReadBufferString(package, at, static_cast<size_t>(length), content));
        EXPECT_TRUE(Converter::ReadBufferInt32(package, at, length));
        EXPECT_EQ(length, 16);
        EXPECT_TRUE(Converter::ReadBufferBytes(package, at, static_cast<size_t>(length), digest));
        // Computed again from the content just read, so the stored digest is checked against the
        // bytes beside it and not against a fixed value.
        const auto md5 = engine::Encoding::Md5(content);
        EXPECT_EQ(digest, Bytes(md5.begin(), md5.end())) << path;
        entries.emplace_back(path, content);
    }
    // The packer must end with the last digest. A target tolerates bytes after the last entry, so
    // applying a package would not reveal surplus bytes; this check does.
    EXPECT_EQ(at, package.size());
    return entries;
}

}  // namespace

TEST(TransferPackage, PacksTheSavesInTheirOrderWithDigestsAndLeavesTheRestBehind) {
    WriteSourceFiles();
    auto package = Converter::CreateUploadBinary();
    // Stops the test before the empty result would be dereferenced below.
    ASSERT_TRUE(package);
    std::string version;
    const auto entries = Entries(*package, &version);
    EXPECT_EQ(version, "1.0.0");
    const std::vector<std::pair<std::string, std::string>> expected{
        {kSystem, "system bytes"},
        {"/SaveData/voicedata_float_Stand_Idle.save", std::string("voice\0idle", 10)},
        {"/SaveData/voicedata_float_Sit_Beg.save", "voice beg"},
        {"/SaveData/voicedata_float_None.save", "voice none"},  // -1 counts as the largest
        {kList, "{\"_assets\":[]}"},
        {kUser, "user bytes"}};
    // Comparing the whole vectors checks number, order, paths and contents at once; a mirror or
    // work file among the entries would show as an additional element.
    EXPECT_EQ(entries, expected);
}

TEST(TransferPackage, IsNotBuiltWhenAnAlwaysPackedFileIsMissing) {
    // The voice files are not in this list: a package can be built without them, as long as these
    // three exist.
    for (const auto& missing : {kSystem, kList, kUser}) {
        // Written anew in each round, so that the file removed in the round before is back and
        // exactly one is missing.
        WriteSourceFiles();
        std::filesystem::remove(Persistent(missing));
        EXPECT_FALSE(Converter::CreateUploadBinary()) << missing;
    }
}

TEST(TransferPackage, ApplyingReplacesTheTargetsSavesAndDownloadedContent) {
    WriteSourceFiles();
    auto package = Converter::CreateUploadBinary();
    ASSERT_TRUE(package);
    // The package is already in memory. Emptying the folder makes sure that the files read at the
    // end come from the package and are not left over from the source.
    std::filesystem::remove_all(engine::Paths::PersistentDataPath());
    // The target's own files: all replaced or removed.
    WriteFile(Persistent(kUser), "old user");
    WriteFile(Persistent("/SaveData/0_mirror.save"), "old mirror");
    WriteFile(Persistent("/SaveData/0_backup.save"), "old backup");
    WriteFile(Persistent("/SaveData/voicedata_float_Sit_Paw.save"), "old voice");  // not in the package
    WriteFile(Persistent("/catalog.json"), "{}");
    WriteFile(Persistent("/download_restart_data.json"), "{}");
    WriteFile(Persistent("/AssetBundle/cat/cat_mike"), "package");
    bool result = false;
    auto* host = MakeHost();
    // The callback writes to the local `result` by reference, and no frame is run before the
    // check, so the routine has to report within StartRoutine itself.
    host->StartRoutine(Converter::ApplyDownloadBinary(*package, [&](bool ok) { result = ok; }));
    EXPECT_TRUE(result);  // in its first step
    EXPECT_EQ(ReadFile(Persistent(kUser)), "user bytes");
    EXPECT_EQ(ReadFile(Persistent(kSystem)), "system bytes");
    EXPECT_EQ(ReadFile(Persistent("/SaveData/voicedata_float_None.save")), "voice none");
    EXPECT_EQ(ReadFile(Persistent(kList)), "{\"_assets\":[]}");
    // The last path is the folder, so the whole of it must be gone and not just the bundle written
    // into it above.
    for (const char* gone : {"/SaveData/0_mirror.save", "/SaveData/0_backup.save", "/SaveData/voicedata_float_Sit_Paw.save",
                             "/catalog.json", "/download_restart_data.json", "/AssetBundle"})
        EXPECT_FALSE(std::filesystem::exists(Persistent(gone))) << gone;
}

// The packer writes version "1.0.0", so "9.9.9" shows that the version does not decide. The count
// of 4 includes the repeated path twice; "trailing" lies beyond the fourth entry and is not taken
// for a fifth.
TEST(TransferPackage, AppliesWhatTheFormatAllows) {
    // Another version, an empty file, the same path twice (the later wins), bytes after the end.
    auto package = PackageWriter::Header("9.9.9", 4)
                       .Entry(kSystem, "")
                       .Entry(kUser, "first")
                       .Entry(kList, "list")
                       .Entry(kUser, "second")
                       .Raw(ToBytes("trailing"))
                       .out;
    ASSERT_TRUE(Converter::Apply(package));
    EXPECT_EQ(ReadFile(Persistent(kUser)), "second");
    // Checked apart from the content: an empty entry has to create an empty file, not be skipped.
    EXPECT_TRUE(std::filesystem::exists(Persistent(kSystem)));
    EXPECT_EQ(ReadFile(Persistent(kSystem)), "");
}

TEST(TransferPackage, AFaultyPackageIsRefusedAndTheTargetKeepsItsFiles) {
    const auto good = PackageWriter::Header("1", 2).Entry(kSystem, "s").Entry(kUser, "u").out;
    auto cut = good;
    // The package ends with a digest of 16 bytes, so taking off 3 leaves 13 of them while the
    // stored length still says 16.
    cut.resize(cut.size() - 3);
    auto flipped = good;
    flipped[flipped.size() - 20] ^= 0x01;  // a byte of the last content or digest
    // Several cases put a sound entry for the user save before the faulty one. A target that wrote
    // each entry as it read it would have replaced "mine" by "u" before meeting the fault, so the
    // whole package has to be checked before the first write.
    struct Case {
        const char* name;
        Bytes package;
    } cases[] = {
        {"cut short", cut},
        {"a content that differs from its digest", flipped},
        {"a digest of 15 bytes", PackageWriter::Header("1", 1).Entry(kUser, "u", 15).out},
        {"a digest of 17 bytes", PackageWriter::Header("1", 1).Entry(kUser, "u", 17).out},
        {"a negative length", PackageWriter::Header("1", 1).Int(-1).out},
        {"a path climbing out", PackageWriter::Header("1", 2).Entry(kUser, "u").Entry("/SaveData/../../escape", "x").out},
        {"a path not transferred", PackageWriter::Header("1", 2).Entry(kUser, "u").Entry("/migration_upload_work", "x").out},
        {"an absolute path", PackageWriter::Header("1", 2).Entry(kUser, "u").Entry("//etc/passwd", "x").out},
        {"no entries", PackageWriter::Header("1", 0).out},
        {"a negative count", PackageWriter::Header("1", -3).out},
        {"no user save", PackageWriter::Header("1", 1).Entry(kSystem, "s").out},
        {"nothing at all", Bytes{}},
    };
    // The files are written again for each case, so damage done by one case cannot show up in the
    // next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(Persistent(kUser), "mine");
        // No package here names the mirror, but a successful apply removes it. Its survival shows
        // that the clearing of old files had not begun either.
        WriteFile(Persistent("/SaveData/0_mirror.save"), "my mirror");
        WriteFile(Persistent(kSystem), "my system");
        EXPECT_FALSE(Converter::Apply(c.package));
        EXPECT_EQ(ReadFile(Persistent(kUser)), "mine");
        EXPECT_EQ(ReadFile(Persistent("/SaveData/0_mirror.save")), "my mirror");
        EXPECT_EQ(ReadFile(Persistent(kSystem)), "my system");
        EXPECT_FALSE(std::filesystem::exists(Persistent("/escape")));
        // "/SaveData/../../escape" goes up twice, once out of SaveData and once out of the
        // persistent folder, so this is where it would land. The line before covers a path cut
        // back to the folder's root.
        EXPECT_FALSE(std::filesystem::exists(engine::Paths::PersistentDataPath() + "/../escape"));
    }
}

TEST(TransferPackage, ReadersKeepTheirPlaceWhenTooFewBytesRemain) {
    const Bytes buffer{0x01, 0x02, 0x03};
    size_t at = 0;
    std::int32_t value = 7;
    // Three bytes cannot fill four: the read fails, the cursor stays at 0, and the value is set to
    // 0 instead of keeping its 7.
    EXPECT_FALSE(Converter::ReadBufferInt32(buffer, at, value));
    EXPECT_EQ(at, 0u);
    EXPECT_EQ(value, 0);
    std::string text = "x";
    EXPECT_FALSE(Converter::ReadBufferString(buffer, at, 4, text));
    EXPECT_TRUE(text.empty());
    // A failed read costs nothing: the next one starts at the same place and takes bytes 0 and 1.
    EXPECT_TRUE(Converter::ReadBufferString(buffer, at, 2, text));
    EXPECT_EQ(at, 2u);
    Bytes bytes{9};
    // One byte is left and two are asked for. The vector starts with an element so that its
    // clearing can be seen.
    EXPECT_FALSE(Converter::ReadBufferBytes(buffer, at, 2, bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(at, 2u);
    // 2 + 1 ends exactly at the buffer's three bytes and fits; 4 is already past the end, so it is
    // refused even with 0 added.
    EXPECT_TRUE(Converter::CheckBufferSize(buffer, 2, 1));
    EXPECT_FALSE(Converter::CheckBufferSize(buffer, 4, 0));
    // The lowest byte comes first: fe ff ff ff is 0xfffffffe, which is -2 as a signed number.
    const Bytes le{0xfe, 0xff, 0xff, 0xff};
    at = 0;
    EXPECT_TRUE(Converter::ReadBufferInt32(le, at, value));
    EXPECT_EQ(value, -2);
}

TEST(TransferPackage, StoredPathsJoinOnlyInsideThePersistentFolder) {
    const std::string root = engine::Paths::PersistentDataPath();
    // The leading slash is optional; with or without it the path is joined to the folder by one
    // slash.
    EXPECT_EQ(Converter::SafeJoin("/SaveData/0.save"), root + "/SaveData/0.save");
    EXPECT_EQ(Converter::SafeJoin("downloaded.json"), root + "/downloaded.json");
    // Such paths are refused, not tidied up: "/./a" and "/a//b" would stay inside the folder and
    // are turned down all the same.
    for (const char* bad : {"", "/", "//x", "/a//b", "/./a", "/a/.", "/..", "/a/../../b", "/a\\b"})
        EXPECT_FALSE(Converter::SafeJoin(bad)) << bad;
    // Names the system refuses to resolve: a file name too long, a path too long.
    std::string deep;
    // 20 parts of 251 characters make 5020. Each name is short enough by itself, so here the total
    // length is what fails; the other path fails on a single name of 305 characters.
    for (int i = 0; i < 20; ++i) deep += "/" + std::string(250, 'd');
    for (const std::string& bad : {"/" + std::string(300, 'n') + ".save", deep})
        EXPECT_FALSE(Converter::SafeJoin(bad)) << bad.size();
}
