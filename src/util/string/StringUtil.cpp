#include "util/string/StringUtil.h"

#include <openssl/evp.h>

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>
#include <type_traits>

#include "base/text/FloatingTip.h"
#include "base/text/IntegerText.h"
#include "host/widgets/Markup.h"
#include "host/widgets/TextMetrics.h"
#ifdef CLIENT_DEV_TOOLS
#include "core/wire/ByteArray.h"
#endif

const Regex StringUtil::REG_SIMPLE_EMOTION{R"re((#\d*))re", Regex::Singleline};
const Regex StringUtil::REGEX_HREF{R"re(<href=([^>\n\s]+)>(.*?)(</href>))re", Regex::Singleline};
const Regex StringUtil::REGEX_HREF_PREFFIX{R"re(<href=([^>\n\s]+)>)re", Regex::Singleline};
const Regex StringUtil::REGEX_HREF_SUFFIX{R"re((</href>))re", Regex::Singleline};
const Regex StringUtil::REGEX_EMOTION{
    R"re(<quad name=(.+?) x=(\d*\.?\d+%?) y=(\d*\.?\d+%?) width=(\d*\.?\d+%?)/>)re", Regex::Singleline};
const Regex StringUtil::REGEX_COLOR_PREFFIX{R"re((<color=#......>))re", Regex::Singleline};
const Regex StringUtil::REGEX_COLOR_SUFFIX{R"re((</color>))re", Regex::Singleline};
const Regex StringUtil::REGEX_RECRUIT{R"re((\d*-\d*))re", Regex::Singleline};

namespace {

constexpr std::string_view kBlanks = " \t\r\n\f\v";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The integers go through the one reading of every layer; floats keep the same rules here.
template <class T>
std::optional<T> ReadNumber(std::string_view text) {
    if constexpr (std::is_same_v<T, int32_t>) {
        return IntegerText::TryParseInt(text);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return IntegerText::TryParseLong(text);
    } else {
        std::string_view digits = Trim(text);
        // from_chars takes a minus sign but no plus sign.
        if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
        T value{};
        const char* end = digits.data() + digits.size();
        const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
        if (digits.empty() || ec != std::errc() || ptr != end) return std::nullopt;
        return value;
    }
}

template <class T>
T ParseNumber(std::string_view text, const char* what) {
    if (const std::optional<T> value = ReadNumber<T>(text)) return *value;
    throw std::invalid_argument(std::string("not ") + what + ": \"" + std::string(text) + "\"");
}

template <class T>
std::string Decimal(T value) {
    std::array<char, 64> buffer{};
    const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), ec == std::errc() ? ptr : buffer.data());
}

// The eight chat patterns again in the default mode, for filterOutRegex.
const Regex* DefaultModeTwin(const Regex& expression) {
    static const std::array<std::pair<const Regex*, Regex>, 8> twins{{
        {&StringUtil::REG_SIMPLE_EMOTION, Regex(StringUtil::REG_SIMPLE_EMOTION.Pattern())},
        {&StringUtil::REGEX_HREF, Regex(StringUtil::REGEX_HREF.Pattern())},
        {&StringUtil::REGEX_HREF_PREFFIX, Regex(StringUtil::REGEX_HREF_PREFFIX.Pattern())},
        {&StringUtil::REGEX_HREF_SUFFIX, Regex(StringUtil::REGEX_HREF_SUFFIX.Pattern())},
        {&StringUtil::REGEX_EMOTION, Regex(StringUtil::REGEX_EMOTION.Pattern())},
        {&StringUtil::REGEX_COLOR_PREFFIX, Regex(StringUtil::REGEX_COLOR_PREFFIX.Pattern())},
        {&StringUtil::REGEX_COLOR_SUFFIX, Regex(StringUtil::REGEX_COLOR_SUFFIX.Pattern())},
        {&StringUtil::REGEX_RECRUIT, Regex(StringUtil::REGEX_RECRUIT.Pattern())},
    }};
    for (const auto& [original, twin] : twins) {
        if (original == &expression) return &twin;
    }
    return nullptr;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    std::size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
    return text;
}

