#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "features/circle/CircleVOs.h"

// The circle service's answers, read without exceptions: a body that is no JSON object, or longer
// than kMaxBody, reads as none; a field of another type reads as its default.
namespace CircleAnswers {
inline constexpr std::size_t kMaxBody = 64 * 1024;
// "getSignInfo": the signature when "success" is "true", an empty record otherwise.
std::optional<SignInfoVO> ReadSignInfo(std::string_view body);
// "getRoleLastSay": the "say" object (an empty post when it is missing or blank).
std::optional<CircleContentVO> ReadLastSay(std::string_view body);
// "getPhotoSwornInfo": the member "photoAddr" as text (empty when the group has no photo).
std::optional<std::string> ReadPhotoAddr(std::string_view body);
// "uploadPhotoSworn": whether "success", read as text, is "true"; false for a body that is no
// JSON object.
bool ReadUploadSuccess(std::string_view body);
}  // namespace CircleAnswers
