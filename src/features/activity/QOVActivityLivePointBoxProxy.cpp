/*
 * Keeps the live-point totals and the text of taken box ids, and derives from them a state for
 * each row of the box table. The totals and the text are written from outside, so updateBoxState
 * has to run after either changes; it rebuilds the list and then notifies. Takes go out through a
 * queue of ids, which is how an answer that names no box is matched to its request.
 */
#include "features/activity/QOVActivityLivePointBoxProxy.h"

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/activity/LivePointBoxPo.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZADSeams.h"

namespace {

using N = NotificationConstant;

constexpr std::int32_t kBoxTakenGuideStep = 283;

void Send(std::int32_t command, std::int32_t value) {
    NetMgr* net = NetMgr::Existing();
    if (!net) return;
    ByteArray request(command);
    request.WriteInt(value);
    net->SendRequest(request);
}

}  // namespace

QOVActivityLivePointBoxProxy::QOVActivityLivePointBoxProxy() : host::Proxy(NAME) {
    DataModelManager::RegisterDataModel(this);
}

QOVActivityLivePointBoxProxy* QOVActivityLivePointBoxProxy::Current() {
    return host::Registered<QOVActivityLivePointBoxProxy>();
}

void QOVActivityLivePointBoxProxy::updateBoxState() {
    std::vector<ActiveDegreeBoxVO> boxes;
    for (const LivePointBoxPo& row : StaticDataManager::Instance().GetStaticData<LivePointBoxPo>()) {
        ActiveDegreeBoxVO vo;
        vo.id = row.id;
        vo.po = &row;
        // Taken wins over the points, so a taken box never shows as open again. For an untaken row
        // needing 60 points, 40 today gives cannotReceived and 60 gives receive.
        if (isBoxReceived(row.id))
            vo.boxState = BoxState::received;
        else if (LivePointToday < row.needLivePoint)
            vo.boxState = BoxState::cannotReceived;
        else
            vo.boxState = BoxState::receive;
        boxes.push_back(vo);
    }
    // The finished list replaces the old one before the notification, so listeners read the new
    // states. Pointers from getActiveDegreeBoxVO or getListActiveBox into the old records must not
    // be kept across this.
    boxes_ = std::move(boxes);
    SendNotification(N::ACTIVE_DEGREE_BOX_STATE_UPDATE);
}

bool QOVActivityLivePointBoxProxy::isBoxReceived(std::int32_t id) const {
    // The server's text is searched, not split: it is what the server sends, with or without commas.
    return !LiveBoxGetStr.empty() && LiveBoxGetStr.find(std::to_string(id)) != std::string::npos;
}

const ActiveDegreeBoxVO* QOVActivityLivePointBoxProxy::getActiveDegreeBoxVO(std::int32_t id) const {
    if (!boxes_) return nullptr;
    for (const ActiveDegreeBoxVO& box : *boxes_)
        if (box.id == id) return &box;
    return nullptr;
}

bool QOVActivityLivePointBoxProxy::haveBoxToReceive() const {
    if (!boxes_) return false;
    for (const ActiveDegreeBoxVO& box : *boxes_)
        if (box.boxState == BoxState::receive) return true;
    return false;
}

void QOVActivityLivePointBoxProxy::LivePointGetRequest(std::int32_t id) {
    // Recorded even when the full bag stops the request below; only a take that passes that check
    // joins the queue.
    lastBoxRequest = id;
    if (!Util_ZADSeams::Instance().canPutinBackpack()) return;
    sentTakes_.push_back(id);
    Send(ProtocolIn::CDM_OPEN_BOX_NEW, id);
}

std::int32_t QOVActivityLivePointBoxProxy::TakeAnswered() {
    if (sentTakes_.empty()) return lastBoxRequest;
    const std::int32_t id = sentTakes_.front();
    sentTakes_.pop_front();
    return id;
}

void QOVActivityLivePointBoxProxy::onTakeActiveDegreeResponse(std::int32_t result, std::int32_t id) {
    // A refused take changes neither the text nor the states, so the box can be asked for again.
    if (result != 0) {
        PopTips::ShowPopTips("领取失败");
        return;
    }
    // The id must be in the text before the rebuild, which reads it. "1,2" becomes "1,2,3", and an
    // empty text becomes ",3", which the search in isBoxReceived still matches.
    LiveBoxGetStr += "," + std::to_string(id);
    host::UserLines::Say("activity: box " + std::to_string(id) + " taken");
    updateBoxState();
    SendNotification(N::START_DO_NOVICE, kBoxTakenGuideStep);
}

void QOVActivityLivePointBoxProxy::takeActiveDegreeReward(std::int32_t id) {
    Send(ProtocolIn::CMD_OPEN_DIVINATION_BOX, id);
    SendNotification(N::TAKE_ACTIVE_DEGREE_REWARD);
}

void QOVActivityLivePointBoxProxy::Reset() {
    // The total and the taken text stay until the server sends them again.
    LivePointToday = -1;
    lastBoxRequest = -1;
    sentTakes_.clear();
    // The list is emptied but stays present, so after a reset getListActiveBox returns an empty
    // list instead of null.
    if (boxes_) boxes_->clear();
}
