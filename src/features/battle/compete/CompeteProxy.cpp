/*
 * Sends the duel's requests, and turns the server's answers into stored state, tips and
 * notifications that open or close the duel's windows. Two location tests steer it:
 * isInCompeteArea gates inviting and answering, while isCompeting blocks new challenges and lets a
 * result show. Both compare the current scene with static parameter records, so they answer false
 * until the scene and the records are loaded. The instance holds just the last challenge; the
 * acceptance flag lives in SettingProxy.
 */
#include "features/battle/compete/CompeteProxy.h"

#include <string>
#include <vector>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/SystemParamPo.h"
#include "host/log/UserLines.h"
#include "host/mvc/FacadeLookup.h"
#include "settings/stored/SettingProxy.h"
#include "ui/dialog/MessageBox.h"
#include "ui/tips/PopTips.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "util/string/StringUtil.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

const SystemParamPo* Param(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
}

// A part of a corner that does not parse counts as 0.
float Centimetres(const std::string& text) {
    // Whole centimetres become world units: "1250" gives 12.5.
    return static_cast<float>(StringUtil::TryParseInt(text).value_or(0)) * 0.01f;
}

// True means the request must stop, and the player has then already been shown the tip, so callers
// just return.
bool RingRefuses() {
    if (CompeteProxy::isInCompeteArea()) return false;
    PopTips::ShowPopTips("请先前往镇江擂台区域");
    return true;
}

}  // namespace

CompeteProxy::CompeteProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

CompeteProxy* CompeteProxy::Current() { return host::Registered<CompeteProxy>(); }

void CompeteProxy::requestCompeteSetState(CompeteState state) {
    NetMgr::Instance().SendRequest(wire::Outgoing(
        ProtocolIn::CMD_CHALLENGE_SET, Message::CompeteSetStateRecord{static_cast<std::int32_t>(state)}));
}

void CompeteProxy::responseCompeteSetState(std::int32_t state) {
    // Anything but 1 counts as off, including NONE and values outside the enum.
    const bool on = state == static_cast<std::int32_t>(CompeteState::ON);
    if (SettingProxy* settings = SettingProxy::Current()) settings->SetbZhenJiangCompete(on);
    host::UserLines::Say(std::string("compete: ring duels ") + (on ? "accepted" : "refused"));
}

CompeteState CompeteProxy::getCompeteState() {
    const SettingProxy* settings = SettingProxy::Current();
    // Without a settings proxy the answer is OFF, the same as a stored refusal.
    return settings && settings->settingModel.bZhenJiangCompete ? CompeteState::ON : CompeteState::OFF;
}

void CompeteProxy::requestCompeteInvite(std::int64_t roleId) {
    if (RingRefuses()) return;
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_CHALLENGE_INVITE, Message::CompeteInviteRequestRecord{roleId}));
}

void CompeteProxy::requestCompeteAccept(CompeteAcceptState state, std::int64_t roleId) {
    if (RingRefuses()) return;
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_CHALLENGE_ACCEPT,
                       Message::CompeteAcceptRequestRecord{static_cast<std::int32_t>(state), roleId}));
}

void CompeteProxy::requestCompeteGiveUp() {
    NetMgr::Instance().SendRequest(ByteArray::Create(ProtocolIn::CMD_CHALLENGE_GIVEUP));
}

void CompeteProxy::responseCompeteInvite(const Message::CompeteInviteInfo& info) {
    // A challenge that arrives inside the arena is dropped whole: no window opens and the
    // previously stored challenge stays.
    if (isCompeting()) return;
    // Stored before the notification goes out, so a listener that reads getCompeteInviteInfo while
    // opening the window finds this challenge and not the one before.
    _competeInviteInfo = info;
    SendNotification(N::COMPETE_INVITE_VIEW_SHOW);
}

void CompeteProxy::responseCompeteAccept(const std::string& name) {
    PopTips::ShowPopTips(name + "拒绝了您的擂台邀请");
}

void CompeteProxy::responseCompeteResult(std::int32_t result) {
    NotifyFacade(N::COMPETE_START_VIEW_HIDE);
    // The start window closes in any case, but the result shows only while the player is still in
    // the arena scene; after leaving it, the result is dropped.
    if (isCompeting()) NotifyFacade(N::COMPETE_RESULT_VIEW_SHOW, static_cast<CompeteResultState>(result));
}