// The UTF-8 sequence of each numeral, digit order.
constexpr std::array<std::string_view, 10> kChineseDigits{"零", "一", "二", "三", "四",
                                                          "五", "六", "七", "八", "九"};

struct QualityColours {
    std::string_view set0, set1, set2;
};
constexpr std::array<QualityColours, 5> kQualityColours{{
    {"6e7b83", "ffffff", "3e3f3f"},
    {"009a10", "62dd82", "006a02"},
    {"1f64f6", "64caf4", "0058b3"},
    {"7126ca", "c549ff", "c549ff"},
    {"e09601", "ec7719", "ec7719"},
}};

std::string QualityColour(int32_t quality, std::string_view QualityColours::*set) {
    if (quality < 1 || quality > 5) return {};
    return std::string(kQualityColours[quality - 1].*set);
}

std::string ReplaceQualityMarkers(std::string_view text, std::string_view QualityColours::*set) {
    std::string out(text);
    for (int32_t quality = 1; quality <= 5; ++quality) {
        out = ReplaceAll(std::move(out), StringUtil::buildQualityPrevColor(quality),
                         QualityColour(quality, set));
    }
    return out;
}

// Records from the entries of a text; entries with fewer than `fields` fields are skipped.
template <class Record, class Make>
std::optional<std::vector<Record>> RecordList(std::string_view text, char entrySeparator, char fieldSeparator,
                                              std::size_t fields, Make make) {
    if (text.empty()) return std::nullopt;
    std::vector<Record> records;
    for (const std::string& entry : StringUtil::Split(text, entrySeparator)) {
        const std::vector<std::string> parts = StringUtil::Split(entry, fieldSeparator);
        if (parts.size() < fields) continue;
        records.push_back(make(parts));
    }
    return records;
}

// One record from the first fields of a text; an empty text or too few fields give nullopt.
template <class Record, class Make>
std::optional<Record> OneRecord(std::string_view text, char separator, std::size_t fields, Make make) {
    if (text.empty()) return std::nullopt;
    const std::vector<std::string> parts = StringUtil::Split(text, separator);
    if (parts.size() < fields) return std::nullopt;
    return make(parts);
}

IdNumberVo MakeVo(const std::vector<std::string>& parts) {
    return IdNumberVo(StringUtil::ParseInt(parts[0]), StringUtil::ParseInt(parts[1]));
}

IdNumberVo2 MakeVo2(const std::vector<std::string>& parts) {
    IdNumberVo2 vo;
    vo.int1 = StringUtil::ParseInt(parts[0]);
    vo.int2 = StringUtil::ParseInt(parts[1]);
    vo.int3 = StringUtil::ParseInt(parts[2]);
    return vo;
}

IdNumberVo3 MakeVo3(const std::vector<std::string>& parts) {
    IdNumberVo3 vo;
    vo.int1 = StringUtil::ParseInt(parts[0]);
    vo.int2 = StringUtil::ParseInt(parts[1]);
    vo.int3 = StringUtil::ParseInt(parts[2]);
    vo.int4 = StringUtil::ParseInt(parts[3]);
    return vo;
}

std::string TimePart(int64_t value) {
    if (value < 1) return "00";
    if (value < 10) return "0" + Decimal(value);
    return Decimal(value);
}

}  // namespace

int32_t StringUtil::ParseInt(std::string_view text) { return ParseNumber<int32_t>(text, "an integer"); }
int64_t StringUtil::ParseLong(std::string_view text) { return ParseNumber<int64_t>(text, "an integer"); }
float StringUtil::ParseFloat(std::string_view text) { return ParseNumber<float>(text, "a number"); }

std::optional<int32_t> StringUtil::TryParseInt(std::string_view text) { return IntegerText::TryParseInt(text); }

std::optional<float> StringUtil::TryParseFloat(std::string_view text) { return ReadNumber<float>(text); }

