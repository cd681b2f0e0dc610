#include "hud/HudStartup.h"

#include <charconv>
#include <string_view>

#include "combat/control/RoleControlProxy.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "hud/MainCenterNeighbours.h"
#include "hud/MainUINeighbours.h"
#include "hud/activity/PanelSources.h"
#include "world/scene/SceneController.h"
#include "world/SceneSources.h"

namespace {

// Whether the "|"-separated list holds the row as a number; fields that are no number are skipped.
bool ListsRow(std::string_view list, std::int32_t row) {
    while (!list.empty()) {
        const std::size_t bar = list.find('|');
        const std::string_view field = list.substr(0, bar);
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (error == std::errc() && end == field.data() + field.size() && value == row) return true;
        if (bar == std::string_view::npos) break;
        list.remove_prefix(bar + 1);
    }
    return false;
}

}  // namespace

void InstallHudNeighbours() {
    MainUINeighbours& hud = MainUINeighbours::Instance();
    hud.isPlayingCG = [] { return SceneSources::Instance().PlayingCG(); };
    hud.isFunctionGroupNeedShow = [](std::int32_t row) {
        return !SceneController::curScenePo || !ListsRow(SceneController::curScenePo->hiddenButtonList, row);
    };
    // The unlock model is not built: nothing is known closed, so each main part is reported.
    hud.saveSystemOpenState = [](std::int32_t id) {
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_OPENEDSYATEM_SET, {id});
    };
    hud.switchGenre = [](std::int32_t genre) {
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_SCHOOL_SWITCH, {genre});
    };
    hud.clearJoyStick = [] {
        if (RoleControlProxy* joystick = RoleControlProxy::Current()) joystick->isJoyStick = false;
    };
    // The guild and activity models are not built: their requests go out as they would send them.
    MainCenterNeighbours::Instance().queryGuild = [](std::int32_t guildId, bool) {
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_GUILD, {guildId});
    };
    InstallPanelSources();
}
