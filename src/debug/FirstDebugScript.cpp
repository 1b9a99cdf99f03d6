/*
 * Runs a start screen whose buttons delete, back up or restore the save files and whose fields
 * override the content version and build name. Start wires the controls, then loads the built-in
 * and overridden values and fills the inputs. Delete, restore and backup go through Ask, which
 * parks the action in _onYes until the yes button runs it; RefreshSaveButtons then re-reads the
 * disk. An edited override takes another path: SetOverride changes the member, redraws the inputs
 * and rewrites the override file. The files on disk are the lasting state, and failed file
 * operations are logged or passed over so that the screen stays usable.
 */
#include "debug/FirstDebugScript.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "content/AssetBundleLoader.h"
#include "content/text/Language.h"
#include "core/DebugManager.h"
#include "download/AssetBundleDLFSM.h"
#include "download/DownloadAssetBundleUtils.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Preferences.h"
#include "engine/Settings.h"
#include "startup/AppSystem.h"
#include "transfer/SaveDataMigrationControllerFSM.h"

namespace Morvane {
namespace fs = std::filesystem;

namespace {

// Backup and restore copy these names and nothing else. AssetOverride.save lies in the same
// "SaveData" folder but is not listed, so a restore leaves the current override alone.
const char* const kSaveFiles[] = {FirstDebugScript::USER_DATA_FILE_NAME, FirstDebugScript::USER_DATA_MIRROR_FILE_NAME,
                                  FirstDebugScript::USER_DATA_BACKUP_FILE_NAME, FirstDebugScript::SYSTEM_DATA_FILE_NAME};

// The error_code overload makes a failed lookup count as "not there" instead of throwing.
bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// A missing path or a folder is left alone, and a failed removal is dropped silently, so callers
// need not check first.
void RemoveFile(const std::string& path) {
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) fs::remove(path, ec);
}

// None means the file could not be read. An empty file gives an empty string instead, which
// ReadBuildTime and ReadOverride treat differently from none. Binary mode keeps save data byte for
// byte.
std::optional<std::string> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

// Every file (read-only ones too) and every sub-folder of `folder` goes; the folder stays.
void EmptyFolder(const fs::path& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        // is_directory follows links, so the symlink test keeps the recursion from emptying a
        // folder outside this tree; the link itself is removed in the other branch.
        if (entry.is_directory(ec) && !entry.is_symlink(ec)) {
            // The contents must go first, because fs::remove deletes a folder only when it is
            // empty.
            EmptyFolder(entry.path());
            fs::remove(entry.path(), ec);
        } else {
            // Write permission is added first, since some platforms refuse to delete a read-only
            // file.
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
            fs::remove(entry.path(), ec);
        }
    }
}

}  // namespace

std::string FirstDebugScript::FolderPath(const std::string& folder) {
    return engine::Paths::PersistentDataPath() + "/" + folder;
}

std::string FirstDebugScript::FilePath(const std::string& folder, const std::string& file) {
    return FolderPath(folder) + "/" + file;
}

void FirstDebugScript::DeleteSaveData() {
    const std::string mount = FolderPath(MOUNT_NAME);
    std::error_code ec;
    // The preferences are cleared only when the folder exists; otherwise it is just created. The
    // removals further down run in both cases.
    if (fs::is_directory(mount, ec)) {
        engine::Preferences::DeleteAll();
        // This takes AssetOverride.save along with the save files, as it lies in the same folder.
        EmptyFolder(mount);
    } else {
        fs::create_directories(mount, ec);
    }
    RemoveFile(DownloadAssetBundleUtils::GetAssetCatalogPath());
    RemoveFile(DownloadAssetBundleUtils::GetDownloadedAssetListPath());
    RemoveFile(DownloadAssetBundleUtils::GetRestartDataPath());
    fs::remove_all(DownloadAssetBundleUtils::GetAssetBundleRootPath(), ec);
    RemoveFile(SaveDataMigrationControllerFSM::MigrationDownloadWork::FilePath());
    RemoveFile(SaveDataMigrationControllerFSM::MigrationUploadWork::FilePath());
}

