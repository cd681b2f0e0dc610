/*
 * Fills part of PanelSources: two models held here, four requests sent with an empty argument
 * list, and the trial-arena test. Entries not assigned here, such as the dragon and race models,
 * are left as they were.
 */
#include "hud/activity/PanelSources.h"

#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/ScenePo.h"
#include "core/records/SystemParamPo.h"
#include "hud/activity/BattleActivityModel.h"
#include "hud/guildwar/GuildBattleModel.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneController.h"

namespace {

constexpr int kTrialArenaParam = 177;

}  // namespace

void InstallPanelSources() {
    PanelSources& sources = PanelSources::Instance();
    // Static storage keeps both models alive after this function returns, which the pointers
    // handed out below depend on. Every caller shares the same two objects.
    static BattleActivityModel battle;
    static GuildBattleModel guildBattle;
    sources.battleModel = [] { return &battle; };
    sources.guildBattleModel = [] { return &guildBattle; };
    sources.requestMingGuangGetCampListPos = [] {
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_MINGGUANG_GETCAMPLIST_POS, {});
    };
    sources.sendFinalGetSmallMap = [] {
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_GUILDBATTLEFINAL_GETSMALLMAP, {});
    };
    sources.requestMingGuangInfoList = [] {
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_MINGGUANG_INFO_LIST, {});
    };
    sources.sendFinalWaitView = [] {
        NetMgr::Instance().SendRequest(ProtocolIn::CMD_GUILDBATTLEFINAL_WAIT_VIEW, {});
    };
    // The trial arena is the scene whose id system parameter 177 holds.
    sources.isSSDExperienceCopy = [] {
        const SystemParamPo* row =
            StaticDataManager::Instance().GetStaticData<SystemParamPo>(kTrialArenaParam);
        // A missing row, an empty parameter or no current scene all mean "not in the trial arena".
        if (!row || row->param.empty() || !SceneController::curScenePo) return false;
        const std::optional<std::int32_t> scene = StringUtil::TryParseInt(row->param);
        // Text that is no number gives false; "12" matches only a scene whose id is 12.
        return scene && *scene == SceneController::curScenePo->id;
    };
}
