#pragma once
// The words the terminal player reads controls by where their object names tell a player
// nothing (engine::UIScreen's table of readable names).

namespace Morvane {

// Installs the table; the console does so when it starts listening.
void UseReadableNames();

}  // namespace Morvane
