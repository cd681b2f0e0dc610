#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "features/welfare/window/findback/AwardFindData.h"
#include "host/scene/Task.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicInfinityItem.h"
#include "ui/view/DeclaredCell.h"

struct AwardRetrievePo;

// One missed reward: the activity's icon and name, the time left to find it back (counting down
// each second), the free take and the token take with the token's icon and bag count, or the
// labels of the takes done.
class Welfare_AwardFindItem : public DeclaredCell<Welfare_AwardFindItem, DynamicInfinityItem> {
public:
    static constexpr const char* kType = "Welfare_AwardFindItem";
    static constexpr const char* kPath = "UI/Welfare/Welfare_AwardFindItem";

    host::Image* icon = nullptr;
    host::Text* text_Name = nullptr;
    host::Text* text_Time = nullptr;
    host::Button* btn_FreeFind = nullptr;
    host::Button* btn_TokenFind = nullptr;
    host::Button* btn_GetWay = nullptr;
    host::Image* Img_icon = nullptr;
    host::GameObject* get = nullptr;
    host::Text* text_Prop = nullptr;
    host::GameObject* text_ymfzh = nullptr;
    host::GameObject* text_ylpzh = nullptr;

    // The countdown in seconds.
    std::int64_t time = 0;
    const AwardRetrievePo* po = nullptr;
    AwardFindData data;
    std::int32_t id = 0;

    static auto Widgets() {
        using T = Welfare_AwardFindItem;
        return std::array{
            Widget<&T::icon>("icon"),
            Widget<&T::text_Name>("text_Name"),
            Widget<&T::text_Time>("text_Time"),
            Widget<&T::btn_FreeFind>("btn_FreeFind"),
            Widget<&T::btn_TokenFind>("get/btn_TokenFind"),
            Widget<&T::btn_GetWay>("btn_GetWay"),
            Widget<&T::Img_icon>("get/Img_icon"),
            ObjectAt<&T::get>("get"),
            Widget<&T::text_Prop>("get/text_Prop"),
            ObjectAt<&T::text_ymfzh>("text_ymfzh"),
            ObjectAt<&T::text_ylpzh>("text_ylpzh"),
        };
    }

    // The time left as the cell writes it: days and hours above a day, hours and minutes above an
    // hour, minutes and seconds above a minute, else seconds.
    static std::string GetTime(std::int64_t seconds);

    // The token take: without a token in the bag, the quick-buy offer of one token; else 25001.
    void TokenFind();

protected:
    void Start() override { Bind(); }
    void OnRenderer() override;

private:
    host::Task Countdown();
    host::Coroutine countdown_;
};
