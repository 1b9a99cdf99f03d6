#pragma once
// Registers the shops' component types that content places or the preview adds by name.
namespace Morvane {
void RegisterShopTypes();
}
