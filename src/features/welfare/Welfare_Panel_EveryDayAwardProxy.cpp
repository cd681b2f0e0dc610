/*
 * Keeps the sign-in week and decides what each answer about it is used for. initData builds seven
 * Later days from the table and asks for their state, and setData then fills in the states. If
 * redPoint is set, the answer only updates the tab's red point. Otherwise it refreshes the view
 * and calls WelfareProxy::Request, which sets redPoint and asks again; that second answer takes
 * the short branch, which ends the round.
 */
#include "features/welfare/Welfare_Panel_EveryDayAwardProxy.h"

#include <string_view>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/net/WireRecord.h"
#include "core/records/SystemParamPo.h"
#include "features/welfare/WelfareProxy.h"
#include "host/log/Log.h"
#include "host/mvc/FacadeLookup.h"
#include "util/string/StringUtil.h"

namespace {

// 17205 asked: the kind (1 sign-in, 2 seven-day) and the day, 0 to ask the state.
struct CheckinRequestRecord {
#define CHECKIN_REQUEST_FIELDS(FIELD)      \
    FIELD(std::int32_t, kind, wire::Int32) \
    FIELD(std::int32_t, value, wire::Int32)
    WIRE_FIELDS(CheckinRequestRecord, CHECKIN_REQUEST_FIELDS)
#undef CHECKIN_REQUEST_FIELDS
};

// Empty pieces are kept, so "a,,b" gives three parts and an empty text gives one. The views point
// into the text passed in and must not outlive it.
std::vector<std::string_view> SplitViews(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Whether a comma-separated list of ids names the id; pieces that are no integer name nothing.
bool Names(std::string_view list, std::int32_t id) {
    if (list.empty()) return false;
    for (std::string_view piece : SplitViews(list, ',')) {
        // Whole pieces are compared as numbers, so id 1 is not found in "12". A piece that fails
        // to parse gives an empty optional, which never equals an id.
        if (StringUtil::TryParseInt(piece) == id) return true;
    }
    return false;
}

}  // namespace

Welfare_Panel_EveryDayAwardProxy::Welfare_Panel_EveryDayAwardProxy() : host::Proxy(NAME) {
    DataModelManager::RegisterDataModel(this);
}

Welfare_Panel_EveryDayAwardProxy* Welfare_Panel_EveryDayAwardProxy::Current() {
    return host::Registered<Welfare_Panel_EveryDayAwardProxy>();
}

void Welfare_Panel_EveryDayAwardProxy::initData() {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kWeekRewardsParam);
    if (!row) {
        host::Log::Info("sign-in: no system parameter 141, no week");
        return;
    }
    // Copied into the member first because the views below point into it; each day then gets its
    // own string.
    AwardString = row->param;
    EDVOlist.clear();
    const std::vector<std::string_view> rewards = SplitViews(AwardString, ',');
    // Any other count leaves the week empty and sends no request, as rewards could not be matched
    // to days.
    if (rewards.size() != 7) {
        host::Log::Info("sign-in: system parameter 141 holds " + std::to_string(rewards.size()) +
                        " day rewards, not 7");
        return;
    }
    for (std::int32_t i = 0; i < 7; ++i)
        EDVOlist.push_back(
            EveryDayVo{i + 1, std::string(rewards[static_cast<std::size_t>(i)]), EveryDayVo::Later});
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_CHECKIN_REWARD, CheckinRequestRecord{1, 0}));
    if (!redPoint) Refresh();
}

void Welfare_Panel_EveryDayAwardProxy::GetAward(std::int32_t type, std::int32_t id) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_CHECKIN_REWARD, CheckinRequestRecord{type, id}));
    // With the flag down, the answer to this request refreshes the view instead of only reporting
    // the red point.
    redPoint = false;
}

void Welfare_Panel_EveryDayAwardProxy::GetAward() {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_DAILY_SOLAR_REWARD));
}

void Welfare_Panel_EveryDayAwardProxy::Refresh() {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_CHECKIN_EXTRAMESSAGE));
}

void Welfare_Panel_EveryDayAwardProxy::setData(const std::string& StateString, std::int32_t Day) {
    day = Day;
    for (EveryDayVo& vo : EDVOlist) {
        const bool signedDay = Names(StateString, vo.id);
        // The later-day test comes first, so a listed id beyond today stays Later. With Day 3 and
        // "1,3", day 1 is Signed, 2 Missed, 3 Signed and 4 to 7 Later.
        if (vo.id > Day)
            vo.state = EveryDayVo::Later;
        else if (signedDay)
            vo.state = EveryDayVo::Signed;
        else
            vo.state = vo.id < Day ? EveryDayVo::Missed : EveryDayVo::CanSign;
    }
    if (redPoint) {
        if (WelfareProxy* welfare = WelfareProxy::Current())
            welfare->setReadPoint(1, setReadPoint(StateString, Day) ? 1 : 0);
        return;
    }
    NotifyFacade(NotificationConstant::REFRESH_EVERY_VIEW);
    if (WelfareProxy* welfare = WelfareProxy::Current()) welfare->Request();
}

bool Welfare_Panel_EveryDayAwardProxy::setReadPoint(const std::string& StateString, std::int32_t day) {
    return !Names(StateString, day);
}

void Welfare_Panel_EveryDayAwardProxy::setContent(const std::vector<std::string>& texts) {
    // The order of these pointers is the order of the texts in the message. Missing texts are
    // blanked, so none from an earlier answer remain, and extra ones are ignored.
    std::string* fields[] = {&days, &yi, &nongli, &jieqi, &stringList, &award, &BoolGet};
    for (std::size_t i = 0; i < 7; ++i) *fields[i] = i < texts.size() ? texts[i] : std::string();
    NotifyFacade(NotificationConstant::REFRESH_EVERYDAYDATA);
}

void Welfare_Panel_EveryDayAwardProxy::Reset() {
    EDVOlist.clear();
    redPoint = false;
    isFirstOpen = true;
}
