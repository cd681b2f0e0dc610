#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The texts of the activity hall's screens.
namespace ActivityText {

// A localised format with its placeholders "{0}", "{1}"... filled in order.
std::string Fill(std::string format, std::initializer_list<std::string> values);

}  // namespace ActivityText
