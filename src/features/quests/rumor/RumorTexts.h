#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

struct NewMonsterPo;

namespace RumorTexts {

// The localised text of the key with "{0}", "{1}"... replaced by the values in order.
std::string Format(std::string_view key, std::initializer_list<std::string> values);
// The name of the NPC's scene; empty without the NPC or its scene row.
std::string SceneName(const NewMonsterPo* monster);
// One entry, picked uniformly at random, of the key's text split at "|".
std::string RandomLine(std::string_view key);

}  // namespace RumorTexts
