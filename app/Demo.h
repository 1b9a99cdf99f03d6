#pragma once
// `fennigo demo`: boots the game as a new player from the start-up hook to the end of the title
// (restore question, logos, save guides, screen settings, first kennel, terms, title logo),
// answering as a player would, and prints the screens on the way. Returns the exit code.
namespace app {

int RunDemo();

}  // namespace app
