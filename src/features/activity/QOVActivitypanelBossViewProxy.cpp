#include "features/activity/QOVActivitypanelBossViewProxy.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/activity/WorldBossPo.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "role/RoleBaseInfoVO.h"
#include "role/RoleInfoProxy.h"

namespace {

using N = NotificationConstant;

void Send(ByteArray& request) {
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(request);
}

}  // namespace

BossVo BossVo::Of(const WorldBossPo& row) {
    BossVo vo;
    vo.id = row.id;
    vo.type = row.type;
    vo.name = row.name;
    vo.tiaojian = row.description;
    vo.scene = row.scene;
    vo.monsterId = row.bossID;
    vo.showAward = row.showAward;
    vo.image = row.image;
    vo.miniLevel = row.minLevel;
    vo.maxLevel = row.maxLevel;
    return vo;
}

QOVActivitypanelBossViewProxy::QOVActivitypanelBossViewProxy() : host::Proxy(NAME) {
    if (host::Facade* facade = host::Facade::Current())
        roleInfoProxy = facade->RetrieveProxy<RoleInfoProxy>();
    DataModelManager::RegisterDataModel(this);
}

QOVActivitypanelBossViewProxy* QOVActivitypanelBossViewProxy::Current() {
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveProxy<QOVActivitypanelBossViewProxy>() : nullptr;
}

std::vector<BossVo>& QOVActivitypanelBossViewProxy::Bosses() {
    if (!bosses_) {
        bosses_.emplace();
        for (const WorldBossPo& row : StaticDataManager::Instance().GetStaticData<WorldBossPo>())
            bosses_->push_back(BossVo::Of(row));
    }
    return *bosses_;
}

BossVo* QOVActivitypanelBossViewProxy::Boss(std::int32_t id) {
    for (BossVo& boss : Bosses())
        if (boss.id == id) return &boss;
    return nullptr;
}

void QOVActivitypanelBossViewProxy::RequestBossData(std::int32_t type) {
    Bosses();
    ByteArray request(ProtocolIn::CMD_WORLDBOSS_INFO);
    request.WriteByte(static_cast<std::uint8_t>(type));
    Send(request);
}

void QOVActivitypanelBossViewProxy::RequestBossHpData(std::int32_t id) {
    ByteArray request(ProtocolIn::CMD_WORLDBOSS_GETHP);
    request.WriteByte(static_cast<std::uint8_t>(id));
    Send(request);
}

void QOVActivitypanelBossViewProxy::RequestWorldBossNianOpenState() {
    ByteArray request(ProtocolIn::CMD_WORLDBOSS_OPENSTATE);
    Send(request);
}

void QOVActivitypanelBossViewProxy::setBossData(const std::vector<ResponseBossVo>& list) {
    for (const ResponseBossVo& entry : list)
        if (BossVo* boss = Boss(entry.id)) boss->SetData(entry.state, entry.time);
    SendNotification(N::UI_QOVACTIVITY_BOSS_INFO);
}

void QOVActivitypanelBossViewProxy::SetBossHpData(std::int32_t id, std::int32_t hp) {
    if (BossVo* boss = Boss(id)) boss->HP = static_cast<float>(hp) / 10000.0f;
}

void QOVActivitypanelBossViewProxy::AddLiveBoss(std::int32_t id) {
    BossVo* boss = Boss(id);
    if (!boss) return;
    boss->isAlive = true;
    SendNotification(N::UI_QOVACTIVITY_PANEL_BOSSVIEW_REDPOINT);
    if (!roleInfoProxy) roleInfoProxy = RoleInfoProxy::Current();
    const std::int32_t level = roleInfoProxy ? roleInfoProxy->roleBaseInfo().level : 0;
    const bool fits =
        boss->type == 1 ? level >= boss->miniLevel : level >= boss->miniLevel && level <= boss->maxLevel;
    if (!fits) return;
    const std::size_t bar = boss->tiaojian.find('|');
    const std::string place = bar == std::string::npos ? std::string() : boss->tiaojian.substr(bar + 1);
    const std::string kind = boss->type == 1 ? "野外领主" : "禁地领主";
    host::UserLines::Say("activity: " + kind + " " + boss->name + " appeared at " + place);
}

void QOVActivitypanelBossViewProxy::ChangeBossState(std::int32_t id) {
    if (BossVo* boss = Boss(id)) boss->isAlive = false;
    SendNotification(N::UI_QOVACTIVITY_PANEL_BOSSVIEW_REDPOINT);
}

void QOVActivitypanelBossViewProxy::Reset() { bosses_.reset(); }
