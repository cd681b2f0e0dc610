#include "core/records/CoreTableRecords.h"

#include "core/records/XmlParse.h"

const DataFields<AdventurePo>& AdventurePo::Fields() {
    static const DataFields<AdventurePo> fields{};
    return fields;
}

std::vector<AdventurePo> AdventurePo::XmlParse(const std::string& text) {
    return XmlParseRecords<AdventurePo>(text);
}

const DataFields<AiClassPo>& AiClassPo::Fields() {
    static const DataFields<AiClassPo> fields{};
    return fields;
}

std::vector<AiClassPo> AiClassPo::XmlParse(const std::string& text) {
    return XmlParseRecords<AiClassPo>(text);
}

const DataFields<AiNamePo>& AiNamePo::Fields() {
    static const DataFields<AiNamePo> fields{};
    return fields;
}

std::vector<AiNamePo> AiNamePo::XmlParse(const std::string& text) { return XmlParseRecords<AiNamePo>(text); }

const DataFields<AiPropertyPo>& AiPropertyPo::Fields() {
    static const DataFields<AiPropertyPo> fields{};
    return fields;
}

std::vector<AiPropertyPo> AiPropertyPo::XmlParse(const std::string& text) {
    return XmlParseRecords<AiPropertyPo>(text);
}

const DataFields<CardPo>& CardPo::Fields() {
    static const DataFields<CardPo> fields{{"id", &CardPo::id}};
    return fields;
}

std::vector<CardPo> CardPo::XmlParse(const std::string& text) { return XmlParseRecords<CardPo>(text); }

const DataFields<CareerRaidPo>& CareerRaidPo::Fields() {
    static const DataFields<CareerRaidPo> fields{};
    return fields;
}

std::vector<CareerRaidPo> CareerRaidPo::XmlParse(const std::string& text) {
    return XmlParseRecords<CareerRaidPo>(text);
}

const DataFields<ConsumPo>& ConsumPo::Fields() {
    static const DataFields<ConsumPo> fields{};
    return fields;
}

std::vector<ConsumPo> ConsumPo::XmlParse(const std::string& text) { return XmlParseRecords<ConsumPo>(text); }

const DataFields<DropPo>& DropPo::Fields() {
    static const DataFields<DropPo> fields{};
    return fields;
}

std::vector<DropPo> DropPo::XmlParse(const std::string& text) { return XmlParseRecords<DropPo>(text); }

const DataFields<DungeonTriggerPo>& DungeonTriggerPo::Fields() {
    static const DataFields<DungeonTriggerPo> fields{};
    return fields;
}

std::vector<DungeonTriggerPo> DungeonTriggerPo::XmlParse(const std::string& text) {
    return XmlParseRecords<DungeonTriggerPo>(text);
}

const DataFields<ElfParamPo>& ElfParamPo::Fields() {
    static const DataFields<ElfParamPo> fields{};
    return fields;
}

std::vector<ElfParamPo> ElfParamPo::XmlParse(const std::string& text) {
    return XmlParseRecords<ElfParamPo>(text);
}

const DataFields<EquipPositionPo>& EquipPositionPo::Fields() {
    static const DataFields<EquipPositionPo> fields{};
    return fields;
}

std::vector<EquipPositionPo> EquipPositionPo::XmlParse(const std::string& text) {
    return XmlParseRecords<EquipPositionPo>(text);
}

const DataFields<EquipWashPo>& EquipWashPo::Fields() {
    static const DataFields<EquipWashPo> fields{};
    return fields;
}

std::vector<EquipWashPo> EquipWashPo::XmlParse(const std::string& text) {
    return XmlParseRecords<EquipWashPo>(text);
}

const DataFields<ForcePo>& ForcePo::Fields() {
    static const DataFields<ForcePo> fields{{"id", &ForcePo::id}};
    return fields;
}

std::vector<ForcePo> ForcePo::XmlParse(const std::string& text) { return XmlParseRecords<ForcePo>(text); }

