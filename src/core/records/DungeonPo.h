#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// A dungeon: needs, kind, scene, time limit, awards and drops, team size, win and lose conditions, bosses and
// monster groups.
struct DungeonPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Dungeon"};
    static const DataFields<DungeonPo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<DungeonPo> XmlParse(const std::string& text);

    std::string name;
    std::string image;
    std::int32_t needLv = 0;
    std::string desciption;
    std::int32_t gameSystemId = 0;
    std::int32_t recomGroup = 0;
    std::string hint;
    std::int32_t type = 0;
    std::int32_t sceneId = 0;
    std::int32_t limitTime = 0;
    std::string award;
    std::string drop;
    std::string extraAward;
    std::string extraDrop;
    std::int32_t minPlayer = 0;
    std::int32_t maxPlayer = 0;
    std::int32_t winCondition = 0;
    std::int32_t para1 = 0;
    std::int32_t para2 = 0;
    std::int32_t para3 = 0;
    std::int32_t winClearTime = 0;
    std::int32_t loseClearTime = 0;
    std::int32_t isCheckout = 0;
    std::int32_t teamDead = 0;
    std::int32_t teamTarget = 0;
    std::int32_t boosID = 0;
    std::string bossGroupId;
    std::int32_t fuBenLevel = 0;
    std::int32_t assistExp = 0;
    std::int32_t maxExp = 0;
    std::int32_t npcRelation = 0;
    std::int32_t storyID = 0;
    std::int32_t bossShowID = 0;
    std::int32_t loseCondition = 0;
    std::int32_t losePara1 = 0;
    std::string groupIdList;
    std::string groupIdTime;
    std::string groupIdSite;
    std::int32_t hatredInit = 0;
    std::string auctionDrop;
    std::string assistReward;
    std::int32_t isOfflineOut = 0;
    std::string skillID;
    std::int32_t breakQuestId = 0;
    std::int32_t recommendFightValue = 0;
    std::int32_t needServerLv = 0;
};
