// One full save of a filled game (three rooms, nine pets, full item lists): serialise, encrypt,
// write main and mirror; one load of it; and, for comparison, OpenSSL's own AES-128-CBC over the
// same number of bytes twice plus two atomic writes of them. Prints the ratio of the two.
#include <openssl/evp.h>

#include "Ratio.h"

#include <filesystem>

#include "engine/MainThread.h"
#include "engine/Paths.h"
#include "save/AESClass.h"
#include "core/AtomicFile.h"
#include "save/SaveData.h"
#include "save/SaveFileFormat.h"

using namespace Morvane;

namespace {

// The contents come from loop indexes and constants alone, so each benchmark that calls this
// builds the same records and works on comparable sizes. Pet ids run from 1 to 9; the hotel list
// takes 4 to 9, leaving 1 to 3, the values the rooms get as their third argument.
void FillGame(UserFileRecords& r) {
    auto& u = r.userData.Data();
    for (int i = 0; i < 9; ++i) {
        AnimalSaveData pet;
        pet.id = i + 1;
        pet.animal = Animal::Cat;
        pet.name = "Cat" + std::to_string(i);
        u.animalDatas.push_back(std::make_shared<AnimalDataAccessor>(pet));
    }
    for (int i = 0; i < 3; ++i) {
        auto room = std::make_shared<RoomDataAccessor>(i, i, i + 1);
        for (int k = 0; k < 12; ++k) room->smallInteriorParams.push_back({k % 2, k, 100 + k});
        for (int k = 0; k < 6; ++k) room->favoritePointParams.push_back({0, k, 1700000000 + k});
        u.roomDatas.push_back(room);
    }
    u.hotelAnimals = {4, 5, 6, 7, 8, 9};
    // Sixty entries go into each list. The colour pairs repeat after 40 entries, because i % 8 and
    // i % 5 line up again there: i = 0 and i = 40 both append (Cat, 0, 0).
    for (int i = 0; i < 60; ++i) {
        u.foodDataList.emplace_back(i, 99, 4);
        u.throwToyDataList.emplace_back(i, 99, 50, 4);
        u.discDataList.emplace_back(i, 99, 50, 4);
        u.featherDataList.emplace_back(i, 99, 50, 4);
        for (auto* list : {&u.dressDataList, &u.skirtDataList, &u.headAcceDataList, &u.neckAcceDataList,
                           &u.bodyAcceDataList, &u.glassAcceDataList})
            list->emplace_back(i, 1, 4);
        u.interiorDataList.emplace_back(i, 4, 4);
        u.roomPatternDataList.emplace_back(i, 4);
        u.animalColorDataList.emplace_back(Animal::Cat, i % 8, i % 5);
    }
}

// Holds the save folder for the length of one benchmark. The path is set before Init, so Init
// already runs against this folder, and Reset comes before the files are removed. The folder name
// is fixed, so keep one Folder alive at a time: the destructor of one deletes the files of
// another.
struct Folder {
    Folder() {
        path = (std::filesystem::temp_directory_path() / "fennigo-bench-save").string();
        std::filesystem::create_directories(path);
        engine::Paths::SetPersistentDataPath(path);
        SaveData::Init();
    }
    ~Folder() {
        SaveData::Reset();
        std::filesystem::remove_all(path);
    }
    std::string path;
};

// Size of the text before encryption, with a default header placed ahead of the record blocks. The
// blocks are a local copy, so the insertion leaves the records as they were.
size_t PlainSize(const UserFileRecords& r) {
    auto blocks = r.GetBlocks();
    blocks.insert(blocks.begin(), SaveHeader{}.GetBytes());
    return SaveFileFormat::JoinBlocks(blocks).size();
}

void BM_FullSave(benchmark::State& state) {
    Folder folder;
    UserFileRecords records;
    FillGame(records);
    for (auto _ : state) {
        // Starts false, so a callback that never ran counts as a failed save. The callback writes
        // to this local, so the wait must stay inside the iteration.
        bool ok = false;
        SaveData::SaveUserDataAsync(records, [&](bool r) { ok = r; });
        SaveData::WaitForJobs();
        if (!ok) state.SkipWithError("save failed");
    }
    state.counters["plain_bytes"] = double(PlainSize(records));
}
BENCHMARK(BM_FullSave)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
    Folder folder;
    UserFileRecords records;
    FillGame(records);
    // Gives the timed loop a file to read; the wait keeps this save out of the measurement.
    SaveData::SaveUserDataAsync(records, nullptr);
    SaveData::WaitForJobs();
    for (auto _ : state) {
        // Fresh records each time, so the room check below can pass only on rooms this load
        // brought in.
        UserFileRecords loaded;
        bool ok = false;
        SaveData::LoadUserDataAsync(
            loaded, [&](SaveData::UserDataLoadSource) { return !loaded.userData.Data().roomDatas.empty(); },
            [&](bool r, SaveData::UserDataLoadSource) { ok = r; });
        SaveData::WaitForJobs();
        if (!ok) state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

// OpenSSL's AES-128-CBC over the plain text's size (fixed key, no key derivation).
Bytes OpenSslAes128Cbc(const std::vector<uint8_t>& plain) {
    // Padding adds 1 to 16 bytes, hence the spare 16. For 100 bytes the buffer is 116: the update
    // writes 96, the final call 16 more behind them, and the result is cut to 112.
    Bytes out(plain.size() + 16);
    const uint8_t key[16] = {1}, iv[16] = {2};
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int n = 0, f = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, key, iv);
    EVP_EncryptUpdate(ctx, out.data(), &n, plain.data(), int(plain.size()));
    EVP_EncryptFinal_ex(ctx, out.data() + n, &f);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(size_t(n + f));
    return out;
}

void BM_OpenSslAes128Cbc(benchmark::State& state) {
    UserFileRecords records;
    FillGame(records);
    // Filler bytes: only the length is taken from the save.
    std::vector<uint8_t> plain(PlainSize(records), 0x5A);
    for (auto _ : state) benchmark::DoNotOptimize(OpenSslAes128Cbc(plain));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(plain.size()));
}
BENCHMARK(BM_OpenSslAes128Cbc)->Unit(benchmark::kMicrosecond);

