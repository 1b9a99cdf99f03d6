// The include layers: every `#include "<folder>/..."` under src/ points into the including file's
// own folder or into a folder of a lower layer of the table in docs/architecture.md ("## Layers").
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "support/TestEnvironment.h"

namespace fs = std::filesystem;

namespace {

using LayerTable = std::map<std::string, int>;  // folder -> layer

// The rows of the "## Layers" section: "| 3 | `core` | ..." gives core layer 3.
LayerTable ReadLayerTable(const fs::path& doc) {
    // A file that cannot be opened gives no lines, so the result is an empty table rather than an
    // error; callers have to check for that.
    LayerTable table;
    std::ifstream in(doc);
    // Group 1 is the layer number, group 2 the whole folder cell. The heading row and the dashes
    // under it have no digits in their first cell and so do not match.
    const std::regex row(R"(^\|\s*(\d+)\s*\|([^|]*)\|)");
    const std::regex folder("`([^`]+)`");
    bool inSection = false;
    for (std::string line; std::getline(in, line);) {
        // Each second-level heading switches the section on or off. A "### " heading lacks the
        // space in third place, so it leaves the state as it is.
        if (line.rfind("## ", 0) == 0) inSection = line == "## Layers";
        std::smatch m;
        if (!inSection || !std::regex_search(line, m, row)) continue;
        const int layer = std::stoi(m[1]);
        // A named copy, because the iterator below keeps pointing into this string while it walks
        // the backquoted names.
        const std::string folders = m[2];
        // All names in one cell get the same layer; a folder listed in two rows keeps the later
        // one.
        for (std::sregex_iterator it(folders.begin(), folders.end(), folder), end; it != end; ++it)
            table[(*it)[1]] = layer;
    }
    return table;
}

// A path's first folder below src/ ("core/sound/Audio.h" -> "core"); "" for a file of src/ itself.
std::string FolderOf(const fs::path& relative) {
    // The path must not be empty, since the second element is looked at first. "core/Wait.cpp" has
    // one and gives "core"; "Wait.h" has none and gives "".
    auto it = relative.begin();
    return std::next(it) == relative.end() ? std::string() : it->string();
}

// One message "src/<file>:<line>: ..." per include that points up the table or into a folder
// the table does not list, in file order.
std::vector<std::string> UpwardIncludes(const fs::path& src, const LayerTable& table) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(src))
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), src));
    // Directory iteration has no fixed order; sorting makes the messages come out the same on each
    // run.
    std::sort(files.begin(), files.end());

    // Spaces around the # are allowed. Includes in angle brackets and lines starting with // do
    // not match.
    const std::regex include(R"(^\s*#\s*include\s*\"([^\"]+)\")");
    std::vector<std::string> found;
    for (const fs::path& file : files) {
        const std::string own = FolderOf(file);
        if (own.empty()) continue;
        const std::string where = "src/" + file.generic_string();
        // One message stands for the whole file, whose includes are then not read. Past this point
        // table.at(own) cannot throw.
        if (!table.count(own)) {
            found.push_back(where + ": folder '" + own + "' is not in the layer table");
            continue;
        }
        std::ifstream in(src / file);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::smatch m;
            // The plain search for # spares most lines the much slower regex.
            if (line.find('#') == std::string::npos || !std::regex_search(line, m, include)) continue;
            const std::string target = FolderOf(fs::path(m[1].str()));
            if (target.empty() || target == own) continue;  // a name beside the file, or its own folder
            const std::string at = where + ":" + std::to_string(number) + ": includes \"" + m[1].str() + "\"";
            // Only a greater number is reported: core (2) including ui (3) is, core including
            // engine (1) is not, and folders sharing a layer may include each other.
            if (!table.count(target))
                found.push_back(at + ": folder '" + target + "' is not in the layer table");
            else if (table.at(target) > table.at(own))
                found.push_back(at + ", layer " + std::to_string(table.at(target)) + " (" + target + ") above layer " +
                                std::to_string(table.at(own)) + " (" + own + ")");
        }
    }
    return found;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

void Write(const fs::path& path, const std::string& text) {
    // An ofstream does not create missing folders. The temporary stream closes at the end of its
    // statement, so the text is on disk before anything reads it.
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST(IncludeLayers, SourceTreeIncludesOnlyItsOwnFolderOrLowerLayers) {
    const fs::path root = testsupport::SourceDir();
    const LayerTable table = ReadLayerTable(root / "docs/architecture.md");
    // Must stop the test here: min_element of an empty table returns end(), which the next check
    // would dereference.
    ASSERT_FALSE(table.empty()) << "no layer table in docs/architecture.md";
    // The platform layer is the lowest: it never includes game code.
    EXPECT_EQ(std::min_element(table.begin(), table.end(), [](auto& a, auto& b) { return a.second < b.second; })->first,
              "engine");
    const auto found = UpwardIncludes(root / "src", table);
    EXPECT_TRUE(found.empty()) << Joined(found);
}

TEST(IncludeLayers, NamesFileAndLineOfEveryIncludeUpOrOutsideTheTable) {
    const fs::path dir = fs::path(testsupport::TestFolder()) / "layers";
    // The row for `later` stands under another heading, so that folder has to stay out of the
    // table.
    Write(dir / "architecture.md", "# A\n\n## Layers\n\n| Layer | Folders | What |\n|---|---|---|\n"
                                   "| 1 | `engine` | platform |\n| 2 | `core` | framework |\n| 3 | `ui` | kit |\n"
                                   "\n## Build\n\n| 9 | `later` | a table of another section |\n");
    const fs::path src = dir / "src";
    Write(src / "CMakeLists.txt", "# not in a folder\n");
    Write(src / "engine/Log.h", "#pragma once\n#include <string>\n");
    Write(src / "core/sound/Audio.h", "#pragma once\n// text\n#include \"ui/Dialog.h\"\n#include \"engine/Log.h\"\n");
    // Three cases in one file: a name beside it, its own folder, and an oddly spaced include of an
    // unlisted folder, the only one reported.
    Write(src / "core/Wait.cpp", "#include \"Wait.h\"\n#include \"core/sound/Audio.h\"\n  #  include \"later/X.h\"\n");
    Write(src / "ui/Dialog.h", "#include \"core/Wait.h\"\n#include \"engine/Log.h\"\n#include \"ui/Other.h\"\n");
    Write(src / "later/X.h", "#include \"engine/Log.h\"\n");

    const LayerTable table = ReadLayerTable(dir / "architecture.md");
    EXPECT_EQ(table, (LayerTable{{"engine", 1}, {"core", 2}, {"ui", 3}}));
    // In sorted order, where "Wait.cpp" comes before "sound" because capitals sort first.
    // later/X.h has no line number, as the folder itself is refused.
    const std::vector<std::string> expected = {
        "src/core/Wait.cpp:3: includes \"later/X.h\": folder 'later' is not in the layer table",
        "src/core/sound/Audio.h:3: includes \"ui/Dialog.h\", layer 3 (ui) above layer 2 (core)",
        "src/later/X.h: folder 'later' is not in the layer table",
    };
    EXPECT_EQ(UpwardIncludes(src, table), expected);
}

}  // namespace
