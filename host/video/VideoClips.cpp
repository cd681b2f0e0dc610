/*
 * Resolves a clip name to a length in seconds, from a process-wide table first and a JSON resource
 * second. On a table miss, Length loads the text, hands it to ParseClip and puts the clip's name
 * in front of the reason when parsing fails. A length read from a resource is not added to the
 * table, so the next lookup of that name goes to Resources and parses again.
 */
#include "host/video/VideoClips.h"

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

#include "host/widgets/Resources.h"

namespace host {

namespace {

// The transparent comparator std::less<> lets Length search with a string_view without building a
// std::string.
std::map<std::string, double, std::less<>>& Table() {
    static auto* table = new std::map<std::string, double, std::less<>>;  // never destroyed
    return *table;
}

}  // namespace

void VideoClips::Set(std::string name, double lengthSeconds) {
    Table().insert_or_assign(std::move(name), lengthSeconds);
}

void VideoClips::Remove(const std::string& name) { Table().erase(name); }

std::optional<double> VideoClips::Length(std::string_view name, std::string* error) {
    if (name.empty()) {
        if (error) *error = "no clip named";
        return std::nullopt;
    }
    const auto& table = Table();
    if (auto it = table.find(name); it != table.end()) return it->second;
    // Resources refuses paths that leave its root.
    const std::optional<std::string> text = Resources::Instance().LoadText(name, ".clip");
    if (!text) {
        if (error) *error = "clip not found: " + std::string(name);
        return std::nullopt;
    }
    std::string why;
    std::optional<double> length = ParseClip(*text, &why);
    if (!length && error) *error = "clip " + std::string(name) + ": " + why;
    return length;
}

std::optional<double> VideoClips::ParseClip(std::string_view text, std::string* error) {
    // With exceptions turned off, malformed JSON yields a discarded value, which is not an object
    // and so fails the first check below.
    const nlohmann::json clip = nlohmann::json::parse(text, nullptr, false);
    const auto fail = [&](const char* why) -> std::optional<double> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (!clip.is_object()) return fail("not a JSON object");
    const auto length = clip.find("length");
    if (length == clip.end() || !length->is_number()) return fail("no length");
    const double seconds = length->get<double>();
    if (!std::isfinite(seconds) || seconds < 0) return fail("the length is not zero or more seconds");
    return seconds;
}

void VideoClips::ResetForTests() { Table().clear(); }

}  // namespace host
