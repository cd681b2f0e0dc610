#pragma once

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

#if CLIENT_DEV_TOOLS

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "map/devtools/GMView.h"

class Timer;

// One record the GM window's search found: which table and its row id. The row is looked up when
// it is drawn, so a search result never outlives a reloaded table.
struct GMRecord {
    GMView::LIST_TYPE type = GMView::LIST_TYPE::ITEM;
    std::int32_t id = 0;
};

// The GM tool's commands and client-side cheats, and the last search of its window. Commands go
// to the server as world-channel chat lines; the server reads them and answers nothing of its own.
class GMProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "GMProxy";
    static constexpr std::int32_t kExpItem = 100001;
    static constexpr std::int32_t kCopperItem = 100002;
    static constexpr std::int32_t kLastMoneyItem = 100013;
    static constexpr std::int32_t kMoneyCount = 100000000;
    static constexpr std::int32_t kOneKeyEquip = 101002;
    static constexpr std::int32_t kBagCostParam = 1;
    static constexpr std::int32_t kMaxStrengthenLevel = 100;

    GMProxy();
    ~GMProxy() override;
    static GMProxy* Current();
    void Reset() override;

    // A text holding "cframe=" sets the combat housekeeping interval and sends nothing; any other
    // text goes out as a GM line.
    void sendCommand(const std::string& text);
    void addItem(std::int32_t id, std::int32_t count, bool bound);
    void switchTask(std::int32_t id);
    void switchScene(std::int32_t id);
    void addMonster(std::int32_t id);
    void changeTime(std::int32_t h, std::int32_t m, std::int32_t s);
    // Refuses an impossible date with "日期错误".
    void changeDate(std::int32_t y, std::int32_t m, std::int32_t d);
    static bool isDateAvalible(std::int32_t y, std::int32_t m, std::int32_t d);
    void win();
    void lose();
    void revive();
    void die();
    void revertDateTime();
    void addMGZDPoint(std::int32_t points);
    void refreshSSFE();
    void enterDungeon(std::int32_t id);

    void levelup();
    void levelup10();
    void addMoney();
    void abilityLevelup();
    void unlockBag();
    // One step of the automatic strengthen; it goes on by itself while the switch is on and some
    // slot is below level 100, and turns the switch off when none is.
    void strengthen();
    void changeLogSwitch();
    // Flips the speed-up switch; the speed given is the one for "on", 5 is used for "off".
    void switchCheatSpeed(std::int32_t speedOn);
    void changeSpeed(std::int32_t speed);
    void OnHeroCreated();

    static std::string getColor(std::int32_t quality);
    static std::string getWholeName(const GMRecord& record, bool useColor);
    // The GB2312 pinyin initials of the characters above code 127.
    static std::string getPingyinName(std::string_view name);
    static std::string getFirstChar(char32_t character);
    // Fills poList with the records of the type's table whose display text or initials hold the
    // text (every record for an empty one).
    void Search(GMView::LIST_TYPE type, const std::string& text);

    std::vector<GMRecord> poList;
    bool isCheatSpeed = false;
    bool isAutoStrengthen = false;
    bool isShowLog = false;
    // The speed last asked for (changeSpeed has no effect of its own).
    std::int32_t currentSpeed = 0;

private:
    // Runs the step after the delay on the frame's timers, unless the proxy is gone by then.
    void After(float seconds, std::function<void(GMProxy&)> step);

    std::vector<std::shared_ptr<Timer>> timers_;
    std::shared_ptr<GMProxy*> self_;
};

#else

// Without the developer tools the row holds a proxy with no commands.
class GMProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "GMProxy";
    GMProxy();
    void Reset() override {}
};

#endif
