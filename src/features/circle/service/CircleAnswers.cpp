/*
 * Turns the circle service's JSON bodies into records. Each reader first passes the body through
 * Object, which yields none for anything but a JSON object of allowed size, and then takes fields
 * through Text, Number and Small. These give a default for a missing or unsuitable field, so one
 * bad field does not spoil the rest of the record.
 */
#include "features/circle/service/CircleAnswers.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace CircleAnswers {

namespace {

std::optional<nlohmann::json> Object(std::string_view body) {
    if (body.size() > kMaxBody) return std::nullopt;
    // The last argument turns exceptions off; a syntax error then comes back as a discarded value,
    // tested below.
    nlohmann::json parsed = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

std::string Text(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) return {};
    if (found->is_string()) return found->get<std::string>();
    // Lets an id or flag arrive as a number: 5 reads as "5". A fraction, a boolean or null reads
    // as empty.
    if (found->is_number_integer()) return std::to_string(found->get<std::int64_t>());
    return {};
}

// A number given as a number or as a decimal text; 0 for anything else.
std::int64_t Number(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) return 0;
    if (found->is_number_integer()) {
        // An unsigned value above the int64 maximum would turn negative in the conversion, so
        // 9223372036854775808 reads as 0.
        if (found->is_number_unsigned() &&
            found->get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return 0;
        return found->get<std::int64_t>();
    }
    if (!found->is_string()) return 0;
    const std::string& text = found->get_ref<const std::string&>();
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "-7" gives -7, while "12a", an empty text and a number too
    // large for int64 give 0.
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

std::int32_t Small(const nlohmann::json& object, const char* key) {
    const std::int64_t value = Number(object, key);
    // Out of range becomes 0 instead of being cut to 32 bits: 3000000000 would otherwise turn into
    // -1294967296.
    return value < std::numeric_limits<std::int32_t>::min() ||
                   value > std::numeric_limits<std::int32_t>::max()
               ? 0
               : static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<SignInfoVO> ReadSignInfo(std::string_view body) {
    const auto object = Object(body);
    if (!object) return std::nullopt;
    SignInfoVO vo;
    // An answer without success is still a readable one, so the caller gets an empty record here
    // and none only for an unreadable body.
    if (Text(*object, "success") != "true") return vo;
    vo.id = Small(*object, "id");
    vo.roleId = Number(*object, "roleId");
    vo.serverId = Small(*object, "serverId");
    vo.words = Text(*object, "words");
    vo.sighAddr = Text(*object, "sighAddr");
    vo.time = Small(*object, "time");
    vo.dateTime = Small(*object, "dateTime");
    return vo;
}

std::optional<CircleContentVO> ReadLastSay(std::string_view body) {
    const auto object = Object(body);
    if (!object) return std::nullopt;
    CircleContentVO vo;
    const auto say = object->find("say");
    if (say == object->end() || !say->is_object()) return vo;
    vo.sayInfoVo.words = Text(*say, "words");
    vo.sayInfoVo.voice = Text(*say, "voice");
    vo.sayInfoVo.voiceSecond = Small(*say, "voiceSecond");
    vo.sayInfoVo.photos = Text(*say, "photos");
    vo.sayInfoVo.time = Number(*say, "time");
    return vo;
}

std::optional<std::string> ReadPhotoAddr(std::string_view body) {
    const auto object = Object(body);
    if (!object) return std::nullopt;
    // A missing member gives an empty string, which callers can tell from the none of an
    // unreadable body.
    return Text(*object, "photoAddr");
}

bool ReadUploadSuccess(std::string_view body) {
    const auto object = Object(body);
    return object && Text(*object, "success") == "true";
}

}  // namespace CircleAnswers