// The reference of a full save: the same bytes encrypted and written atomically, twice.
void BM_OpenSslTwiceAndTwoAtomicWrites(benchmark::State& state) {
    Folder folder;
    UserFileRecords records;
    FillGame(records);
    std::vector<uint8_t> plain(PlainSize(records), 0x5A);
    const std::string main = folder.path + "/main.bin", mirror = folder.path + "/mirror.bin";
    for (auto _ : state) {
        std::string error;
        // Each write encrypts afresh, which makes the two encryptions of the reference. If the
        // first write fails, the second is not tried and error holds the first one's message.
        if (!AtomicFile::Write(main, OpenSslAes128Cbc(plain), error) ||
            !AtomicFile::Write(mirror, OpenSslAes128Cbc(plain), error))
            state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_OpenSslTwiceAndTwoAtomicWrites)->Unit(benchmark::kMillisecond);

// Our cipher over the same bytes (the key is derived once per password and salt).
void BM_AESClassEncrypt(benchmark::State& state) {
    UserFileRecords records;
    FillGame(records);
    std::vector<uint8_t> plain(PlainSize(records), 0x5A);
    for (auto _ : state) benchmark::DoNotOptimize(AESClass().Encrypt(plain));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(plain.size()));
}
BENCHMARK(BM_AESClassEncrypt)->Unit(benchmark::kMicrosecond);

}  // namespace

// These are plain strings and must be kept in step with the function names registered above.
BENCHRATIO_MAIN("BM_FullSave", "BM_OpenSslTwiceAndTwoAtomicWrites")
