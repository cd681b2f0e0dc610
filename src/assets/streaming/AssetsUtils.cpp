/*
 * Builds file addresses for the package, persistent and project folders and does small disk
 * chores. RealStorePath ties the path builders together: it looks for a copy in the persistent
 * folder and falls back to the package address. The hits it records live in one static set shared
 * by all callers, which ResetForTests empties. The disk chores report failure through error codes
 * or stream state.
 */
#include "assets/streaming/AssetsUtils.h"

#include <filesystem>
#include <fstream>

#include "base/singleton/TestReset.h"
#include "host/log/Log.h"
#include "host/scene/Application.h"

namespace AssetsManager {

namespace {

namespace fs = std::filesystem;

[[maybe_unused]] const bool kAssetsUtilsResetFiled = TestReset::File(&AssetsUtils::ResetForTests);

bool NameStartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::set<std::string>& AssetsUtils::PersistentPathDict() {
    // A function-local static is built on the first call, so the set is ready whenever it is first
    // asked for.
    static std::set<std::string> paths;
    return paths;
}

void AssetsUtils::ResetForTests() { PersistentPathDict().clear(); }

std::string AssetsUtils::StreamAssetsPath(const std::string& subPath) {
    // The package is a folder here, not an archive: its files are read where they lie.
    return "file://" + host::Application::DataPath().string() + "/" + subPath;
}

std::string AssetsUtils::PersistentPath(const std::string& subPath, bool hasProtocal) {
    const std::string path = host::Application::PersistentDataPath().string() + "/" + subPath;
    return hasProtocal ? "file:///" + path : path;
}

std::string AssetsUtils::ProjectPath() {
    std::string path = host::Application::DataPath().generic_string();
    if (const std::size_t at = path.find("/Assets"); at != std::string::npos) path.replace(at, 7, "/");
    return FormatURL(path);
}

std::string AssetsUtils::FormatURL(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    for (const std::string_view scheme : {"http://", "ftp://", "https://", "file://", "jar:file://"})
        if (NameStartsWith(path, scheme)) return path;
    return "jar:file://" + path;
}

std::string AssetsUtils::RealStorePath(const std::string& uri) {
    std::set<std::string>& found = PersistentPathDict();
    if (found.count(uri) != 0) return PersistentPath(uri, true);
    std::error_code ec;
    // Only hits are remembered, so a file saved after a miss is found by the next call.
    if (fs::is_regular_file(PersistentPath(uri, false), ec)) {
        found.insert(uri);
        return PersistentPath(uri, true);
    }
    return StreamAssetsPath(uri);
}

std::string AssetsUtils::GetUTF8StringFromBytes(std::string_view bytes) {
    std::size_t start = 0;
    while (start < bytes.size() && static_cast<unsigned char>(bytes[start]) >= 128) ++start;
    return std::string(bytes.substr(start));
}

bool AssetsUtils::SaveBytesToFile(const std::string& path, std::string_view bytes) {
    std::error_code ec;
    fs::remove(path, ec);
    // A slash at position 0 means the file sits in the root, which needs no folder made.
    if (const std::size_t slash = path.rfind('/'); slash != std::string::npos && slash > 0) {
        fs::create_directories(path.substr(0, slash), ec);
        if (ec) {
            host::Log::Write(host::LogType::Exception, "SaveBytesToFile " + path + ": " + ec.message());
            return false;
        }
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing first brings buffered write errors into the stream state tested below.
    out.flush();
    if (!out) {
        host::Log::Write(host::LogType::Exception,
                         "SaveBytesToFile " + path + ": the file cannot be written");
        return false;
    }
    return true;
}

void AssetsUtils::DeleteFilesAndFolders(const std::string& path) {
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty walk instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(path, ec)) {
        std::error_code each;
        // is_directory follows links, so the symlink test sends a linked folder to the plain
        // remove, which drops the link and leaves its target alone.
        if (entry.is_directory(each) && !entry.is_symlink(each)) {
            fs::remove_all(entry.path(), each);
        } else {
            fs::remove(entry.path(), each);
        }
    }
}

}  // namespace AssetsManager