const DataFields<GemTowerPo>& GemTowerPo::Fields() {
    static const DataFields<GemTowerPo> fields{};
    return fields;
}

std::vector<GemTowerPo> GemTowerPo::XmlParse(const std::string& text) {
    return XmlParseRecords<GemTowerPo>(text);
}

const DataFields<HearsayProbabilityPo>& HearsayProbabilityPo::Fields() {
    static const DataFields<HearsayProbabilityPo> fields{};
    return fields;
}

std::vector<HearsayProbabilityPo> HearsayProbabilityPo::XmlParse(const std::string& text) {
    return XmlParseRecords<HearsayProbabilityPo>(text);
}

const DataFields<HeartCombomPo>& HeartCombomPo::Fields() {
    static const DataFields<HeartCombomPo> fields{{"id", &HeartCombomPo::id}};
    return fields;
}

std::vector<HeartCombomPo> HeartCombomPo::XmlParse(const std::string& text) {
    return XmlParseRecords<HeartCombomPo>(text);
}

const DataFields<HeroAtbQualityPo>& HeroAtbQualityPo::Fields() {
    static const DataFields<HeroAtbQualityPo> fields{};
    return fields;
}

std::vector<HeroAtbQualityPo> HeroAtbQualityPo::XmlParse(const std::string& text) {
    return XmlParseRecords<HeroAtbQualityPo>(text);
}

const DataFields<HeroEquipSkillPo>& HeroEquipSkillPo::Fields() {
    static const DataFields<HeroEquipSkillPo> fields{};
    return fields;
}

std::vector<HeroEquipSkillPo> HeroEquipSkillPo::XmlParse(const std::string& text) {
    return XmlParseRecords<HeroEquipSkillPo>(text);
}

const DataFields<HeroLvPo>& HeroLvPo::Fields() {
    static const DataFields<HeroLvPo> fields{};
    return fields;
}

std::vector<HeroLvPo> HeroLvPo::XmlParse(const std::string& text) { return XmlParseRecords<HeroLvPo>(text); }

const DataFields<HeroMasterSkillPo>& HeroMasterSkillPo::Fields() {
    static const DataFields<HeroMasterSkillPo> fields{};
    return fields;
}

std::vector<HeroMasterSkillPo> HeroMasterSkillPo::XmlParse(const std::string& text) {
    return XmlParseRecords<HeroMasterSkillPo>(text);
}

const DataFields<HeroSkillChancePo>& HeroSkillChancePo::Fields() {
    static const DataFields<HeroSkillChancePo> fields{};
    return fields;
}

std::vector<HeroSkillChancePo> HeroSkillChancePo::XmlParse(const std::string& text) {
    return XmlParseRecords<HeroSkillChancePo>(text);
}

const DataFields<LegendBossPo>& LegendBossPo::Fields() {
    static const DataFields<LegendBossPo> fields{};
    return fields;
}

std::vector<LegendBossPo> LegendBossPo::XmlParse(const std::string& text) {
    return XmlParseRecords<LegendBossPo>(text);
}

const DataFields<LotteryPo>& LotteryPo::Fields() {
    static const DataFields<LotteryPo> fields{};
    return fields;
}

std::vector<LotteryPo> LotteryPo::XmlParse(const std::string& text) {
    return XmlParseRecords<LotteryPo>(text);
}

const DataFields<MeridiansPo>& MeridiansPo::Fields() {
    static const DataFields<MeridiansPo> fields{};
    return fields;
}

std::vector<MeridiansPo> MeridiansPo::XmlParse(const std::string& text) {
    return XmlParseRecords<MeridiansPo>(text);
}

const DataFields<ModelControllerPo>& ModelControllerPo::Fields() {
    static const DataFields<ModelControllerPo> fields{};
    return fields;
}

std::vector<ModelControllerPo> ModelControllerPo::XmlParse(const std::string& text) {
    return XmlParseRecords<ModelControllerPo>(text);
}

