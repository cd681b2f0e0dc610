#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// Core tables that ship with the data set but that no operation of the client reads. Each keeps its
// table marker and its id column, so that the tables can be parsed and looked up like the others.

struct AdventurePo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Adventure"};
    static const DataFields<AdventurePo>& Fields();
    static std::vector<AdventurePo> XmlParse(const std::string& text);
};

struct AiClassPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"AiClass"};
    static const DataFields<AiClassPo>& Fields();
    static std::vector<AiClassPo> XmlParse(const std::string& text);
};

struct AiNamePo : public DataModel {
    static constexpr StaticDataMapping Mapping{"AiName"};
    static const DataFields<AiNamePo>& Fields();
    static std::vector<AiNamePo> XmlParse(const std::string& text);
};

struct AiPropertyPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"AiProperty"};
    static const DataFields<AiPropertyPo>& Fields();
    static std::vector<AiPropertyPo> XmlParse(const std::string& text);
};

struct CardPo {
    static constexpr StaticDataMapping Mapping{"Card"};
    static const DataFields<CardPo>& Fields();
    static std::vector<CardPo> XmlParse(const std::string& text);
    std::int32_t id = 0;
};

struct CareerRaidPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"CareerRaid"};
    static const DataFields<CareerRaidPo>& Fields();
    static std::vector<CareerRaidPo> XmlParse(const std::string& text);
};

struct ConsumPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Consum"};
    static const DataFields<ConsumPo>& Fields();
    static std::vector<ConsumPo> XmlParse(const std::string& text);
};

struct DropPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Drop"};
    static const DataFields<DropPo>& Fields();
    static std::vector<DropPo> XmlParse(const std::string& text);
};

struct DungeonTriggerPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"DungeonTrigger"};
    static const DataFields<DungeonTriggerPo>& Fields();
    static std::vector<DungeonTriggerPo> XmlParse(const std::string& text);
};

struct ElfParamPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"ElfParam"};
    static const DataFields<ElfParamPo>& Fields();
    static std::vector<ElfParamPo> XmlParse(const std::string& text);
};

struct EquipPositionPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"EquipPosition"};
    static const DataFields<EquipPositionPo>& Fields();
    static std::vector<EquipPositionPo> XmlParse(const std::string& text);
};

struct EquipWashPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"EquipWash"};
    static const DataFields<EquipWashPo>& Fields();
    static std::vector<EquipWashPo> XmlParse(const std::string& text);
};

struct ForcePo {
    static constexpr StaticDataMapping Mapping{"Force"};
    static const DataFields<ForcePo>& Fields();
    static std::vector<ForcePo> XmlParse(const std::string& text);
    std::int32_t id = 0;
};

struct GemTowerPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"GemTower"};
    static const DataFields<GemTowerPo>& Fields();
    static std::vector<GemTowerPo> XmlParse(const std::string& text);
};

struct HearsayProbabilityPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"HearsayProbability"};
    static const DataFields<HearsayProbabilityPo>& Fields();
    static std::vector<HearsayProbabilityPo> XmlParse(const std::string& text);
};

struct HeartCombomPo {
    static constexpr StaticDataMapping Mapping{"HeartCombom"};
    static const DataFields<HeartCombomPo>& Fields();
    static std::vector<HeartCombomPo> XmlParse(const std::string& text);
    std::int32_t id = 0;
};

struct HeroAtbQualityPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"HeroAtbQuality"};
    static const DataFields<HeroAtbQualityPo>& Fields();
    static std::vector<HeroAtbQualityPo> XmlParse(const std::string& text);
};

struct HeroEquipSkillPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"HeroEquipSkill"};
    static const DataFields<HeroEquipSkillPo>& Fields();
    static std::vector<HeroEquipSkillPo> XmlParse(const std::string& text);
};

struct HeroLvPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"HeroLv"};
    static const DataFields<HeroLvPo>& Fields();
    static std::vector<HeroLvPo> XmlParse(const std::string& text);
};

struct HeroMasterSkillPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"HeroMasterSkill"};
    static const DataFields<HeroMasterSkillPo>& Fields();
    static std::vector<HeroMasterSkillPo> XmlParse(const std::string& text);
};

struct HeroSkillChancePo : public DataModel {
    static constexpr StaticDataMapping Mapping{"HeroSkillChance"};
    static const DataFields<HeroSkillChancePo>& Fields();
    static std::vector<HeroSkillChancePo> XmlParse(const std::string& text);
};

struct LegendBossPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"LegendBoss"};
    static const DataFields<LegendBossPo>& Fields();
    static std::vector<LegendBossPo> XmlParse(const std::string& text);
};

struct LotteryPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Lottery"};
    static const DataFields<LotteryPo>& Fields();
    static std::vector<LotteryPo> XmlParse(const std::string& text);
};

struct MeridiansPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Meridians"};
    static const DataFields<MeridiansPo>& Fields();
    static std::vector<MeridiansPo> XmlParse(const std::string& text);
};

struct ModelControllerPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"ModelController"};
    static const DataFields<ModelControllerPo>& Fields();
    static std::vector<ModelControllerPo> XmlParse(const std::string& text);
};

struct MonsterPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Monster"};
    static const DataFields<MonsterPo>& Fields();
    static std::vector<MonsterPo> XmlParse(const std::string& text);
};

struct MoonCardPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"MoonCard"};
    static const DataFields<MoonCardPo>& Fields();
    static std::vector<MoonCardPo> XmlParse(const std::string& text);
};

struct MoonShopTypePo : public DataModel {
    static constexpr StaticDataMapping Mapping{"MoonShopType"};
    static const DataFields<MoonShopTypePo>& Fields();
    static std::vector<MoonShopTypePo> XmlParse(const std::string& text);
};

struct MutualActivityPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"MutualActivity"};
    static const DataFields<MutualActivityPo>& Fields();
    static std::vector<MutualActivityPo> XmlParse(const std::string& text);
};

struct ProfessionPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Profession"};
    static const DataFields<ProfessionPo>& Fields();
    static std::vector<ProfessionPo> XmlParse(const std::string& text);
};

struct RedPointPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"RedPoint"};
    static const DataFields<RedPointPo>& Fields();
    static std::vector<RedPointPo> XmlParse(const std::string& text);
};

struct RelationPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Relation"};
    static const DataFields<RelationPo>& Fields();
    static std::vector<RelationPo> XmlParse(const std::string& text);
};

struct ShopPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Shop"};
    static const DataFields<ShopPo>& Fields();
    static std::vector<ShopPo> XmlParse(const std::string& text);
};

struct SkillGroupPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"SkillGroup"};
    static const DataFields<SkillGroupPo>& Fields();
    static std::vector<SkillGroupPo> XmlParse(const std::string& text);
};

struct SkillPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Skill"};
    static const DataFields<SkillPo>& Fields();
    static std::vector<SkillPo> XmlParse(const std::string& text);
};

struct TitlePo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Title"};
    static const DataFields<TitlePo>& Fields();
    static std::vector<TitlePo> XmlParse(const std::string& text);
};

struct TreasureTowerPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"TreasureTower"};
    static const DataFields<TreasureTowerPo>& Fields();
    static std::vector<TreasureTowerPo> XmlParse(const std::string& text);
};

struct VirtualItemPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"VirtualItem"};
    static const DataFields<VirtualItemPo>& Fields();
    static std::vector<VirtualItemPo> XmlParse(const std::string& text);
};