void FirstDebugScript::CopySaveFiles(const std::string& fromFolder, const std::string& toFolder) {
    for (const char* name : kSaveFiles) {
        const std::string source = FilePath(fromFolder, name), target = FilePath(toFolder, name);
        // With no source, the target keeps whatever it had. If "SaveData" lacks 0_mirror.save, for
        // instance, a backup leaves an earlier 0_mirror.save in "Dummy" as it is.
        if (!Exists(source)) continue;
        // The whole source is in memory before the target is removed, so a failed read costs
        // nothing.
        const auto bytes = ReadWhole(source);
        if (!bytes) {
            engine::Log::Warning("FirstDebugScript: cannot read " + source + "; " + target + " is left as it was");
            continue;
        }
        RemoveFile(target);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        out << *bytes;
        if (!out) engine::Log::Error("FirstDebugScript: cannot write " + target);
    }
}

void FirstDebugScript::Restore() {
    std::error_code ec;
    if (!fs::is_directory(FolderPath(DUMMY_NAME), ec) || !fs::is_directory(FolderPath(MOUNT_NAME), ec)) return;
    CopySaveFiles(DUMMY_NAME, MOUNT_NAME);
}

void FirstDebugScript::Backup() {
    std::error_code ec;
    if (!fs::is_directory(FolderPath(MOUNT_NAME), ec)) return;
    // An output stream creates files but not folders, so "Dummy" must exist before the copy. The
    // call does nothing when it is already there.
    fs::create_directories(FolderPath(DUMMY_NAME), ec);
    CopySaveFiles(MOUNT_NAME, DUMMY_NAME);
}

// Line one is the build name, line two the content version. "dev\n1.3" gives both; "\n1.3" gives
// no build name and version 1.3. Text after a second line feed is ignored.
FirstDebugScript::Override FirstDebugScript::ReadOverride() {
    Override values;
    const auto text = ReadWhole(engine::Paths::PersistentDataPath() + OVERRIDE_FILE);
    if (!text) return values;
    const size_t feed = text->find('\n');
    // Without a line feed, feed is npos and substr takes the whole text, so a one-line file sets
    // just the build name.
    const std::string first = text->substr(0, feed);
    if (!first.empty()) values.buildName = first;
    if (feed != std::string::npos) {
        const std::string rest = text->substr(feed + 1);
        const std::string second = rest.substr(0, rest.find('\n'));
        if (!second.empty()) values.assetVersion = second;
    }
    return values;
}

