/*
 * Parses a feed answer all or nothing: Entries hands each array element to Entry, which unpacks
 * members that are JSON text themselves, and the first value that does not fit throws, so no
 * partial list is returned.
 */
#include "features/circle/feed/CircleRecordJson.h"

#include <charconv>
#include <string>

namespace CircleRecordJson {

namespace {

template <class Number>
Number DecimalNumber(const nlohmann::json& value) {
    const std::string text = CircleJson::TextOf(value);
    Number number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text has to be one number within the type's range: "12" gives 12, while "", "12a",
    // "+5" and, for 32 bits, "3000000000" all throw.
    if (text.empty() || error != std::errc{} || stop != end) throw CircleJson::Fault("a field is no number");
    return number;
}

}  // namespace

std::int32_t IntOf(const nlohmann::json& value) { return DecimalNumber<std::int32_t>(value); }

std::int64_t LongOf(const nlohmann::json& value) { return DecimalNumber<std::int64_t>(value); }

CircleContentVO Entry(const nlohmann::json& object) {
    CircleContentVO entry;
    entry.sayInfoVo = NestedRecord<SayInfoVO>(object, "say");
    entry.zanInfoVoList = NestedList<ZanInfoVO>(object, "zan");
    entry.commentInfoVoList = NestedList<CommentInfoVO>(object, "comment");
    return entry;
}

std::vector<CircleContentVO> Entries(std::string_view body) {
    const nlohmann::json array = CircleJson::Parse(body);
    if (!array.is_array()) throw CircleJson::Fault("the feed is no JSON array");
    std::vector<CircleContentVO> entries;
    entries.reserve(array.size());
    for (const auto& element : array) entries.push_back(Entry(element));
    return entries;
}

}  // namespace CircleRecordJson
