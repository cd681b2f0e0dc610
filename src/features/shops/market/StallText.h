#pragma once

#include <string>
#include <vector>

// A localised text with "{0}", "{1}"… each replaced by its value.
std::string FormatStallText(std::string text, const std::vector<std::string>& values);
