#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/LevelFundVO.h"
#include "core/records/LoginRewardVO.h"
#include "host/mvc/Proxy.h"

class RoleInfoProxy;

// The state of one online-time threshold.
enum class OnlineAwardState : std::int32_t { Received = 0, CanReceived = 1, UnReceived = 2 };

// The welfare window's model: which of its eight tabs are shown, the red point of each tab and of
// the HUD's welfare entry, the refresh of every tab, the online-time rewards, the questionnaire
// offer, and the bought level fund and treasure bowl with their requests.
//
// Tabs by index: 0 seven-day login, 1 daily sign-in, 2 level gift, 3 award find-back, 4 the
// questionnaire, 5 online award, 6 level fund, 7 treasure bowl.
class WelfareProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "WelfareProxy";

    static constexpr std::int32_t kFundSystem = 5285;
    static constexpr std::int32_t kLoginRewardSystem = 5304;
    static constexpr std::int32_t kFundProduct = 4001;
    static constexpr std::int32_t kLoginRewardProduct = 5001;
    static constexpr std::int32_t kTabCount = 8;

    WelfareProxy();

    // The proxy of the current facade, or nullptr.
    static WelfareProxy* Current();

    // Tab visibility by index, 1 shown; rebuilt by initData and IsShowOtherWelfareBtn.
    std::vector<std::int32_t> BtnStateList;
    // Red point by tab index: 1 on, anything else off.
    std::map<std::int32_t, std::int32_t> DicTabRedPoint;
    std::vector<OnlineAwardState> onlineAwardState;
    // Online reward by threshold (seconds), from 29003.
    std::map<std::int32_t, std::string> rewardInfo;
    std::int32_t IsSevenDayOpen = 1;
    std::int32_t IsOPenAwardFind = 0;
    // 1 while a questionnaire waits: its tab is shown with its red point.
    std::int32_t IsHaveWelfare = 0;
    std::int32_t IsShowOnLineAward = 0;
    // The 0-based thresholds already received, comma-separated; none before the first 29002.
    std::optional<std::string> onLineAward;
    std::int32_t GroupId = 0;
    // The next threshold the online tab waits for; 0 when none is left.
    std::int32_t reached = 0;
    // None until first built.
    std::optional<std::vector<LevelFundVO>> listFunds;
    bool levelFundActive = false;
    std::optional<std::vector<LoginRewardVO>> listLoginRewards;
    bool loginRewardActive = false;
    bool sameDay = false;

    // Tabs and red points. The facade's data hook (no tab) has nothing to load here.
    using host::Proxy::initData;
    void initData(std::int32_t tab);
    void IsShowOtherWelfareBtn();
    void setReadPoint(std::int32_t id, std::int32_t state);
    void Request();

    // Online award. The thresholds are SystemParam 354, in seconds, ascending.
    static std::vector<std::int32_t> OnlineThresholds();
    // The reward shown for the threshold at that index: 29003's when it gave one, else the entry of
    // SystemParam 353 at the index; empty when neither has one.
    std::string OnlineRewardAt(std::size_t index) const;
    void RequestData();
    void RequestOnLineAward(std::int32_t index);
    void refreshView(std::int64_t time);
    void AddOnLineState(std::int64_t time);
    bool IsCloseOnLineView() const;
    bool IsShowRedPoint() const;
    void ChangeState(std::int32_t time);
    void ReflushTheViewAtFive();

    // Questionnaire.
    void ShowView(std::int32_t groupId);
    void RequestData(const std::map<std::int32_t, std::string>& answers);
    void ResponseData();

    // Level fund.
    void initFund();
    LevelFundVO* getLevelFundVO(std::int32_t id);
    void requestFundInfo();
    void requestBuyFund();
    void requestTakeFund(std::int32_t id);
    void responseFundInfos(bool active, const std::optional<std::vector<std::int32_t>>& taken);
    void updateFund(std::int32_t id, bool taked);
    void responseTakeFund(std::int32_t id);
    void updateFundLevel();
    bool isFundRewardCanTake();
    bool isAllFunTaked() const;

    // Treasure bowl.
    void initLoginReward();
    LoginRewardVO* getLoginRewardVO(std::int32_t id);
    std::int32_t getLatestLoginReward() const;
    bool isAllLoginRewardTake() const;
    void requestLoginRewardInfo();
    void requestBuyLoginReward();
    void requestTakeLoginReward(std::int32_t id);
    void responseLoginRewardInfo(bool active, bool sameDay,
                                 const std::optional<std::vector<std::int32_t>>& taken);
    void updateTodayReward(bool active);
    void responseTakeLoginReward(std::int32_t id);
    void updateLoginReward(std::int32_t id, bool taked);
    bool isLoginRewardRedPointShow() const;
    bool isLoginRewardViewed() const;
    void saveLoginRewawrdViewed();

    // Per login: the tabs, red points, fund and bowl. The online, questionnaire and find-back
    // flags outlive it and are overwritten by the next messages.
    void Reset() override;

private:
    std::int32_t RoleLevel() const;
    std::string LoginRewardKey() const;
    std::int32_t FundRedPoint();
    std::int32_t LoginRewardRedPoint() const;
    void RebuildTabList();

    RoleInfoProxy* roleInfoProxy = nullptr;
};
