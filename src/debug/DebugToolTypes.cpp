#include "debug/DebugToolTypes.h"

#include "debug/AutoRenderIcons.h"
#include "debug/ModelSizeNormalize.h"

namespace Morvane {

void RegisterDebugToolTypes() {
    ModelSizeNormalize::RegisterType();
    AutoRenderIcons::RegisterType();
}

}  // namespace Morvane
