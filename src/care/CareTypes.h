#pragma once
// Names the care components that content places (touch care, meal, water).
namespace Morvane {
void RegisterCareTypes();
}
