#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/time/DateTime.h"
#include "features/shops/giftbag/LimitShopPo.h"
#include "host/scene/Object.h"
#include "ui/view/DeclaredCell.h"

class Timer;
namespace host {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace host

// One gift-bag card: its name, icon, discount or rush label, limit or days left, one or two
// prices, the sold-out label, the rush progress and the countdown of an offer ending within a day,
// and its buy button.
class GiftView : public DeclaredCell<GiftView> {
public:
    static constexpr const char* kType = "GiftView";

    host::Text* Text_purchase = nullptr;
    host::Text* Text_discount = nullptr;
    host::Text* Text_name = nullptr;
    host::Image* Gift_icon = nullptr;
    host::Button* Btn_tips = nullptr;
    host::Button* Btn_buy = nullptr;
    host::Button* Btn_unBuy = nullptr;
    host::GameObject* price1 = nullptr;
    host::GameObject* price2 = nullptr;
    host::Text* Text_originalPrice = nullptr;
    host::Text* Text_curPrice = nullptr;
    host::Text* Text_peice2 = nullptr;
    host::Image* Img_currencyLeft = nullptr;
    host::Image* Img_currencyRight = nullptr;
    host::Image* Img_price2Currency = nullptr;
    host::Text* Text_ysq = nullptr;
    host::GameObject* Obj_jindu2 = nullptr;
    host::Text* Text_JinDu = nullptr;
    host::Image* Img_jd = nullptr;
    host::GameObject* Obj_jjs = nullptr;
    host::Text* Text_time = nullptr;

    std::int32_t id = 0;
    std::int32_t CurBuy = 0;
    std::int32_t CurTime = 0;
    std::shared_ptr<Timer> timer;
    std::int32_t LimitNum = 0;

    static auto Widgets() {
        using V = GiftView;
        return std::array{
            Widget<&V::Text_purchase>("Text/Text_zhekou"),
            Widget<&V::Text_discount>("Text/Text_discount"),
            Widget<&V::Text_name>("Text/Text_name"),
            Widget<&V::Gift_icon>("Bg/Image_icon"),
            Widget<&V::Btn_tips>("Bg/Image_icon"),
            Widget<&V::Btn_buy>("Button/ButtonBuy"),
            Widget<&V::Btn_unBuy>("Button/ButtonUnBuy"),
            ObjectAt<&V::price1>("Price1"),
            ObjectAt<&V::price2>("Price2"),
            Widget<&V::Text_originalPrice>("Price1/Text_price"),
            Widget<&V::Text_curPrice>("Price1/Text_Price"),
            Widget<&V::Text_peice2>("Price2/Text_price"),
            Widget<&V::Img_currencyLeft>("Price1/Image_gold_left"),
            Widget<&V::Img_currencyRight>("Price1/Image_gold_Right"),
            Widget<&V::Img_price2Currency>("Price2/Image_gold_Right"),
            Widget<&V::Text_ysq>("Text/Text_ysq"),
            ObjectAt<&V::Obj_jindu2>("Text/jindu2"),
            Widget<&V::Text_JinDu>("Text/jindu2/Text_jd1"),
            Widget<&V::Img_jd>("Text/jindu2/Image_jd"),
            ObjectAt<&V::Obj_jjs>("Text/endTime"),
            Widget<&V::Text_time>("Text/endTime/Text_time"),
        };
    }

    // Draws the card for the row and its offer entry (the entry's "|" fields).
    void Fill(const LimitShopPo& row, const std::vector<std::string>& entry);
    // The countdown's text of t seconds: hours, minutes and seconds of two digits each.
    static std::string TimeText(std::int32_t t);
    // A table date-time ("2027-01-02 10:00:00", "/" also taken, seconds optional), or none.
    static std::optional<DateTime> ParseDateTime(const std::string& text);

protected:
    void Start() override { Bind(); }
    void OnDestroy() override;

private:
    void Ordinary(const LimitShopPo& row, const DateTime& now);
    void Rush(const LimitShopPo& row, const DateTime& now, std::int32_t left);
    void Countdown(const LimitShopPo& row, const DateTime& now);
    void Tick();
    void Buttons(const LimitShopPo& row, bool single, std::int32_t left);
    void Buy(const LimitShopPo& row);
    void StopTimer();
};
