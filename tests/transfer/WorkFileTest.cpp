// The work files that let a transfer survive a restart, and the start-up checks reading them.
#include <gtest/gtest.h>

#include "engine/Settings.h"
#include "transfer/SaveDataMigrationController.h"
#include "transfer/TransferFixture.h"

using namespace Morvane;
using namespace transfertest;
using Work = SaveDataMigrationControllerFSM;

// Each record is checked twice: field by field through Read, and as exact text after decrypting
// the file. The exact text also fixes key order and the absence of spaces, which a field check
// alone would let slip.
TEST(TransferWorkFiles, RecordsReadBackUnchangedAsCompactJsonUnderTheCipher) {
    // In milliseconds this is far above 4294967296, the 32-bit limit, so a value narrowed anywhere
    // between Write and Read would come back changed. The trailing 123 would expose a cut to whole
    // seconds.
    const std::int64_t after2038 = 4102444800123;  // 2100-01-01, in ms
    ASSERT_TRUE(Work::MigrationUploadWork::Write(true, "Abc123XYZ9", "0000000042", after2038));
    auto upload = Work::MigrationUploadWork::Read();
    ASSERT_TRUE(upload);
    EXPECT_TRUE(upload->_complete);
    EXPECT_EQ(upload->_password, "Abc123XYZ9");
    // The code has to stay a string all the way: handled as a number, "0000000042" would come back
    // as "42".
    EXPECT_EQ(upload->_migrationCode, "0000000042");
    EXPECT_EQ(upload->_expirationDate, after2038);
    const auto bytes = ToBytes(ReadFile(Work::MigrationUploadWork::FilePath()));
    EXPECT_EQ(Work::Encrypter::Decrypt(bytes),
              R"({"_complete":true,"_password":"Abc123XYZ9","_migrationCode":"0000000042","_expirationDate":4102444800123})");
    // The cipher text fills whole 16-byte blocks. The "cut" case further down breaks this rule by
    // dropping one byte.
    EXPECT_EQ(bytes.size() % 16, 0u);
    EXPECT_EQ(ReadFile(Work::MigrationUploadWork::FilePath()).find("Abc123"), std::string::npos);

    // Written at the password's confirmation: no code and no expiry yet.
    ASSERT_TRUE(Work::MigrationUploadWork::Write(false, "pw", "", 0));
    // This shorter record has to replace the longer one completely, as leftover bytes would spoil
    // the decrypted text. Empty values are still written, as "" and 0, rather than left out.
    EXPECT_EQ(Work::Encrypter::Decrypt(ToBytes(ReadFile(Work::MigrationUploadWork::FilePath()))),
              R"({"_complete":false,"_password":"pw","_migrationCode":"","_expirationDate":0})");
}

// The identifier comes from the caller, not from Write, so a fresh one for each code entry depends
// on passing a new NewUuid every time.
TEST(TransferWorkFiles, EachCodeEntryReplacesTheDownloadRecordWithANewIdentifier) {
    ASSERT_TRUE(Work::MigrationDownloadWork::Write("111", "", engine::Encoding::NewUuid()));
    const auto first = Work::MigrationDownloadWork::Read();
    ASSERT_TRUE(Work::MigrationDownloadWork::Write("222", "pw", engine::Encoding::NewUuid()));
    const auto second = Work::MigrationDownloadWork::Read();
    // Both reads must have succeeded before the fields are reached through ->, hence ASSERT
    // instead of EXPECT.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->_migrationCode, "222");
    EXPECT_EQ(second->_password, "pw");
    EXPECT_NE(second->_localUUID, first->_localUUID);
    // The identifier is random, so the expected text is put together from the record just read;
    // the other parts are fixed.
    EXPECT_EQ(Work::Encrypter::Decrypt(ToBytes(ReadFile(Work::MigrationDownloadWork::FilePath()))),
              R"({"_migrationCode":"222","_password":"pw","_localUUID":")" + second->_localUUID + "\"}");
    Work::MigrationDownloadWork::Delete();
    EXPECT_FALSE(Work::MigrationDownloadWork::Exists());
}

