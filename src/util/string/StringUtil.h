#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "core/records/IdNumberVo.h"
#include "host/widgets/Markup.h"
#include "util/string/Regex.h"

#ifdef CLIENT_DEV_TOOLS
class ByteArray;
#endif

// Text helpers shared by every feature: the compact list texts of the static-data tables, the chat
// markup, durations, quality colour markers and digests.
//
// A field that is not a number, or a record text with fewer fields than an operation reads, is
// malformed data: std::invalid_argument for a bad number, std::out_of_range for a missing field.
// "Null" results are empty optionals; callers tell them from empty lists.
class StringUtil {
public:
    using OnGetMaxValue = std::function<int32_t(int32_t level)>;

    // The chat markup, compiled once (a dot also matches a line break).
    static const Regex REG_SIMPLE_EMOTION;
    static const Regex REGEX_HREF;
    static const Regex REGEX_HREF_PREFFIX;
    static const Regex REGEX_HREF_SUFFIX;
    static const Regex REGEX_EMOTION;
    static const Regex REGEX_COLOR_PREFFIX;
    static const Regex REGEX_COLOR_SUFFIX;
    static const Regex REGEX_RECRUIT;

    // Numbers of the tables: decimal, optionally signed, blanks around allowed.
    static int32_t ParseInt(std::string_view text);
    static int64_t ParseLong(std::string_view text);
    static float ParseFloat(std::string_view text);
    // The same readings without a throw: none for a text that is not such a number.
    static std::optional<int32_t> TryParseInt(std::string_view text);
    static std::optional<float> TryParseFloat(std::string_view text);

    // What a split does with empty pieces: keeps every piece (an empty text is one empty piece),
    // gives no piece for an empty text but keeps the empty pieces of any other, or drops them all.
    enum class SplitEmpty { Keep, NoneForEmptyText, Drop };

    // Lists of numbers.
    static std::vector<std::string> Split(std::string_view text, char separator,
                                          SplitEmpty empty = SplitEmpty::Keep);
    // The same pieces as views into the text.
    static std::vector<std::string_view> SplitViews(std::string_view text, char separator,
                                                    SplitEmpty empty = SplitEmpty::Keep);
    static std::vector<int32_t> SplitInt(std::string_view text, char separator);
    static std::optional<std::vector<int32_t>> createSingleIntArrays(std::string_view text);
    static std::vector<std::vector<int32_t>> createIntArrays(std::string_view text);
    static std::vector<int32_t> converToIntArr(std::string_view text, char separator);
    static std::vector<float> converToFloatArr(std::string_view text, char separator);
    static std::optional<std::string> implode(std::string_view delimiter, const std::vector<int32_t>& list);

    // Id records: entries at "," (or the entry separator), fields at "|" (or the field separator).
    // An entry with fewer fields than the record needs is skipped; an empty text gives nullopt.
    static std::optional<std::vector<IdNumberVo>> GetIdNumberVoList(std::string_view text);
    static std::optional<std::vector<IdNumberVo>> GetIdNumberVoList(std::string_view text,
                                                                    char entrySeparator, char fieldSeparator);
    static std::optional<IdNumberVo> GetIdNumberVo(std::string_view text, char separator);
    static std::optional<IdNumberVo2> GetIdNumberVo2(std::string_view text, char separator);
    static std::optional<std::vector<IdNumberVo2>> GetIdNumberVo2List(std::string_view text);
    static std::optional<std::vector<IdNumberVo2>> GetIdNumberVo2List(std::string_view text,
                                                                      char entrySeparator,
                                                                      char fieldSeparator);
    static std::optional<std::vector<IdNumberVo3>> GetIdNumberVo3List(std::string_view text);
    static std::optional<std::vector<IdNumberVo3>> GetIdNumberVo3List(std::string_view text,
                                                                      char entrySeparator,
                                                                      char fieldSeparator);
    // Groups at the group separator, each a one-argument GetIdNumberVoList; empty groups left out.
    static std::optional<std::vector<std::vector<IdNumberVo>>> GetIdNumberVoListList(std::string_view text,
                                                                                     char groupSeparator);
    // Every entry must hold two numbers.
    static std::vector<IdNumberVo> buildRewardList(std::string_view text);
    // The first record of each id, in input order.
    static std::vector<IdNumberVo> buildUnicRewardList(const std::vector<IdNumberVo>& list);
    // The first list's records, then each record of the second: appended when its id is new, else
    // its num added to every record of that id. The result holds the input lists' own records, so
    // the sums land in them; it is valid while both lists live unchanged. Either list may be null.
    static std::vector<IdNumberVo*> MergeIdNumberVoList(std::vector<IdNumberVo>* first,
                                                        std::vector<IdNumberVo>* second);
    static bool IsHaveIdNumberVoListById(const std::vector<IdNumberVo>& list, int32_t id);

