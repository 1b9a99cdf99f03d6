/*
 * Supplies the one shared PostProcessResources object, built on first use.
 */
#include "engine/render/PostProcess.h"

namespace engine {

const PostProcessResources& PostProcessResources::Builtin() {
    static const PostProcessResources resources;
    return resources;
}

}  // namespace engine
