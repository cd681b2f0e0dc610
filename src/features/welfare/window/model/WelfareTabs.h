#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace Message {
struct AwardFindEntry;
}

// What the welfare model and its decoder ask of the tab proxies and of the window. Each tab's proxy
// (or the window's mediator) takes on its interface beside its facade base; the model finds it by
// its registration name and a cast, so a row whose object lacks the interface, or no facade,
// answers nothing and the message is dropped.

// The daily sign-in tab's proxy, "Welfare_Panel_EveryDayAwardProxy".
class WelfareSignInTab {
public:
    static constexpr const char* NAME = "Welfare_Panel_EveryDayAwardProxy";
    virtual ~WelfareSignInTab() = default;

    // While set, the coming 17205 kind 1 answer only reports the tab's red point.
    bool redPoint = false;

    // Rebuilds the week and asks 17205 (1, 0).
    virtual void initData() = 0;
    // 17205 kind 1: the days signed this week and today's day of the week, 1 Monday to 7 Sunday.
    virtual void setData(const std::string& StateString, std::int32_t Day) = 0;
    // 17207: the seven calendar texts, in message order.
    virtual void setContent(const std::vector<std::string>& texts) = 0;
    // 17208 answered: asks 17207 again.
    virtual void Refresh() = 0;
};

// The level gift tab's proxy, "Welfare_Panel_LevelGiftProxy".
class WelfareLevelGiftTab {
public:
    static constexpr const char* NAME = "Welfare_Panel_LevelGiftProxy";
    virtual ~WelfareLevelGiftTab() = default;

    // While set, the coming 17204 answer only reports the tab's red point.
    bool redPoint = false;

    // Builds the gift list when empty and asks 17204 (0).
    virtual void initData() = 0;
    // 17204: the ids of the gifts already taken, comma-separated.
    virtual void setData(const std::string& idState) = 0;
};

// The seven-day login tab's proxy, "WelfareContinuousProxy".
class WelfareSevenDayTab {
public:
    static constexpr const char* NAME = "WelfareContinuousProxy";
    virtual ~WelfareSevenDayTab() = default;

    // Sends 17205 (kind, value): (2, 0) asks the state, (2, day) takes that day.
    virtual void RequestAward(std::int32_t kind, std::int32_t value) = 0;
    // 17205 kind 0 or 2: the proxy clears its day states, keeps `time` and the taken days
    // (`Refresh`), then applies them.
    virtual void ResponseAward(std::int32_t kind, const std::string& reward, std::int32_t time) = 0;
    // Its lines of the welfare dump (the last answer); none by default.
    virtual void DumpLines(std::ostream&) const {}
};

// The award find-back tab's proxy, "Welfare_AwardFindProxy".
class WelfareAwardFindTab {
public:
    static constexpr const char* NAME = "Welfare_AwardFindProxy";
    virtual ~WelfareAwardFindTab() = default;

    // While set, AwardInfo updates the tab's red point.
    bool radPoint = false;

    // Recomputes the tab's visibility flag and, unless every entry is found back, its red point,
    // from the list held (no request).
    virtual void AwardInfo() = 0;
    // 25000: the list is replaced by the entries in message order, then RefreshData runs.
    virtual void SetList(const std::vector<Message::AwardFindEntry>& entries) = 0;
    virtual void RefreshData() = 0;
    // 25001: one entry's new take states.
    virtual void AwardGet(std::int32_t id, std::int32_t freeState, std::int32_t itemState) = 0;
    // Whether the item is the token of an entry that can still be taken with a token.
    virtual bool IsHaveItemAward(std::int32_t itemId) const = 0;
    // Its lines of the welfare dump (the entries held); none by default.
    virtual void DumpLines(std::ostream&) const {}
};

// The welfare window's mediator, "WelfareMediators".
class WelfareWindowLayout {
public:
    static constexpr const char* NAME = "WelfareMediators";
    virtual ~WelfareWindowLayout() = default;

    // Lays the tabs out again and selects the asked tab (or the first shown one).
    virtual void initView(std::int32_t tab) = 0;
};
