#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Fills "{0}", "{1}"... of a localised text with the arguments in order.
std::string FormatFriendText(std::string text, std::initializer_list<std::string_view> arguments);
