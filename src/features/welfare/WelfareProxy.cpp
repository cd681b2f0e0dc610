/*
 * Turns server answers into tab flags, row states, red points and view notices for the welfare
 * window. The fund and the treasure bowl follow the same path: a request asks for the state, and
 * the response stores the bought flag, builds rows from MutualFundPo if there are none, marks the
 * taken ones and reports through setReadPoint. Take requests are checked against those rows before
 * anything is sent. Online reward states are derived afresh from the time and the received list on
 * each refreshView. BtnStateList is a snapshot, so a changed flag does not show in it until
 * initData or IsShowOtherWelfareBtn runs again.
 */
#include "features/welfare/WelfareProxy.h"

#include <algorithm>

#include "base/log/DebugUtil.h"
#include "core/bus/Notify.h"
#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/MutualFundPo.h"
#include "core/records/SystemParamPo.h"
#include "features/welfare/RechargeProxy.h"
#include "features/welfare/window/model/WelfareIdList.h"
#include "features/welfare/window/model/WelfareMessage.h"
#include "features/welfare/window/model/WelfareTabs.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/prefs/Prefs.h"
#include "role/RoleInfoProxy.h"
#include "ui/tips/PopTips.h"
#include "util/string/StringUtil.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;

constexpr std::int32_t kOnlineThresholdsParam = 354;
constexpr std::int32_t kOnlineRewardsParam = 353;

template <class Tab>
Tab* TabOf() {
    // Without a current facade the result is null, so callers test it before touching a tab.
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveProxy<Tab>(Tab::NAME) : nullptr;
}

// Sends a command whose whole body is one number; its meaning depends on the command, such as a
// threshold index, a row id or which of the two products to report on.
void Send(std::int32_t command, std::int32_t value) {
    NetMgr::Instance().SendRequest(wire::Outgoing(command, Message::WelfareValueRequest{value}));
}

const SystemParamPo* Param(std::int32_t id) {
    return StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
}

bool Open(std::int32_t system) { return SharedFactsSeams::SystemOpen(system); }

}  // namespace

WelfareProxy::WelfareProxy() : host::Proxy(NAME) {
    // The role proxy is looked up once, here, so it has to be registered before this proxy is
    // built. If it is not found the pointer stays null, RoleLevel gives 0 and LoginRewardKey is
    // made for role 0.
    if (host::Facade* facade = host::Facade::Current())
        roleInfoProxy = facade->RetrieveProxy<RoleInfoProxy>();
    DataModelManager::RegisterDataModel(this);
}

WelfareProxy* WelfareProxy::Current() { return host::Registered<WelfareProxy>(); }

std::int32_t WelfareProxy::RoleLevel() const {
    return roleInfoProxy ? roleInfoProxy->roleBaseInfo().level : 0;
}

// ---- Tabs and red points

void WelfareProxy::RebuildTabList() {
    // The position of each push is the tab index, so the order must stay as it is; an entry
    // inserted in the middle would shift every tab after it.
    BtnStateList.clear();
    BtnStateList.push_back(IsSevenDayOpen);
    BtnStateList.push_back(1);
    BtnStateList.push_back(1);
    BtnStateList.push_back(IsOPenAwardFind);
    BtnStateList.push_back(IsHaveWelfare);
    BtnStateList.push_back(IsShowOnLineAward);
    // A fully taken fund hides its tab even while the system is open. Rows that are not built yet
    // do not count as taken, so then the open check alone decides.
    BtnStateList.push_back(isAllFunTaked() ? 0 : (Open(kFundSystem) ? 1 : 0));
    BtnStateList.push_back(isAllLoginRewardTake() ? 0 : (Open(kLoginRewardSystem) ? 1 : 0));
}

void WelfareProxy::initData(std::int32_t tab) {
    // The list is rebuilt before the notices go out, so a listener that reads it sees the current
    // flags.
    RebuildTabList();
    NotifyFacade(N::SHOW_FULI_VIEW, tab);
    NotifyFacade(N::WELFAREREADPOINT, DicTabRedPoint);
}

void WelfareProxy::IsShowOtherWelfareBtn() { RebuildTabList(); }

