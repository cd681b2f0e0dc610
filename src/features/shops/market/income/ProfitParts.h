#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "features/shops/market/StallRecords.h"
#include "host/widgets/Graphic.h"
#include "ui/view/DeclaredCell.h"

// One sale on the income window: the item's frame, icon and count, the buyer, the unit price in
// its currency, when it was bought with what, and when its money is credited.
class ProfitParts : public DeclaredCell<ProfitParts> {
public:
    static constexpr const char* kType = "ProfitParts";

    host::Image* Quality = nullptr;
    host::Image* Icon = nullptr;
    host::Image* Count1 = nullptr;
    host::Image* Count2 = nullptr;
    host::Image* Count3 = nullptr;
    host::Text* RoleName = nullptr;
    host::Text* Price = nullptr;
    host::Image* PriceIcon = nullptr;
    host::Text* BuyInfo = nullptr;
    host::Text* Profit = nullptr;

    static auto Widgets() {
        using V = ProfitParts;
        return std::array{
            Widget<&V::Quality>("Quality"),       Widget<&V::Icon>("Quality/Icon"),
            Widget<&V::Count1>("Quality/Count1"), Widget<&V::Count2>("Quality/Count2"),
            Widget<&V::Count3>("Quality/Count3"), Widget<&V::RoleName>("RoleName"),
            Widget<&V::Price>("Price"),           Widget<&V::PriceIcon>("Price/Icon"),
            Widget<&V::BuyInfo>("BuyInfo"),       Widget<&V::Profit>("Profit"),
        };
    }

    void setData(const StallProfitVO& sale);
    // The quantity badge: units, tens and hundreds digits for 2 to 999, none otherwise.
    void setCount(std::int32_t quantity);
    // When the sale was made, by the device's calendar: "14:05" today, the weekday's text in the
    // same Sunday-started week, else "2026-12-24".
    static std::string getBuyTime(std::int64_t buySec);
    // When the money is credited: the text of "已到账" once the time passed, else the hours and
    // minutes left and the text of "后到账" ("2小时0分钟后到账").
    static std::string getProfit(std::int64_t incomeSec);
    // Whether goods listed until then are still announced by the device's clock.
    static bool getPublicityTime(std::int64_t tradeSec);

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

protected:
    void Awake() override { Bind(); }
};
