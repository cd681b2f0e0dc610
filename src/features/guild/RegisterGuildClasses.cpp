#include "features/guild/RegisterGuildClasses.h"

#include <any>
#include <optional>
#include <string_view>

#include "core/facade/ClassCatalog.h"
#include "core/facade/PlaceholderRow.h"
#include "features/chat/envelope/RedEnvelopeSeams.h"
#include "features/chat/window/ChatWindowSeams.h"
#include "features/guild/GuildMembership.h"
#include "features/guild/GuildPlantScene.h"
#include "features/items/model/ItemSeams.h"
#include "hud/MainCenterNeighbours.h"
#include "hud/chat/ChatBarNeighbours.h"

namespace {

constexpr auto kNone = PlaceholderRow::Model::None;
constexpr auto kModel = PlaceholderRow::Model::Registers;

// Guild.
// Not built yet: its classes stand as placeholders (core/facade/Placeholders.h), one row each with
// the class, whether it is a data model and, when it differs from the class, its registration name.
// The proxies each constructor looks up are in core/facade/ConstructorLookups.cpp.
// clang-format off
const PlaceholderRow kProxies[] = {
    {"GangProxy", kModel},
};

const PlaceholderRow kMediators[] = {
    {"GangFlowerMediator", kNone},
    {"GangCreateViewMediator", kNone},
    {"GangViewMediator", kNone},
    {"GangNoticeViewMediator", kNone},
    {"GangSevenDaysViewMediator", kNone},
    {"GangActivityMediator", kNone},
};

// clang-format on

}  // namespace

void RegisterGuildClasses(ClassCatalog& catalog) {
    AddPlaceholderProxies(catalog, kProxies);
    AddPlaceholderMediators(catalog, kMediators);
    // The plant field answers the HUD's path ends while the guild scene holds one.
    MainCenterNeighbours& hud = MainCenterNeighbours::Instance();
    hud.hasGuildPlantField = [] { return GuildPlantScene::GetInstance() != nullptr; };
    hud.plantFieldFindPointFinish = [](const std::any& parameter) {
        GuildPlantScene::OnFindPointFinish(parameter);
    };
    ItemSeams::Instance().guildPlantEmptyPos = []() -> std::optional<glm::vec3> {
        const GuildPlantScene* field = GuildPlantScene::GetInstance();
        if (!field) return std::nullopt;
        return field->GetEmptyPos();
    };
    // Membership answers the chat window's guild tab, the chat bar and the guild envelopes.
    RedEnvelopeSeams::Instance().haveGuild = &GuildMembership::haveGuild;
    ChatWindowSeams::Instance().haveGuild = &GuildMembership::haveGuild;
    ChatBarNeighbours::Instance().haveGuild = &GuildMembership::haveGuild;
}
