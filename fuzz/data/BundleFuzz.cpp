// Bundle files, whole or damaged: each opens and its assets read, as every kind, or it is refused,
// never a crash.
//
// An input is text: lines "path=content" become the entries of an archive written the way the
// build packs bundles; a line "flip <offset> <byte>" then overwrites one byte of the written file
// (the offset taken modulo its size). An input without entry lines is used as the file itself.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "host/bundle/Bundle.h"
#include "host/bundle/BundleWriter.h"

namespace {

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Spill(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("fuzz_bundle_" + std::to_string(::getpid()) + ".bundle");
    const std::string input(reinterpret_cast<const char*>(data), size);

    host::BundleWriter writer;
    std::vector<std::pair<unsigned long, unsigned long>> flips;
    bool entries = false;
    std::istringstream lines(input);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("flip ", 0) == 0) {
            std::istringstream numbers(line.substr(5));
            unsigned long offset = 0, value = 0;
            if (numbers >> offset >> value) flips.emplace_back(offset, value);
        } else if (const auto equals = line.find('='); equals != std::string::npos && equals > 0) {
            writer.Add(line.substr(0, equals), line.substr(equals + 1));
            entries = true;
        }
    }
    std::string error;
    if (entries) {
        if (!writer.Write(file, error)) return 0;  // names libzip will not store
        std::string bytes = Slurp(file);
        for (const auto& [offset, value] : flips) {
            if (!bytes.empty()) bytes[offset % bytes.size()] = static_cast<char>(value);
        }
        Spill(file, bytes);
    } else {
        Spill(file, input);
    }

    if (auto bundle = host::Bundle::Open(file, error)) {
        using K = host::AssetKind;
        constexpr K kinds[] = {K::Text,
                               K::Texture,
                               K::Material,
                               K::AudioClip,
                               K::AnimatorController,
                               K::AnimatorOverrideController};
        for (const std::string& name : bundle->AssetNames()) {
            (void)bundle->LoadText(name);
            if (auto asset = bundle->LoadAsset(name)) {
                // A texture that reads always has its size.
                if (asset->kind == K::Texture && (asset->width <= 0 || asset->height <= 0)) __builtin_trap();
            }
            for (K kind : kinds) {
                if (auto asset = bundle->LoadAsset(name, kind); asset && asset->kind != kind)
                    __builtin_trap();
            }
        }
        (void)bundle->LoadAllTextAssets();
        for (K kind : kinds) (void)bundle->LoadAllAssets(kind);
    } else if (error.empty()) {
        __builtin_trap();  // a refusal always says why
    }
    return 0;
}
