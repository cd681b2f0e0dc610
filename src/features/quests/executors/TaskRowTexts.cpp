/*
 * Splits configured texts into parts and turns them into numbers, with one helper throwing for
 * each failure. IntAt and FloatAt read through PartAt, which reads through Parts, so a single
 * count check covers all three. Int and Float parse the whole text without splitting it. The error
 * quotes the full text, not just the part that failed.
 */
#include "features/quests/executors/TaskRowTexts.h"

#include <optional>
#include <stdexcept>

#include "util/string/StringUtil.h"

namespace TaskRowTexts {

namespace {

[[noreturn]] void Fail(std::int32_t taskId, std::string_view what, std::string_view text) {
    throw std::runtime_error("@策划检查配置 任务ID:" + std::to_string(taskId) + " " + std::string(what) +
                             " \"" + std::string(text) + "\"");
}

}  // namespace

std::vector<std::string> Parts(std::int32_t taskId, std::string_view what, std::string_view text,
                               char separator, std::size_t need) {
    // An empty text counts as no parts, so it fails as soon as one is needed; with `need` 0 it
    // gives an empty list.
    std::vector<std::string> parts =
        text.empty() ? std::vector<std::string>{} : StringUtil::Split(text, separator);
    if (parts.size() < need) Fail(taskId, what, text);
    return parts;
}

std::string PartAt(std::int32_t taskId, std::string_view what, std::string_view text, char separator,
                   std::size_t index) {
    // Asking for index + 1 parts guards the subscript: index 2 of "a|b" needs three parts, finds
    // two and throws.
    return Parts(taskId, what, text, separator, index + 1)[index];
}

std::int32_t IntAt(std::int32_t taskId, std::string_view what, std::string_view text, char separator,
                   std::size_t index) {
    const std::optional<std::int32_t> value =
        StringUtil::TryParseInt(PartAt(taskId, what, text, separator, index));
    if (!value) Fail(taskId, what, text);
    return *value;
}

float FloatAt(std::int32_t taskId, std::string_view what, std::string_view text, char separator,
              std::size_t index) {
    const std::optional<float> value =
        StringUtil::TryParseFloat(PartAt(taskId, what, text, separator, index));
    if (!value) Fail(taskId, what, text);
    return *value;
}

std::int32_t Int(std::int32_t taskId, std::string_view what, std::string_view text) {
    const std::optional<std::int32_t> value = StringUtil::TryParseInt(text);
    if (!value) Fail(taskId, what, text);
    return *value;
}

float Float(std::int32_t taskId, std::string_view what, std::string_view text) {
    const std::optional<float> value = StringUtil::TryParseFloat(text);
    if (!value) Fail(taskId, what, text);
    return *value;
}

}  // namespace TaskRowTexts
