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
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZADSeams.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

constexpr std::int32_t kBoxTakenGuideStep = 283;

bool Taken(const std::string& takenIds, std::int32_t id) {
    const std::string wanted = std::to_string(id);
    for (const std::string& taken : StringUtil::Split(takenIds, ','))
        if (taken == wanted) return true;
    return false;
}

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
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveProxy<QOVActivityLivePointBoxProxy>() : nullptr;
}

void QOVActivityLivePointBoxProxy::updateBoxState() {
    std::vector<ActiveDegreeBoxVO> boxes;
    for (const LivePointBoxPo& row : StaticDataManager::Instance().GetStaticData<LivePointBoxPo>()) {
        ActiveDegreeBoxVO vo;
        vo.id = row.id;
        vo.po = &row;
        if (Taken(LiveBoxGetStr, row.id))
            vo.boxState = BoxState::received;
        else if (LivePointToday < row.needLivePoint)
            vo.boxState = BoxState::cannotReceived;
        else
            vo.boxState = BoxState::receive;
        boxes.push_back(vo);
    }
    boxes_ = std::move(boxes);
    SendNotification(N::ACTIVE_DEGREE_BOX_STATE_UPDATE);
}

void QOVActivityLivePointBoxProxy::LivePointGetRequest(std::int32_t id) {
    lastBoxRequest = id;
    const auto& roomy = Util_ZADSeams::Instance().canPutinBackpack;
    if (roomy && !roomy()) return;
    Send(ProtocolIn::CDM_OPEN_BOX_NEW, id);
}

void QOVActivityLivePointBoxProxy::onTakeActiveDegreeResponse(std::int32_t result, std::int32_t id) {
    if (result != 0) {
        PopTips::ShowPopTips("领取失败");
        return;
    }
    LiveBoxGetStr += "," + std::to_string(id);
    host::UserLines::Say("activity: live-point box " + std::to_string(id) + " taken");
    updateBoxState();
    SendNotification(N::START_DO_NOVICE, kBoxTakenGuideStep);
}

void QOVActivityLivePointBoxProxy::takeActiveDegreeReward(std::int32_t id) {
    Send(ProtocolIn::CMD_OPEN_DIVINATION_BOX, id);
    SendNotification(N::TAKE_ACTIVE_DEGREE_REWARD);
}

void QOVActivityLivePointBoxProxy::Reset() {
    LivePointToday = -1;
    LiveBoxGetStr.clear();
    lastBoxRequest = -1;
    boxes_.reset();
}
