#pragma once
// FirstDebugScript: the developer start screen (scene "FirstDebug") that a development build
// (the setting "debug.development") shows before the game proper. It shows the build time and
// the app version, deletes the saved state, backs the save files up into "Dummy" and restores
// them, lists the text languages, keeps a local override of the content version and build name
// ("SaveData/AssetOverride.save"), clears the downloaded content, sets the marker
// "AssetBundleSplitDLDisable", sets the target frame rate and starts the game by loading "Init".
// The rules: delete, restore and backup act only in a development build and only after a yes to
// their question; the copies skip missing sources file by file and leave a target untouched when
// its source cannot be read.
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"

namespace Morvane {

class FirstDebugScript : public engine::Behaviour {
public:
    static constexpr const char* kSceneName = "FirstDebug";
    static constexpr const char* MOUNT_NAME = "SaveData";
    static constexpr const char* DUMMY_NAME = "Dummy";
    static constexpr const char* USER_DATA_FILE_NAME = "0.save";
    static constexpr const char* USER_DATA_MIRROR_FILE_NAME = "0_mirror.save";
    static constexpr const char* USER_DATA_BACKUP_FILE_NAME = "0_backup.save";
    static constexpr const char* SYSTEM_DATA_FILE_NAME = "system.save";
    static constexpr const char* OVERRIDE_FILE = "/SaveData/AssetOverride.save";
    static constexpr const char* SPLIT_DL_DISABLE_FILE = "/AssetBundleSplitDLDisable";
    static constexpr const char* BUILD_TIME_FILE = "/build.save";

    // "{persistent}/{folder}/{file}".
    static std::string FilePath(const std::string& folder, const std::string& file);
    static std::string FolderPath(const std::string& folder);
    // Empties "SaveData" (read-only files too, sub-folders removed; the folder stays, or is made),
    // clears the preferences, deletes the content catalog, list and restart files, the downloaded
    // packages and both transfer work files.
    static void DeleteSaveData();
    // The four save files from one folder to the other, in the order user, mirror, backup, system.
    static void CopySaveFiles(const std::string& fromFolder, const std::string& toFolder);
    // Restore runs only when both folders exist; backup only when "SaveData" exists (it makes
    // "Dummy" when missing).
    static void Restore();
    static void Backup();
    // The override file's two values (none when empty or absent).
    struct Override {
        std::optional<std::string> buildName, assetVersion;
    };
    static Override ReadOverride();
    static void WriteOverride(const Override& values);
    // The text as a whole number (blanks around it allowed), or none.
    static std::optional<int> ParseWholeNumber(const std::string& text);
    // The build-time file's text, or "not found".
    static std::string ReadBuildTime();

    // Controls (scene references).
    engine::Ref<engine::Text> _buildTimeText, _versionText;
    engine::Ref<engine::Button> _startButton, _deleteButton, _restoreButton, _backupButton;
    engine::Ref<engine::Dropdown> _languageDropdown;
    engine::Ref<engine::InputField> _assetVersionInput, _buildNameInput;
    engine::Ref<engine::Button> _cacheClearButton;
    engine::Ref<engine::Toggle> _splitDLToggle;
    engine::Ref<engine::InputField> _fpsInput;
    engine::Ref<engine::Button> _fpsButton;
    // Controls without effect.
    engine::Ref<engine::Button> _timeChangeButton, _storageButton, _brokenSaveButton;
    engine::Ref<engine::Text> _timeChangeText, _storageText, _brokenSaveText;
    engine::Ref<engine::Toggle> _updateRequiredToggle;
    // The question asked before delete, restore and backup.
    engine::Ref<engine::GameObject> _confirmPanel;
    engine::Ref<engine::Text> _confirmText;
    engine::Ref<engine::Button> _confirmYesButton, _confirmNoButton;

    std::string _builtInAssetVersion, _builtInBuildName;
    std::optional<std::string> _overrideAssetVersion, _overrideBuildName;

    void startGame();
    void RefreshSaveButtons();

    static void Register();

protected:
    void Start() override;

private:
    void Ask(const std::string& question, std::function<void()> onYes);
    void SetOverride(const std::string& text, const std::string& builtIn, std::optional<std::string>& value);
    void RefreshInputs();
    std::function<void()> _onYes;
};

}  // namespace Morvane
