#pragma once
// The pet effect templates shared by every pet: the small and large heart and the level-up
// effect. The package loader sets them once at start-up from the package "on_memory"; pet code
// only reads them (null until that load has delivered).
#include <memory>

#include "engine/assets/DataAssets.h"

namespace Morvane {

class AnimalEffect {
public:
    static inline std::shared_ptr<engine::TemplateAsset> ExpS;
    static inline std::shared_ptr<engine::TemplateAsset> ExpL;
    static inline std::shared_ptr<engine::TemplateAsset> LvUp;

    static void Reset() {
        ExpS.reset();
        ExpL.reset();
        LvUp.reset();
    }
};

}  // namespace Morvane
