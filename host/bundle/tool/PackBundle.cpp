// Packs a folder into a bundle file at build time:
//   bundle_pack <bundle file> <folder>
#include <iostream>
#include <string>

#include "host/bundle/BundleWriter.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bundle_pack <bundle file> <folder>\n";
        return 2;
    }
    host::BundleWriter writer;
    std::string error;
    if (!writer.AddFolder(argv[2], error) || !writer.Write(argv[1], error)) {
        std::cerr << "bundle_pack: " << error << "\n";
        return 1;
    }
    return 0;
}
