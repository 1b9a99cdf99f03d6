/*
 * Builds small zip and WAV files in memory and returns their raw bytes as strings. ZipOf lets
 * libzip write into a growable buffer and then reads that back; WavOf writes the header fields by
 * hand.
 */
#include "support/ZipFixture.h"

#include <zip.h>

#include <cstdint>
#include <stdexcept>

namespace testsupport {

std::string ZipOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    zip_error_fini(&error);
    if (!archive) throw std::runtime_error("cannot create zip");
    // zip_close drops the archive's reference to the buffer; this extra one keeps the result
    // readable until zip_source_free.
    zip_source_keep(buffer);
    for (const auto& [name, bytes] : entries) {
        // The final 0 leaves ownership with the caller: libzip reads these bytes in zip_close, so
        // the entries must live until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    zip_close(archive);
    zip_stat_t stat;
    zip_source_stat(buffer, &stat);
    std::string out(static_cast<size_t>(stat.size), '\0');
    zip_source_open(buffer);
    zip_source_read(buffer, out.data(), out.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    return out;
}

std::string WavOf(int frequency, int channels, const std::vector<short>& samples) {
    std::string out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto u16 = [&](uint16_t v) {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>(v >> 8);
    };
    uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out += "RIFF";
    // Counts all bytes after this field: two samples give 4 data bytes, a size of 40 and a 48-byte
    // file.
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(frequency));
    u32(static_cast<uint32_t>(frequency * channels * 2));
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    out += "data";
    u32(dataBytes);
    for (short s : samples) u16(static_cast<uint16_t>(s));
    return out;
}

}  // namespace testsupport
