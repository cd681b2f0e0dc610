#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "host/tween/Ease.h"

// The small texts of the cutscene tables read as values. Nothing here throws: a part that does not
// read as a number reads as 0, as the table loader reads its integer columns.
namespace StoryValues {

std::int32_t ToInt(std::string_view text);
float ToFloat(std::string_view text);
// Three numbers separated by '|' (more parts are ignored); none for fewer than three.
std::optional<glm::vec3> Vector(std::string_view text);
// Points separated by ',', each three numbers separated by '|'; entries with fewer parts are left out.
std::vector<glm::vec3> Points(std::string_view text);
// "r,g,b,a": the first three on 0..255, alpha as it is; missing parts read as 0.
glm::vec4 GhostColour(std::string_view text);
// The tween curve of a row's ease number; unset and unknown numbers take the tween library's own.
host::Ease EaseOf(std::int32_t number);
// The resource of an action group: the fixed folder and the group in decimal digits.
std::string ActionFile(std::int32_t actionGroup);
// A timeline or camera-path name that names one object: no folder separator, no "..".
bool IsPlainName(std::string_view name);
// Every "主角" replaced by the hero's name.
std::string WithHeroName(std::string line, const std::string& heroName);

}  // namespace StoryValues
