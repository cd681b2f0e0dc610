/*
 * Binds the assistant window's widgets to members and gives access to its three panels.
 * DeclareWidgets fills the pointers from the paths in Widgets(), and BuildTabs then places the bar
 * under tabNode. A selected tab is reported through Action_Int, which the mediator sets, and the
 * mediator switches the panels through panelList. The panels' own components are fetched, or added
 * when absent, on access.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/scene/Object.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "settings/elf/Panel_Answer_Elf.h"
#include "settings/elf/Panel_Question_Elf.h"
#include "settings/elf/Panel_RelationGM_elfView.h"
#include "ui/view/DeclaredView.h"
#include "ui/widget/CommonWidgetData.h"

// The assistant window: the question input with its ask button and the list of keys asked
// before, the tab bar over the hot-topic, answer and GM contact panels, and the picture panel that
// answer links open.
class ElfView : public DeclaredView<ElfView> {
public:
    static constexpr const char* kAssetName = "ElfView";
    static constexpr const char* kAtlas = "SpriteSheet/ElfUI";

    // These pointers are null until DeclareWidgets has run; the members must not be dereferenced
    // before that.
    host::InputField* InputField_Question = nullptr;
    host::Button* Btn_Main = nullptr;
    host::Button* Panel_Keys = nullptr;
    host::Button* Btn_Arrow = nullptr;
    host::Button* Btn_Voice = nullptr;
    // Sits inside Grid, next to the entries the mediator creates for the keys asked.
    host::Button* Template_Key = nullptr;
    host::CanvasGroup* Grid = nullptr;
    host::Button* Btn_Close = nullptr;
    // Active on the first two tabs and switched off while the GM contact panel shows.
    host::CanvasGroup* hide = nullptr;
    // The roots carry the panels; their objects are switched on and off, while the panel
    // components are reached through the accessors below.
    host::CanvasGroup* Panel_Question_Root = nullptr;
    host::CanvasGroup* Panel_Answer_Root = nullptr;
    host::CanvasGroup* panel_GM_Root = nullptr;
    host::Button* GO_Pic = nullptr;
    host::Image* Image_Pic = nullptr;
    host::Button* Btn_Clost_Panel_Pic = nullptr;
    host::Text* Text_Title = nullptr;
    host::CanvasGroup* tabNode = nullptr;

    // Each row ties a member to its widget's path, with '/' stepping into a child, as in
    // "Panel_Keys/Grid/Template_Key". A new widget member needs a row here, or its pointer stays
    // null.
    static auto Widgets() {
        using V = ElfView;
        return std::array{
            Widget<&V::InputField_Question>("InputField_Question"),
            Widget<&V::Btn_Main>("Btn_Main"),
            Widget<&V::Panel_Keys>("Panel_Keys"),
            Widget<&V::Btn_Arrow>("Btn_Arrow"),
            Widget<&V::Btn_Voice>("Btn_Voice"),
            Widget<&V::Template_Key>("Panel_Keys/Grid/Template_Key"),
            Widget<&V::Grid>("Panel_Keys/Grid"),
            Widget<&V::Btn_Close>("Btn_Close"),
            Widget<&V::hide>("hide"),
            Widget<&V::Panel_Question_Root>("Panel_Question"),
            Widget<&V::Panel_Answer_Root>("Panel_Answer"),
            Widget<&V::panel_GM_Root>("panel_GM"),
            Widget<&V::GO_Pic>("GO_Pic"),
            Widget<&V::Image_Pic>("GO_Pic/Image_Pic"),
            Widget<&V::Btn_Clost_Panel_Pic>("GO_Pic/Btn_Clost_Panel_Pic"),
            Widget<&V::Text_Title>("Text_Title"),
            Widget<&V::tabNode>("tabNode"),
        };
    }

    // The three panels, by tab: hot topics, answers, GM contact.
    std::array<host::GameObject*, 3> panelList() {
        // The roots are dereferenced right below, so they must be bound first.
        DeclareWidgets();
        return {&Panel_Question_Root->GetGameObject(), &Panel_Answer_Root->GetGameObject(),
                &panel_GM_Root->GetGameObject()};
    }
    // These accessors dereference their root directly, so the view's widgets must already be
    // declared.
    Panel_Question_Elf& Panel_Question() { return Panel<Panel_Question_Elf>(*Panel_Question_Root); }
    Panel_Answer_Elf& Panel_Answer() { return Panel<Panel_Answer_Elf>(*Panel_Answer_Root); }
    Panel_RelationGM_elfView& panel_GM() { return Panel<Panel_RelationGM_elfView>(*panel_GM_Root); }

    // Null until BuildTabs has run, and the sign by which it knows the bar exists; the mediator
    // selects tabs through it.
    std::shared_ptr<CommonWidgetData> cwd;
    // Receives the index of a tab when it becomes selected, not when it loses the selection; while
    // empty, selections are ignored.
    std::function<void(std::int32_t)> Action_Int;

    // Builds the two-tab bar under tabNode (once).
    void BuildTabs();

private:
    // The component is added to the root on the first call and found again on later ones, so a
    // panel keeps its state between calls. Its widgets are declared each time, which lets callers
    // use the returned panel at once.
    template <class P>
    P& Panel(host::CanvasGroup& root) {
        P& panel = root.GetGameObject().GetOrAddComponent<P>();
        panel.DeclareWidgets();
        return panel;
    }
};
