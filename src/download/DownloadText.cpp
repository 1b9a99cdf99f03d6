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
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string token = "{" + std::to_string(i) + "}";
        for (size_t at = format.find(token); at != std::string::npos; at = format.find(token, at + values[i].size()))
            format.replace(at, token.size(), values[i]);
    }
    return format;
}

std::string Get(const std::string& key, const std::vector<std::string>& values) {
    return Fill(Morvane::TextData::GetText(key), values);
}

}  // namespace DownloadText
