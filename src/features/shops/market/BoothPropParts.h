#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "features/shops/SendBuyStallPropVO.h"
#include "features/shops/StallVO.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

namespace host {
class GameObject;
}

// One goods record of the selected booth: quality frame and icon, up to three count digits, the
// notice mark and the notice time left, the not-wearable mark, the name in its quality's colour,
// the price against the player's silver ingots and its currency's icon, and a marked frame. A tap
// on the cell asks to buy it, a tap on its frame asks for its tip. While the goods are under
// public notice by the server clock the cell counts the time down each frame.
class BoothPropParts : public DeclaredCell<BoothPropParts> {
public:
    static constexpr const char* kType = "BoothPropParts";

    host::Button* button = nullptr;
    host::Button* Quality = nullptr;
    host::Image* QualityImage = nullptr;
    host::Image* Icon = nullptr;
    host::Image* Count1 = nullptr;
    host::Image* Count2 = nullptr;
    host::Image* Count3 = nullptr;
    host::GameObject* PublicityIcon = nullptr;
    host::GameObject* UnEquip = nullptr;
    host::Text* PropName = nullptr;
    host::Text* Price = nullptr;
    host::Image* PriceIcon = nullptr;
    host::GameObject* Select = nullptr;
    host::Text* TimeText = nullptr;

    static auto Widgets() {
        using V = BoothPropParts;
        return std::array{
            Widget<&V::button>(""),
            Widget<&V::Quality>("Quality"),
            Widget<&V::QualityImage>("Quality"),
            Widget<&V::Icon>("Quality/Icon"),
            Widget<&V::Count1>("Quality/Count1"),
            Widget<&V::Count2>("Quality/Count2"),
            Widget<&V::Count3>("Quality/Count3"),
            ObjectAt<&V::PublicityIcon>("Quality/PublicityIcon"),
            ObjectAt<&V::UnEquip>("Quality/UnEquip"),
            Widget<&V::PropName>("PropName"),
            Widget<&V::Price>("Price"),
            Widget<&V::PriceIcon>("Price/Icon"),
            ObjectAt<&V::Select>("Select"),
            Widget<&V::TimeText>("Text"),
        };
    }

    // What the cell keeps of the goods it shows.
    StallPropVO stallPropVo;
    std::int64_t roleId = 0;
    std::int32_t index = 0;
    std::int32_t ItemId = 0;
    std::int32_t price = 0;
    std::int32_t priceItem = 0;
    std::int32_t StockCount = 0;
    std::int32_t tradeSec = 0;

    std::function<void(const SendBuyStallPropVO&)> BoothPropPartsOnClick;
    std::function<void(const StallPropVO&)> PropSearchTipOnClick;

    void SetBoothPropData(std::int64_t owner, const StallPropVO& goods, bool marked);

    // The notice time left, hours, minutes and seconds of whole seconds with whole days dropped
    // ("1:02:05", "10:00", "45", "07"); empty for none left.
    static std::string NoticeText(std::int64_t seconds);
    // Shows a count in up to three digit images (ones first): none for 1 or less, or 1000 and more.
    static void SetCountDigits(std::int32_t count, host::Image* ones, host::Image* tens,
                               host::Image* hundreds);
    // Whether the goods are under public notice at the server clock.
    bool UnderNotice() const;

    static host::GameObject& PartObject(host::GameObject& root, std::string_view path) {
        return CellObject(root, path);
    }

protected:
    void Awake() override { Bind(); }
    void OnBound() override;
    void Update() override;
};
