/*
 * Keeps the last seven-day login answer and derives the tab's state from it. Requests leave
 * through NetMgr; the answer replaces the stored list and countdown, updates the welfare model,
 * then notifies the facade. The end check and the pointed-at day both read the list through
 * LastDay, so they agree on the latest day taken.
 */
#include "features/welfare/window/sevenday/WelfareContinuousProxy.h"

#include <optional>
#include <ostream>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/welfare/WelfareProxy.h"
#include "features/welfare/window/model/WelfareMessage.h"
#include "host/log/Log.h"
#include "host/mvc/FacadeLookup.h"
#include "util/string/StringUtil.h"

namespace {

// The last number of the comma list; none when the list is empty or its last piece is no number
// (a piece the server garbled must not read as a day).
std::optional<std::int32_t> LastDay(const std::string& rewards) {
    if (rewards.empty()) return std::nullopt;
    const std::vector<std::string> pieces = StringUtil::Split(rewards, ',');
    if (pieces.empty()) return std::nullopt;
    const std::string& last = pieces.back();
    const std::optional<std::int32_t> day = StringUtil::TryParseInt(last);
    if (!day) {
        host::Log::Warning("seven-day login: \"" + last + "\" of \"" + rewards + "\" is no day, skipped");
        return std::nullopt;
    }
    return day;
}

}  // namespace

WelfareContinuousProxy::WelfareContinuousProxy() : host::Proxy(NAME) {
    DataModelManager::RegisterDataModel(this);
}

WelfareContinuousProxy* WelfareContinuousProxy::Current() {
    return host::Registered<WelfareContinuousProxy>();
}

void WelfareContinuousProxy::RequestAward(std::int32_t type, std::int32_t id) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_CHECKIN_REWARD, Message::CheckinRewardRequest{type, id}));
}

void WelfareContinuousProxy::ResponseAward(std::int32_t, const std::string& rewards, std::int32_t seconds) {
    dayState.clear();
    time = seconds;
    Refresh = rewards;
    reward = rewards;
    if (WelfareProxy* welfare = WelfareProxy::Current()) {
        // A list ending in 7 closes the tab and clears its red point. Before that the point is lit
        // when the countdown is 0: "1,2" with 0 seconds lights it, with 60 it does not.
        if (activityEnd(rewards)) {
            welfare->IsSevenDayOpen = 0;
            welfare->setReadPoint(0, 0);
        } else {
            welfare->IsSevenDayOpen = 1;
            welfare->setReadPoint(0, seconds == 0 ? 1 : 0);
        }
    }
    // Comes last because listeners read reward and time back from this proxy.
    NotifyFacade(NotificationConstant::WELFARE_SEVEN_DAY_UPDATE);
}

bool WelfareContinuousProxy::activityEnd(const std::string& rewards) {
    const std::optional<std::int32_t> last = LastDay(rewards);
    return last && *last > 6;
}

std::int32_t WelfareContinuousProxy::calServerDay(const std::string& rewards, std::int32_t seconds) {
    // "1,2,3" gives 4 with 0 seconds left and 3 with 60. "1,2,3,4,5,6,7" with 0 gives 8, which the
    // boxes draw as all taken.
    if (rewards.empty()) return 1;
    const std::int32_t last = LastDay(rewards).value_or(0);
    return seconds < 1 ? last + 1 : last;
}

void WelfareContinuousProxy::DumpLines(std::ostream& out) const {
    out << "welfare seven-day taken=" << reward << " seconds=" << time << "\n";
}
