#pragma once

#include <span>
#include <string_view>

// Who answers a seam entry: a subsystem, or the part of one that fills a group of entries. Every
// provider fills each entry it answers when it registers or starts, so an entry still empty is a
// fault.
enum class Provider {
    Core,
    Util,
    Ui,
    Assets,
    Login,
    Role,
    World,
    Combat,
    Hud,
    Items,
    ItemCells,
    BagCells,
    ItemTips,
    QuickBuy,
    TempBag,
    Stove,
    Medicine,
    Skills,
    SkillModel,
    Quests,
    Team,
    Chat,
    ChatProtocol,
    RedEnvelopes,
    Camera,
    OrbitCamera,
    Cutscenes,
    Settings,
    Unlocks,
    NoviceGuide,
    Dungeons,
    Activity,
    Guild,
    Companions,
    CompanionRecruit,
    CompanionIsland,
    Enhance,
    EnhanceScreens,
    Shops,
    Map,
    Battle,
    Duel,
    BattleRaid,
    BattleCamps,
    BattleMessages,
    BattleModel,
    BattleMatching,
    BattlePanels,
    Friends,
    Mail,
    GuildWar,
    GuildActivities,
    Welfare,
    Recharge,
    SoulStone,
    Marriage,
    Sworn,
    SwornGroups,
    Circle,
    CircleService,
    Temperament,
    GrowthGuides,
    Divination,
    Fashion,
};

struct SeamProviderRow {
    Provider provider;
    // One word, as `client --seams` prints it.
    std::string_view name;
    // The folder under src/ whose registration or start-up fills the entries.
    std::string_view folder;
    // What it is.
    std::string_view about;
};

// Every provider, in the order of the subsystems.
std::span<const SeamProviderRow> SeamProviders();
const SeamProviderRow& SeamProviderOf(Provider provider);
