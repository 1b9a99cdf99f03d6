// fennigo: the game's executable.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "Demo.h"
#include "DownloadDemo.h"
#include "ui/UIConsole.h"

namespace {

void PrintHelp() {
    std::puts(
        "usage: fennigo COMMAND\n"
        "\n"
        "commands:\n"
        "  demo         boot the game as a new player to the end of the title; print what the player sees\n"
        "  run SCRIPT   play an action script against the UI (see docs/engine.md, action scripts)\n"
        "  play         drive the UI from the terminal: one action per line, redrawn after each\n"
        "  --help       show this text");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        PrintHelp();
        return argc < 2 ? 2 : 0;
    }
    std::string command = argv[1];
    if (command == "demo") {
        const int rc = app::RunDemo();
        return rc != 0 ? rc : app::RunDownloadDemo();
    }
    if (command == "run" && argc == 3) {
        Morvane::UIConsole console(std::cout);
        return console.RunFile(argv[2], std::cerr);
    }
    if (command == "play" && argc == 2) {
        Morvane::UIConsole console(std::cout);
        return console.Play(std::cin);
    }
    std::fprintf(stderr, "fennigo: unknown command or arguments '%s'\n", command.c_str());
    PrintHelp();
    return 2;
}
