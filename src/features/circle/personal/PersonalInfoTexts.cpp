/*
 * Converts between stored texts and the page's fields. Reading is lenient and falls back to
 * defaults, while writing drops or replaces values that would break the separators, so a bad value
 * costs only itself and the other parts keep their place.
 */
#include "features/circle/personal/PersonalInfoTexts.h"

#include "host/log/Log.h"

PersonalInfoTexts::Birthday PersonalInfoTexts::ReadBirthday(std::string_view text) {
    const std::size_t first = text.find('-');
    // The second search runs only if the first found a dash. "2001-3-5" splits into 2001, 3 and 5,
    // while "2001-3" falls back to the default date. Only a non-empty text is worth a warning.
    const std::size_t second = first == std::string_view::npos ? first : text.find('-', first + 1);
    if (second == std::string_view::npos) {
        if (!text.empty())
            host::Log::Warning("personal info: a birthday without year, month and day reads 1970-1-1");
        return {};
    }
    return {std::string(text.substr(0, first)), std::string(text.substr(first + 1, second - first - 1)),
            std::string(text.substr(second + 1))};
}

PersonalInfoTexts::Place PersonalInfoTexts::ReadPlace(std::string_view text) {
    if (text.empty()) return {kNoProvince, kNoCity};
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) return {std::string(text), {}};
    return {std::string(text.substr(0, dash)), std::string(text.substr(dash + 1))};
}

bool PersonalInfoTexts::FitsValue(std::string_view value) {
    return value.find_first_of(",|") == std::string_view::npos;
}

bool PersonalInfoTexts::FitsTag(std::string_view tag) {
    // Tags are joined by "_", so that character is refused here in addition to the two others.
    return tag.find_first_of(",|_") == std::string_view::npos;
}

namespace {

std::string PlaceValue(const char* key, const PersonalInfoTexts::Place& place) {
    std::string province = place.province;
    std::string city = place.city;
    for (std::string* part : {&province, &city}) {
        if (PersonalInfoTexts::FitsValue(*part)) continue;
        host::Log::Warning(std::string("personal info: a part of ") + key +
                           " holding a separator is left out");
        // Only the offending half is emptied and the dash stays: province "A,B" with city "C"
        // becomes "-C".
        part->clear();
    }
    return province + "-" + city;
}

}  // namespace

std::string PersonalInfoTexts::EditText(const Edit& edit) {
    Birthday birthday = edit.birthday;
    if (!FitsValue(birthday.year) || !FitsValue(birthday.mon) || !FitsValue(birthday.day)) {
        host::Log::Warning("personal info: a birthday holding a separator is sent as 1970-1-1");
        // The whole date is replaced, since one default part among real ones would make up a
        // different date.
        birthday = {};
    }
    std::string tags;
    bool first = true;
    for (const std::string& tag : edit.tags) {
        if (!FitsTag(tag)) {
            host::Log::Warning("personal info: a tag holding a separator is left out");
            continue;
        }
        // The flag follows tags written, not tags visited, so a refused first tag leaves no
        // leading "_": "a_b" and "c" give "c".
        if (!first) tags += '_';
        tags += tag;
        first = false;
    }
    return "birthday|" + birthday.year + "-" + birthday.mon + "-" + birthday.day + ",liveCity|" +
           PlaceValue("liveCity", edit.liveCity) + ",homeTown|" + PlaceValue("homeTown", edit.homeTown) +
           ",gender|" + std::to_string(edit.gender) + ",tags|" + tags;
}
