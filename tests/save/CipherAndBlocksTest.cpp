/*
 * Checks the bytes a save is made of, from the cipher down to single records. The join functions
 * put a length before each block, header first, and SplitBlocks turns the plain buffer back into
 * offsets and sizes. The record readers then take that buffer with a version, a size and an
 * offset. Throughout, malformed input has to be refused through the return value, and a record
 * that refuses a block keeps what it held. AESClass takes its key from the shared engine settings
 * unless one is passed in, so the settings in force matter when it is constructed.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "save/AESClass.h"
#include "save/PurchaseSystemData.h"
#include "save/SaveDataVersionDifference.h"
#include "save/SaveFileFormat.h"
#include "save/UserExtraData.h"

using namespace Morvane;

namespace {

// Reads two digits per byte; an odd last digit is dropped, so "abc" gives the single byte 0xAB.
Bytes FromHex(const std::string& hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

}  // namespace

TEST(AESClass, MatchesTheReferenceCipherTextForTheShippedSetting) {
    // Produced by the openssl command-line tool with the key and IV that PBKDF2-HMAC-SHA1
    // (1000 iterations) derives from the shipped password and salt.
    AESClass aes;
    Bytes cipher = aes.Encrypt(Text("a cat naps in the sun"));
    // A fixed answer is needed here because a round trip alone would also pass with a wrongly
    // derived key. The 21 bytes of text fill two blocks, so 32 bytes come out.
    EXPECT_EQ(cipher, FromHex("80b3c7435809f5312df421fcdb846a3c763255d4959a3eeee77900aab010f1d7"));
    auto plain = aes.Dencrypt(cipher);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, Text("a cat naps in the sun"));
}

TEST(AESClass, PaddingAlwaysAddsUpToAWholeBlock) {
    AESClass aes({"test-password-22chars!", "test-salt-22-chars-abc"});
    for (size_t n : {0u, 1u, 15u, 16u, 17u, 32u, 100u}) {
        Bytes plain(n, 0x5A);
        Bytes cipher = aes.Encrypt(plain);
        // Padding is added even when the text already fills its blocks: 15 bytes give 16, 16 give
        // 32 and 100 give 112. Without that extra block the reader could not tell padding from
        // data.
        EXPECT_EQ(cipher.size(), (n / 16 + 1) * 16) << n;
        auto back = aes.Dencrypt(cipher);
        ASSERT_TRUE(back) << n;
        EXPECT_EQ(*back, plain) << n;
    }
}

TEST(AESClass, SettingsChooseTheKeyAndAreNeverLogged) {
    // Capturing starts before the settings are made, so whatever is logged while they are set and
    // used is searched below.
    engine::LogCapture log;
    engine::Settings::Set(AESClass::PASSWORD_SETTING, "Ab3fPr8wQf7dTm2zNs5bJn");
    engine::Settings::Set(AESClass::SALT_SETTING, "Zy8xWv5uTs2rQp9oNm6lKj");
    AESClass deployed;
    Bytes cipher = deployed.Encrypt(Text("room one"));
    // A second object built under the same settings can read the text, so the key comes from the
    // settings and not from the object.
    EXPECT_FALSE(AESClass().Dencrypt(cipher) == std::nullopt);

    engine::Settings::Reset();
    AESClass shipped;
    auto wrong = shipped.Dencrypt(cipher);
    // A wrong key usually fails the padding check, but random bytes can end in valid padding by
    // chance. Both outcomes are allowed, as long as the text does not come back.
    EXPECT_TRUE(!wrong || *wrong != Text("room one"));
    // The key follows the settings each time they change, however often.
    engine::Settings::Set(AESClass::PASSWORD_SETTING, "Ab3fPr8wQf7dTm2zNs5bJn");
    engine::Settings::Set(AESClass::SALT_SETTING, "Zy8xWv5uTs2rQp9oNm6lKj");
    EXPECT_EQ(AESClass().Dencrypt(cipher), Text("room one"));
    EXPECT_FALSE(log.Contains("Ab3fPr8wQf7dTm2zNs5bJn"));
    EXPECT_FALSE(log.Contains("Zy8xWv5uTs2rQp9oNm6lKj"));
}

TEST(AESClass, RefusesCipherTextsOfAWrongLength) {
    AESClass aes;
    Bytes cipher = aes.Encrypt(Text("abc"));
    // Even an empty text encrypts to one block, so an empty cipher text is as invalid as the 15
    // and 17 bytes tried next.
    EXPECT_FALSE(aes.Dencrypt({}));
    EXPECT_FALSE(aes.Dencrypt(std::span(cipher).first(15)));
    Bytes longer = cipher;
    longer.push_back(0);
    EXPECT_FALSE(aes.Dencrypt(longer));
}

TEST(SaveFileFormat, JoinsLengthPrefixedBlocksWithTheHeaderFirst) {
    SaveHeader header;
    Bytes plain = SaveFileFormat::JoinFormatBlocks({header.GetBytes(), Bytes{9, 8, 7}, Bytes{}});
    // Lengths and the version are little-endian: 4, then 0x21030200 as 00 02 03 21, then 3 with
    // its data, then a bare 0 for the empty block.
    EXPECT_EQ(plain, (Bytes{4, 0, 0, 0, 0x00, 0x02, 0x03, 0x21, 3, 0, 0, 0, 9, 8, 7, 0, 0, 0, 0}));

    std::vector<SaveBlock> blocks;
    std::string why;
    ASSERT_TRUE(SaveFileFormat::SplitBlocks(plain, 3, blocks, why)) << why;
    EXPECT_EQ(SaveFileFormat::ReadVersion(plain, blocks[0]), SAVE_DATA_VERSION);
    // Offsets point at the data, past the length: 4 for the header's length, 4 for the version and
    // 4 for this block's own length make 12.
    EXPECT_EQ(blocks[1].offset, 12);
    EXPECT_EQ(blocks[1].size, 3);
    EXPECT_EQ(blocks[2].size, 0);
}

TEST(SaveFileFormat, IntegrityBlockIsCheckedWhenPresent) {
    Bytes plain = SaveFileFormat::JoinBlocks({SaveHeader{}.GetBytes(), Bytes{1, 2, 3, 4}});
    // Header and data block take 4 + 4 bytes each; the last 4 are the length in front of the
    // integrity block. JoinFormatBlocks leaves that block out, and SplitBlocks accepts both forms.
    EXPECT_EQ(plain.size(), 8u + 8u + 4u + SaveFileFormat::INTEGRITY_BLOCK_SIZE);
    std::vector<SaveBlock> blocks;
    std::string why;
    ASSERT_TRUE(SaveFileFormat::SplitBlocks(plain, 2, blocks, why)) << why;
    // The integrity block is neither counted in the expected number nor handed back in the list.
    EXPECT_EQ(blocks.size(), 2u);

    // Flips one bit in each byte in turn, covering lengths, data and the integrity block itself.
    for (size_t i = 0; i < plain.size(); ++i) {
        Bytes flipped = plain;
        flipped[i] ^= 0x10;
        EXPECT_FALSE(SaveFileFormat::SplitBlocks(flipped, 2, blocks, why)) << "byte " << i;
    }
}

TEST(SaveFileFormat, RefusesMalformedBlockLists) {
    Bytes good = SaveFileFormat::JoinFormatBlocks({SaveHeader{}.GetBytes(), Bytes{1, 2}});
    struct Case {
        const char* name;
        Bytes plain;
        size_t expected;
    };
    Bytes negative = good;
    // Bytes 8 to 11 hold the second block's length, after the header's 4 + 4 bytes; filled with
    // 0xFF they read as -1.
    negative[8] = 0xFF, negative[9] = 0xFF, negative[10] = 0xFF, negative[11] = 0xFF;
    Bytes pastEnd = good;
    // The length now claims 3 bytes where 2 are left.
    pastEnd[8] = 3;
    Bytes trailing = good;
    trailing.push_back(0);
    // A surplus block must not pass as an integrity block, which is why the good list is also
    // refused when one block is expected. The cut to 10 bytes leaves two of the four length bytes.
    std::vector<Case> cases = {
        {"empty", {}, 2},
        {"too few blocks", good, 3},
        {"too many blocks", good, 1},
        {"negative length", negative, 2},
        {"length past the end", pastEnd, 2},
        {"stray byte after the blocks", trailing, 2},
        {"cut inside a length", Bytes(good.begin(), good.begin() + 10), 2},
    };
    for (const auto& c : cases) {
        std::vector<SaveBlock> blocks;
        std::string why;
        EXPECT_FALSE(SaveFileFormat::SplitBlocks(c.plain, c.expected, blocks, why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

TEST(SaveHeader, AcceptsTheCurrentAndTheOlderVersionOnly) {
    struct Case {
        int32_t version;
        bool accepted;
    };
    // Versions are matched exactly, not by range: 0x21030201 is just one above the current version
    // and is refused.
    for (auto c : std::vector<Case>{{0x21030200, true},
                                    {0x21020200, true},
                                    {0x21030201, false},
                                    {0x21010200, false},
                                    {0x20030200, false},
                                    {0, false}}) {
        EXPECT_EQ(SaveHeader::IsAccepted(c.version), c.accepted) << std::hex << c.version;
    }
    EXPECT_EQ(SaveFileFormat::InvalidVersionLine("UserSaveData", 0x1A0B),
              "Invalid UserSaveData Version old:1A0B new:21030200");
}

TEST(UserExtraData, HoldsThreeSnapshotsAndRefusesShortBlocks) {
    UserExtraData extra;
    extra.Init();
    Bytes bytes = extra.GetBytes();
    ASSERT_EQ(bytes.size(), 24u);

    UserExtraData read;
    EXPECT_TRUE(read.SetBytes(SAVE_DATA_VERSION, bytes, 24, 0));
    EXPECT_EQ(read.GetBytes(), bytes);

    UserExtraData untouched;
    // A size of 0 counts as a block without data: the read succeeds and the record stays empty.
    EXPECT_TRUE(untouched.SetBytes(SAVE_DATA_VERSION, bytes, 0, 0));
    EXPECT_TRUE(untouched.GetBytes().empty());
    EXPECT_FALSE(untouched.SetBytes(SAVE_DATA_VERSION, bytes, 23, 0));
    // 24 bytes from offset 1 would end one byte past the buffer, so the offset has to be part of
    // the length check.
    EXPECT_FALSE(untouched.SetBytes(SAVE_DATA_VERSION, bytes, 24, 1));

    UserExtraData missing = extra;
    missing.timeSnapShot.clear();
    // An empty snapshot is left out and not filled with zeros, so the block shrinks from 24 to 16
    // bytes.
    EXPECT_EQ(missing.GetBytes().size(), 16u);
}

TEST(PurchaseSystemData, NewGameBlockIsTwoZeroCountsAndTextsRoundTrip) {
    PurchaseSystemDataAccessor purchase;
    // The first four bytes are the length of the text, the other four the number of listed texts.
    EXPECT_EQ(purchase.GetBytes(), (Bytes{0, 0, 0, 0, 0, 0, 0, 0}));
    // GetSize is 0 although the block takes 8 bytes, so it cannot be used as the block's length.
    EXPECT_EQ(purchase.GetSize(), 0);

    // The last character takes three bytes in UTF-8, so the round trip covers text whose byte and
    // character counts differ.
    purchase.Text("receipt-\xE3\x81\x82");
    EXPECT_TRUE(purchase.AddIfAbsent("one"));
    EXPECT_FALSE(purchase.AddIfAbsent("one"));
    EXPECT_TRUE(purchase.AddIfAbsent("two"));
    Bytes bytes = purchase.GetBytes();

    PurchaseSystemDataAccessor read;
    ASSERT_TRUE(read.SetBytes(SAVE_DATA_VERSION, bytes, int(bytes.size()), 0));
    EXPECT_EQ(read.Data(), purchase.Data());
    EXPECT_TRUE(read.Contains("two"));
    EXPECT_FALSE(read.Contains("three"));
}

TEST(PurchaseSystemData, DamagedLengthsAreRefusedAndKeepTheRecord) {
    PurchaseSystemDataAccessor purchase;
    purchase.AddIfAbsent("kept");
    Bytes good = PurchaseSystemDataAccessor().GetBytes();
    std::vector<Bytes> damaged = {
        Bytes{5, 0, 0, 0},                                 // text longer than the block
        Bytes{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F},         // huge list count
        Bytes{0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0},         // second text missing
        Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0},         // negative text length
        Bytes{0, 0},                                       // cut inside the first length
    };
    for (const auto& d : damaged) {
        EXPECT_FALSE(purchase.SetBytes(SAVE_DATA_VERSION, d, int(d.size()), 0));
        // A refused block must leave the record as it was, so nothing may be cleared or half
        // replaced before the whole block has been read.
        EXPECT_TRUE(purchase.Contains("kept"));
    }
    // The bytes themselves are valid here, but the stated size of 9 reaches past the 8 that exist.
    EXPECT_FALSE(purchase.SetBytes(SAVE_DATA_VERSION, good, int(good.size()) + 1, 0));
}

TEST(SaveDataVersionDifference, OlderPetBlocksGetALongTailInserted) {
    Bytes old(304);
    // Neighbouring bytes differ, so data copied to a shifted place shows up in the comparisons.
    for (size_t i = 0; i < old.size(); ++i) old[i] = uint8_t(i + 1);
    DataStream source;
    source.Assign(old);
    // The older block is four bytes shorter than the 308 asked for. Bytes 0 to 27 stay in place,
    // four zero bytes go in at 28, and the rest moves up by four, so old byte 28 lands at 32.
    Bytes converted = SaveDataVersionDifference::AnimalSaveDataVersionDifference(SAVE_DATA_VERSION_0X21020200, 308, source);
    ASSERT_EQ(converted.size(), 308u);
    EXPECT_TRUE(std::equal(old.begin(), old.begin() + 28, converted.begin()));
    EXPECT_EQ(ReadLE32(converted.data() + 28), 0);
    EXPECT_TRUE(std::equal(old.begin() + 28, old.end(), converted.begin() + 32));
    EXPECT_EQ(source.Remaining(), 0u);

    Bytes current(308, 7);
    source.Assign(current);
    EXPECT_EQ(SaveDataVersionDifference::AnimalSaveDataVersionDifference(SAVE_DATA_VERSION, 308, source), current);

    // An older block needs 304 bytes; with 300 the conversion returns nothing and marks the stream
    // as failed, so a caller can tell it from a converted block.
    source.Assign(Bytes(300));
    EXPECT_TRUE(SaveDataVersionDifference::AnimalSaveDataVersionDifference(SAVE_DATA_VERSION_0X21020200, 308, source).empty());
    EXPECT_TRUE(source.Failed());

    Bytes unused;
    EXPECT_TRUE(SaveDataVersionDifference::UserDataVersionDifference(SAVE_DATA_VERSION_0X21020200, unused));
    EXPECT_FALSE(SaveDataVersionDifference::SystemDataVersionDifference(SAVE_DATA_VERSION, unused));
}
