/*
 * Binds the subtitle columns to their XML names and parses the table text.
 */
#include "core/records/SubtitlesPo.h"

#include "core/records/XmlParse.h"

const DataFields<SubtitlesPo>& SubtitlesPo::Fields() {
    // Names are case-sensitive C++ members: Effect has a capital, while lagtime is all lower case.
    static const DataFields<SubtitlesPo> fields{
        {"title", &SubtitlesPo::title},   {"subTitle", &SubtitlesPo::subTitle},
        {"Effect", &SubtitlesPo::Effect}, {"showLv", &SubtitlesPo::showLv},
        {"skip", &SubtitlesPo::skip},     {"lagtime", &SubtitlesPo::lagtime},
    };
    return fields;
}

std::vector<SubtitlesPo> SubtitlesPo::XmlParse(const std::string& text) {
    return XmlParseRecords<SubtitlesPo>(text);
}
