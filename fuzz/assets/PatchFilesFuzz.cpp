// The readers of the patch files: any text is read or refused line by line, never a crash, and
// every record kept has a plain relative name and directory.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "assets/patch/PatchFiles.h"

#ifndef PATCH_READER
#error "PATCH_READER names the reader under test"
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
#if PATCH_READER == 1
    const auto fields = PatchFiles::SplitVersion(text);
    if (fields.size() > 1) {
        const auto folder = PatchFiles::VersionFolder(fields[1]);
        if (folder && folder->find('.') != std::string::npos) std::abort();
    }
    if (!fields.empty()) PatchFiles::IsUpdateChannel(fields[0]);
#elif PATCH_READER == 2
    BundleIndex index;
    PatchFiles::ReadIndex(text, index, {});
    for (const AssetBundleInfo& info : index.InOrder()) {
        if (!PatchFiles::IsPlainRelativeName(info.name) || !PatchFiles::IsPlainRelativeName(info.directory))
            std::abort();
        if (index.Find(info.name) == nullptr) std::abort();
    }
#else
    for (const auto& name : PatchFiles::ReadExclude(text, {})) {
        if (!PatchFiles::IsPlainRelativeName(name)) std::abort();
    }
#endif
    return 0;
}
