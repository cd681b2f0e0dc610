#include "hud/entries/EntrysStartup.h"

#include "base/singleton/TestReset.h"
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

[[maybe_unused]] const bool kResetFiled = TestReset::File(&EntrysNeighbours::ResetForTests);

}  // namespace

void RegisterEntrysComponents() {
    MainUIRightTopEntrysView::RegisterComponent();
    MainUIRightBottomEntrysView::RegisterComponent();
    MainHintAlert::RegisterView();
    MainUIViewSeams::sortRightTopEntries = [](host::GameObject& otherEntrys) {
        if (auto* entries = otherEntrys.GetComponent<MainUIRightTopEntrysView>()) entries->sortBtnsByState();
    };
    if (!EntrysNeighbours::requestBossData)
        EntrysNeighbours::requestBossData = [](std::int32_t bossType) {
            if (NetMgr* net = NetMgr::Existing()) net->SendRequest(kWorldBossData, {bossType});
        };
    if (!EntrysNeighbours::guildApplyList)
        EntrysNeighbours::guildApplyList = [](std::int64_t guildId) {
            if (NetMgr* net = NetMgr::Existing())
                net->SendRequest(kGuildApplications, {static_cast<std::int32_t>(guildId)});
        };
}
