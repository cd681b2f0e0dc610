#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The texts of the boss challenge's and the school challenge's screens.
namespace FightBossText {

std::string Text(std::string_view key);
// The localised format of the key with its placeholders "{0}", "{1}"... filled in order.
std::string Format(std::string_view key, std::initializer_list<std::string> values);

}  // namespace FightBossText