std::vector<std::string_view> StringUtil::SplitViews(std::string_view text, char separator, SplitEmpty empty) {
    std::vector<std::string_view> pieces;
    if (text.empty() && empty != SplitEmpty::Keep) return pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        const std::string_view piece = text.substr(start, at == std::string_view::npos ? at : at - start);
        if (!piece.empty() || empty != SplitEmpty::Drop) pieces.push_back(piece);
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

std::vector<std::string> StringUtil::Split(std::string_view text, char separator, SplitEmpty empty) {
    const std::vector<std::string_view> views = SplitViews(text, separator, empty);
    return {views.begin(), views.end()};
}

std::vector<int32_t> StringUtil::SplitInt(std::string_view text, char separator) {
    if (text.empty()) return {};
    return converToIntArr(text, separator);
}

std::optional<std::vector<int32_t>> StringUtil::createSingleIntArrays(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return converToIntArr(text, '|');
}

std::vector<std::vector<int32_t>> StringUtil::createIntArrays(std::string_view text) {
    std::vector<std::vector<int32_t>> lists;
    if (text.empty()) return lists;
    for (const std::string& piece : Split(text, ',')) lists.push_back(SplitInt(piece, '|'));
    return lists;
}

std::vector<int32_t> StringUtil::converToIntArr(std::string_view text, char separator) {
    std::vector<int32_t> values;
    for (const std::string& piece : Split(text, separator)) values.push_back(ParseInt(piece));
    return values;
}

std::vector<float> StringUtil::converToFloatArr(std::string_view text, char separator) {
    std::vector<float> values;
    for (const std::string& piece : Split(text, separator)) values.push_back(ParseFloat(piece));
    return values;
}

std::optional<std::string> StringUtil::implode(std::string_view delimiter, const std::vector<int32_t>& list) {
    if (list.empty()) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out.append(delimiter);
        out.append(Decimal(list[i]));
    }
    return out;
}

std::optional<std::vector<IdNumberVo>> StringUtil::GetIdNumberVoList(std::string_view text) {
    return GetIdNumberVoList(text, ',', '|');
}

std::optional<std::vector<IdNumberVo>> StringUtil::GetIdNumberVoList(std::string_view text,
                                                                     char entrySeparator,
                                                                     char fieldSeparator) {
    return RecordList<IdNumberVo>(text, entrySeparator, fieldSeparator, 2, MakeVo);
}

std::optional<IdNumberVo> StringUtil::GetIdNumberVo(std::string_view text, char separator) {
    return OneRecord<IdNumberVo>(text, separator, 2, MakeVo);
}

std::optional<IdNumberVo2> StringUtil::GetIdNumberVo2(std::string_view text, char separator) {
    return OneRecord<IdNumberVo2>(text, separator, 3, MakeVo2);
}

std::optional<std::vector<IdNumberVo2>> StringUtil::GetIdNumberVo2List(std::string_view text) {
    return GetIdNumberVo2List(text, ',', '|');
}

std::optional<std::vector<IdNumberVo2>> StringUtil::GetIdNumberVo2List(std::string_view text,
                                                                       char entrySeparator,
                                                                       char fieldSeparator) {
    return RecordList<IdNumberVo2>(text, entrySeparator, fieldSeparator, 3, MakeVo2);
}

std::optional<std::vector<IdNumberVo3>> StringUtil::GetIdNumberVo3List(std::string_view text) {
    return GetIdNumberVo3List(text, ',', '|');
}

std::optional<std::vector<IdNumberVo3>> StringUtil::GetIdNumberVo3List(std::string_view text,
                                                                       char entrySeparator,
                                                                       char fieldSeparator) {
    return RecordList<IdNumberVo3>(text, entrySeparator, fieldSeparator, 4, MakeVo3);
}

