#pragma once
// `fennigo demo`: boots the engine, loads the "empty" scene, runs a number of frames with a small
// cat object on it and prints a short summary. Returns the process exit code.
namespace app {

int RunDemo();

}  // namespace app
