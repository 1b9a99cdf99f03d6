// packer CONTENT_DIR BUILT_IN_OUT SERVER_OUT: packs content/packages into package files.
#include <cstdio>

#include "ContentPacker.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR BUILT_IN_OUT SERVER_OUT\n", argv[0]);
        return 2;
    }
    packer::ContentPacker packer(argv[1], argv[2], argv[3]);
    if (!packer.Run()) {
        std::fprintf(stderr, "packer: content was not packed\n");
        return 1;
    }
    std::printf("packer: %zu packages packed\n", packer.packages().size());
    return 0;
}