// Stores one tab's state, then sends two notices: a single 1 or 0 for the welfare entry, and the
// whole map for the tabs. With tab 1 at 0 and tab 2 at 1, setReadPoint(2, 0) leaves no entry equal
// to 1, so the entry notice carries 0.
void WelfareProxy::setReadPoint(std::int32_t id, std::int32_t state) {
    DicTabRedPoint[id] = state;
    const bool any = std::any_of(DicTabRedPoint.begin(), DicTabRedPoint.end(),
                                 [](const auto& entry) { return entry.second == 1; });
    NotifyFacade(N::WELFARE_RED_POINT, any ? 1 : 0);
    NotifyFacade(N::WELFAREREADPOINT, DicTabRedPoint);
}

// Not const, unlike its treasure bowl counterpart, because isFundRewardCanTake writes the role
// level into the rows while it checks them.
std::int32_t WelfareProxy::FundRedPoint() { return Open(kFundSystem) && isFundRewardCanTake() ? 1 : 0; }

std::int32_t WelfareProxy::LoginRewardRedPoint() const {
    return Open(kLoginRewardSystem) && isLoginRewardRedPointShow() ? 1 : 0;
}

void WelfareProxy::Request() {
    // The return comes before the clear, so a call during loading keeps the red points already
    // known.
    if (!SceneController::loadingFinished) return;
    DicTabRedPoint.clear();
    if (auto* signIn = TabOf<WelfareSignInTab>()) {
        // The flag goes up before initData because the sign-in tab reads it there to decide
        // whether to ask for today's texts, and both it and the gift tab read it again when the
        // answer arrives, to report a red point without refreshing the view.
        signIn->redPoint = true;
        signIn->initData();
    }
    if (auto* gifts = TabOf<WelfareLevelGiftTab>()) {
        gifts->redPoint = true;
        gifts->initData();
    }
    if (auto* sevenDay = TabOf<WelfareSevenDayTab>()) sevenDay->RequestAward(2, 0);
    if (auto* findBack = TabOf<WelfareAwardFindTab>()) {
        findBack->radPoint = true;
        findBack->AwardInfo();
    }
    // These entries are written directly, without a notice each; the two setReadPoint calls that
    // follow send the map with them included.
    DicTabRedPoint[4] = IsHaveWelfare;
    DicTabRedPoint[5] = IsShowRedPoint() ? 1 : 0;
    DicTabRedPoint[7] = 0;
    setReadPoint(6, FundRedPoint());
    setReadPoint(7, LoginRewardRedPoint());
}

// ---- Online award

std::vector<std::int32_t> WelfareProxy::OnlineThresholds() {
    std::vector<std::int32_t> thresholds;
    const SystemParamPo* row = Param(kOnlineThresholdsParam);
    if (!row) return thresholds;
    for (const std::string& piece : StringUtil::Split(row->param, '|')) {
        // Indices count only the pieces that parse: "300|x|900" gives 300 and 900, with 900 at
        // index 1. The same indices are used for the states and for the received list.
        if (const std::optional<std::int32_t> value = StringUtil::TryParseInt(piece)) {
            thresholds.push_back(*value);
        } else {
            DebugUtil::log("WelfareProxy: online threshold \"" + piece + "\" is no number, skipped",
                           DebugUtil::ERROR);
        }
    }
    return thresholds;
}

std::string WelfareProxy::OnlineRewardAt(std::size_t index) const {
    const std::vector<std::int32_t> thresholds = OnlineThresholds();
    if (index < thresholds.size()) {
        // rewardInfo is keyed by the threshold's value, while the fallback goes by position. With
        // thresholds 300 and 900, index 1 first looks up key 900 and otherwise takes the second
        // entry of the parameter.
        if (auto found = rewardInfo.find(thresholds[index]); found != rewardInfo.end()) return found->second;
    }
    const SystemParamPo* row = Param(kOnlineRewardsParam);
    if (!row) return {};
    const std::vector<std::string> rewards = StringUtil::Split(row->param, ',');
    return index < rewards.size() ? rewards[index] : std::string();
}

void WelfareProxy::RequestData() {
    NetMgr::Instance().SendRequest(ByteArray(ProtocolIn::CMD_ONLINE_AWARD_INFO));
}

void WelfareProxy::RequestOnLineAward(std::int32_t index) { Send(ProtocolIn::CMD_GET_ONLINE_AWARD, index); }

