/*
 * Builds and takes apart the length-prefixed plain text of a save file. Writing goes through
 * JoinFormatBlocks, and JoinBlocks then hashes that result and adds the check as one more block.
 * Reading goes the other way: SplitBlocks yields offsets into the caller's buffer, not copies, so
 * that buffer must stay alive and unchanged while the blocks are used, for instance by
 * ReadVersion.
 */
#include "save/SaveFileFormat.h"

#include <openssl/evp.h>

#include <cstdio>
#include <cstring>

namespace Morvane {
namespace {

bool Sha256(std::span<const uint8_t> data, uint8_t out[32]) {
    unsigned int len = 0;
    return EVP_Digest(data.data(), data.size(), out, &len, EVP_sha256(), nullptr) == 1 && len == 32;
}

// Three data bytes become seven: 03 00 00 00, then the data. An empty block is just four zero
// bytes.
void AppendBlock(Bytes& plain, std::span<const uint8_t> data) {
    uint8_t len[4];
    WriteLE32(len, static_cast<int32_t>(data.size()));
    plain.insert(plain.end(), len, len + 4);
    plain.insert(plain.end(), data.begin(), data.end());
}

}  // namespace

Bytes SaveHeader::GetBytes(int) const {
    Bytes b(4);
    WriteLE32(b.data(), version);
    return b;
}

bool SaveHeader::SetBytes(int, std::span<const uint8_t> buf, int size, int offset) {
    // On failure the version keeps the value it had.
    if (size < 4 || !BlockInside(buf, size, offset)) return false;
    version = ReadLE32(buf.data() + offset);
    return true;
}

Bytes SaveFileFormat::JoinFormatBlocks(const std::vector<Bytes>& blocks) {
    size_t total = 0;
    for (const auto& b : blocks) total += SIZE_BUF_LENGTH + b.size();
    Bytes plain;
    // The extra room is for the integrity block, so JoinBlocks can append it without a
    // reallocation.
    plain.reserve(total + SIZE_BUF_LENGTH + INTEGRITY_BLOCK_SIZE);
    for (const auto& b : blocks) AppendBlock(plain, b);
    return plain;
}

Bytes SaveFileFormat::JoinBlocks(const std::vector<Bytes>& blocks) {
    Bytes plain = JoinFormatBlocks(blocks);
    uint8_t check[INTEGRITY_BLOCK_SIZE];
    WriteLE32(check, INTEGRITY_TAG);
    // The hash must be taken before AppendBlock, because it covers neither the check block's own
    // length prefix nor its contents.
    Sha256(plain, check + 4);
    AppendBlock(plain, check);
    return plain;
}

bool SaveFileFormat::SplitBlocks(std::span<const uint8_t> plain, size_t expected, std::vector<SaveBlock>& out,
                                 std::string& why) {
    out.clear();
    size_t pos = 0;
    while (pos < plain.size()) {
        if (plain.size() - pos < SIZE_BUF_LENGTH) {
            why = "block length cut short at " + std::to_string(pos);
            return false;
        }
        int32_t len = ReadLE32(plain.data() + pos);
        pos += SIZE_BUF_LENGTH;
        // The sign is tested before the cast, since a negative length would turn into a huge
        // size_t.
        if (len < 0 || static_cast<size_t>(len) > plain.size() - pos) {
            why = "block length " + std::to_string(len) + " runs past the end at " + std::to_string(pos);
            return false;
        }
        out.push_back({static_cast<int>(pos), len});
        pos += static_cast<size_t>(len);
        // One block beyond the expected count is let through as the possible integrity block; a
        // second ends the loop, which also bounds the list for a text full of empty blocks.
        if (out.size() > expected + 1) {
            why = "more blocks than the file holds";
            return false;
        }
    }
    if (out.size() == expected + 1) {
        const SaveBlock& check = out.back();
        uint8_t digest[32];
        // Steps back over the check block's length prefix. With a single 4-byte header block, the
        // prefix is at 8 and the check data at 12, so 8 bytes are covered.
        size_t covered = static_cast<size_t>(check.offset) - SIZE_BUF_LENGTH;
        // The size comes first: it guarantees that the tag and the 32 digest bytes read next lie
        // inside the block.
        if (check.size != INTEGRITY_BLOCK_SIZE || ReadLE32(plain.data() + check.offset) != INTEGRITY_TAG ||
            !Sha256(plain.first(covered), digest) ||
            std::memcmp(digest, plain.data() + check.offset + 4, sizeof digest) != 0) {
            why = "integrity check failed";
            return false;
        }
        out.pop_back();
    }
    if (out.size() != expected) {
        why = "expected " + std::to_string(expected) + " blocks, found " + std::to_string(out.size());
        return false;
    }
    return true;
}

std::optional<int32_t> SaveFileFormat::ReadVersion(std::span<const uint8_t> plain, const SaveBlock& block) {
    SaveHeader header;
    if (!header.SetBytes(0, plain, block.size, block.offset)) return std::nullopt;
    return header.version;
}

std::string SaveFileFormat::InvalidVersionLine(const std::string& kind, int32_t version) {
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X", static_cast<uint32_t>(version));
    return "Invalid " + kind + " Version old:" + hex + " new:21030200";
}

}  // namespace Morvane
