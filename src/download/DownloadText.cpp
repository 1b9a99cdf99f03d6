/*
 * Formats sizes for display and fills values into texts from the table.
 */
#include "download/DownloadText.h"

#include <charconv>
#include <cmath>

#include "content/text/TextData.h"

namespace DownloadText {

std::string Number(float value) {
    char buffer[64];
    if (!std::isfinite(value)) {
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
    // Rounding happens on whole tenths: 12.46 becomes 124.6, then 125, and prints as "12.5".
    const double tenths = std::round(static_cast<double>(value) * 10.0);
    // Also catches negative zero, so -0.04 gives "0" and not "-0".
    if (tenths == 0.0) return "0";
    // The buffer fits even the largest float, 39 digits with sign and one decimal.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, tenths / 10.0, std::chars_format::fixed, 1);
    std::string text(buffer, result.ptr);
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
    return text;
}

std::string Fill(std::string format, const std::vector<std::string>& values) {
    return Morvane::TextData::Fill(std::move(format), values);
}

std::string Get(const std::string& key, const std::vector<std::string>& values) {
    return Fill(Morvane::TextData::GetText(key), values);
}

}  // namespace DownloadText