// The completion still owed: the download record's fields and the chunk count, under the same
// cipher; a count of the wrong type does not read.
TEST(TransferWorkFiles, TheOwedCompletionKeepsTheDownloadRecordAndItsChunkCount) {
    // Filled by position: code, password, identifier, the same order in which the keys appear in
    // the JSON below.
    const Work::MigrationDownloadWork download{"0000000007", "pw", "id-7"};
    ASSERT_TRUE(Work::MigrationCompleteWork::Write(download, 3));
    EXPECT_EQ(Work::Encrypter::Decrypt(ToBytes(ReadFile(Work::MigrationCompleteWork::FilePath()))),
              R"({"_migrationCode":"0000000007","_password":"pw","_localUUID":"id-7","_divideCount":3})");
    const auto owed = Work::MigrationCompleteWork::Read();
    ASSERT_TRUE(owed);
    EXPECT_EQ(owed->_migrationCode, "0000000007");
    EXPECT_EQ(owed->_password, "pw");
    EXPECT_EQ(owed->_localUUID, "id-7");
    EXPECT_EQ(owed->_divideCount, 3);
    // Holds only while no download record is left from elsewhere; it shows that writing the owed
    // completion does not create one.
    EXPECT_FALSE(Work::MigrationDownloadWork::Exists());  // a file of its own

    // The text is enciphered properly, so decryption succeeds and the refusal has to come from the
    // record's content: "3" in quotes is a string, not a number.
    const auto wrong = Work::Encrypter::Encrypt(R"({"_migrationCode":"1","_divideCount":"3"})");
    WriteFile(Work::MigrationCompleteWork::FilePath(), std::string(wrong.begin(), wrong.end()));
    EXPECT_FALSE(Work::MigrationCompleteWork::Read());
    // A failed Read leaves the file in place, so an unreadable record still has to be removed by
    // Delete.
    Work::MigrationCompleteWork::Delete();
    EXPECT_FALSE(Work::MigrationCompleteWork::Exists());
}

TEST(TransferWorkFiles, ANewIdentifierIsAVersion4Uuid) {
    const std::string id = engine::Encoding::NewUuid();
    // 32 hex digits and 4 dashes. A failure stops the test here, because the fixed positions read
    // below need the full length.
    ASSERT_EQ(id.size(), 36u);
    // Dashes at 8, 13, 18 and 23 give groups of 8-4-4-4-12 digits; upper-case hex digits are
    // refused.
    for (size_t i = 0; i < id.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) EXPECT_EQ(id[i], '-');
        else EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(id[i])) && !std::isupper(static_cast<unsigned char>(id[i]))) << id;
    }
    // The third group starts at index 14 with the version digit. Index 19 starts the fourth group,
    // whose top two bits are 10 for this UUID variant, leaving 8, 9, a or b.
    EXPECT_EQ(id[14], '4');
    EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos);
}

TEST(TransferWorkFiles, AFileThatDoesNotDecodeDoesNotRead) {
    ASSERT_TRUE(Work::MigrationDownloadWork::Write("111", "", "id"));
    // Starting from a valid file means the "cut" case differs from a readable one by its last byte
    // alone.
    auto bytes = ReadFile(Work::MigrationDownloadWork::FilePath());
    struct Case {
        const char* name;
        std::string content;
    } cases[] = {
        {"empty", ""},
        {"not a cipher text", "plain text, not enciphered"},
        {"cut", bytes.substr(0, bytes.size() - 1)},
        {"a record of another type", ""},
    };
    // Filled in after the table because the content has to be enciphered first. It passes the
    // cipher and fails on the field's type, a number where the code must be a string.
    cases[3].content = [] {
        auto b = Work::Encrypter::Encrypt(R"({"_migrationCode":5})");
        return std::string(b.begin(), b.end());
    }();
    for (const auto& c : cases) {
        WriteFile(Work::MigrationDownloadWork::FilePath(), c.content);
        EXPECT_FALSE(Work::MigrationDownloadWork::Read()) << c.name;
    }
    // A file written under other cipher settings does not read either.
    ASSERT_TRUE(Work::MigrationUploadWork::Write(false, "pw", "", 0));
    // The record was written under the earlier key, and Read uses the key set at the time of the
    // call, so changing the setting makes existing files unreadable.
    engine::Settings::Set(Work::Encrypter::KEY_SETTING, "00112233445566778899aabbccddeeff");
    EXPECT_FALSE(Work::MigrationUploadWork::Read());
}

// The comparison works only because Encrypt gives the same bytes for the same text and settings; a
// random part in the output would make other positions differ too.
TEST(TransferWorkFiles, TheXorByteIsTheSecondByteOfTheCipherText) {
    const auto plain = Work::Encrypter::Encrypt("{}");
    // XOR with 0 changes nothing, so this second result shows the bytes without the extra step.
    // The first Encrypt has to run before this line, while the default is in force.
    engine::Settings::Set(Work::Encrypter::XOR_SETTING, 0);
    const auto bare = Work::Encrypter::Encrypt("{}");
    ASSERT_EQ(plain.size(), bare.size());
    // With c as the bare byte and X as the default, index 1 gives (c ^ X) ^ c = X, and every other
    // index gives c ^ c = 0.
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(plain[i] ^ bare[i], i == 1 ? Work::Encrypter::DEFAULT_XOR : 0) << i;
}
