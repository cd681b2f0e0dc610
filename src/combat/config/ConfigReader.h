#pragma once

#include <memory>
#include <string>
#include <string_view>

class ActionConfig;
class AttackConfig;

// The JSON form of the two combat files: members named after the record fields, in any order; an
// absent member keeps its default, an unknown one is skipped. These fill the file's own fields
// only (never the derived ones) and stop at the first member of the wrong type or range, saying
// which (for example "datas[2].range: not an integer") in error.
namespace ConfigReader {

bool Read(std::string_view text, ActionConfig& config, std::string& error);
bool Read(std::string_view text, AttackConfig& config, std::string& error);

// A whole file into a fresh configuration with its derived fields filled; null (and the reason in
// error, when asked) when the file is refused.
template <class Config>
std::shared_ptr<Config> ReadWhole(std::string_view text, std::string* error) {
    auto config = std::make_shared<Config>();
    std::string why;
    if (!Read(text, *config, why)) {
        if (error) *error = std::move(why);
        return nullptr;
    }
    config->FillDerived();
    return config;
}

}  // namespace ConfigReader
