#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "features/shops/mall/StoreSubPage.h"
#include "ui/view/BaseUIView.h"
#include "ui/view/DeclaredView.h"
#include "ui/view/OnceGuard.h"

class DynamicInfinityListRenderer;
class Moon_Center;
namespace host {
class Button;
class GameObject;
class Image;
class InputField;
class ScrollRect;
class Text;
class Toggle;
}  // namespace host

// The mall page of the trade hub: the gold, silver and month-card tabs with their lists, the
// detail panel of the selected row (name, description, currency, price, limit caption, bought
// counter, count and total) and the currency bar.
class StoreView : public DeclaredView<StoreView> {
public:
    static constexpr const char* kAssetName = "Stroe";
    static constexpr const char* kPath = "UI/CommerceView/Stroe";
    // The page parts switched per tab; the last is the currency help panel.
    static constexpr std::size_t kParts = 5;

    host::Button* btn_Arrow = nullptr;
    host::Button* btn_Add = nullptr;
    host::Button* btn_Reduce = nullptr;
    host::Button* btn_Buy = nullptr;
    host::Button* panel_Btn = nullptr;
    std::array<host::Toggle*, 3> list_Toggle_Store{};
    host::Text* expenditure = nullptr;
    host::Text* purchase = nullptr;
    host::Text* number = nullptr;
    host::Text* grade = nullptr;
    host::Text* price = nullptr;
    host::Button* tishi = nullptr;
    host::InputField* inputField = nullptr;
    host::Button* inputButton = nullptr;
    host::GameObject* key = nullptr;
    host::Image* img_Lock = nullptr;
    host::Text* text_Title = nullptr;
    host::Text* ditance = nullptr;
    host::Text* introduce = nullptr;
    host::Image* diamand = nullptr;
    host::Text* label = nullptr;
    host::Text* label1 = nullptr;
    host::Text* buy = nullptr;
    host::Text* moon_Text = nullptr;
    host::Image* img_Buy = nullptr;
    host::Image* img_SellEmpty = nullptr;
    host::Button* btn_MoonBuy = nullptr;
    host::Text* text_FormerPrice = nullptr;
    host::Text* text_NowPrice = nullptr;
    host::Text* text_MoonRefresh = nullptr;
    DynamicInfinityListRenderer* commodity_Scroll = nullptr;
    DynamicInfinityListRenderer* commodity_Scroll_Moon = nullptr;
    DynamicInfinityListRenderer* commodity_Scroll_Silver = nullptr;
    host::GameObject* objRect = nullptr;
    std::array<host::GameObject*, kParts> gam{};
    host::Image* img_TipPos = nullptr;
    Moon_Center* moon_Center = nullptr;
    host::Image* Img_redPoint = nullptr;
    host::ScrollRect* scrSilverStore = nullptr;
    host::ScrollRect* scrGoldStore = nullptr;
    host::Image* resourceLeft = nullptr;
    host::Button* resourceRight = nullptr;
    host::Text* txtResourceLeft = nullptr;
    host::Text* txtResourceRight = nullptr;
    StoreSubPage curChooseType{0};

    static auto Widgets() {
        using V = StoreView;
        return std::array{
            Widget<&V::btn_Arrow>("btn_Arrow"),
            Widget<&V::btn_Add>("btn_Add"),
            Widget<&V::btn_Reduce>("btn_Reduce"),
            Widget<&V::btn_Buy>("btn_Buy"),
            Widget<&V::panel_Btn>("panel_Btn"),
            Widget<&V::expenditure>("expenditure"),
            Widget<&V::purchase>("purchase"),
            Widget<&V::number>("number"),
            Widget<&V::grade>("grade"),
            Widget<&V::price>("price"),
            Widget<&V::tishi>("tishi"),
            Widget<&V::inputField>("inputField"),
            Widget<&V::inputButton>("inputButton"),
            Widget<&V::img_Lock>("img_Lock"),
            Widget<&V::text_Title>("text_Title"),
            Widget<&V::ditance>("ditance"),
            Widget<&V::introduce>("introduce"),
            Widget<&V::diamand>("diamand"),
            Widget<&V::label>("label"),
            Widget<&V::label1>("label1"),
            Widget<&V::buy>("buy"),
            Widget<&V::moon_Text>("moon_Text"),
            Widget<&V::img_Buy>("img_Buy"),
            Widget<&V::img_SellEmpty>("img_SellEmpty"),
            Widget<&V::btn_MoonBuy>("btn_MoonBuy"),
            Widget<&V::text_FormerPrice>("text_FormerPrice"),
            Widget<&V::text_NowPrice>("text_NowPrice"),
            Widget<&V::text_MoonRefresh>("text_MoonRefresh"),
            Widget<&V::img_TipPos>("img_TipPos"),
            Widget<&V::Img_redPoint>("Img_redPoint"),
            Widget<&V::scrSilverStore>("commodityList_Silver/listContainer"),
            Widget<&V::scrGoldStore>("commodityList_Rmb/listContainer"),
            Widget<&V::resourceLeft>("TabMenu/resource1"),
            Widget<&V::resourceRight>("TabMenu/resource2"),
            Widget<&V::txtResourceLeft>("Text/Text_Num2"),
            Widget<&V::txtResourceRight>("Text/Text_Num1"),
        };
    }

    // Finds or builds the parts the widget list cannot declare: the tabs, the lists, the page
    // parts, the keypad anchor and the month price block. Once.
    void BindParts();
    StoreSubPage getChooseType() const { return curChooseType; }
    // Stores the tab and fills the currency bar for it.
    void setResrouce(StoreSubPage type, std::int32_t left, std::int32_t right);

private:
    OnceGuard bound_;
};
