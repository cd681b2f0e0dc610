/*
 * Turns the notice service's JSON text into typed notices and prepares their titles for display.
 * Parse reads fields through ValueOr, which gives a default for what is absent or unusable, so one
 * bad field costs neither its notice nor the list.
 */
#include "login/notice/NoticeVo.h"

#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace {

// T picks the branch at compile time: texts must be JSON strings, other types must be JSON
// integers. A fraction such as 1.0 is no integer and gives the fallback.
template <class T>
T ValueOr(const nlohmann::json& object, const char* key, T fallback) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    if constexpr (std::is_same_v<T, std::string>) {
        return found->is_string() ? found->get<std::string>() : fallback;
    } else {
        // A number out of the field's range is as wrong as a text.
        if (found->is_number_integer()) {
            // The library stores non-negative numbers as unsigned, so they are compared as
            // unsigned first. For a 32-bit field 3000000000 exceeds 2147483647 and gives the
            // fallback, where a plain cast would change its value.
            if (found->is_number_unsigned()) {
                const auto value = found->get<std::uint64_t>();
                return value <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                           ? static_cast<T>(value)
                           : fallback;
            }
            const auto value = found->get<std::int64_t>();
            return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max()
                       ? static_cast<T>(value)
                       : fallback;
        }
        return fallback;
    }
}

}  // namespace

std::optional<NoticeList> NoticeList::Parse(std::string_view text) {
    // With exceptions turned off, malformed or empty text comes back as a discarded value, which
    // the next line tests.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    NoticeList answer;
    answer.isEject = ValueOr<std::int32_t>(root, "isEject", 0);
    const auto list = root.find("list");
    if (list != root.end() && list->is_array()) {
        for (const nlohmann::json& item : *list) {
            if (!item.is_object()) continue;
            NoticeVo notice;
            notice.title = ValueOr<std::string>(item, "title", {});
            notice.content = ValueOr<std::string>(item, "content", {});
            notice.sequence = ValueOr<std::int32_t>(item, "sequence", 0);
            notice.startTime = ValueOr<std::int64_t>(item, "startTime", 0);
            notice.endTime = ValueOr<std::int64_t>(item, "endTime", 0);
            answer.list.push_back(std::move(notice));
        }
    }
    return answer;
}

std::string NoticeTitleText(std::string_view title) {
    std::string shown;
    shown.reserve(title.size());
    for (std::size_t at = 0; at < title.size(); ++at) {
        // The length test comes before the look at the next character, so a backslash that ends
        // the title is copied as it is.
        if (title[at] == '\\' && at + 1 < title.size() && title[at + 1] == 'n') {
            shown.push_back('\n');
            ++at;
        } else {
            shown.push_back(title[at]);
        }
    }
    return shown;
}
