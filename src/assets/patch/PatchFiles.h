#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/patch/AssetBundleInfo.h"

// The readers of the three patch files: the version file, the bundle index and the exclude list.
// They never throw; a line they cannot use is refused and reported through `log` (error level).
namespace PatchFiles {

using Log = std::function<void(const std::string&)>;

// The comma-separated fields of a version file, each trimmed of spaces and line breaks.
std::vector<std::string> SplitVersion(std::string_view text);

// Fills the index from its text, stopping at the first empty line. A line of one field is skipped;
// a line of two to four fields, a crc or size that is not a decimal number, or a name or directory
// that is not a plain relative name is refused; a repeated name keeps its first line.
void ReadIndex(std::string_view text, BundleIndex& index, const Log& log);

// The names of the exclude list: the text before the first ";" of each line, up to the first
// empty line. Names that are not plain relative names are refused.
std::vector<std::string> ReadExclude(std::string_view text, const Log& log);

// A name made only of [A-Za-z0-9_.-/] with no "..", no leading "/" and nothing empty.
bool IsPlainRelativeName(std::string_view name);
// An update channel of [A-Za-z0-9_-]+.
bool IsUpdateChannel(std::string_view channel);
// The version folder: the version without its last "." and what follows, the other "." as "_".
// None when the version has no ".".
std::optional<std::string> VersionFolder(std::string_view version);

}  // namespace PatchFiles
