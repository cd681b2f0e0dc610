#pragma once

#include <set>
#include <string>
#include <string_view>

namespace AssetsManager {

// Addresses and files of the streaming loader: the package's streaming assets, the persistent data
// folder and the project folder, and a few file chores.
class AssetsUtils {
public:
    // The address of a file of the package: "file://" + the package folder + "/" + subPath.
    static std::string StreamAssetsPath(const std::string& subPath);
    // The persistent data folder + "/" + subPath, prefixed "file:///" when hasProtocal.
    static std::string PersistentPath(const std::string& subPath, bool hasProtocal);
    // The data path with "/Assets" replaced by "/", as FormatURL gives it.
    static std::string ProjectPath();
    // Backslashes become "/"; an address with a scheme (http, ftp, https, file, jar:file) comes back
    // as it is, any other path prefixed "jar:file://".
    static std::string FormatURL(std::string path);
    // The persistent copy's address when that file exists, else the package's; a path once found
    // in the persistent folder is remembered and no longer looked for.
    static std::string RealStorePath(const std::string& uri);
    // The text after any leading bytes of value 128 or more (a byte-order mark).
    static std::string GetUTF8StringFromBytes(std::string_view bytes);
    // Replaces the file with the bytes, making its folders; false (logged) on any failure.
    static bool SaveBytesToFile(const std::string& path, std::string_view bytes);
    // Empties the folder: every file, and every subfolder with what it holds; the folder stays.
    static void DeleteFilesAndFolders(const std::string& path);

    // Relative paths found in the persistent data folder.
    static std::set<std::string>& PersistentPathDict();
    static void ResetForTests();
};

}  // namespace AssetsManager