const DataFields<MonsterPo>& MonsterPo::Fields() {
    static const DataFields<MonsterPo> fields{};
    return fields;
}

std::vector<MonsterPo> MonsterPo::XmlParse(const std::string& text) {
    return XmlParseRecords<MonsterPo>(text);
}

const DataFields<MoonCardPo>& MoonCardPo::Fields() {
    static const DataFields<MoonCardPo> fields{};
    return fields;
}

std::vector<MoonCardPo> MoonCardPo::XmlParse(const std::string& text) {
    return XmlParseRecords<MoonCardPo>(text);
}

const DataFields<MoonShopTypePo>& MoonShopTypePo::Fields() {
    static const DataFields<MoonShopTypePo> fields{};
    return fields;
}

std::vector<MoonShopTypePo> MoonShopTypePo::XmlParse(const std::string& text) {
    return XmlParseRecords<MoonShopTypePo>(text);
}

const DataFields<MutualActivityPo>& MutualActivityPo::Fields() {
    static const DataFields<MutualActivityPo> fields{};
    return fields;
}

std::vector<MutualActivityPo> MutualActivityPo::XmlParse(const std::string& text) {
    return XmlParseRecords<MutualActivityPo>(text);
}

const DataFields<ProfessionPo>& ProfessionPo::Fields() {
    static const DataFields<ProfessionPo> fields{};
    return fields;
}

std::vector<ProfessionPo> ProfessionPo::XmlParse(const std::string& text) {
    return XmlParseRecords<ProfessionPo>(text);
}

const DataFields<RedPointPo>& RedPointPo::Fields() {
    static const DataFields<RedPointPo> fields{};
    return fields;
}

std::vector<RedPointPo> RedPointPo::XmlParse(const std::string& text) {
    return XmlParseRecords<RedPointPo>(text);
}

const DataFields<RelationPo>& RelationPo::Fields() {
    static const DataFields<RelationPo> fields{};
    return fields;
}

std::vector<RelationPo> RelationPo::XmlParse(const std::string& text) {
    return XmlParseRecords<RelationPo>(text);
}

const DataFields<ShopPo>& ShopPo::Fields() {
    static const DataFields<ShopPo> fields{};
    return fields;
}

std::vector<ShopPo> ShopPo::XmlParse(const std::string& text) { return XmlParseRecords<ShopPo>(text); }

const DataFields<SkillGroupPo>& SkillGroupPo::Fields() {
    static const DataFields<SkillGroupPo> fields{};
    return fields;
}

std::vector<SkillGroupPo> SkillGroupPo::XmlParse(const std::string& text) {
    return XmlParseRecords<SkillGroupPo>(text);
}

const DataFields<SkillPo>& SkillPo::Fields() {
    static const DataFields<SkillPo> fields{};
    return fields;
}

std::vector<SkillPo> SkillPo::XmlParse(const std::string& text) { return XmlParseRecords<SkillPo>(text); }

const DataFields<TitlePo>& TitlePo::Fields() {
    static const DataFields<TitlePo> fields{};
    return fields;
}

std::vector<TitlePo> TitlePo::XmlParse(const std::string& text) { return XmlParseRecords<TitlePo>(text); }

const DataFields<TreasureTowerPo>& TreasureTowerPo::Fields() {
    static const DataFields<TreasureTowerPo> fields{};
    return fields;
}

std::vector<TreasureTowerPo> TreasureTowerPo::XmlParse(const std::string& text) {
    return XmlParseRecords<TreasureTowerPo>(text);
}

const DataFields<VirtualItemPo>& VirtualItemPo::Fields() {
    static const DataFields<VirtualItemPo> fields{};
    return fields;
}

std::vector<VirtualItemPo> VirtualItemPo::XmlParse(const std::string& text) {
    return XmlParseRecords<VirtualItemPo>(text);
}