// Must keep the line order that ReadOverride expects. The line feed is written even when a value
// is none, so two empty values leave a file holding a single line feed, which reads back as no
// override.
void FirstDebugScript::WriteOverride(const Override& values) {
    const std::string path = engine::Paths::PersistentDataPath() + OVERRIDE_FILE;
    RemoveFile(path);
    std::error_code ec;
    fs::create_directories(FolderPath(MOUNT_NAME), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << values.buildName.value_or("") << '\n' << values.assetVersion.value_or("");
    if (!out) engine::Log::Error("FirstDebugScript: cannot write " + path);
}

// " +60 " is trimmed to "+60", loses its plus and gives 60. "60fps" gives none because parsing
// stops at the "f", before end. A number too large for int gives none through the error code.
std::optional<int> FirstDebugScript::ParseWholeNumber(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const size_t last = text.find_last_not_of(" \t");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // from_chars accepts a leading minus but not a plus, so the plus is skipped by hand.
    if (*begin == '+') ++begin;
    int value = 0;
    const auto [at, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || at != end || begin == end) return std::nullopt;
    return value;
}

std::string FirstDebugScript::ReadBuildTime() {
    return ReadWhole(engine::Paths::StreamingAssetsPath() + BUILD_TIME_FILE).value_or("not found");
}

void FirstDebugScript::Start() {
    if (_buildTimeText) _buildTimeText->text(ReadBuildTime());
    if (_versionText) _versionText->text("ver " + engine::Settings::GetString("app.version", "1.0.0"));

    // Listeners hold this Ref and test it before use, so a click that finds it empty does nothing.
    engine::Ref<FirstDebugScript> self(this);
    auto on = [self](engine::Ref<engine::Button>& button, std::function<void(FirstDebugScript&)> action) {
        if (button) button->onClick.AddListener([self, action] { if (self) action(*self); });
    };
    on(_startButton, [](FirstDebugScript& s) { s.startGame(); });
    on(_deleteButton, [](FirstDebugScript& s) {
        // Capturing s by reference works because the callback is stored in its own _onYes and is
        // run from the yes listener, after that listener has checked self.
        s.Ask("Delete the saved data?", [&s] { DeleteSaveData(); s.RefreshSaveButtons(); });
    });
    on(_restoreButton, [](FirstDebugScript& s) {
        s.Ask("Replace the saved data with the backup?", [&s] { Restore(); s.RefreshSaveButtons(); });
    });
    on(_backupButton, [](FirstDebugScript& s) {
        s.Ask("Replace the backup with the saved data?", [&s] { Backup(); s.RefreshSaveButtons(); });
    });
    on(_cacheClearButton, [](FirstDebugScript&) { DownloadAssetBundleUtils::DeleteAllCache([] {}); });
    on(_fpsButton, [](FirstDebugScript& s) {
        // Text that is not a whole number, or a missing input, leaves the frame rate unchanged. A
        // negative number is passed on as typed.
        const auto rate = s._fpsInput ? ParseWholeNumber(s._fpsInput->text()) : std::nullopt;
        if (!rate) return;
        engine::Application::targetFrameRate(*rate);
        engine::Log::Info("set FPS : " + std::to_string(*rate));
    });
    on(_confirmYesButton, [](FirstDebugScript& s) {
        if (s._confirmPanel) s._confirmPanel->SetActive(false);
        // The exchange empties _onYes before the action runs, so a second click cannot repeat it,
        // and an action that calls Ask again would keep its new callback.
        if (auto yes = std::exchange(s._onYes, nullptr)) yes();
    });
    on(_confirmNoButton, [](FirstDebugScript& s) {
        if (s._confirmPanel) s._confirmPanel->SetActive(false);
        s._onYes = nullptr;
    });
    if (_confirmPanel) _confirmPanel->SetActive(false);
    RefreshSaveButtons();

    if (_languageDropdown) {
        // Options are added in enum order from 0, so an option's index equals its Language value;
        // the selection set below depends on that.
        _languageDropdown->options.clear();
        for (int i = 0; i < LANGUAGE_COUNT; ++i)
            _languageDropdown->options.emplace_back(LanguageName(static_cast<Language>(i)));
        _languageDropdown->value(static_cast<int>(AppSystem::Language()));
    }

    std::optional<std::string> version, build;
    // The version comes first here, while Override holds the build name first. A value missing
    // from the config becomes "", so any non-empty text then counts as an override.
    AssetBundleDLFSM::LoadAssetVersionConfig(version, build);
    _builtInAssetVersion = version.value_or("");
    _builtInBuildName = build.value_or("");
    const Override stored = ReadOverride();
    _overrideBuildName = stored.buildName;
    _overrideAssetVersion = stored.assetVersion;
    // Needs the built-in and the stored values in place, because it compares them to decide what
    // each input shows.
    RefreshInputs();
    if (_assetVersionInput)
        _assetVersionInput->onEndEdit.AddListener([self](const std::string& text) {
            if (self) self->SetOverride(text, self->_builtInAssetVersion, self->_overrideAssetVersion);
        });
    if (_buildNameInput)
        _buildNameInput->onEndEdit.AddListener([self](const std::string& text) {
            if (!self) return;
            engine::Log::Info("onEdit BuildNameInput");
            self->SetOverride(text, self->_builtInBuildName, self->_overrideBuildName);
        });
    const std::string marker = engine::Paths::PersistentDataPath() + SPLIT_DL_DISABLE_FILE;
    if (_splitDLToggle) {
        _splitDLToggle->SetIsOnWithoutNotify(Exists(marker));
        _splitDLToggle->onValueChanged.AddListener([marker](bool on) {
            if (!on) return RemoveFile(marker);
            // The marker's existence is the whole setting, so an empty file is enough; its content
            // is never read here.
            if (!Exists(marker)) std::ofstream(marker, std::ios::binary);
        });
    }
    if (_updateRequiredToggle) _updateRequiredToggle->SetIsOnWithoutNotify(false);
    if (_fpsInput) _fpsInput->text(std::to_string(engine::Application::targetFrameRate()));
}

void FirstDebugScript::startGame() {
    // The built-in first scene, replacing this one: the game boots as it does without this screen.
    AssetBundleLoader::LoadSceneAsync("Init", nullptr, false);
}

void FirstDebugScript::RefreshSaveButtons() {
    // The saved state is touched only in a development build.
    const bool development = DebugManager::IsDevelopment();
    // "0.save" alone stands for a whole set of save files. After a delete with a backup present,
    // delete and backup are disabled while restore stays available.
    const bool saved = Exists(FilePath(MOUNT_NAME, USER_DATA_FILE_NAME));
    // The development check sits here, on the buttons; DeleteSaveData, Restore and Backup do not
    // make it themselves, so a new caller has to.
    if (_deleteButton) _deleteButton->interactable(development && saved);
    if (_restoreButton) _restoreButton->interactable(development && Exists(FilePath(DUMMY_NAME, USER_DATA_FILE_NAME)));
    if (_backupButton) _backupButton->interactable(development && saved);
}

void FirstDebugScript::Ask(const std::string& question, std::function<void()> onYes) {
    // Without a panel there is no way to answer, so the action is dropped, not run unasked.
    if (!_confirmPanel) return;
    _onYes = std::move(onYes);
    if (_confirmText) _confirmText->text(question);
    _confirmPanel->SetActive(true);
}

// The value parameter refers to one of the two override members. With built-in "1.2", typing "1.3"
// stores an override, while typing "1.2" or clearing the field removes it. The member must change
// before the redraw and the write, which both read it.
void FirstDebugScript::SetOverride(const std::string& text, const std::string& builtIn, std::optional<std::string>& value) {
    if (!text.empty() && text != builtIn) value = text;
    else value.reset();
    RefreshInputs();
    // Both values are passed, since the file is replaced as a whole and an omitted one would be
    // lost. The braces fill Override by position, build name first.
    WriteOverride({_overrideBuildName, _overrideAssetVersion});
}

void FirstDebugScript::RefreshInputs() {
    auto show = [](engine::Ref<engine::InputField>& input, const std::string& builtIn, const std::optional<std::string>& value) {
        if (!input) return;
        if (auto* placeholder = dynamic_cast<engine::Text*>(input->placeholder.get())) placeholder->text(builtIn);
        // An override equal to the built-in value, possible once the built-in one has changed to
        // match it, shows as empty text so that the placeholder stands for it.
        input->text(value && *value != builtIn ? *value : "");
    };
    show(_assetVersionInput, _builtInAssetVersion, _overrideAssetVersion);
    show(_buildNameInput, _builtInBuildName, _overrideBuildName);
}

void FirstDebugScript::Register() {
    using C = FirstDebugScript;
    // The names are plain strings, so renaming a member does not update them. The override values
    // and _onYes are left out because they are set at run time.
    engine::ComponentRegistry::Register<C>("FirstDebugScript")
        .Field("_buildTimeText", &C::_buildTimeText)
        .Field("_versionText", &C::_versionText)
        .Field("_startButton", &C::_startButton)
        .Field("_deleteButton", &C::_deleteButton)
        .Field("_restoreButton", &C::_restoreButton)
        .Field("_backupButton", &C::_backupButton)
        .Field("_languageDropdown", &C::_languageDropdown)
        .Field("_assetVersionInput", &C::_assetVersionInput)
        .Field("_buildNameInput", &C::_buildNameInput)
        .Field("_cacheClearButton", &C::_cacheClearButton)
        .Field("_splitDLToggle", &C::_splitDLToggle)
        .Field("_fpsInput", &C::_fpsInput)
        .Field("_fpsButton", &C::_fpsButton)
        .Field("_timeChangeButton", &C::_timeChangeButton)
        .Field("_timeChangeText", &C::_timeChangeText)
        .Field("_storageButton", &C::_storageButton)
        .Field("_storageText", &C::_storageText)
        .Field("_brokenSaveButton", &C::_brokenSaveButton)
        .Field("_brokenSaveText", &C::_brokenSaveText)
        .Field("_updateRequiredToggle", &C::_updateRequiredToggle)
        .Field("_confirmPanel", &C::_confirmPanel)
        .Field("_confirmText", &C::_confirmText)
        .Field("_confirmYesButton", &C::_confirmYesButton)
        .Field("_confirmNoButton", &C::_confirmNoButton);
}

}  // namespace Morvane
