// Dead companions: the records of 19122 and 19124, and the per-frame check that asks for revival
// once a record's time has run out.

#include <algorithm>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/companions/model/TovanProxy.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// Keeps tovanDeadInfoList in step with the death messages and asks for revival when a record
// expires. A positive time adds or replaces a record, any other removes it, and the notifications
// go out after the list has changed. The expiry check, run from Update, waits while the scene's
// hero is in the DIE state; without a controller, hero or state machine he counts as not dead.
bool HeroIsDead() {
    SceneController* controller = SceneController::instance();
    Hero* hero = controller ? controller->hero() : nullptr;
    return hero && hero->fms && hero->fms->currentStatus() == CharacterStatusType::DIE;
}

}  // namespace

void TovanProxy::ResponseHeroDead(std::int64_t heroId, std::int32_t seconds) {
    if (heroId < 1) return;
    if (seconds > 0) {
        PushADeadInfoIntoDeadList(heroId, seconds);
    } else {
        const auto found = std::find_if(tovanDeadInfoList.begin(), tovanDeadInfoList.end(),
                                        [&](const TovanDeadInfo& info) { return info.heroId == heroId; });
        if (found != tovanDeadInfoList.end()) tovanDeadInfoList.erase(found);
    }
    // Sent only for a companion in the list; the main notification below goes out regardless, as
    // text such as "42,30".
    if (GetTovanVO(heroId)) NotifyFacade(N::UPDATE_TOVAN_DEAD_INFO, heroId);
    NotifyFacade(N::UPDATE_TOVAN_DEAD_MAIN_INFO, std::to_string(heroId) + "," + std::to_string(seconds));
}

void TovanProxy::ResponseHeroGetReliveList(std::vector<TovanDeadInfo> list) {
    // An empty reply leaves the held records as they are.
    if (list.empty()) return;
    tovanDeadInfoList = std::move(list);
    NotifyFacade(N::UPDATE_TOVAN_DEADLIST_INFO);
}

void TovanProxy::PushADeadInfoIntoDeadList(std::int64_t heroId, std::int32_t seconds) {
    PushADeadInfoIntoDeadList(TovanDeadInfo(heroId, seconds));
}

// Keeps one record per heroId: a repeated death overwrites the old time.
void TovanProxy::PushADeadInfoIntoDeadList(TovanDeadInfo info) {
    for (TovanDeadInfo& held : tovanDeadInfoList) {
        if (held.heroId != info.heroId) continue;
        held = std::move(info);
        return;
    }
    tovanDeadInfoList.push_back(std::move(info));
}

// Points into the vector, so it must not be kept across a change of the list.
const TovanDeadInfo* TovanProxy::GetHeroDeadInfo(std::int64_t id) const {
    for (const TovanDeadInfo& info : tovanDeadInfoList)
        if (info.heroId == id) return &info;
    return nullptr;
}

void TovanProxy::RequestHeroRelive(std::int64_t heroId) {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_HERO_RELIVE).WriteLong(heroId));
}

void TovanProxy::UpdateHeroDeadInfosAndRequestRelive() {
    if (tovanDeadInfoList.empty() || HeroIsDead()) return;
    // Runs backwards so that erasing does not shift records still to be visited.
    for (std::size_t i = tovanDeadInfoList.size(); i-- > 0;) {
        if (tovanDeadInfoList[i].record.GetRemainSec() >= 0) continue;
        const std::int64_t heroId = tovanDeadInfoList[i].heroId;
        // Erased before sending, so the next frame does not ask again for the same record.
        tovanDeadInfoList.erase(tovanDeadInfoList.begin() + static_cast<std::ptrdiff_t>(i));
        RequestHeroRelive(heroId);
    }
}
