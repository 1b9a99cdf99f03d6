/*
 * Keeps the requested frame rate in one process-wide value, stored exactly as given until Reset
 * restores the default.
 */
#include "engine/Application.h"

namespace engine {
namespace {
int g_targetFrameRate = Application::kDefaultTargetFrameRate;
}

int Application::targetFrameRate() { return g_targetFrameRate; }
void Application::targetFrameRate(int rate) { g_targetFrameRate = rate; }
void Application::Reset() { g_targetFrameRate = kDefaultTargetFrameRate; }

}  // namespace engine
