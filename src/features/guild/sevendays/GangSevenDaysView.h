#pragma once

#include <array>
#include <vector>

#include "host/scene/Object.h"
#include "ui/view/DeclaredView.h"

namespace host {
class Button;
class Text;
class Toggle;
}  // namespace host

class GangSevenDaysInfo;

// The seven-days raid ranking: today's and yesterday's tabs, the player's rank and time, and the
// rows of the ranking, fixed in the layout.
class GangSevenDaysView : public DeclaredView<GangSevenDaysView> {
public:
    static constexpr const char* kAssetName = "GangSevenDaysView";
    static constexpr const char* kPath = "UI/GangSevenDays/GangSevenDaysView";
    // The row cells a view built in code holds.
    static constexpr std::size_t kRows = 5;

    host::Button* btn_close = nullptr;
    host::Toggle* tog_today = nullptr;
    host::Toggle* tog_yesterday = nullptr;
    host::Text* txt_wdpm_value = nullptr;
    host::Text* txt_tgsj_value = nullptr;
    host::Text* txt_title = nullptr;
    host::Text* txt_prompt = nullptr;
    host::Text* txt_wdpm = nullptr;
    host::Text* txt_tgsj = nullptr;
    host::Text* txt_today = nullptr;
    host::Text* txt_yesterday = nullptr;
    std::vector<host::Handle<GangSevenDaysInfo>> infoList;

    static auto Widgets() {
        using V = GangSevenDaysView;
        return std::array{
            Widget<&V::btn_close>("btn_close"),
            Widget<&V::txt_title>("txt_title"),
            Widget<&V::txt_prompt>("txt_prompt"),
            Widget<&V::tog_today>("tabs/tog_today"),
            Widget<&V::txt_today>("tabs/tog_today/txt_today"),
            Widget<&V::tog_yesterday>("tabs/tog_yesterday"),
            Widget<&V::txt_yesterday>("tabs/tog_yesterday/txt_yesterday"),
            Widget<&V::txt_wdpm>("mine/txt_wdpm"),
            Widget<&V::txt_wdpm_value>("mine/txt_wdpm_value"),
            Widget<&V::txt_tgsj>("mine/txt_tgsj"),
            Widget<&V::txt_tgsj_value>("mine/txt_tgsj_value"),
        };
    }

    // Declares the widgets and collects the row cells under "infoList", making five where the
    // layout has none.
    void BindParts();
};
