#pragma once
// The block format shared by every save file. The plain text is a run of blocks, each an int32
// length followed by that many bytes; block 0 is the SaveHeader with the format version; the
// whole run is encrypted as one unit (AESClass). After the format's blocks our writer appends
// one integrity block: a tag and the SHA-256 of every plain-text byte before it. Readers that
// stop after the blocks they know ignore it; our reader checks it when present, so a flipped
// bit anywhere makes the copy damaged instead of loading altered values. Files without it (older
// writers) are still read. Every length is checked against the bytes actually present.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/DataStream.h"
#include "core/SaveDataInterfaces.h"

namespace Morvane {

constexpr int32_t SAVE_DATA_VERSION = 0x21030200;
constexpr int32_t SAVE_DATA_VERSION_0X21020200 = 0x21020200;
constexpr int SIZE_BUF_LENGTH = 4;

// Block 0 of every file: the version the file was written with.
struct SaveHeader {
    int32_t version = SAVE_DATA_VERSION;

    Bytes GetBytes(int = 0) const;
    int GetSize() const { return 4; }
    bool SetBytes(int load_version, std::span<const uint8_t> buf, int size, int offset);

    // Accepted: the current version and the older 0x21020200 (they differ in bit 16 only).
    static bool IsAccepted(int32_t version) { return (version | 0x10000) == SAVE_DATA_VERSION; }
};

// Where one block's data lies in the plain text.
struct SaveBlock {
    int offset = 0;
    int size = 0;
};

class SaveFileFormat {
public:
    static constexpr int32_t INTEGRITY_TAG = 0x32414853;  // "SHA2"
    static constexpr int INTEGRITY_BLOCK_SIZE = 4 + 32;

    // Length-prefixed blocks in order, then the integrity block.
    static Bytes JoinBlocks(const std::vector<Bytes>& blocks);
    // The same without the integrity block: the bare format, as older writers made it.
    static Bytes JoinFormatBlocks(const std::vector<Bytes>& blocks);

    // Splits a plain text into exactly `expected` blocks. A trailing integrity block is checked
    // and dropped. False (with `why` set) for a length running past the end, a negative length,
    // a wrong block count, a bad integrity block or any bytes left over.
    static bool SplitBlocks(std::span<const uint8_t> plain, size_t expected, std::vector<SaveBlock>& out,
                            std::string& why);

    // Reads the header block: nullopt when it is shorter than the 4-byte version. A longer header
    // is read for the fields it is known to hold; the rest is skipped.
    static std::optional<int32_t> ReadVersion(std::span<const uint8_t> plain, const SaveBlock& block);

    // "Invalid <kind> Version old:<hex> new:21030200".
    static std::string InvalidVersionLine(const std::string& kind, int32_t version);
};

}  // namespace Morvane
