#pragma once

#include <array>
#include <optional>

#include "core/records/RechargePo.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"

// One card of the recharge page: a product's name, icon, the currency it gives, its bonus, the
// first-purchase and recommendation marks, the days left on a bought card, and the tap that buys it.
class Item_Recharge : public DeclaredCell<Item_Recharge> {
public:
    static constexpr const char* kType = "Item_Recharge";
    static constexpr const char* kAtlas = "SpriteSheet/MallAssets";
    static constexpr const char* kDaysColour = "1f4f84";
    // The system parameter listing the products that need a VIP ticket, and the VIP functions of
    // its first, second and later places.
    static constexpr std::int32_t kVipTicketParam = 462;
    static constexpr std::array<std::int32_t, 3> kVipTickets{4, 5, 6};

    host::Image* Image_Icon = nullptr;
    host::Image* Image_Recommond = nullptr;
    host::Image* ImageFreePlay = nullptr;
    host::Image* Image_RewardBG = nullptr;
    host::Image* firstRecharge = nullptr;
    host::Image* Image_GetMoneyType = nullptr;
    host::Image* Image_Buy = nullptr;
    host::Text* Text_TitleName = nullptr;
    host::Text* Text_Des = nullptr;
    host::Text* Text_GetNum = nullptr;
    host::Text* Text_Reward = nullptr;
    host::Text* Text_LeftDay = nullptr;
    host::Button* Btn_Main = nullptr;
    std::optional<RechargePo> mPo;

    static auto Widgets() {
        using I = Item_Recharge;
        return std::array{
            Widget<&I::Image_Icon>("Image_Icon"),       Widget<&I::Image_Recommond>("Image_Recommond"),
            Widget<&I::ImageFreePlay>("ImageFreePlay"), Widget<&I::Image_RewardBG>("Image_RewardBG"),
            Widget<&I::firstRecharge>("firstRecharge"), Widget<&I::Image_GetMoneyType>("Image_GetMoneyType"),
            Widget<&I::Image_Buy>("Image_Buy"),         Widget<&I::Text_TitleName>("Text_TitleName"),
            Widget<&I::Text_Des>("Text_Des"),           Widget<&I::Text_GetNum>("Text_GetNum"),
            Widget<&I::Text_Reward>("Text_Reward"),     Widget<&I::Text_LeftDay>("Text_LeftDay"),
            Widget<&I::Btn_Main>("Btn_Main"),
        };
    }

    // Fills the card with a table row; `daysLeft` is the whole days a bought card still runs,
    // counting today, none for a product that shows no days.
    void UpdateUI(const RechargePo& po, std::optional<std::int32_t> daysLeft);
    void OnClickBtn_Main();

    // The amount of the first "id|amount" entry of a currency text; empty for an empty text.
    static std::string FirstAmount(const std::string& entries);
    // The VIP function a product key needs, from the list of system parameter 462; none when the
    // list does not name it.
    static std::optional<std::int32_t> VipTicketOf(std::int32_t key);

protected:
    void OnBound() override;
};