std::optional<std::vector<std::vector<IdNumberVo>>> StringUtil::GetIdNumberVoListList(std::string_view text,
                                                                                      char groupSeparator) {
    if (text.empty()) return std::nullopt;
    std::vector<std::vector<IdNumberVo>> groups;
    for (const std::string& group : Split(text, groupSeparator)) {
        if (auto list = GetIdNumberVoList(group)) groups.push_back(std::move(*list));
    }
    return groups;
}

std::vector<IdNumberVo> StringUtil::buildRewardList(std::string_view text) {
    std::vector<IdNumberVo> rewards;
    for (const std::string& entry : Split(text, ',')) {
        const std::vector<std::string> parts = Split(entry, '|');
        if (parts.size() < 2) throw std::out_of_range("a reward needs an id and a number: \"" + entry + "\"");
        rewards.push_back(MakeVo(parts));
    }
    return rewards;
}

std::vector<IdNumberVo> StringUtil::buildUnicRewardList(const std::vector<IdNumberVo>& list) {
    std::vector<IdNumberVo> unique;
    for (const IdNumberVo& record : list) {
        if (!IsHaveIdNumberVoListById(unique, record.id)) unique.push_back(record);
    }
    return unique;
}

std::vector<IdNumberVo*> StringUtil::MergeIdNumberVoList(std::vector<IdNumberVo>* first,
                                                         std::vector<IdNumberVo>* second) {
    std::vector<IdNumberVo*> merged;
    if (first) {
        for (IdNumberVo& record : *first) merged.push_back(&record);
    }
    if (!second) return merged;
    for (IdNumberVo& record : *second) {
        bool found = false;
        // A record appended here is itself added to by a later record of its id.
        for (IdNumberVo* into : merged) {
            if (into->id != record.id) continue;
            into->num += record.num;
            found = true;
        }
        if (!found) merged.push_back(&record);
    }
    return merged;
}

bool StringUtil::IsHaveIdNumberVoListById(const std::vector<IdNumberVo>& list, int32_t id) {
    for (const IdNumberVo& record : list) {
        if (record.id == id) return true;
    }
    return false;
}

glm::vec3 StringUtil::getVector3ByString(std::string_view text, char separator) {
    if (text.empty()) return glm::vec3(0);
    const std::vector<std::string> axes = Split(text, separator);
    if (axes.size() < 3) throw std::out_of_range("a vector needs three parts: \"" + std::string(text) + "\"");
    return glm::vec3(ParseFloat(axes[0]), ParseFloat(axes[1]), ParseFloat(axes[2]));
}

std::optional<std::vector<glm::vec3>> StringUtil::getVector3sByString(std::string_view text,
                                                                      char pointSeparator,
                                                                      char axisSeparator) {
    if (text.empty()) return std::nullopt;
    std::vector<glm::vec3> points;
    for (const std::string& piece : Split(text, pointSeparator)) {
        if (piece.empty()) throw std::out_of_range("an empty point in \"" + std::string(text) + "\"");
        points.push_back(getVector3ByString(piece, axisSeparator));
    }
    return points;
}

std::optional<std::vector<glm::vec3>> StringUtil::parsePath(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::optional<std::vector<glm::vec3>> path;
    const auto centimetres = [](const std::string& field) {
        try {
            return ParseFloat(field);
        } catch (const std::invalid_argument&) {
            return 0.0f;
        }
    };
    for (const std::string& piece : Split(text, ',')) {
        const std::vector<std::string> fields = Split(piece, '|');
        if (fields.size() != 3) continue;
        if (!path) path.emplace();
        path->emplace_back(centimetres(fields[0]) * 0.01f, centimetres(fields[1]) * 0.01f,
                           centimetres(fields[2]) * 0.01f);
    }
    return path;
}

