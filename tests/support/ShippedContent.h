#pragma once
// Helpers of the tests that run over the build's packed content: frames until a condition, the
// shipped text table, silent system sounds by name and the sounds asked for.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/sound/AudioSettingSO.h"

namespace testsupport {

// Ticks frames (with a little real time for the loading threads) until `done`; false when
// `frames` ran out first.
bool FramesUntil(const std::function<bool()>& done, int frames = 600);
// The shipped text table ("text_param"/"TextParam") as the current texts, in English; false when
// it does not load.
bool UseShippedTexts();
// The system sounds of these names, each a silent clip of that name, on a new mixer, enabled.
std::shared_ptr<Morvane::AudioSettingSO> SystemSounds(const std::vector<std::string>& names);
// The clips asked to play since the last call, after one frame (the sound player plays then).
std::vector<std::string> PlayedSounds();

}  // namespace testsupport
