/*
 * Builds the hub's tab strip and switches its page slots when a tab is chosen. CreateTabs gives
 * TabWindow a callback that ends in OnTab, which shows one slot, hides the others and passes the
 * index on through Action_Int. Start shows or hides the tabs by their features; it works on
 * GoTabBtns, so it has an effect only once CreateTabs has filled that list.
 */
#include "features/shops/hub/CommerceTotalView.h"

#include <string>

#include "core/facts/SharedFactsSeams.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/TabWindow.h"

namespace {

// The position is the page index. CreateTabs also finds the tab objects by these names, so a
// changed name changes that lookup too.
constexpr const char* kNormal[CommerceTotalView::kPages] = {"mc_UnSelect",
                                                            "Tab_0_UnSelect_Commerce",
                                                            "Tab_1_UnSelect_Commerce",
                                                            "Tab_2_UnSelect_Commerce",
                                                            "Tab_3_UnSelect_Commerce",
                                                            "menu_vip_normal"};
constexpr const char* kHighlight[CommerceTotalView::kPages] = {"mc_Select",
                                                               "Tab_0_OnSelect_Commerce",
                                                               "Tab_1_OnSelect_Commerce",
                                                               "Tab_2_OnSelect_Commerce",
                                                               "Tab_3_OnSelect_Commerce",
                                                               "menu_vip_highlight"};
// The features of the tabs of GoTabBtns, in order.
constexpr std::int32_t kTabFeatures[] = {5299, 5234, 5235, 5236, 5237};

}  // namespace

void CommerceTotalView::CreateTabs() {
    // cwd doubles as the mark that the strip is built.
    if (cwd) return;
    DeclareWidgets();
    // The callback is kept by the tab data, so it holds a handle that yields null once the view is
    // gone.
    host::Handle<CommerceTotalView> self(this);
    auto data = TabWindow::PictureTabs("SpriteSheet/MallAssets", {std::begin(kNormal), std::end(kNormal)},
                                       {std::begin(kHighlight), std::end(kHighlight)},
                                       [self](host::GameObject*, std::int32_t index, bool selected) {
                                           if (CommerceTotalView* view = self.Get())
                                               view->OnTab(index, selected);
                                       });
    data->m_verPos = {0, 258};
    cwd = data;
    host::GameObject& strip = TabWindow::PlaceBar(data, &tabNode->GetGameObject());
    GoTabBtns.clear();
    // Tab 0 is looked up as "Tab_mc_UnSelect", tab 1 as "Tab_Tab_0_UnSelect_Commerce".
    for (std::size_t i = 0; i + 1 < kPages; ++i)
        GoTabBtns.emplace_back(
            strip.FindChild(std::string(CommonWidget::ParentNodeName) + "/Tab_" + kNormal[i]));
    for (host::Handle<host::GameObject>& slot : List_Panel) slot = nullptr;
}

void CommerceTotalView::OnTab(std::int32_t index, bool selected) {
    // The call for a tab that loses its selection is ignored; the chosen tab's own call hides the
    // other slots.
    if (!selected) return;
    for (std::size_t i = 0; i < kPages; ++i)
        if (host::GameObject* page = List_Panel[i].Get())
            page->SetActive(static_cast<std::int32_t>(i) == index);
    // Runs after the slots are switched. If the chosen slot is still empty, no page is visible
    // until the listener has filled it.
    if (Action_Int) Action_Int(index);
}

void CommerceTotalView::Start() {
    DeclaredView::Start();
    for (std::size_t i = 0; i < GoTabBtns.size() && i < std::size(kTabFeatures); ++i)
        if (host::GameObject* tab = GoTabBtns[i].Get())
            tab->SetActive(SharedFactsSeams::SystemOpen(kTabFeatures[i]));
}
