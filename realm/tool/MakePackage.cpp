// Lays out a package or resource folder: copies bundle files to <out>/<dir>/<name>, writes
// index.txt with each file's CRC-32 and size, and copies the other text files given.
//
//   make_package OUT [--file NAME SOURCE]... [--bundle NAME DIR SOURCE DEPS]...
//
// A bundle SOURCE that is a folder is packed into the bundle, each file an asset of the kind its
// extension tells (a description that is no such asset stops the layout). DEPS is "-" for none,
// else names joined by "|".

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "host/bundle/Bundle.h"
#include "host/bundle/BundleWriter.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: make_package OUT [--file NAME SOURCE]... [--bundle NAME DIR SOURCE DEPS]...\n";
        return 2;
    }
    const fs::path out = argv[1];
    fs::create_directories(out);
    std::ostringstream index;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--file" && i + 2 < argc) {
            const fs::path target = out / argv[i + 1];
            fs::create_directories(target.parent_path());
            fs::copy_file(argv[i + 2], target, fs::copy_options::overwrite_existing);
            i += 2;
        } else if (arg == "--bundle" && i + 4 < argc) {
            const std::string name = argv[i + 1];
            const std::string dir = argv[i + 2];
            const fs::path source = argv[i + 3];
            const std::string deps = argv[i + 4] == std::string("-") ? std::string() : argv[i + 4];
            const fs::path target = out / dir / name;
            fs::create_directories(out / dir);
            if (fs::is_directory(source)) {
                host::BundleWriter writer;
                std::string error;
                if (!writer.AddFolder(source, error) || !writer.Write(target, error)) {
                    std::cerr << "make_package: " << error << "\n";
                    return 1;
                }
            } else {
                fs::copy_file(source, target, fs::copy_options::overwrite_existing);
            }
            const auto crc = host::FileCrc32(target);
            if (!crc) {
                std::cerr << "make_package: cannot read " << source << "\n";
                return 1;
            }
            index << name << ';' << dir << ';' << *crc << ';' << deps << ';' << fs::file_size(target) << '\n';
            i += 4;
        } else {
            std::cerr << "make_package: unexpected '" << arg << "'\n";
            return 2;
        }
    }
    std::ofstream(out / "index.txt", std::ios::binary) << index.str();
    return 0;
}