    // Vectors.
    static glm::vec3 getVector3ByString(std::string_view text, char separator);
    static std::optional<std::vector<glm::vec3>> getVector3sByString(std::string_view text,
                                                                     char pointSeparator, char axisSeparator);
    // Whole centimetres "x|y|z" joined by "," to metres.
    static std::optional<std::vector<glm::vec3>> parsePath(std::string_view text);

    // Identifiers and numerals.
    static std::string getJavaStyleString(std::string_view name);
    static std::string firstUpper(std::string_view name);
    static std::string NumberToChinese(std::string_view text);
    static std::string ChineseTONumber(std::string_view text);

    // Chat markup.
    static std::string filterOutRegex(std::string_view text, const Regex& expression);
    static std::string buildOriginalString(std::string_view text);
    static std::string buildEmotionString(std::string_view picture, int32_t x, int32_t y, float width);
    static bool containBigEmotion(std::string_view text);
    static float calEmotoinLength(std::string_view text, float size);
    // The player link around its label: a name goes in as Markup::Escape(name).
    static std::string buildChatName(const host::Markup& label, int64_t roleId);
    // host::Markup::EscapeText, for callers that build a string: a text from outside (a player's
    // name) that cannot open or close a rich-text tag.
    static std::string EscapeRichText(std::string_view text);
    static void AppendRichTextEscaped(std::string& out, std::string_view text);
    static std::string getChatPicByChannel(int32_t channel);
    // The sum of the characters' advances at the size, plus 1. Glyphs follow the host's
    // fixed-advance text model, so the font and the style do not change the width.
    static float calTextWidth(std::string_view text, std::string_view font, int32_t size, int32_t style);

    // Quality colour markers of chat lines and broadcasts.
    static std::string buildQualityPrevColor(int32_t quality);
    static std::string buildQualityColor0(int32_t quality);
    static std::string buildQualityColor1(int32_t quality);
    static std::string buildQualityColor2(int32_t quality);
    static std::string replaceQualityColor0(std::string_view text);
    static std::string replaceQualityColor1(std::string_view text);
    static std::string replaceQualityColor2(std::string_view text);

    // Durations and numbers.
    static std::string GetTimerStr(int32_t seconds);
    static std::string parseLongToTimeStr(int64_t seconds);
    // Counts characters (code points), not bytes.
    static std::string StringOutBoxProcess(std::string_view text, int32_t count);
    static std::vector<int64_t> divNumbers(int64_t start, int64_t end, int32_t div);

    // The frames of a progress bar growing by increase across levels: (value, max, level) per
    // step. A negative increase shows a floating tip and gives nullopt.
    static std::optional<std::vector<IdNumberVo2>> getProgressFloatRate(int32_t increase, int32_t oldLevel,
                                                                        int32_t oldValue,
                                                                        const OnGetMaxValue& getMaxValue);

#ifdef CLIENT_DEV_TOOLS
    // A request from typed values (developer tools only): kind 0 a byte, 1 an int32, 2 a string,
    // 3 an int64; other kinds are skipped. A value that does not parse as its kind is an error.
    static ByteArray GetProtocolParams(int32_t commandId, const std::vector<IdStringVo>& params);
#endif

    // Digests: the MD5 of the text's bytes as 32 upper-case hexadecimal digits.
    static std::string UserMd5(std::string_view text);
};
