#include "download/DownloadText.h"

#include <charconv>

#include "content/text/TextData.h"

namespace DownloadText {

std::string Number(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Fill(std::string format, const std::vector<std::string>& values) {
    return Morvane::TextData::Fill(std::move(format), values);
}

std::string Get(const std::string& key, const std::vector<std::string>& values) {
    return Fill(Morvane::TextData::GetText(key), values);
}

}  // namespace DownloadText
