#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Reading the texts of quest rows and tuning parameters that hold several values ("x|z",
// "item|caption", "one|two", an entry per clan). A part that is missing, or not the number it
// must be, is a table error (std::runtime_error naming the task and the text), so the step that
// reads it stops before anything of it takes effect.
namespace TaskRowTexts {

// The text split at the separator, with at least `need` parts.
std::vector<std::string> Parts(std::int32_t taskId, std::string_view what, std::string_view text,
                               char separator, std::size_t need);
// Part `index` of the text; an index past the parts is a table error.
std::string PartAt(std::int32_t taskId, std::string_view what, std::string_view text, char separator,
                   std::size_t index);
std::int32_t IntAt(std::int32_t taskId, std::string_view what, std::string_view text, char separator,
                   std::size_t index);
float FloatAt(std::int32_t taskId, std::string_view what, std::string_view text, char separator,
              std::size_t index);
// The whole text as one number.
std::int32_t Int(std::int32_t taskId, std::string_view what, std::string_view text);
float Float(std::int32_t taskId, std::string_view what, std::string_view text);

}  // namespace TaskRowTexts
