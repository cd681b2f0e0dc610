#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredCell.h"
#include "ui/view/DeclaredView.h"

struct GuildDividendPo;

// A tab of the dividend window: the activity it stands for.
class GangProfitTabView : public host::Component {
public:
    std::int32_t m_tabId = -1;
    std::int32_t m_key = -1;
    std::string m_name;
};

// One milestone row: its name, text, worth, the progress towards it or its completion mark, and
// its stars.
class GangProfitValue : public DeclaredCell<GangProfitValue> {
public:
    static constexpr const char* kType = "GangProfitValue";
    static constexpr std::size_t kStars = 5;

    host::Text* Name = nullptr;
    host::Text* Content = nullptr;
    host::Text* Value = nullptr;
    host::Text* Count = nullptr;
    host::Image* Complete = nullptr;
    host::GameObject* List = nullptr;

    static auto Widgets() {
        using V = GangProfitValue;
        return std::array{
            Widget<&V::Name>("Name"),
            Widget<&V::Content>("Content"),
            Widget<&V::Value>("Value/Value"),
            Widget<&V::Count>("Value/Count"),
            Widget<&V::Complete>("Value/Complete"),
            ObjectAt<&V::List>("List"),
        };
    }

    void ResetValue(std::int32_t progress, const GuildDividendPo* row);
    // The lit stars, for the screens' readers.
    std::size_t LitStars();
};

// The dividend window: the activity tabs, the selected activity's milestones and the total.
class GangProfitView : public DeclaredView<GangProfitView> {
public:
    static constexpr const char* kAssetName = "GangProfit";
    static constexpr const char* kPath = "UI/GangProfit/GangProfit";

    host::Image* tabGroup = nullptr;
    host::Image* rowList = nullptr;
    host::Text* total = nullptr;
    host::Button* btnClose = nullptr;

    static auto Widgets() {
        using V = GangProfitView;
        return std::array{
            Widget<&V::tabGroup>("Node/TabList1/Viewport/Content"),
            Widget<&V::rowList>("Node/TabList2/Viewport/Content"),
            Widget<&V::total>("Node/Other/Value/Num"),
            Widget<&V::btnClose>("Node/Tittle/CommonTitle/BtnClose/Close"),
        };
    }
};
