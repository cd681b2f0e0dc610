/*
 * Links the gold copy's messages to its screen. Floor numbers arrive from the decoders and leave
 * as notifications; in the other direction the mediator calls the entry and exit requests, which
 * go out through the dungeon proxy and the dungeon message class.
 */
#include "features/dungeons/goldcopy/GoldCopyProxy.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/records/SystemParamPo.h"
#include "features/dungeons/DungeonMessage.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

}  // namespace

GoldCopyProxy::GoldCopyProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

GoldCopyProxy* GoldCopyProxy::Current() { return host::Registered<GoldCopyProxy>(); }

std::int32_t GoldCopyProxy::DungeonId() {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kDungeonParam);
    if (!row) return 0;
    return StringUtil::TryParseInt(row->param).value_or(0);
}

void GoldCopyProxy::RequestEnterCopy() {
    const std::int32_t id = DungeonId();
    MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    // Without a dungeon proxy the request is dropped as silently as without an id.
    if (id <= 0 || !dungeons) return;
    dungeons->TeamEnterRaidApply(dungeons->GetTeamID(), id);
}

void GoldCopyProxy::RequestDungeontExit() {
    // The close notification follows the send at once, without waiting for an answer.
    Message::DungeonMessage::SendExit();
    NotifyFacade(N::ACTIVITY_GOLDCOPY_CLOSE_UI);
}

// Passed on unchanged; the mediator adds the one for display.
void GoldCopyProxy::ResponseTowerInfo(std::int32_t floor) {
    NotifyFacade(N::ACTIVITY_GOLDCOPY_OPEN_UI, floor);
}

void GoldCopyProxy::ResponseTowerFinish(std::int32_t floor) {
    NotifyFacade(N::ACTIVITY_GOLDCOPY_NEXT_FLOOR, floor);
}
