/*
 * Checks that a package folder holds a usable version file and a readable index, and returns the
 * first fault it meets as text. Presence is checked before content, so the message names the
 * earliest cause.
 */
#include "PackageCheck.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "assets/patch/PatchFiles.h"
#include "login/flow/MwsdkGameHandler.h"

namespace {

bool Read(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream out;
    out << in.rdbuf();
    text = out.str();
    return true;
}

// Why the version file's fields stop start-up; empty when they do not. The first-scene handler
// needs its eight fields; the patcher also needs a version with a "." to find its folder.
std::string VersionFault(const std::vector<std::string>& fields) {
    // Must come before the count, which would otherwise call an empty file one field. A file with
    // a single word goes on to "it has 1 field of the 8 start-up needs".
    if (fields.size() == 1 && fields[0].empty()) return "it is empty";
    if (fields.size() < 8)
        return "it has " + std::to_string(fields.size()) + (fields.size() == 1 ? " field" : " fields") +
               " of the 8 start-up needs";
    // The count above makes it sound to index fields 1 and 2 from here on.
    if (!MwsdkGameHandler::UsableVersionFields(fields))
        return "its version code, field 2, is not a number: '" + fields[2] + "'";
    if (!PatchFiles::VersionFolder(fields[1])) return "its version, field 1, has no '.': '" + fields[1] + "'";
    return {};
}

}  // namespace

std::string PackageFault(const std::filesystem::path& package) {
    const std::filesystem::path version = package / "version.txt";
    std::string text;
    if (!Read(version, text)) return "the package has no version.txt: " + version.string();
    if (const std::string why = VersionFault(PatchFiles::SplitVersion(text)); !why.empty())
        return "the package's version.txt is not usable (" + why + "): " + version.string();
    const std::filesystem::path index = package / AssetBundleManager::VERSION_FILE_NAME;
    // Only whether the index can be opened matters; its content is not looked at.
    if (!Read(index, text)) return "the package has no " + index.filename().string() + ": " + index.string();
    return {};
}
