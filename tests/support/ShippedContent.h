#pragma once
// Helpers of the tests that run over the build's packed content: frames until a condition, the
// shipped text table, silent system sounds by name and the sounds asked for.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/AudioSettingSO.h"

namespace testsupport {

// Ticks frames until `done` (frames while background work is under way not counted, see
// support/Frames.h); false when `frames` ran out first.
bool FramesUntil(const std::function<bool()>& done, int frames = 600);
// The build's packed content as the game reads it: its streaming assets, the persistent files
// in the test's folder, the game's types and the manifest read; false when the manifest did not
// load.
bool UsePackedContent();
// The shipped text table ("text_param"/"TextParam") as the current texts, in English; false when
// it does not load.
bool UseShippedTexts();
// The system sounds of these names, each a silent clip of that name, on a new mixer, enabled.
std::shared_ptr<Morvane::AudioSettingSO> SystemSounds(const std::vector<std::string>& names);
// The clips asked to play since the last call, after one frame (the sound player plays then).
std::vector<std::string> PlayedSounds();

}  // namespace testsupport