// Rebuilds all states in two passes: time alone decides first, then the received indices override
// it. With thresholds 300 and 900, time 400 and received list "0", the first pass gives
// CanReceived and UnReceived, and the second turns the first state into Received.
void WelfareProxy::AddOnLineState(std::int64_t time) {
    onlineAwardState.clear();
    for (std::int32_t threshold : OnlineThresholds())
        onlineAwardState.push_back(time < threshold ? OnlineAwardState::UnReceived
                                                    : OnlineAwardState::CanReceived);
    if (onLineAward && !onLineAward->empty()) {
        for (std::int32_t index : ParseWelfareIds(*onLineAward, "29002 received")) {
            // The index comes from a message, so one outside the current thresholds is ignored
            // instead of writing past the end.
            if (index >= 0 && static_cast<std::size_t>(index) < onlineAwardState.size())
                onlineAwardState[static_cast<std::size_t>(index)] = OnlineAwardState::Received;
        }
    }
}

// True for an empty list too, so refreshView closes the online view when there are no thresholds.
bool WelfareProxy::IsCloseOnLineView() const {
    return std::all_of(onlineAwardState.begin(), onlineAwardState.end(),
                       [](OnlineAwardState state) { return state == OnlineAwardState::Received; });
}

bool WelfareProxy::IsShowRedPoint() const {
    return std::any_of(onlineAwardState.begin(), onlineAwardState.end(),
                       [](OnlineAwardState state) { return state == OnlineAwardState::CanReceived; });
}

void WelfareProxy::refreshView(std::int64_t time) {
    // The states must be rebuilt first, since both the close check and the red point below read
    // them.
    AddOnLineState(time);
    if (IsCloseOnLineView()) {
        IsShowOnLineAward = 0;
        NotifyFacade(N::CLOASEONLINEVIEW);
        return;
    }
    setReadPoint(5, IsShowRedPoint() ? 1 : 0);
    reached = 0;
    for (std::int32_t threshold : OnlineThresholds()) {
        // The first threshold above the time is the next one only because the list ascends. The
        // comparison matches AddOnLineState: at time 300 the threshold 300 is already claimable,
        // so with 300 and 900 the next one is 900.
        if (threshold > time) {
            reached = threshold;
            break;
        }
    }
    NotifyFacade(N::ShowOrRefreshView, time);
}

// Edits a state in place instead of recomputing from a time, so AddOnLineState must have filled
// onlineAwardState before. While that list is empty, only the view notice goes out.
void WelfareProxy::ChangeState(std::int32_t time) {
    const std::vector<std::int32_t> thresholds = OnlineThresholds();
    std::size_t index = 0;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        if (thresholds[i] == time) index = i;
    }
    if (index < onlineAwardState.size()) onlineAwardState[index] = OnlineAwardState::CanReceived;
    NotifyFacade(N::ShowOrRefreshView);
}

void WelfareProxy::ReflushTheViewAtFive() {
    IsShowOnLineAward = 0;
    NotifyFacade(N::CLOASEONLINEVIEW);
}

// ---- Questionnaire

void WelfareProxy::ShowView(std::int32_t groupId) {
    // Only the flag and the group are stored here; the tab list picks the flag up at its next
    // rebuild and the red point at the next Request. The group id is kept for the commit that
    // sends the answers.
    IsHaveWelfare = 1;
    GroupId = groupId;
}

void WelfareProxy::RequestData(const std::map<std::int32_t, std::string>& answers) {
    Message::QuestionnaireCommitRequest request{GroupId, {}};
    // The map hands the answers over in ascending question number, whatever order they were
    // entered in.
    for (const auto& [number, text] : answers) request.answers.push_back({number, text});
    NetMgr::Instance().SendRequest(wire::Outgoing(ProtocolIn::CMD_QUESTIONNAIRE_COMMIT, request));
}

void WelfareProxy::ResponseData() {
    // The flag drops before the window is set up again, so a tab list rebuilt from here on leaves
    // the questionnaire out.
    IsHaveWelfare = 0;
    if (host::Facade* facade = host::Facade::Current()) {
        if (auto* window = facade->RetrieveMediator<WelfareWindowLayout>(WelfareWindowLayout::NAME))
            window->initView(0);
    }
    setReadPoint(4, 0);
}

// ---- Level fund

