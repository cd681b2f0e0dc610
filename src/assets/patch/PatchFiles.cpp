/*
 * Turns the text of the patch files into checked values and keeps bundle records in the order they
 * were added, with a lookup by name. ReadIndex and ReadExclude take the same path: ForEachLine
 * cuts the text, Trim and ParseNumber read the fields, and IsPlainRelativeName checks the names
 * before a record or name is stored. A refused line costs only itself, since the lambda returns
 * and the next line follows. Nothing is kept between calls except the index the caller passes in.
 */
#include "assets/patch/PatchFiles.h"

#include <charconv>

#include "util/string/StringUtil.h"

bool BundleIndex::Add(AssetBundleInfo info) {
    if (at_.count(info.name)) return false;
    // The position is read before the push, so it is that of the record about to be appended, and
    // the name is used before `info` is moved from. Positions, unlike pointers, stay right when
    // the whole index is copied.
    at_.emplace(info.name, list_.size());
    list_.push_back(std::move(info));
    return true;
}

const AssetBundleInfo* BundleIndex::Find(const std::string& name) const {
    auto it = at_.find(name);
    return it == at_.end() ? nullptr : &list_[it->second];
}

namespace PatchFiles {

namespace {

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Calls `line` for every line up to the first empty one (a line of only a carriage return is
// empty too).
template <class Line>
void ForEachLine(std::string_view text, Line line) {
    while (!text.empty()) {
        // On a last line without a line break `end` is npos: substr takes all the rest, and the
        // npos check below must return before `end + 1` wraps to 0 and the loop repeats the line
        // for ever.
        const std::size_t end = text.find('\n');
        std::string_view current = text.substr(0, end);
        if (!current.empty() && current.back() == '\r') current.remove_suffix(1);
        if (current.empty()) return;
        line(current);
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it cannot use, so "12a" fails on `ptr == end`. A
    // value too large for T fails on `ec`.
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

void Report(const Log& log, const std::string& text) {
    if (log) log(text);
}

}  // namespace

std::vector<std::string> SplitVersion(std::string_view text) {
    std::vector<std::string> fields;
    for (std::string_view part : StringUtil::SplitViews(text, ',')) fields.emplace_back(Trim(part));
    return fields;
}

bool IsPlainRelativeName(std::string_view name) {
    if (name.empty() || name.front() == '/') return false;
    for (char c : name) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '.' || c == '-' || c == '/';
        if (!allowed) return false;
    }
    // The character test lets dots and slashes through, so "a/../b" is caught only here. "a..b"
    // passes, since only a whole segment of dots counts.
    for (std::string_view segment : StringUtil::SplitViews(name, '/')) {
        if (segment.empty() || segment == "." || segment == "..") return false;
    }
    return true;
}

bool IsUpdateChannel(std::string_view channel) {
    if (channel.empty()) return false;
    for (char c : channel) {
        const bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == '-';
        if (!allowed) return false;
    }
    return true;
}

std::optional<std::string> VersionFolder(std::string_view version) {
    const std::size_t last = version.rfind('.');
    if (last == std::string_view::npos) return std::nullopt;
    // "1.2.3" is cut to "1.2" and becomes "1_2"; "7.1" becomes "7".
    std::string folder(version.substr(0, last));
    for (char& c : folder) {
        if (c == '.') c = '_';
    }
    return folder;
}

void ReadIndex(std::string_view text, BundleIndex& index, const Log& log) {
    ForEachLine(text, [&](std::string_view line) {
        // The order is name;directory;crc;dependencies;size, as in
        // "a.bundle;ui;77;b.bundle|c.bundle;2048". Fields after the fifth are ignored.
        const std::vector<std::string_view> fields = StringUtil::SplitViews(line, ';');
        if (fields.size() < 2) return;
        if (fields.size() < 5) {
            Report(log, "index line refused, it has " + std::to_string(fields.size()) +
                            " fields: " + std::string(line));
            return;
        }
        AssetBundleInfo info;
        info.name = std::string(Trim(fields[0]));
        info.directory = std::string(Trim(fields[1]));
        if (!ParseNumber(Trim(fields[2]), info.crc) || !ParseNumber(Trim(fields[4]), info.size) ||
            info.size < 0) {
            Report(log, "index line refused, its crc or size is not a number: " + std::string(line));
            return;
        }
        if (!IsPlainRelativeName(info.name) || !IsPlainRelativeName(info.directory)) {
            Report(log, "index line refused, its name or directory is not a plain relative name: " +
                            std::string(line));
            return;
        }
        const std::string_view dependencies = Trim(fields[3]);
        if (!dependencies.empty()) {
            std::vector<std::string> names;
            for (std::string_view dependency : StringUtil::SplitViews(dependencies, '|')) names.emplace_back(Trim(dependency));
            info.dependencies = std::move(names);
        }
        info.content = std::string(line);
        // Kept apart because `info` is moved into Add before the report needs its name.
        const std::string name = info.name;
        if (!index.Add(std::move(info))) Report(log, "资源重复了!!! name:" + name);
    });
}

std::vector<std::string> ReadExclude(std::string_view text, const Log& log) {
    std::vector<std::string> names;
    ForEachLine(text, [&](std::string_view line) {
        const std::string_view name = Trim(line.substr(0, line.find(';')));
        if (!IsPlainRelativeName(name)) {
            Report(log, "exclude line refused, not a plain relative name: " + std::string(line));
            return;
        }
        names.emplace_back(name);
    });
    return names;
}

}  // namespace PatchFiles
