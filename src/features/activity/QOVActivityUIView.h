#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"
#include "ui/widget/CommonWidgetData.h"

// The activity hall: a close button, the title, the tab bar's node and one panel per tab (daily
// activities, active degree, field lords, camp, battleground), whose contents the tabs' own
// mediators load.
class QOVActivityUIView : public DeclaredView<QOVActivityUIView> {
public:
    static constexpr const char* kAssetName = "QOVActivityUITemplate";
    static constexpr const char* kPath = "UI/QOVActivity/QOVActivityUITemplate";
    static constexpr const char* kAtlas = "SpriteSheet/activity";
    static constexpr std::int32_t kTabs = 5;
    // The tab images in bar order, normal and selected.
    static constexpr std::array<const char*, kTabs> kNormalImages = {"rc_wxz", "active_degree_normal",
                                                                     "lz_wxz", "zy_wxz", "zc_wxz"};
    static constexpr std::array<const char*, kTabs> kSelectedImages = {"rc_xz", "active_degree_highlighted",
                                                                       "lz_xz", "zy_xz", "zc_xz"};

    host::Button* btn_close = nullptr;
    host::Image* tabNode = nullptr;
    host::Image* Panel_Activity = nullptr;
    host::Image* Panel_Active_Degree = nullptr;
    host::Image* Panel_Feudal = nullptr;
    host::Image* Panel_Camp = nullptr;
    host::Image* Panel_Battleground = nullptr;
    host::Text* title = nullptr;

    static auto Widgets() {
        using V = QOVActivityUIView;
        return std::array{
            Widget<&V::btn_close>("MainBg/CommonTitle/BtnClose/Close"),
            Widget<&V::tabNode>("tabNode"),
            Widget<&V::Panel_Active_Degree>("Panel_Active_Degree"),
            Widget<&V::Panel_Activity>("Panel_Activity"),
            Widget<&V::Panel_Feudal>("Panel_Feudal"),
            Widget<&V::Panel_Camp>("Panel_Camp"),
            Widget<&V::Panel_Battleground>("Panel_Battleground"),
            Widget<&V::title>("MainBg/Tex_Title"),
        };
    }

    std::shared_ptr<CommonWidgetData> cwd;
    // Every call of the bar's tabs passes on to this.
    std::function<void(host::GameObject* tab, std::int32_t index, bool selected)> TabOnValueChanged;

    // Builds the tab bar under the tab node once.
    void Prepare();
    // The panel of tab 0 to 4; none for any other index.
    host::GameObject* Panel(std::int32_t index) const;
    // The red point of a tab; none when its tab is not there.
    host::GameObject* RedPoint(std::int32_t index) const;

private:
    void StandTabsAtTheRightEdge();

    host::Handle<host::GameObject> bar_;
};