void WelfareProxy::initFund() {
    // Rows already built are kept because they carry the taken marks, which the table does not
    // have.
    if (listFunds && !listFunds->empty()) return;
    std::vector<LevelFundVO> rows;
    for (const MutualFundPo& row : StaticDataManager::Instance().GetStaticData<MutualFundPo>()) {
        if (row.Typa != MutualFundPo::kLevelFund) continue;
        LevelFundVO vo;
        vo.id = row.id;
        vo.level = row.Condition;
        vo.playerLv = RoleLevel();
        vo.isActive = levelFundActive;
        vo.strRewards = row.ItemID;
        vo.icon = row.icon;
        rows.push_back(std::move(vo));
    }
    listFunds = std::move(rows);
}

// The pointer refers into listFunds, so it must not be kept past a rebuild or Reset.
LevelFundVO* WelfareProxy::getLevelFundVO(std::int32_t id) {
    if (!listFunds) return nullptr;
    auto found = std::find_if(listFunds->begin(), listFunds->end(),
                              [id](const LevelFundVO& vo) { return vo.id == id; });
    return found == listFunds->end() ? nullptr : &*found;
}

// The fund and the bowl share this command: 1 asks for the fund, 2 for the bowl.
void WelfareProxy::requestFundInfo() { Send(ProtocolIn::CMD_FOUND_INFO, 1); }

void WelfareProxy::requestBuyFund() {
    if (levelFundActive) {
        PopTips::ShowPopTips("您已经激活无需再购买");
        return;
    }
    RechargeProxy* recharge = RechargeProxy::Current();
    // An order still in its waiting period is refused here, so repeated taps do not start a second
    // purchase.
    if (recharge && recharge->isInPayCD(kFundProduct)) {
        PopTips::ShowPopTips("您的订单已发送，请稍候");
        return;
    }
    if (recharge) recharge->buyProductByKeyId(kFundProduct);
}

void WelfareProxy::requestTakeFund(std::int32_t id) {
    if (!levelFundActive) {
        PopTips::ShowPopTips("基金还未激活");
        return;
    }
    LevelFundVO* row = getLevelFundVO(id);
    if (!row) {
        DebugUtil::log("WelfareProxy.requestTakeFund: no fund row " + std::to_string(id), DebugUtil::ERROR);
        return;
    }
    // States 1 and 3 are refused with a tip; what remains is sent. The row is not marked here,
    // only once responseTakeFund arrives.
    const std::int32_t state = row->getState();
    if (state == 1) {
        PopTips::ShowPopTips("条件未达成");
        return;
    }
    if (state == 3) {
        PopTips::ShowPopTips("该基金已领取");
        return;
    }
    Send(ProtocolIn::CMD_FOUND_AWARD_GET, id);
}

void WelfareProxy::responseFundInfos(bool active, const std::optional<std::vector<std::int32_t>>& taken) {
    // Worked out before the flag is overwritten, as it compares old and new. It also needs rows
    // that already exist, so the first report after a login, which finds none, does not announce
    // an old purchase as new.
    const bool turnsBought = !levelFundActive && active && listFunds && !listFunds->empty();
    levelFundActive = active;
    // initFund leaves a list in place even if the table yields no fund rows, so the loop below can
    // dereference it.
    if (!listFunds || listFunds->empty()) initFund();
    for (LevelFundVO& row : *listFunds) {
        row.playerLv = RoleLevel();
        row.isActive = levelFundActive;
    }
    if (taken && levelFundActive) {
        for (std::int32_t id : *taken) updateFund(id, true);
        setReadPoint(6, FundRedPoint());
    }
    if (turnsBought) NotifyFacade(N::ACTIVE_FUND_SUCCESS);
}

void WelfareProxy::updateFund(std::int32_t id, bool taked) {
    LevelFundVO* row = getLevelFundVO(id);
    // Only a real change is announced, so an id repeated in a message or already marked sends no
    // second notice.
    if (!row || row->isTaked == taked) return;
    row->isTaked = taked;
    NotifyFacade(N::TAKE_LEVEL_FUND_REWARD, id);
}

void WelfareProxy::responseTakeFund(std::int32_t id) {
    updateFund(id, true);
    setReadPoint(6, isFundRewardCanTake() ? 1 : 0);
    if (isAllFunTaked()) NotifyFacade(N::CLOSE_FULI_VIEW);
}

