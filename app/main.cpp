// fennigo: the game's executable.
#include <cstdio>
#include <cstring>
#include <string>

#include "Demo.h"

namespace {

void PrintHelp() {
    std::puts(
        "usage: fennigo COMMAND\n"
        "\n"
        "commands:\n"
        "  demo      play a scripted first session and print what the player sees\n"
        "  --help    show this text");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        PrintHelp();
        return argc < 2 ? 2 : 0;
    }
    std::string command = argv[1];
    if (command == "demo") return app::RunDemo();
    std::fprintf(stderr, "fennigo: unknown command '%s'\n", command.c_str());
    PrintHelp();
    return 2;
}
