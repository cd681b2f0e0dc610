/*
 * Keeps one record per world boss row and merges the server's messages into it. The list is built
 * lazily: requests and lookups by id create it, while the readers that go through listVo take it
 * as it stands and find it empty before that. Incoming data sets state, time, health and the alive
 * flag on those records, and the facade is notified where views need to refresh. The player's
 * level, read from the role model at the time of asking, decides which lords count as suitable and
 * whether an appearance is announced in chat.
 */
#include "features/activity/QOVActivitypanelBossViewProxy.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/activity/WorldBossPo.h"
#include "features/chat/ChatProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleBaseInfoVO.h"
#include "role/RoleInfoProxy.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// The chat's system channel and the show type of a lord's appearance line.
constexpr std::int32_t kSystemChannel = 1018;
constexpr std::int32_t kSystemShowType = 2;

// Without a network manager the request is dropped silently; nothing queues it for later.
void Send(ByteArray& request) {
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(request);
}

}  // namespace

// Copies the table's fixed columns. State, time, health and the alive flag keep their defaults
// here, because they come from messages.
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

// The role model may not be registered yet, in which case the pointer stays null and RoleLevel
// looks it up again.
QOVActivitypanelBossViewProxy::QOVActivitypanelBossViewProxy() : host::Proxy(NAME) {
    if (host::Facade* facade = host::Facade::Current())
        roleInfoProxy = facade->RetrieveProxy<RoleInfoProxy>();
    DataModelManager::RegisterDataModel(this);
}

QOVActivitypanelBossViewProxy* QOVActivitypanelBossViewProxy::Current() {
    return host::Registered<QOVActivitypanelBossViewProxy>();
}

// The optional tells "not built" from "built but empty", so an empty table is not read again on
// each call. References and pointers into the list, including those from Boss, die with Reset.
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

const std::vector<BossVo>& QOVActivitypanelBossViewProxy::listVo() const {
    // The result is a reference, so the empty list has to outlive the call.
    static const std::vector<BossVo> none;
    return bosses_ ? *bosses_ : none;
}

bool QOVActivitypanelBossViewProxy::SuitableLevel(std::int32_t type, std::int32_t level, std::int32_t min,
                                                  std::int32_t max) {
    // A field lord has no upper bound.
    return type == 1 ? level >= min : level >= min && level <= max;
}

// Differs from SuitableLevel for types other than 1 and 2, which are unlocked at any level. With a
// band of 40 to 60 and a player at 70, type 1 is unlocked, type 2 is locked and type 3 is
// unlocked.
bool QOVActivitypanelBossViewProxy::CellUnlocked(std::int32_t type, std::int32_t level, std::int32_t min,
                                                 std::int32_t max) {
    if (type == 1) return level >= min;
    if (type == 2) return level >= min && level <= max;
    return true;
}

// Type 3 is held to its band here, unlike in CellUnlocked: at level 70 with a band of 40 to 60 its
// cell is unlocked but the go button is disabled.
bool QOVActivitypanelBossViewProxy::PopGoEnabled(std::int32_t type, std::int32_t level, std::int32_t min,
                                                 std::int32_t max) {
    if (type == 1) return level >= min;
    if (type == 2 || type == 3) return level >= min && level <= max;
    return true;
}

// Level 0 stands for an unknown role, which fails every lord whose minimum is above 0.
std::int32_t QOVActivitypanelBossViewProxy::RoleLevel() {
    if (!roleInfoProxy) roleInfoProxy = RoleInfoProxy::Current();
    return roleInfoProxy ? roleInfoProxy->roleBaseInfo().level : 0;
}

// A lord counts as present by either source: state 1 from the info reply, or the alive flag that
// AddLiveBoss sets and ChangeBossState clears.
bool QOVActivitypanelBossViewProxy::Suitable(const BossVo& boss, std::int32_t type,
                                             std::int32_t level) const {
    return boss.type == type && (boss.state == 1 || boss.isAlive) &&
           SuitableLevel(boss.type, level, boss.miniLevel, boss.maxLevel);
}

