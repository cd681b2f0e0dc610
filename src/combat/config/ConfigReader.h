#pragma once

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

}  // namespace ConfigReader
