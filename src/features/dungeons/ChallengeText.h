#pragma once

#include <string>

// The challenge modes' texts: a localised text with its "{0}" standing for one value.
namespace challenge_text {

std::string Fill(const std::string& key, const std::string& value);

}  // namespace challenge_text
