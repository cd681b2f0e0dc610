/*
 * Holds the state of the running ceremony and links the server to the screen. The Receive methods
 * store what a message brought and then send a notification, at which the mediator reads the
 * fields. The Send methods go the other way and build the requests. The fields are written before
 * the notification goes out, as it carries no values itself. The mediator's timers also write
 * here: they count TimeLeft and m_nextTime down.
 */
#include "features/marriage/ceremony/MarryingProxy.h"

#include <optional>

#include "camera/EffectController.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/net/WireRecord.h"
#include "features/marriage/GiftUseRequest.h"
#include "features/marriage/MarryParams.h"
#include "host/log/Log.h"
#include "host/mvc/FacadeLookup.h"
#include "ui/tips/PopTips.h"
#include "world/characters/Character.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

// 23115 as the ceremony sends it: the dance state, 0 dancing and 1 stopped.
struct DancingRecord {
#define MARRY_DANCING_FIELDS(FIELD) FIELD(std::int32_t, state, wire::Int32)
    WIRE_FIELDS(DancingRecord, MARRY_DANCING_FIELDS)
#undef MARRY_DANCING_FIELDS
};

}  // namespace

// The destructor undoes this registration, so the manager does not keep a pointer to a destroyed
// proxy.
MarryingProxy::MarryingProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

MarryingProxy::~MarryingProxy() { DataModelManager::UnregisterDataModel(this); }

MarryingProxy* MarryingProxy::Current() { return host::Registered<MarryingProxy>(); }

void MarryingProxy::SendClickHongbao() {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_MARRY_GET_BONUS));
}

void MarryingProxy::SendDancing(bool isDancing) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_MARRY_SCENE_DANCE, DancingRecord{isDancing ? 0 : 1}));
}

void MarryingProxy::SendGifts(std::int32_t giftId, std::int32_t nums, std::int64_t roleId) {
    SendGiftUse(giftId, nums, roleId);
    // The tip follows the send at once and does not wait for an answer.
    PopTips::ShowPopTips("发送糖果成功，糖果已经洒落在地上！");
}

void MarryingProxy::ReveiveEnterScene(const MarryWeddingVO& mwv, const WeddingListVO& wlv) {
    m_mwv = std::make_shared<MarryWeddingVO>(mwv);
    m_wlv = std::make_shared<WeddingListVO>(wlv);
    // The wave time and the candy count are copied out because later messages update these copies;
    // the values inside m_mwv stay as they were on entry. TimeLeft has no copy and is counted down
    // in m_mwv itself.
    m_nextTime = mwv.NextBonusTime;
    m_candyNum = mwv.CandyLeft;
    // Called for its effect of loading the parameters early. A failure does not stop the screen
    // from opening, and the next call tries again.
    GetMarryParam();
    NotifyFacade(N::MARRY_WEDDING_START);
}

void MarryingProxy::ReceiveRefreshBonus(std::int32_t start, std::int32_t time, std::int32_t num) {
    switch (start) {
        case 1:
            m_curHongbaoNum = num;
            m_nextTime = time;
            // The time goes before the packets: the first notification restarts the countdown from
            // m_nextTime, the second drops m_curHongbaoNum packets.
            NotifyFacade(N::MARRY_WEDDING_REFRESH_TIME);
            NotifyFacade(N::MARRY_WEDDING_CREATE_HONGBAO);
            break;
        // A known code that changes nothing; it has its own case so that it does not log the
        // warning below.
        case 2:
            break;
        default:
            host::Log::Warning("wrong type of start !!!!");
            break;
    }
}

void MarryingProxy::ReceiveRefreshCandy(std::int32_t candyNum) {
    m_candyNum = candyNum;
    NotifyFacade(N::MARRY_WEDDING_REFRESH_CANDY);
}

void MarryingProxy::ReceiveCloseWeddingView() { NotifyFacade(N::MARRY_WEDDING_VIEW_CLOSE); }

// Drops a wave without a new time, so the running countdown goes on unchanged.
void MarryingProxy::ReceiveHongbao(std::int32_t num) {
    m_curHongbaoNum = num;
    NotifyFacade(N::MARRY_WEDDING_CREATE_HONGBAO);
}

void MarryingProxy::ReceiveWeddingEnd() { NotifyFacade(N::MARRY_WEDDING_VIEW_CLOSE); }

void MarryingProxy::FlyYanHua(std::int64_t roleId) {
    SceneController* scene = SceneController::instance();
    if (!scene) return;
    Character* character = scene->getCharacterByRoleId(roleId);
    // The hero stands in for a role that is not in the scene, so the effect still plays. With
    // neither of them, or without the effect controller, nothing happens.
    if (!character) character = scene->hero();
    EffectController* effects = EffectController::instance();
    if (!character || !effects) return;
    effects->playRoleEffect(kYanHuaEffect, &character->GetGameObject(), true, 1, 0);
}

// The pointer belongs to the proxy and ends with Reset, so callers use it at once and do not keep
// it. A failed read is not stored: each further call parses again and logs again.
const MarryParamVO* MarryingProxy::GetMarryParam() {
    if (m_mpv) return m_mpv.get();
    const std::optional<MarryParamVO> read = MarryParams::Current(21);
    if (!read) {
        host::Log::Warning("the wedding parameters (190) are missing or malformed");
        return nullptr;
    }
    m_mpv = std::make_shared<MarryParamVO>(*read);
    return m_mpv.get();
}

// Sends no notification. The null m_mwv is what makes the mediator's handlers for time, packets,
// candy and gifts return early until the next scene entry.
void MarryingProxy::Reset() {
    m_wlv = nullptr;
    m_mpv = nullptr;
    m_mwv = nullptr;
    m_nextTime = -1;
    m_candyNum = -1;
    m_curHongbaoNum = -1;
}