void WelfareProxy::updateFundLevel() {
    if (!listFunds) return;
    for (LevelFundVO& row : *listFunds) row.playerLv = RoleLevel();
}

bool WelfareProxy::isFundRewardCanTake() {
    if (!listFunds) return false;
    for (LevelFundVO& row : *listFunds) {
        // The level is refreshed before the state is read, as the role may have levelled up since
        // the rows were built. The loop stops at the first claimable row; updateFundLevel is what
        // refreshes all of them.
        row.playerLv = RoleLevel();
        if (row.getState() == 2) return true;
    }
    return false;
}

bool WelfareProxy::isAllFunTaked() const {
    // Rows not built yet count as not taken, which keeps the tab from being hidden before the
    // table has been read.
    if (!listFunds) return false;
    return std::all_of(listFunds->begin(), listFunds->end(),
                       [](const LevelFundVO& row) { return row.isTaked; });
}

// ---- Treasure bowl

void WelfareProxy::initLoginReward() {
    if (listLoginRewards && !listLoginRewards->empty()) return;
    std::vector<LoginRewardVO> days;
    for (const MutualFundPo& row : StaticDataManager::Instance().GetStaticData<MutualFundPo>()) {
        if (row.Typa != MutualFundPo::kLoginReward) continue;
        LoginRewardVO vo;
        vo.id = row.id;
        vo.day = row.Condition;
        vo.des = row.Cinfo;
        vo.itemStr = row.ItemID;
        vo.active = loginRewardActive;
        days.push_back(std::move(vo));
    }
    listLoginRewards = std::move(days);
}

LoginRewardVO* WelfareProxy::getLoginRewardVO(std::int32_t id) {
    if (!listLoginRewards) return nullptr;
    auto found = std::find_if(listLoginRewards->begin(), listLoginRewards->end(),
                              [id](const LoginRewardVO& vo) { return vo.id == id; });
    return found == listLoginRewards->end() ? nullptr : &*found;
}

// Gives the first untaken day in list order. 0 stands for none left, so no real row may use 0 as
// its id.
std::int32_t WelfareProxy::getLatestLoginReward() const {
    if (!listLoginRewards) return 0;
    for (const LoginRewardVO& day : *listLoginRewards) {
        if (!day.taked) return day.id;
    }
    return 0;
}

bool WelfareProxy::isAllLoginRewardTake() const {
    // Looking at the last day alone is enough because requestTakeLoginReward lets days be taken
    // only in order; the size check keeps a partly built week from counting as finished.
    return listLoginRewards && listLoginRewards->size() == 7 && listLoginRewards->back().taked;
}

void WelfareProxy::requestLoginRewardInfo() { Send(ProtocolIn::CMD_FOUND_INFO, 2); }

void WelfareProxy::requestBuyLoginReward() {
    if (loginRewardActive) {
        PopTips::ShowPopTips("您已激活7日奖励");
        return;
    }
    RechargeProxy* recharge = RechargeProxy::Current();
    if (recharge && recharge->isInPayCD(kLoginRewardProduct)) {
        PopTips::ShowPopTips("您的订单已发送，请稍候");
        return;
    }
    if (recharge) recharge->buyProductByKeyId(kLoginRewardProduct);
}

void WelfareProxy::requestTakeLoginReward(std::int32_t id) {
    if (!loginRewardActive) {
        PopTips::ShowPopTips("聚宝盆还未激活");
        return;
    }
    if (isAllLoginRewardTake()) {
        PopTips::ShowPopTips("聚宝盆已领完");
        return;
    }
    const std::int32_t latest = getLatestLoginReward();
    if (latest == 0) {
        DebugUtil::log("WelfareProxy.requestTakeLoginReward: no day left to take", DebugUtil::ERROR);
        return;
    }
    // Comparing ids works because they ascend with the days. With ids 11 to 17 and 11 and 12
    // taken, the latest is 13: 12 is reported as taken, 14 has to wait for 13, and only 13 goes on
    // to the checks below.
    if (id < latest) {
        PopTips::ShowPopTips("奖励已领取");
        return;
    }
    if (id > latest) {
        PopTips::ShowPopTips("需要先领取前面的奖励");
        return;
    }
    if (!getLoginRewardVO(id)) {
        DebugUtil::log("WelfareProxy.requestTakeLoginReward: no bowl day " + std::to_string(id),
                       DebugUtil::ERROR);
        return;
    }
    // One day can be taken per calendar step: responseTakeLoginReward sets this flag, and a later
    // info answer or Reset can clear it.
    if (sameDay) {
        PopTips::ShowPopTips("请明日再来领取");
        return;
    }
    Send(ProtocolIn::CMD_FOUND_AWARD_GET, id);
}

