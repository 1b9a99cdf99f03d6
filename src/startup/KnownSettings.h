#pragma once
// Every key of the deployment settings file the game reads. A key ending in "." stands for the
// keys below it ("permissions." covers "permissions.camera"). Keys of the file not in this list
// are reported once at start-up as ignored.
#include <string>
#include <vector>

namespace Morvane {

const std::vector<std::string>& KnownSettingKeys();

}  // namespace Morvane
