// packer CONTENT_DIR BUILT_IN_OUT SERVER_OUT [PROJECT [VERSION_OUT]]: packs content/packages into
// package files, and lays out the content server's folder (SERVER_OUT is its bucket folder).
#include <cstdio>

#include "ContentPacker.h"

int main(int argc, char** argv) {
    if (argc < 4 || argc > 6) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR BUILT_IN_OUT SERVER_OUT [PROJECT [VERSION_OUT]]\n", argv[0]);
        return 2;
    }
    packer::ContentPacker packer(argv[1], argv[2], argv[3], argc > 4 ? argv[4] : "MorvaneSPClientCat",
                                 argc > 5 ? argv[5] : "");
    if (!packer.Run()) {
        std::fprintf(stderr, "packer: content was not packed\n");
        return 1;
    }
    std::printf("packer: %zu packages packed\n", packer.packages().size());
    return 0;
}
