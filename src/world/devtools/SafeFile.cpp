/*
 * Checks file names and replaces files for the developer tools by writing the bytes to a temporary
 * neighbour and renaming it over the target once the write has succeeded, so a failed write leaves
 * the old file as it was.
 */
#include "world/devtools/SafeFile.h"

#if CLIENT_DEV_TOOLS

#include <fstream>
#include <system_error>

bool SafeFile::IsFileName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

bool SafeFile::Replace(const std::filesystem::path& path, const std::string& bytes, std::string& error) {
    std::error_code code;
    if (!std::filesystem::is_directory(path.parent_path(), code)) {
        error = "no folder " + path.parent_path().string();
        return false;
    }
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing first brings a buffered write error into the stream state tested next.
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.string();
            out.close();
            std::filesystem::remove(temporary, code);
            return false;
        }
    }
    // The stream's scope has ended by now, since Windows refuses to rename a file still open.
    std::filesystem::rename(temporary, path, code);
    if (code) {
        error = "cannot replace " + path.string() + ": " + code.message();
        std::filesystem::remove(temporary, code);
        return false;
    }
    return true;
}

#endif
