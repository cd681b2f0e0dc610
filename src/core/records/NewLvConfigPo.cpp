/*
 * Connects the level table's column names with the members that hold them, and reads level rows
 * from XML text. Fields pairs each name with a pointer to member, which is tied to no particular
 * row and so serves them all. XmlParse hands its text to the shared XmlParseRecords template with
 * this row type.
 */
#include "core/records/NewLvConfigPo.h"

#include "core/records/XmlParse.h"

const DataFields<NewLvConfigPo>& NewLvConfigPo::Fields() {
    // This list is written by hand, apart from the column list in the header, so a new column
    // needs an entry in both. The compiler checks the member on the right but not the text on the
    // left: a misspelt key still builds. Odd spellings such as "lifeSkilItem" match their members
    // and should be changed only together with the data that uses them.
    static const DataFields<NewLvConfigPo> fields{
        {"exp", &NewLvConfigPo::exp},
        {"trainSkillExp", &NewLvConfigPo::trainSkillExp},
        {"heroExp", &NewLvConfigPo::heroExp},
        {"heroExpBack", &NewLvConfigPo::heroExpBack},
        {"usePet", &NewLvConfigPo::usePet},
        {"needTask", &NewLvConfigPo::needTask},
        {"schoolPointExchangeMax", &NewLvConfigPo::schoolPointExchangeMax},
        {"awardSchoolPoint", &NewLvConfigPo::awardSchoolPoint},
        {"skillUpMax", &NewLvConfigPo::skillUpMax},
        {"skillUpCostSilver", &NewLvConfigPo::skillUpCostSilver},
        {"skillUpCostExperience", &NewLvConfigPo::skillUpCostExperience},
        {"lifeSkillMax", &NewLvConfigPo::lifeSkillMax},
        {"lifeSkilItem", &NewLvConfigPo::lifeSkilItem},
        {"lifeSkillCostEnergy", &NewLvConfigPo::lifeSkillCostEnergy},
        {"lifeSkillExp", &NewLvConfigPo::lifeSkillExp},
        {"lifeSkillAddHp", &NewLvConfigPo::lifeSkillAddHp},
        {"lifeSkillBreakCost1", &NewLvConfigPo::lifeSkillBreakCost1},
        {"lifeSkillBreakCost2", &NewLvConfigPo::lifeSkillBreakCost2},
        {"lifeSkillBreakCost3", &NewLvConfigPo::lifeSkillBreakCost3},
        {"lifeSkillBreakCost4", &NewLvConfigPo::lifeSkillBreakCost4},
        {"lifeSkillBreakCost5", &NewLvConfigPo::lifeSkillBreakCost5},
        {"lifeSkillBreakCost6", &NewLvConfigPo::lifeSkillBreakCost6},
        {"equipWashCost", &NewLvConfigPo::equipWashCost},
        {"equipRemakeCost", &NewLvConfigPo::equipRemakeCost},
        {"skillSeatRatio", &NewLvConfigPo::skillSeatRatio},
        {"lvExpParam", &NewLvConfigPo::lvExpParam},
        {"arenaVictoryAward", &NewLvConfigPo::arenaVictoryAward},
        {"arenaAwardDayLimit", &NewLvConfigPo::arenaAwardDayLimit},
        {"flagbattlefieldVictoryAward", &NewLvConfigPo::flagbattlefieldVictoryAward},
        {"flagbattlefieldAwardDayLimit", &NewLvConfigPo::flagbattlefieldAwardDayLimit},
        {"hundred_Goust_Drop", &NewLvConfigPo::hundred_Goust_Drop},
        {"treasure_Map_Scene", &NewLvConfigPo::treasure_Map_Scene},
        {"dstgExp", &NewLvConfigPo::dstgExp},
        {"doubleExpItemAdd", &NewLvConfigPo::doubleExpItemAdd},
        {"doubleExpItemLimit", &NewLvConfigPo::doubleExpItemLimit},
        {"lvUpAward", &NewLvConfigPo::lvUpAward},
        {"baiQiVictoryAward", &NewLvConfigPo::baiQiVictoryAward},
        {"baiQiFailAward", &NewLvConfigPo::baiQiFailAward},
        {"baiQiExtraAward", &NewLvConfigPo::baiQiExtraAward},
        {"baiQiExtraFailAward", &NewLvConfigPo::baiQiExtraFailAward},
        {"impartAward", &NewLvConfigPo::impartAward},
        {"soulStoneSeatLvupCost", &NewLvConfigPo::soulStoneSeatLvupCost},
        {"maxEquipPowerLevel", &NewLvConfigPo::maxEquipPowerLevel},
        {"fortune", &NewLvConfigPo::fortune},
        {"wildMonsterExpLimit", &NewLvConfigPo::wildMonsterExpLimit},
    };
    return fields;
}

// Makes no check of its own, so what empty or malformed text leads to is decided by
// XmlParseRecords. The rows come back by value and belong to the caller.
std::vector<NewLvConfigPo> NewLvConfigPo::XmlParse(const std::string& text) {
    return XmlParseRecords<NewLvConfigPo>(text);
}
