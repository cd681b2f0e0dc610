#pragma once

#if CLIENT_DEV_TOOLS

#include <filesystem>
#include <string>
#include <string_view>

// The developer tools' file writes: a name taken from a scene stays one file name, and a
// replaced file is either the old one or the whole new one.
class SafeFile {
public:
    SafeFile() = delete;

    // False for an empty name and for one holding '/', '\' or "..".
    static bool IsFileName(std::string_view name);
    // Writes the bytes beside the file under a temporary name, then renames it over the file; the
    // folder must exist. False, with the reason, when the file was not replaced.
    static bool Replace(const std::filesystem::path& path, const std::string& bytes, std::string& error);
};

#endif