void CompeteProxy::responseClearAllInvite() { NotifyFacade(N::COMPETE_INVITE_VIEW_HIDE); }

void CompeteProxy::competeCount(std::int32_t seconds) {
    // An open invitation gives way to the count-down, which carries the server's seconds as the
    // notification's body.
    NotifyFacade(N::COMPETE_INVITE_VIEW_HIDE);
    NotifyFacade(N::COMPETE_START_VIEW_SHOW, seconds);
}

// The start window is left open on purpose of its give-up button, which stays through the fight;
// competeEnd or the result closes it.
void CompeteProxy::competeStart() { NotifyFacade(N::COMPETE_INVITE_VIEW_HIDE); }

void CompeteProxy::competeEnd() { NotifyFacade(N::COMPETE_START_VIEW_HIDE); }

std::optional<CompeteProxy::Ring> CompeteProxy::RingCorners() {
    const SystemParamPo* row = Param(kRingParam);
    if (!row) return std::nullopt;
    return RingCorners(row->param);
}

std::optional<CompeteProxy::Ring> CompeteProxy::RingCorners(const std::string& param) {
    const std::vector<std::string> points = StringUtil::Split(param, ',');
    // Points past the fourth are ignored; fewer than four cannot form the ring's quadrilateral.
    if (points.size() < 4) {
        DebugUtil::log("镇江擂台: record 469 holds fewer than four corners: \"" + param + "\"",
                       DebugUtil::WARNING);
        return std::nullopt;
    }
    Ring ring;
    for (int i = 0; i < 4; ++i) {
        const std::vector<std::string> parts = StringUtil::Split(points[static_cast<std::size_t>(i)], '|');
        // A missing part counts as 0, like one that does not parse. "100|250" gives x 1.0 and z
        // 2.5, while "100" alone gives x 1.0 and z 0.
        ring.x[i] = parts.size() > 0 ? Centimetres(parts[0]) : 0.0f;
        ring.z[i] = parts.size() > 1 ? Centimetres(parts[1]) : 0.0f;
    }
    return ring;
}

bool CompeteProxy::isInCompeteArea() {
    const SceneController* scene = SceneController::instance();
    const Hero* hero = scene ? scene->hero() : nullptr;
    // The scene record is checked here because the next line dereferences it. The cheap scene
    // comparison then comes before the corners are parsed.
    if (!hero || !Param(kRingParam) || !SceneController::curScenePo) return false;
    if (SceneController::curScenePo->id != kRingScene) return false;
    const std::optional<Ring> ring = RingCorners();
    if (!ring) return false;
    const glm::vec3 at = hero->Trans().Position();
    // The test is flat: the hero's height is left out, and the corners go in the order the record
    // lists them.
    return SceneObjectUtil::isInArea({at.x, at.z}, {ring->x[0], ring->z[0]}, {ring->x[1], ring->z[1]},
                                     {ring->x[2], ring->z[2]}, {ring->x[3], ring->z[3]});
}

bool CompeteProxy::isCompeting() {
    const SystemParamPo* row = Param(kArenaParam);
    if (!row || !SceneController::curScenePo) return false;
    const std::vector<std::string> fields = StringUtil::Split(row->param, '|');
    // The ids are compared as text, so the record's first field must be the plain decimal id; a
    // leading zero or a space would keep the arena from being recognised.
    return !fields.empty() && std::to_string(SceneController::curScenePo->id) == fields.front();
}

void CompeteProxy::openCompeteTip() {
    const std::string text = std::string("胜负条件：") + "\n" + "对战双方一方生命为0时战斗结束" + "\n" +
                             "对战双方有一方掉线，掉线方判定为负" + "\n" +
                             "对战双方有一方跳转地图离开对战，离开方判定为负" + "\n" +
                             "对战双方有一方主动认输，认输方判定为负" + "\n" + "备注：擂台赛失败没有惩罚";
    MessageBox::Show("镇江擂台", text, {}, MessageBoxStyleType::OK, {}, {}, 0, "", "",
                     CanvasLayerOption::Overlay);
}
