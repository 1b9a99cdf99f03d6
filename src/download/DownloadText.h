#pragma once
// The download's texts: a text-table lookup with its "{0}" / "{1}" placeholders filled, and the
// sizes in megabytes they show, rounded to a tenth without a trailing ".0" ("3", "0.2", "12.5").
#include <string>
#include <vector>

namespace DownloadText {

std::string Number(float value);
std::string Fill(std::string format, const std::vector<std::string>& values);
// TextData lookup, filled.
std::string Get(const std::string& key, const std::vector<std::string>& values = {});

}  // namespace DownloadText
