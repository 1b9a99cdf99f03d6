#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/Settings.h"
#include "startup/KnownSettings.h"
#include "support/TestEnvironment.h"

using namespace Morvane;

// The deployment settings the code reads are all in the table of known keys, so a settings file
// that uses them draws no "unknown setting" warning.
TEST(KnownSettings, EveryKeyTheCodeReadsIsKnown) {
    namespace fs = std::filesystem;
    const std::regex read(R"(Settings::(?:Get\w*|Has)\(\s*"([^"]+)\"|_SETTING = "([^"]+)\")");
    std::set<std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(testsupport::SourceDir() + "/src")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), read), end; it != end; ++it)
            keys.insert((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    }
    EXPECT_GT(keys.size(), 20u);
    for (const auto& key : keys) {
        engine::Settings::Reset();
        engine::Settings::Set(key.ends_with('.') ? key + "x" : key, 1);
        EXPECT_TRUE(engine::Settings::UnknownKeys(KnownSettingKeys()).empty()) << key;
    }
}
