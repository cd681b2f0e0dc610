#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/IdValueVO.h"

// One row of a feature list the player works through: a level reward of the feature unlocks (which
// fills only its id, name, texts, award, open level and item list) or an activity of the hall.
struct GameSystemVO {
    std::int32_t id = 0;
    std::string name;
    std::string award;
    std::string descripe;
    std::string weekDay;
    std::string openTime;
    std::int32_t lastTime = 0;
    std::int32_t friendlyPointAdd = 0;
    std::int32_t friendlyPointMax = 0;
    std::int32_t openLv = 0;
    std::string openWarn;
    std::int32_t tag = 0;
    std::int32_t recommendTimes = 0;
    std::int32_t livePoint = 0;
    std::int32_t resetMode = 0;
    std::int32_t maxTimes = 0;
    std::int32_t position = 0;
    std::int32_t needPlayerNum = 0;
    std::string showAwardItem;
    // Item id and count.
    std::vector<IdValueVO<std::int32_t, std::int32_t>> showListItem;
    std::string icon;
    std::string shortDes;
    std::string textImage;
};