std::string StringUtil::getJavaStyleString(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    bool upperNext = false;
    for (char c : name) {
        if (c == '_') {
            upperNext = true;
            continue;
        }
        if (upperNext && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        upperNext = false;
        out.push_back(c);
    }
    return out;
}

std::string StringUtil::firstUpper(std::string_view name) {
    std::string out(name);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

std::string StringUtil::NumberToChinese(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            out.append(kChineseDigits[c - '0']);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string StringUtil::ChineseTONumber(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (std::size_t d = 0; d < kChineseDigits.size(); ++d) {
            if (text.substr(i, kChineseDigits[d].size()) == kChineseDigits[d]) {
                out.push_back(static_cast<char>('0' + d));
                i += kChineseDigits[d].size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out.push_back(text[i++]);
    }
    return out;
}

std::string StringUtil::filterOutRegex(std::string_view text, const Regex& expression) {
    if (const Regex* twin = DefaultModeTwin(expression)) return twin->Replace(text, "");
    return Regex(expression.Pattern()).Replace(text, "");
}

std::string StringUtil::buildOriginalString(std::string_view text) {
    std::string out = filterOutRegex(text, REGEX_HREF_PREFFIX);
    out = filterOutRegex(out, REGEX_HREF_SUFFIX);
    out = filterOutRegex(out, REGEX_COLOR_PREFFIX);
    out = filterOutRegex(out, REGEX_COLOR_SUFFIX);
    return filterOutRegex(out, REGEX_EMOTION);
}

std::string StringUtil::buildEmotionString(std::string_view picture, int32_t x, int32_t y, float width) {
    return "<quad name=" + std::string(picture) + " x=" + Decimal(x) + " y=" + Decimal(y) +
           " width=" + Decimal(width) + "/>";
}

bool StringUtil::containBigEmotion(std::string_view text) {
    if (text.empty()) return false;
    return text.find("<quad name=100") != std::string_view::npos ||
           text.find("<quad name=101") != std::string_view::npos;
}

float StringUtil::calEmotoinLength(std::string_view text, float size) {
    float length = 0;
    REGEX_EMOTION.ForEachMatch(text, [&](const Regex::Match& m) {
        std::string_view width = m.Text(4);
        if (!width.empty() && width.back() == '%') width.remove_suffix(1);
        // Chat text comes from other players: a width too long for a float adds nothing.
        try {
            length += size * ParseFloat(width);
        } catch (const std::invalid_argument&) {
        }
        return true;
    });
    return length;
}

std::string StringUtil::buildChatName(const host::Markup& label, int64_t roleId) {
    return "<href=4." + Decimal(roleId) + ".0.0.0>" + label.str() + "</href>";
}

std::string StringUtil::EscapeRichText(std::string_view text) { return host::Markup::EscapeText(text); }

void StringUtil::AppendRichTextEscaped(std::string& out, std::string_view text) {
    host::Markup::AppendEscaped(out, text);
}

std::string StringUtil::getChatPicByChannel(int32_t channel) {
    switch (channel) {
        case 1011:
            return "main_ui@chat_world";
        case 1012:
        case 1021:
            return "main_ui@chat_team";
        case 1015:
            return "main_ui@chat_current";
        case 1016:
            return "main_ui@chat_horn";
        case 1017:
        case 1023:
            return "main_ui@chat_recruit";
        case 1018:
            return "main_ui@chat_system";
        case 1019:
            return "main_ui@chat_guild";
        case 1020:
            return "main_ui@chat_faction";
        default:
            return "main_ui@chat_train";
    }
}

float StringUtil::calTextWidth(std::string_view text, std::string_view /*font*/, int32_t size,
                               int32_t /*style*/) {
    float width = 0;
    for (std::string_view::size_type at = 0; at < text.size();) {
        width += host::TextMetrics::GlyphAdvance(host::TextMetrics::NextCodePoint(text, at),
                                                 static_cast<float>(size));
    }
    return width + 1;
}

std::string StringUtil::buildQualityPrevColor(int32_t quality) {
    if (quality < 1 || quality > 5) return {};
    return "quality_" + Decimal(quality);
}

std::string StringUtil::buildQualityColor0(int32_t quality) {
    return QualityColour(quality, &QualityColours::set0);
}
std::string StringUtil::buildQualityColor1(int32_t quality) {
    return QualityColour(quality, &QualityColours::set1);
}
std::string StringUtil::buildQualityColor2(int32_t quality) {
    return QualityColour(quality, &QualityColours::set2);
}

std::string StringUtil::replaceQualityColor0(std::string_view text) {
    return ReplaceQualityMarkers(text, &QualityColours::set0);
}
std::string StringUtil::replaceQualityColor1(std::string_view text) {
    return ReplaceQualityMarkers(text, &QualityColours::set1);
}
std::string StringUtil::replaceQualityColor2(std::string_view text) {
    return ReplaceQualityMarkers(text, &QualityColours::set2);
}

std::string StringUtil::GetTimerStr(int32_t seconds) {
    return TimePart(seconds / 3600) + ":" + TimePart(seconds % 3600 / 60) + ":" + TimePart(seconds % 60);
}

std::string StringUtil::parseLongToTimeStr(int64_t seconds) {
    const int64_t hours = seconds / 3600;
    const int64_t remainder = seconds % 3600;
    const int64_t minutes = remainder / 60;
    const int64_t rest = seconds % 60;
    return (hours < 10 ? "0" : "") + Decimal(hours) + ":" + (remainder < 600 ? "0" : "") + Decimal(minutes) +
           ":" + (rest < 10 ? "0" : "") + Decimal(rest);
}

std::string StringUtil::StringOutBoxProcess(std::string_view text, int32_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (characters == static_cast<std::size_t>(std::max(count, 0))) {
            return std::string(text.substr(0, i)) + "...";
        }
        ++characters;
    }
    return std::string(text);
}

std::vector<int64_t> StringUtil::divNumbers(int64_t start, int64_t end, int32_t div) {
    std::vector<int64_t> values;
    if (div < 0) return values;
    if (div == 0) return {start};
    values.reserve(static_cast<std::size_t>(div) + 1);
    // The span times the step may not fit in 64 bits; the quotient always does.
    const __int128 span = static_cast<__int128>(end) - start;
    for (int32_t i = 0; i <= div; ++i) values.push_back(static_cast<int64_t>(start + span * i / div));
    return values;
}

std::optional<std::vector<IdNumberVo2>> StringUtil::getProgressFloatRate(int32_t increase, int32_t oldLevel,
                                                                         int32_t oldValue,
                                                                         const OnGetMaxValue& getMaxValue) {
    if (increase < 0) {
        FloatingTip::Show("增加值为负数");
        return std::nullopt;
    }
    std::vector<IdNumberVo2> frames;
    float left = static_cast<float>(increase);
    const float step = std::max(left * 0.04f, 1.0f);
    int32_t level = oldLevel;
    float value = static_cast<float>(oldValue);
    float max = static_cast<float>(getMaxValue(level));
    while (left > 0) {
        left -= step;
        value += left < 0 ? step + left : step;
        if (value >= max) {
            ++level;
            value -= max;
            max = static_cast<float>(getMaxValue(level));
        }
        IdNumberVo2 frame;
        frame.int1 = static_cast<int32_t>(value);
        frame.int2 = static_cast<int32_t>(max);
        frame.int3 = level;
        frames.push_back(frame);
    }
    return frames;
}

#ifdef CLIENT_DEV_TOOLS
ByteArray StringUtil::GetProtocolParams(int32_t commandId, const std::vector<IdStringVo>& params) {
    ByteArray request(commandId);
    for (const IdStringVo& param : params) {
        switch (param.id) {
            case 0: {
                const int32_t value = ParseInt(param.str);
                if (value < 0 || value > 255)
                    throw std::invalid_argument("not a byte: \"" + param.str + "\"");
                request.WriteByte(static_cast<uint8_t>(value));
                break;
            }
            case 1:
                request.WriteInt(ParseInt(param.str));
                break;
            case 2:
                request.WriteString(param.str);
                break;
            case 3:
                request.WriteLong(ParseLong(param.str));
                break;
            default:
                break;
        }
    }
    return request;
}
#endif

std::string StringUtil::UserMd5(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 digest unavailable");
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0x0F]);
    }
    return out;
}
