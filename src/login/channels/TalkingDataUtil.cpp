/*
 * Turns moments of the game into named events with text fields and hands them to host::Analytics.
 * Most methods are a single send, but a few share static state: OnStart fills account, and
 * iapRequest keeps the order id that iapSuccess reports. Funnel steps go from AddBuriedEventID
 * through a table to addBuried, which holds two event ids to one report each by a mark in the
 * stored preferences.
 */
#include "login/channels/TalkingDataUtil.h"

#include <array>
#include <string_view>

#include "base/log/DebugUtil.h"
#include "host/analytics/Analytics.h"
#include "host/log/Log.h"
#include "host/prefs/Prefs.h"

namespace {

// One funnel step. The key becomes a field name of the sent event and the label its value. The
// table below has no step 8.
struct Funnel {
    int id;
    std::string_view key;
    std::string_view label;
};

// clang-format off
constexpr std::array<Funnel, 14> kFunnel{{
    {1, "自定义事件1", "客户端启动游戏"},
    {2, "自定义事件2", "请求资源版本列表"},
    {3, "自定义事件3", "获取资源版本列表成功"},
    {4, "自定义事件4", "判断是否需要更新版本"},
    {5, "自定义事件5", "客户端开始加载资源（配置文件TXT等）"},
    {6, "自定义事件6", "客户端加载资源结束"},
    {7, "自定义事件7", "客户端打开SDK登录界面"},
    {9, "自定义事件9", "SDK登录成功，本地保存token"},
    {10, "自定义事件10", "客户端点击进入游戏按钮"},
    {11, "自定义事件11", "客户端把内部校验参数发给服务器"},
    {12, "自定义事件12", "客户端收到服务器校验结果"},
    {13, "自定义事件13", "客户端受到服务器校验结果成功"},
    {14, "自定义事件14", "客户端收到登录游戏结束"},
    {15, "自定义事件15", "客户端登录游戏成功，进入游戏"},
}};
// clang-format on

std::string Number(double value) {
    // to_string prints six decimals, so 6 starts as "6.000000", loses its zeros to become "6." and
    // then its dot. 0.5 ends as "0.5". The dot stops the loop, which keeps 100 from shrinking to
    // "1".
    std::string text = std::to_string(value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// The what text goes to the log line only. The event carries the role's name as accountName.
void Account(const char* what, const std::string& roleName, const std::string& gameServer) {
    host::Log::Info(std::string("TalkingDataUtil::") + what + "() roleName=" + roleName +
                    ",gameServer=" + gameServer);
    host::Analytics::Send("account",
                          {{"type", "registered"}, {"accountName", roleName}, {"gameServer", gameServer}});
}

}  // namespace

// Opens the session before naming its account, which is the device id and not a player's id.
// account is read afresh on each call.
void TalkingDataUtil::OnStart() {
    host::Log::Info("TalkingDataUtil::OnStart() channelId=" + channelId);
    host::Analytics::Send("onStart", {{"appID", appID}, {"channelId", channelId}});
    account = host::Analytics::DeviceId();
    host::Analytics::Send("setAccount", {{"accountId", account}});
}

void TalkingDataUtil::OnEnd() {
    host::Log::Info("TalkingDataUtil::OnEnd()");
    host::Analytics::Send("onEnd");
}

// A resume is reported as a new start, so onStart and setAccount both go out again.
void TalkingDataUtil::OnGameResume() { OnStart(); }

// The user id is accepted but neither logged nor sent, here and in loginRole.
void TalkingDataUtil::registerRole(const std::string&, const std::string& roleName,
                                   const std::string& gameServer) {
    Account("registerRole", roleName, gameServer);
}

void TalkingDataUtil::loginRole(const std::string&, const std::string& roleName,
                                const std::string& gameServer) {
    Account("loginRole", roleName, gameServer);
}

void TalkingDataUtil::syncAccount(int lv) {
    host::Log::Info("TalkingDataUtil::syncAccount() lv = " + std::to_string(lv));
    // A level of 0 or below is logged but not reported.
    if (lv > 0) host::Analytics::Send("setLevel", {{"level", std::to_string(lv)}});
}

void TalkingDataUtil::awardDiamond(int count, const std::string& source) {
    host::Analytics::Send("onReward", {{"virtualCurrencyAmount", std::to_string(count)}, {"reason", source}});
}

// The price is per piece: 3 pieces at 20 go out as "3" and "20", not as a total of 60.
void TalkingDataUtil::costDiamond(const std::string& name, int count, int singlePrice) {
    host::Analytics::Send("onPurchase", {{"item", name},
                                         {"itemNumber", std::to_string(count)},
                                         {"priceInVirtualCurrency", std::to_string(singlePrice)}});
}

void TalkingDataUtil::costItem(const std::string& item, int itemNumber) {
    host::Analytics::Send("onUse", {{"item", item}, {"itemNumber", std::to_string(itemNumber)}});
}

// missionId is all that ties this event to its end, so dungeonPass or dungeonFail must get exactly
// the same name.
void TalkingDataUtil::dungeonStart(const std::string& name) {
    host::Log::Info("TalkingDataUtil::dungeonStart() \n " + name);
    host::Analytics::Send("onBegin", {{"missionId", name}});
}

void TalkingDataUtil::dungeonPass(const std::string& name) {
    host::Log::Info("TalkingDataUtil::dungeonPass() \n " + name);
    host::Analytics::Send("onCompleted", {{"missionId", name}});
}

void TalkingDataUtil::dungeonFail(const std::string& name, const std::string& failCause) {
    host::Analytics::Send("onFailed", {{"missionId", name}, {"cause", failCause}});
}

void TalkingDataUtil::iapRequest(const std::string& orderId, const std::string& iapId, double currencyAmount,
                                 const std::string& currencyType, double virtualCurrencyAmount,
                                 const std::string& paymentType) {
    // Kept for iapSuccess, which takes no order id. There is room for one order, so a second
    // request replaces the first.
    orderID = orderId;
    host::Analytics::Send("onChargeRequest", {{"orderId", orderId},
                                              {"iapId", iapId},
                                              {"currencyAmount", Number(currencyAmount)},
                                              {"currencyType", currencyType},
                                              {"virtualCurrencyAmount", Number(virtualCurrencyAmount)},
                                              {"paymentType", paymentType}});
}

// Reports whatever orderID holds, so iapRequest for the same purchase has to run before it.
void TalkingDataUtil::iapSuccess() { host::Analytics::Send("onChargeSuccess", {{"orderId", orderID}}); }

// Looks the step up by its id, not by its position, since the ids have a gap. An id outside the
// table, such as 8 or 301, sends nothing and logs nothing.
void TalkingDataUtil::AddBuriedEventID(int id) {
    for (const Funnel& step : kFunnel) {
        if (step.id == id) {
            addBuried(id, std::string(step.key), std::string(step.label));
            return;
        }
    }
}

// The log line comes before the check below, so a repeat that is held back still shows in the log.
void TalkingDataUtil::addBuried(int eventId, const std::string& key, const std::string& value) {
    DebugUtil::log(
        "TalkingDataUtil::addBuried() eventId=" + std::to_string(eventId) + ",key=" + key + ",value=" + value,
        2);
    // The id test comes first, so other events never touch the preferences. For 301 the mark is
    // "TalkingData_OnEvent_301": the first call sets it and sends, and later calls return here.
    if ((eventId == 301 || eventId == 302) &&
        !SetTalkingDataGAOnEventStatus("TalkingData_OnEvent_" + std::to_string(eventId)))
        return;
    host::Analytics::Send("onEvent", {{"eventId", std::to_string(eventId)}, {key, value}});
}

// This claims the mark as well as reading it. The first call for a key stores 1 and answers true,
// and later calls answer false while the mark stands. Calling it merely to look would use up the
// event's one report.
bool TalkingDataUtil::SetTalkingDataGAOnEventStatus(const std::string& key) {
    bool answer = false;
    if (host::Prefs::GetInt(key, 0) != 1) {
        host::Prefs::SetInt(key, 1);
        // Saved at once, so the mark does not wait for some later save.
        host::Prefs::Save();
        answer = true;
    }
    host::Log::Info(std::string("TalkingDataUtil::SetTalkingDataGAOnEventStatus() bRet=") +
                    (answer ? "True" : "False"));
    return answer;
}

// Repeats the starting values from the header, so a change to one has to be made in both. The
// marks in the preferences stay, and a test of events 301 or 302 has to clear those itself.
void TalkingDataUtil::ResetForTests() {
    appID.clear();
    channelId = "migame";
    orderID = "20180807183030001";
    account.clear();
}
