#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/scene/Task.h"

// File-system chores. Paths are joined by plain concatenation (the folder ends with its separator)
// unless said otherwise. No errors escape: failures answer as described.
class FileUtil {
public:
    // path + name, made as a folder when it does not exist.
    static std::string CreateFolder(const std::string& path, const std::string& name);
    // Appends the text and a line break to path + name, creating the file when missing. False when
    // the file cannot be written.
    static bool CreateFile(const std::string& path, const std::string& name, const std::string& text);
    // The lines of path + name, or nothing when the file cannot be opened.
    static std::optional<std::vector<std::string>> LoadFile(const std::string& path, const std::string& name);
    // The sum over every file below the folder of its length in whole KiB; 0 for a missing folder.
    static std::int64_t GetAllFileSize(const std::string& folder);
    // The length of folder + name in whole KiB; 0 when the folder or the file does not exist.
    static std::int64_t GetFileSize(const std::string& folder, const std::string& name);
    // When path + "//" + name does not exist, creates it with the first `length` bytes. Throws
    // std::out_of_range when `length` is negative or more than the bytes given.
    static void CreateassetbundleFile(const std::string& path, const std::string& name,
                                      const std::vector<std::uint8_t>& bytes, std::int64_t length);
    // A task that downloads the address and, when the download succeeds, stores its bytes as
    // "Model.assetbundle" in the persistent data folder. A failed download stores nothing.
    static host::Task loadassetbundle(std::string address);
#if CLIENT_DEV_TOOLS
    // A developer's task: on the next frame opens the bundle at the address "file:///" + path +
    // "/" + name (a local file) and instantiates its main asset, the first of the archive, as a
    // template. A bundle that does not open, or whose main asset is no template, is logged.
    static host::Task LoadAssetbundleFromLocal(std::string path, std::string name);
#endif
    // Deletes path + name; false when there was nothing to delete.
    static bool DeleteFile(const std::string& path, const std::string& name);
    // When the folder and the file in it exist, deletes the file and answers true; otherwise, or on
    // any error, false.
    static bool DeleteFiles(const std::string& path, const std::string& name);
};
