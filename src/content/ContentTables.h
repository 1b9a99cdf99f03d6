#pragma once
// Returns every static table of the content data (master kinds, parameter tables, colour
// registry, text map, remote parameters) to "not loaded".
namespace Morvane {
void ResetContentTables();
}