void WelfareProxy::responseLoginRewardInfo(bool active, bool sameDayNow,
                                           const std::optional<std::vector<std::int32_t>>& taken) {
    // A report of "not bought" stores sameDay true, so the purchase cannot wait for a stored false:
    // the bowl turns bought when it was not, is now, and its days were already built.
    const bool turnsBought = !loginRewardActive && active && listLoginRewards && !listLoginRewards->empty();
    loginRewardActive = active;
    sameDay = sameDayNow;
    if (!listLoginRewards || listLoginRewards->empty()) initLoginReward();
    if (taken && loginRewardActive) {
        for (std::int32_t id : *taken) updateLoginReward(id, true);
        setReadPoint(7, LoginRewardRedPoint());
    }
    // Runs after the taken marks and sameDay are stored, because today's row is found from both.
    updateTodayReward(loginRewardActive);
    if (turnsBought) NotifyFacade(N::ACTIVE_LOGIN_REWARD);
}

void WelfareProxy::updateTodayReward(bool active) {
    if (!listLoginRewards) return;
    const std::int32_t latest = getLatestLoginReward();
    for (LoginRewardVO& day : *listLoginRewards) {
        // With ids 11 to 17, 11 and 12 taken and sameDay false, only 13 becomes today's row. With
        // sameDay true, no row does.
        day.isToday = day.id == latest && !sameDay;
        day.active = active;
    }
}

void WelfareProxy::responseTakeLoginReward(std::int32_t id) {
    // Set before the red point is worked out, so that a viewed bowl goes dark as soon as its day
    // is taken.
    sameDay = true;
    if (LoginRewardVO* day = getLoginRewardVO(id)) {
        day->taked = true;
        day->isToday = false;
        day->takeTime = GameApp::getServerTime();
        setReadPoint(7, isLoginRewardRedPointShow() ? 1 : 0);
        NotifyFacade(N::TAKE_LOGIN_REWARD);
    }
    if (isAllLoginRewardTake()) NotifyFacade(N::CLOSE_FULI_VIEW);
}

void WelfareProxy::updateLoginReward(std::int32_t id, bool taked) {
    if (LoginRewardVO* day = getLoginRewardVO(id)) day->taked = taked;
}

// A bowl page the role has not opened yet lights the point even before purchase. After that it
// lights only for a bought bowl with a day left and nothing taken today.
bool WelfareProxy::isLoginRewardRedPointShow() const {
    if (!isLoginRewardViewed()) return true;
    return loginRewardActive && !isAllLoginRewardTake() && !sameDay;
}

// The role id is part of the key, so each role on a device has its own viewed mark; role 1001 uses
// "1001_LoginReward". Changing the format would make the old marks unreadable.
std::string WelfareProxy::LoginRewardKey() const {
    const std::int64_t role = roleInfoProxy ? roleInfoProxy->roleBaseInfo().roleid : 0;
    return std::to_string(role) + "_LoginReward";
}

bool WelfareProxy::isLoginRewardViewed() const { return host::Prefs::GetInt(LoginRewardKey(), 0) == 1; }

void WelfareProxy::saveLoginRewawrdViewed() {
    // The mark is stored first, since the red point below reads it back.
    host::Prefs::SetInt(LoginRewardKey(), 1);
    setReadPoint(7, LoginRewardRedPoint());
}

void WelfareProxy::Reset() {
    BtnStateList.clear();
    DicTabRedPoint.clear();
    if (listFunds) listFunds->clear();
    // Going back to none, with the bought flag off, makes the next info answer rebuild the rows
    // and keeps it from being announced as a new purchase.
    listFunds.reset();
    levelFundActive = false;
    if (listLoginRewards) listLoginRewards->clear();
    listLoginRewards.reset();
    loginRewardActive = false;
    sameDay = false;
    IsSevenDayOpen = 1;
}
