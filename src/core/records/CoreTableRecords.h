/*
 * Declares one record type for each of a run of data tables. Every type hands itself to
 * TableRecord as a template argument, so the shared base knows the concrete type at compile time,
 * and its Mapping constant ties the type to a table name. The types come in two shapes: most use
 * the default base and list no columns here, while those that pass PlainRecord list their id
 * column themselves. A type has to stay in its shape, because the base argument and the column
 * list belong together.
 */
#pragma once

#include <cstdint>

#include "core/data/TableRecord.h"

// Core tables that ship with the data set but that no operation of the client reads. Each keeps its
// table marker and its id column, so that the tables can be parsed and looked up like the others.

struct AdventurePo : TableRecord<AdventurePo> {
    // The constant belongs to the type, so the table name can be read without creating a record
    // and takes no space in one. The text is independent of the struct's name: renaming the struct
    // leaves the table it stands for unchanged, and changing the text points the type at another
    // table.
    static constexpr StaticDataMapping Mapping{"Adventure"};
};

struct AiClassPo : TableRecord<AiClassPo> {
    static constexpr StaticDataMapping Mapping{"AiClass"};
};

struct AiNamePo : TableRecord<AiNamePo> {
    static constexpr StaticDataMapping Mapping{"AiName"};
};

struct AiPropertyPo : TableRecord<AiPropertyPo> {
    static constexpr StaticDataMapping Mapping{"AiProperty"};
};

// The PlainRecord argument goes with an explicit id column below. Records on the default base have
// no such entry in their lists.
struct CardPo : TableRecord<CardPo, PlainRecord> {
    static constexpr StaticDataMapping Mapping{"Card"};
// The list takes a macro as its parameter and applies it to each type and name pair, so one list
// can serve several expansions. A further column would be another COLUMN entry here.
#define CARD_PO_COLUMNS(COLUMN) COLUMN(std::int32_t, id)
    // The list has to be expanded before the #undef below, which keeps the helper name from
    // leaking into files that include this header.
    TABLE_COLUMNS(CARD_PO_COLUMNS)
#undef CARD_PO_COLUMNS
};

struct CareerRaidPo : TableRecord<CareerRaidPo> {
    static constexpr StaticDataMapping Mapping{"CareerRaid"};
};

struct ConsumPo : TableRecord<ConsumPo> {
    static constexpr StaticDataMapping Mapping{"Consum"};
};

struct DropPo : TableRecord<DropPo> {
    static constexpr StaticDataMapping Mapping{"Drop"};
};

struct DungeonTriggerPo : TableRecord<DungeonTriggerPo> {
    static constexpr StaticDataMapping Mapping{"DungeonTrigger"};
};

struct ElfParamPo : TableRecord<ElfParamPo> {
    static constexpr StaticDataMapping Mapping{"ElfParam"};
};

struct EquipPositionPo : TableRecord<EquipPositionPo> {
    static constexpr StaticDataMapping Mapping{"EquipPosition"};
};

struct EquipWashPo : TableRecord<EquipWashPo> {
    static constexpr StaticDataMapping Mapping{"EquipWash"};
};

// Has the same shape as CardPo: a PlainRecord base with id as the single listed column.
struct ForcePo : TableRecord<ForcePo, PlainRecord> {
    static constexpr StaticDataMapping Mapping{"Force"};
#define FORCE_PO_COLUMNS(COLUMN) COLUMN(std::int32_t, id)
    TABLE_COLUMNS(FORCE_PO_COLUMNS)
#undef FORCE_PO_COLUMNS
};

struct GemTowerPo : TableRecord<GemTowerPo> {
    static constexpr StaticDataMapping Mapping{"GemTower"};
};

struct HearsayProbabilityPo : TableRecord<HearsayProbabilityPo> {
    static constexpr StaticDataMapping Mapping{"HearsayProbability"};
};

// The last record here that lists its own id. The table name keeps the spelling of the struct,
// without the Po ending.
struct HeartCombomPo : TableRecord<HeartCombomPo, PlainRecord> {
    static constexpr StaticDataMapping Mapping{"HeartCombom"};
#define HEART_COMBOM_PO_COLUMNS(COLUMN) COLUMN(std::int32_t, id)
    TABLE_COLUMNS(HEART_COMBOM_PO_COLUMNS)
#undef HEART_COMBOM_PO_COLUMNS
};

// From here to the end the records use the default base again. Giving one of them more data takes
// a column list in the way of CardPo, but without an id entry, as DressPo shows.
struct HeroAtbQualityPo : TableRecord<HeroAtbQualityPo> {
    static constexpr StaticDataMapping Mapping{"HeroAtbQuality"};
};

struct HeroEquipSkillPo : TableRecord<HeroEquipSkillPo> {
    static constexpr StaticDataMapping Mapping{"HeroEquipSkill"};
};

struct HeroLvPo : TableRecord<HeroLvPo> {
    static constexpr StaticDataMapping Mapping{"HeroLv"};
};

struct HeroMasterSkillPo : TableRecord<HeroMasterSkillPo> {
    static constexpr StaticDataMapping Mapping{"HeroMasterSkill"};
};

struct HeroSkillChancePo : TableRecord<HeroSkillChancePo> {
    static constexpr StaticDataMapping Mapping{"HeroSkillChance"};
};

struct LegendBossPo : TableRecord<LegendBossPo> {
    static constexpr StaticDataMapping Mapping{"LegendBoss"};
};

struct LotteryPo : TableRecord<LotteryPo> {
    static constexpr StaticDataMapping Mapping{"Lottery"};
};

struct MeridiansPo : TableRecord<MeridiansPo> {
    static constexpr StaticDataMapping Mapping{"Meridians"};
};

struct ModelControllerPo : TableRecord<ModelControllerPo> {
    static constexpr StaticDataMapping Mapping{"ModelController"};
};

struct MonsterPo : TableRecord<MonsterPo> {
    static constexpr StaticDataMapping Mapping{"Monster"};
};

struct MoonCardPo : TableRecord<MoonCardPo> {
    static constexpr StaticDataMapping Mapping{"MoonCard"};
};

struct MoonShopTypePo : TableRecord<MoonShopTypePo> {
    static constexpr StaticDataMapping Mapping{"MoonShopType"};
};

struct MutualActivityPo : TableRecord<MutualActivityPo> {
    static constexpr StaticDataMapping Mapping{"MutualActivity"};
};

struct ProfessionPo : TableRecord<ProfessionPo> {
    static constexpr StaticDataMapping Mapping{"Profession"};
};

struct RedPointPo : TableRecord<RedPointPo> {
    static constexpr StaticDataMapping Mapping{"RedPoint"};
};

struct RelationPo : TableRecord<RelationPo> {
    static constexpr StaticDataMapping Mapping{"Relation"};
};

struct ShopPo : TableRecord<ShopPo> {
    static constexpr StaticDataMapping Mapping{"Shop"};
};

struct SkillGroupPo : TableRecord<SkillGroupPo> {
    static constexpr StaticDataMapping Mapping{"SkillGroup"};
};

struct SkillPo : TableRecord<SkillPo> {
    static constexpr StaticDataMapping Mapping{"Skill"};
};

struct TitlePo : TableRecord<TitlePo> {
    static constexpr StaticDataMapping Mapping{"Title"};
};

struct TreasureTowerPo : TableRecord<TreasureTowerPo> {
    static constexpr StaticDataMapping Mapping{"TreasureTower"};
};

struct VirtualItemPo : TableRecord<VirtualItemPo> {
    static constexpr StaticDataMapping Mapping{"VirtualItem"};
};
