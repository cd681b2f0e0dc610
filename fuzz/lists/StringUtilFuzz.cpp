// Table list texts come from downloaded bundles and chat lines from other players: every helper
// that reads them must end quickly and either answer or report malformed data, never crash.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "util/string/StringUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // Chat markup: no exception is expected for any text.
    (void)StringUtil::buildOriginalString(text);
    (void)StringUtil::calEmotoinLength(text, 20);
    (void)StringUtil::containBigEmotion(text);
    (void)StringUtil::REG_SIMPLE_EMOTION.Split(text);
    (void)StringUtil::REGEX_RECRUIT.Split(text);
    StringUtil::REGEX_HREF.ForEachMatch(text,
                                        [](const Regex::Match& m) { return m.Text(2).size() < (1u << 30); });
    (void)StringUtil::replaceQualityColor0(text);
    (void)StringUtil::StringOutBoxProcess(text, 8);
    (void)StringUtil::ChineseTONumber(StringUtil::NumberToChinese(text));
    (void)StringUtil::calTextWidth(text, "", 20, 0);

    // Table texts: malformed data is reported as std::invalid_argument or std::out_of_range.
    try {
        (void)StringUtil::GetIdNumberVoList(text);
        (void)StringUtil::GetIdNumberVo2List(text);
        (void)StringUtil::GetIdNumberVo3List(text);
        (void)StringUtil::GetIdNumberVoListList(text, ';');
        (void)StringUtil::parsePath(text);
        (void)StringUtil::createIntArrays(text);
        (void)StringUtil::getVector3sByString(text, ';', ',');
        (void)StringUtil::buildRewardList(text);
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    }
    return 0;
}
