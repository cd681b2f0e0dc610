#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// A chapter subtitle of the growth guide.
struct SubtitlesPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Subtitles"};
    static const DataFields<SubtitlesPo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<SubtitlesPo> XmlParse(const std::string& text);

    std::string title;
    std::string subTitle;
    std::string Effect;
    std::string showLv;
    std::int32_t skip = 0;
    std::int32_t lagtime = 0;
};
