#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/scene/GameObject.h"
#include "host/scene/Object.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/widget/CommonWidgetData.h"

// What a window with tabs shares: its bar of picture tabs, built from a description and placed
// under the window's tab node, and the screens of its tabs, each loaded once under the panel the
// window hands it and only refilled on later openings.
class TabWindow {
public:
    // What a tap on the bar runs: false for the tab that loses the selection, true for the one
    // that gets it.
    using Tap = std::function<void(host::GameObject* tab, std::int32_t index, bool selected)>;

    // The description of a bar of picture tabs from one atlas, in one column: each tab's picture,
    // and its picture while selected, in the tabs' order.
    static std::shared_ptr<CommonWidgetData> PictureTabs(std::string atlas, std::vector<std::string> pictures,
                                                         std::vector<std::string> selected, Tap tap);
    // The same from a table of rows, each naming its two pictures (`&Row::normal, &Row::selected`).
    template <class Rows, class Picture, class Selected>
    static std::shared_ptr<CommonWidgetData> PictureTabs(std::string atlas, const Rows& rows, Picture picture,
                                                         Selected selected, Tap tap) {
        std::vector<std::string> pictures, chosen;
        for (const auto& row : rows) {
            pictures.emplace_back(std::invoke(picture, row));
            chosen.emplace_back(std::invoke(selected, row));
        }
        return PictureTabs(std::move(atlas), std::move(pictures), std::move(chosen), std::move(tap));
    }
    // The description of a bar of captioned tabs in one row, each drawn with its own end pictures,
    // without a background, five apart.
    static std::shared_ptr<CommonWidgetData> NamedTabs(std::vector<std::string> names, Tap tap);

    // The bar the description gives, built under the parent at its origin and unit scale (without
    // a parent, where it was built). Throws as CommonWidget::CreateTabTips does.
    static host::GameObject& PlaceBar(const std::shared_ptr<CommonWidgetData>& data,
                                      host::GameObject* parent);

    // A tab's screen under the window's panel: loaded once (then `loaded` runs, on the view that
    // the handle then holds) and only refilled on later openings (`reopened`). A load that
    // finishes after the owner, or the panel, is gone is dropped.
    template <class View, class Owner>
    static void OpenUnder(host::GameObject& panel, std::weak_ptr<Owner*> owner, host::Handle<View>& view,
                          std::function<void()> reopened, std::function<void(View&)> loaded) {
        if (view) {
            reopened();
            return;
        }
        host::Handle<host::GameObject> under(&panel);
        host::Handle<View>* into = &view;
        OpenScreenFor<View>(owner, View::kPath, {CanvasLayerOption::Game, false, false, false},
                            [under, into, loaded](Owner&, View& tab) {
                                if (!under) return;
                                tab.Prepare();
                                *into = &tab;
                                tab.GetGameObject().SetParent(under.Get(), false);
                                loaded(tab);
                            });
    }
};
