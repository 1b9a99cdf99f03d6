#pragma once
// AnimalColorSetting: one breed's coat-colour categories. A loaded setting registers itself in
// the 14-slot registry at animal x 6 + breed (dogs 0..5, cats 6..13); a later setting of the same
// breed replaces the earlier one, and one outside the slots is not registered.
#include <memory>
#include <string>
#include <vector>

#include "content/GameTypes.h"
#include "content/param/ParamSO.h"

namespace Morvane {

struct AnimalColorList {
    std::string _name;
    std::vector<int> colors;  // coat texture ids of the category
    static const FieldList<AnimalColorList>& Fields();
};

class AnimalColorSetting : public DataAsset<AnimalColorSetting>,
                           public std::enable_shared_from_this<AnimalColorSetting> {
public:
    static constexpr int COUNT = 14;

    Animal _animal = Animal::Dog;
    int _animalType = 0;
    std::vector<int> _shortTexList;
    std::vector<AnimalColorList> _colorList;

    // The engine's "enabled after loading" notification: registers this setting.
    void OnEnable();

    // The registry: COUNT entries, empty until a setting of that breed has loaded.
    static const std::vector<std::shared_ptr<AnimalColorSetting>>& Table();
    static std::shared_ptr<AnimalColorSetting> Get(int index);
    static int Index(Animal animal, int animalType) { return static_cast<int>(animal) * 6 + animalType; }
    static void ResetTable();

    static const FieldList<AnimalColorSetting>& Fields();

private:
    static std::vector<std::shared_ptr<AnimalColorSetting>>& Registry();
};

// The package and the eight cat settings that start-up loads, in load order.
inline constexpr const char* COLOR_SETTING_PACKAGE = "cat/color_setting";
const std::vector<std::string>& CatColorSettingAssets();

}  // namespace Morvane
