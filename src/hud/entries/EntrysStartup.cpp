#include "hud/entries/EntrysStartup.h"

#include "core/net/NetMgr.h"
#include "host/scene/GameObject.h"
#include "hud/MainUIViewSeams.h"
#include "hud/alert/MainHintAlert.h"
#include "hud/entries/EntrysNeighbours.h"
#include "hud/entries/MainUIRightBottomEntrysView.h"
#include "hud/entries/MainUIRightTopEntrysView.h"

namespace {

constexpr int kGuildApplications = 22005;
constexpr int kWorldBossData = 19450;

}  // namespace

void RegisterEntrysComponents() {
    MainUIRightTopEntrysView::RegisterComponent();
    MainUIRightBottomEntrysView::RegisterComponent();
    MainHintAlert::RegisterView();
    MainUIViewSeams::Instance().sortRightTopEntries = [](host::GameObject& otherEntrys) {
        if (auto* entries = otherEntrys.GetComponent<MainUIRightTopEntrysView>()) entries->sortBtnsByState();
    };
    if (!EntrysNeighbours::Instance().requestBossData)
        EntrysNeighbours::Instance().requestBossData = [](std::int32_t bossType) {
            if (NetMgr* net = NetMgr::Existing()) net->SendRequest(kWorldBossData, {bossType});
        };
    if (!EntrysNeighbours::Instance().guildApplyList)
        EntrysNeighbours::Instance().guildApplyList = [](std::int64_t guildId) {
            if (NetMgr* net = NetMgr::Existing())
                net->SendRequest(kGuildApplications, {static_cast<std::int32_t>(guildId)});
        };
}
