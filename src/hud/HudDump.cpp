/*
 * Writes the HUD's state as text, then lets the panel, entry, mini-map and arrival dumps add their
 * parts. Widget mediators are known only by the callbacks filed through AddWidget, which Write
 * asks in the order of kWidgetMediators. The callbacks sit in one static map with no locking of
 * its own, so calls must not overlap across threads.
 */
#include "hud/HudDump.h"

#include <map>
#include <ostream>

#include "core/records/MainUIAddtionType.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "hud/ArrivalDump.h"
#include "hud/MainUIView.h"
#include "hud/MainUIViewMediator.h"
#include "hud/activity/PanelDump.h"
#include "hud/entries/EntrysDump.h"
#include "hud/minimap/MiniMapDump.h"
#include "ui/screen/UIManager.h"

namespace {

// The widget mediators that take a view from the HUD's hand-overs, in hand-over order.
constexpr const char* kWidgetMediators[] = {
    "MainUIChatBarViewMediator",        "MainUIMiniMapViewMediator",   "MainUIRightBottomEntryViewMediator",
    "MainUIRightTopEntrysViewMediator", "MainUIRoleInforViewMediator", "MainUISkillAreaViewMediator"};

std::map<std::string, std::function<bool()>>& Widgets() {
    static std::map<std::string, std::function<bool()>> widgets;
    return widgets;
}

const char* StateName(MainUIState state) {
    switch (state) {
        case MainUIState::NONE:
            return "NONE";
        case MainUIState::IN_SCREEN:
            return "IN_SCREEN";
        case MainUIState::OUT_SCREEN:
            return "OUT_SCREEN";
        case MainUIState::MOVING_IN:
            return "MOVING_IN";
        case MainUIState::MOVING_OUT:
            return "MOVING_OUT";
    }
    // The switch has no default, so a compiler can warn when an enumerator is added; a value
    // outside the enum ends up here.
    return "?";
}

const char* ToggleName(MainUIRightBottomToggleState state) {
    switch (state) {
        case MainUIRightBottomToggleState::NONE:
            return "NONE";
        case MainUIRightBottomToggleState::IN_SKILL:
            return "IN_SKILL";
        case MainUIRightBottomToggleState::IN_GROWTH:
            return "IN_GROWTH";
        case MainUIRightBottomToggleState::IN_ANIMATION:
            return "IN_ANIMATION";
    }
    return "?";
}

}  // namespace

void HudDump::AddWidget(const std::string& mediatorName, std::function<bool()> viewBound) {
    // Filing a name again replaces its earlier callback. A name that kWidgetMediators lacks is
    // stored but not printed.
    Widgets()[mediatorName] = std::move(viewBound);
}

// Afterwards the widgets read "not created" until they are filed again.
void HudDump::ResetForTests() { Widgets().clear(); }

void HudDump::Write(std::ostream& out) {
    const auto* view = dynamic_cast<const MainUIView*>(UIManager::GetUI(MainUIView::ASSET_NAME));
    out << "hud: " << MainUIView::ASSET_NAME << ' ' << (view ? "open" : "closed");
    if (view) out << " ready=" << (view->initFinish() ? "yes" : "no");
    const auto* mediator = host::Registered<MainUIViewMediator>();
    // Left out when the mediator isn't registered, which keeps that case apart from a count of 0.
    if (mediator) out << " readyRuns=" << mediator->readyRuns();
    out << '\n';
    out << "hud: MainUIAddtionType isShow=" << (MainUIAddtionType::isShow ? "true" : "false")
        << " loadingFinish=" << (MainUIAddtionType::loadingFinish ? "true" : "false")
        << " mainUIState=" << StateName(MainUIAddtionType::mainUIState)
        << " mainUIRightBottomToggleState=" << ToggleName(MainUIAddtionType::mainUIRightBottomToggleState)
        << '\n';
    for (const char* name : kWidgetMediators) {
        const auto found = Widgets().find(name);
        out << "hud: " << name << ' ';
        // An empty std::function counts as not filed, since calling it would throw
        // std::bad_function_call.
        if (found == Widgets().end() || !found->second) {
            out << "not created\n";
        } else {
            out << (found->second() ? "view bound" : "no view") << '\n';
        }
    }
    // Both pointers can be null here: view while the HUD is closed, mediator while it isn't
    // registered.
    PanelDump::Write(out, const_cast<MainUIView*>(view), mediator);
    EntrysDump::Write(out);
    MiniMapDump::Write(out);
    ArrivalDump::Write(out);
}