void QOVActivitypanelBossViewProxy::RequestBossData(std::int32_t type) {
    // Called for its side effect: listVo does not build the list, so the suitability checks would
    // have nothing to walk.
    Bosses();
    ByteArray request(ProtocolIn::CMD_WORLDBOSS_INFO);
    request.WriteByte(static_cast<std::uint8_t>(type));
    Send(request);
}

void QOVActivitypanelBossViewProxy::RequestBossData() {
    RequestBossData(1);
    RequestBossData(2);
}

void QOVActivitypanelBossViewProxy::requestUpdateAliveBossHP(std::int32_t type) {
    // Walks the list as it stands: before the first lord request there is nobody to ask about.
    const std::int32_t level = RoleLevel();
    for (const BossVo& boss : listVo())
        if (Suitable(boss, type, level)) RequestBossHpData(boss.id);
}

bool QOVActivitypanelBossViewProxy::AnySuitableBossAlive(std::int32_t type) {
    QOVActivitypanelBossViewProxy* lords = Current();
    return lords && lords->haveSuitableBossAlive(type);
}

bool QOVActivitypanelBossViewProxy::haveSuitableBossAlive(std::int32_t type) {
    const std::int32_t level = RoleLevel();
    for (const BossVo& boss : listVo())
        if (Suitable(boss, type, level)) return true;
    return false;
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

// Entries whose id has no row are skipped. The notification goes out once after the whole list is
// merged, even when nothing matched.
void QOVActivitypanelBossViewProxy::setBossData(const std::vector<ResponseBossVo>& list) {
    for (const ResponseBossVo& entry : list)
        if (BossVo* boss = Boss(entry.id)) boss->SetData(entry.state, entry.time);
    SendNotification(N::UI_QOVACTIVITY_BOSS_INFO);
}

// Health arrives in ten-thousandths and is stored as a fraction for the bar's fill, so 2500
// becomes 0.25. No notification is sent; a cell shows the value at its next setData.
void QOVActivitypanelBossViewProxy::SetBossHpData(std::int32_t id, std::int32_t hp) {
    if (BossVo* boss = Boss(id)) boss->HP = static_cast<float>(hp) / 10000.0f;
}

void QOVActivitypanelBossViewProxy::AddLiveBoss(std::int32_t id) {
    const WorldBossPo* row = StaticDataManager::Instance().GetStaticData<WorldBossPo>(id);
    if (!row) return;
    const std::vector<std::string> fields = StringUtil::Split(row->description, '|');
    // The flag is set before the red point notification, so that a receiver asking
    // haveSuitableBossAlive already sees this lord.
    for (BossVo& boss : Bosses())
        if (boss.id == id) boss.isAlive = true;
    SendNotification(N::UI_QOVACTIVITY_PANEL_BOSSVIEW_REDPOINT);
    const std::string line =
        std::string(row->type == 1 ? "亲爱的各位侠士，野外领主" : "亲爱的各位侠士，禁地领主") + row->name +
        "即将刷新在" + (fields.size() > 1 ? fields[1] : std::string()) + "对应地点，请尽快前往击退";
    // The level limits just the announcement; the flag and the notification above apply whatever
    // the player's level.
    const std::int32_t level = RoleLevel();
    if (level < row->minLevel) return;
    if (row->type != 1 && level > row->maxLevel) return;
    host::UserLines::Say("activity: " + line);
    if (ChatProxy* chat = ChatProxy::Current())
        chat->receiveChat(kSystemChannel, 0, "", 0, line, 0, 0, 0, 0, {}, kSystemShowType);
}

void QOVActivitypanelBossViewProxy::ChangeBossState(std::int32_t id) {
    if (BossVo* boss = Boss(id)) boss->isAlive = false;
    SendNotification(N::UI_QOVACTIVITY_PANEL_BOSSVIEW_REDPOINT);
}

// The next use of Bosses rebuilds the list from the table with its live fields back at their
// defaults.
void QOVActivitypanelBossViewProxy::Reset() { bosses_.reset(); }
