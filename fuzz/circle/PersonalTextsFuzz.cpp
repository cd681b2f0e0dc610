// Random texts of a stored personal record: the input is cut at zero bytes into the tags, the
// birthday and the two places. The tags read back into the text they came from when joined by
// "_"; a birthday or a place that splits joins back into its text; and the edit text made of what
// was read, the tags included, always has its five "key|value" parts, whatever the texts held.
// Nothing may crash or raise a sanitizer report.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "features/circle/messages/PersonalInfoVO.h"
#include "features/circle/personal/PersonalInfoTexts.h"
#include "fuzz/FreshProcess.h"

namespace {

std::vector<std::string_view> Parts(std::string_view input, std::size_t count) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < count) {
        const std::size_t cut = input.find('\0');
        if (cut == std::string_view::npos) break;
        parts.push_back(input.substr(0, cut));
        input.remove_prefix(cut + 1);
    }
    parts.push_back(input);
    parts.resize(count);
    return parts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FreshProcess fresh;
    const std::vector<std::string_view> parts = Parts({reinterpret_cast<const char*>(data), size}, 4);

    PersonalInfoVO record;
    record.tags = std::string(parts[0]);
    const std::vector<CircleTips> tags = record.ParseTags();
    std::string joined;
    for (std::size_t i = 0; i < tags.size(); ++i) joined += (i ? "_" : "") + tags[i].tip;
    if (joined != record.tags || (record.tags.empty() != tags.empty())) std::abort();

    const PersonalInfoTexts::Birthday birthday = PersonalInfoTexts::ReadBirthday(parts[1]);
    const std::string whole = birthday.year + "-" + birthday.mon + "-" + birthday.day;
    if (whole != parts[1] && whole != "1970-1-1") std::abort();

    PersonalInfoTexts::Edit edit;
    edit.birthday = birthday;
    edit.liveCity = PersonalInfoTexts::ReadPlace(parts[2]);
    edit.homeTown = PersonalInfoTexts::ReadPlace(parts[3]);
    for (std::size_t i = 2; i < 4; ++i) {
        const PersonalInfoTexts::Place& place = i == 2 ? edit.liveCity : edit.homeTown;
        const bool split = parts[i].find('-') != std::string_view::npos;
        if (split && place.province + "-" + place.city != parts[i]) std::abort();
        if (!split && !parts[i].empty() && (place.province != parts[i] || !place.city.empty())) std::abort();
    }
    edit.gender = size % 3 == 0 ? 0 : static_cast<int>(size % 3);
    for (const CircleTips& tag : tags) edit.tags.push_back(tag.tip);

    const std::string text = PersonalInfoTexts::EditText(edit);
    static constexpr const char* kKeys[] = {"birthday|", "liveCity|", "homeTown|", "gender|", "tags|"};
    std::size_t at = 0;
    for (std::size_t k = 0; k < 5; ++k) {
        const std::size_t end = k == 4 ? text.size() : text.find(',', at);
        if (end == std::string::npos) std::abort();
        const std::string_view part = std::string_view(text).substr(at, end - at);
        if (part.rfind(kKeys[k], 0) != 0 ||
            part.find('|', std::string_view(kKeys[k]).size()) != std::string_view::npos ||
            part.find(',') != std::string_view::npos)
            std::abort();
        at = end + 1;
    }
    return 0;
}
