// icon_tex_gen CONTENT_DIR: reads the master tables of CONTENT_DIR/packages/master, applies the
// rows' icon rules and rewrites CONTENT_DIR/packages/icon_tex: one 256 x 256 texture asset per
// icon name (stale textures removed, package.json kept).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "IconNames.h"

namespace fs = std::filesystem;

namespace {

constexpr int kIconSize = 256;
// Used both to find stale textures and to name new ones, so the two must stay the same.
constexpr const char* kTextureSuffix = ".texture.json";

// Reports its own failure on stderr; out is usable only when this returns true.
bool ReadJson(const fs::path& path, Morvane::Json& out) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "icon_tex_gen: cannot read %s\n", path.c_str());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, tested
    // below.
    out = Morvane::Json::parse(text.str(), nullptr, false);
    if (out.is_discarded()) std::fprintf(stderr, "icon_tex_gen: %s is not JSON\n", path.c_str());
    return !out.is_discarded();
}

// A kind needs both its row table and its text table; a failure in either stops it before anything
// is built.
template <class Kind>
bool LoadKind(const fs::path& master, const std::string& name) {
    Morvane::Json rows, texts;
    if (!ReadJson(master / (Kind::RowAssetName(name) + ".table.json"), rows)) return false;
    if (!ReadJson(master / (Kind::TextAssetName(name) + ".table.json"), texts)) return false;
    if (Kind::BuildFromJson(Morvane::Language::en, rows, texts)) return true;
    std::fprintf(stderr, "icon_tex_gen: master kind %s does not fit its layout\n", name.c_str());
    return false;
}

// Stops at the first kind that fails. The list has to cover the kinds that IconNamesOfLoadedRows
// walks, because that function reads only rows already loaded.
bool LoadMaster(const fs::path& master) {
    return LoadKind<Master::Food>(master, "food") && LoadKind<Master::Disc>(master, "disc") &&
           LoadKind<Master::Feather>(master, "feather") && LoadKind<Master::ThrowToy>(master, "throw_toy") &&
           LoadKind<Master::Interior>(master, "interior") && LoadKind<Master::Dress>(master, "dress") &&
           LoadKind<Master::Skirt>(master, "skirt") && LoadKind<Master::HeadAccesory>(master, "head_accesory") &&
           LoadKind<Master::GlassAccesory>(master, "glass_accesory") &&
           LoadKind<Master::NeckAccesory>(master, "neck_accesory") &&
           LoadKind<Master::BodyAccesory>(master, "body_accesory") &&
           LoadKind<Master::RoomPattern>(master, "room_pattern") && LoadKind<Master::RoomTheme>(master, "room_theme");
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    // The size test comes first because the subtraction would wrap around for a name shorter than
    // the suffix.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Old textures are deleted before the new ones are written, so an icon that no row names any more
// disappears from the package.
bool WritePackage(const fs::path& folder, const icons::IconNameMap& names) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (EndsWith(entry.path().filename().string(), kTextureSuffix)) fs::remove(entry.path(), ec);
    // An existing file is left as it is, which preserves settings edited by hand; the default has
    // the keys that the packer reads.
    if (!fs::exists(folder / "package.json"))
        std::ofstream(folder / "package.json") << "{\n  \"dependencies\": [],\n  \"downloadable\": false\n}\n";
    // Names are map keys, so an icon shared by several rows is written once.
    for (const auto& [name, row] : names) {
        std::ofstream out(folder / (name + kTextureSuffix));
        out << "{\"width\": " << kIconSize << ", \"height\": " << kIconSize << "}\n";
        if (!out) {
            std::fprintf(stderr, "icon_tex_gen: cannot write the icon %s\n", name.c_str());
            return false;
        }
    }
    return !ec;
}

}  // namespace

// Exit code 2 means wrong usage, 1 a failed load or write.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR\n", argv[0]);
        return 2;
    }
    const fs::path content = argv[1];
    // Loading comes before any change to icon_tex, so broken master tables leave the existing
    // package untouched.
    if (!LoadMaster(content / "packages" / "master")) return 1;
    // Must follow LoadMaster, since the names come from the loaded rows.
    const icons::IconNameMap names = icons::RequiredIconNames();
    if (!WritePackage(content / "packages" / "icon_tex", names)) return 1;
    std::printf("icon_tex_gen: %zu icons written\n", names.size());
    return 0;
}
