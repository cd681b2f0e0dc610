/*
 * Links the column names of the dungeon table to the members of DungeonPo and parses XML text into
 * records. Both parts follow the pattern of DressPo.cpp: a name table that is built once, and a
 * call to the shared parsing template with this record type.
 */
#include "core/records/DungeonPo.h"

#include "core/records/XmlParse.h"

const DataFields<DungeonPo>& DungeonPo::Fields() {
    // Each row pairs a quoted name with a pointer to a member, and the table takes both text and
    // 32-bit integer members. The rows stand in the order of the header's column list, which makes
    // the two easy to compare when one changes. Two members of the same type swapped between rows
    // would still compile, and each would then stand under the other's name.
    static const DataFields<DungeonPo> fields{
        {"name", &DungeonPo::name},
        {"image", &DungeonPo::image},
        {"needLv", &DungeonPo::needLv},
        {"desciption", &DungeonPo::desciption},
        {"gameSystemId", &DungeonPo::gameSystemId},
        {"recomGroup", &DungeonPo::recomGroup},
        {"hint", &DungeonPo::hint},
        {"type", &DungeonPo::type},
        {"sceneId", &DungeonPo::sceneId},
        {"limitTime", &DungeonPo::limitTime},
        {"award", &DungeonPo::award},
        {"drop", &DungeonPo::drop},
        {"extraAward", &DungeonPo::extraAward},
        {"extraDrop", &DungeonPo::extraDrop},
        {"minPlayer", &DungeonPo::minPlayer},
        {"maxPlayer", &DungeonPo::maxPlayer},
        {"winCondition", &DungeonPo::winCondition},
        {"para1", &DungeonPo::para1},
        {"para2", &DungeonPo::para2},
        {"para3", &DungeonPo::para3},
        {"winClearTime", &DungeonPo::winClearTime},
        {"loseClearTime", &DungeonPo::loseClearTime},
        {"isCheckout", &DungeonPo::isCheckout},
        {"teamDead", &DungeonPo::teamDead},
        {"teamTarget", &DungeonPo::teamTarget},
        {"boosID", &DungeonPo::boosID},
        {"bossGroupId", &DungeonPo::bossGroupId},
        {"fuBenLevel", &DungeonPo::fuBenLevel},
        {"assistExp", &DungeonPo::assistExp},
        {"maxExp", &DungeonPo::maxExp},
        {"npcRelation", &DungeonPo::npcRelation},
        {"storyID", &DungeonPo::storyID},
        {"bossShowID", &DungeonPo::bossShowID},
        {"loseCondition", &DungeonPo::loseCondition},
        {"losePara1", &DungeonPo::losePara1},
        {"groupIdList", &DungeonPo::groupIdList},
        {"groupIdTime", &DungeonPo::groupIdTime},
        {"groupIdSite", &DungeonPo::groupIdSite},
        {"hatredInit", &DungeonPo::hatredInit},
        {"auctionDrop", &DungeonPo::auctionDrop},
        {"assistReward", &DungeonPo::assistReward},
        {"isOfflineOut", &DungeonPo::isOfflineOut},
        {"skillID", &DungeonPo::skillID},
        {"breakQuestId", &DungeonPo::breakQuestId},
        {"recommendFightValue", &DungeonPo::recommendFightValue},
        {"needServerLv", &DungeonPo::needServerLv},
    };
    // Every call hands out the same constant table, so asking for it again costs no rebuilding.
    return fields;
}

// The template argument selects the record type. The records come back by value, so the caller
// owns the list and it does not depend on the text passed in.
std::vector<DungeonPo> DungeonPo::XmlParse(const std::string& text) {
    return XmlParseRecords<DungeonPo>(text);
}
