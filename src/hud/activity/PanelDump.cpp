/*
 * Writes the state of the HUD's activity panels as text lines starting with "hud: panel". Write
 * walks the panels in a fixed order, hands the battle panel to BattlePanel, and ends with the
 * currency bar, which it finds through the facade instead of the view. Small helpers turn objects,
 * texts and timers into words, so that dead handles and empty texts still give output. Most panels
 * are reached through their On method, which adds and binds the component if it is lacking, so a
 * dump can itself add components and children to the scene.
 */
#include "hud/activity/PanelDump.h"

#include <ostream>
#include <string>

#include "features/dungeons/panels/DefendFBView.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "hud/MainUIView.h"
#include "hud/MainUIViewMediator.h"
#include "hud/activity/DefendFBNewView.h"
#include "hud/activity/MGZDMiniMapView.h"
#include "hud/activity/QOVActivityPanelBattleFieldView.h"
#include "hud/dragon/DragonBattleInfoView.h"
#include "hud/guildwar/GangSevenDaysBattleInfo.h"
#include "hud/guildwar/GangWarsFinalBattleInfo.h"
#include "hud/guildwar/GangWarsInfoView.h"
#include "hud/navigation/NavigationMediator.h"
#include "hud/navigation/NavigationView.h"
#include "util/timer/Timer.h"

namespace {

// Printed for a countdown without text, and for the revive time while its group is hidden.
constexpr const char* kNoTime = "--:--";

// Looks at the object's own flag only, so a panel under an inactive parent still reads "shown".
// Null reads "hidden".
std::string Shown(const host::GameObject* object) {
    return object && object->ActiveSelf() ? "shown" : "hidden";
}

// A text as the player reads it; a countdown that shows nothing shows no time.
std::string Said(const host::Handle<host::Text>& text) {
    // A dead handle and an empty text look the same here: the output then has a bare label such as
    // "left=".
    return text && !text->text.empty() ? text->text : "";
}
// An empty text becomes "--:--", while a text such as "01:30" passes through unchanged.
std::string Clock(const host::Handle<host::Text>& text) {
    const std::string said = Said(text);
    return said.empty() ? kNoTime : said;
}

// Keeps a timer that was never made ("none") apart from one that exists but is not running
// ("stopped").
std::string Running(const std::shared_ptr<Timer>& timer) {
    return timer ? (timer->isRuning ? "running" : "stopped") : "none";
}

// Each test adds 0 or 1, and the handle is checked before it is followed. One dead, one inactive
// and one active image give 1.
int ShownCount(const QOVActivityPanelBattleFieldView::Flags& images) {
    int count = 0;
    for (const auto& image : images) count += image && image->GetGameObject().ActiveSelf();
    return count;
}

// Writes one header line, then one line per active section. The sections are tested independently,
// so several can appear in the same dump.
void BattlePanel(std::ostream& out, MainUIView& view, const MainUIViewMediator* mediator) {
    auto* panel = QOVActivityPanelBattleFieldView::On(view.battleFieldView.Get());
    out << "hud: panel BattleField ";
    if (!panel) {
        out << "absent\n";
        return;
    }
    out << Shown(&panel->GetGameObject());
    // Comes before the early return below, so the ready timer is reported even while the panel is
    // hidden.
    if (mediator) out << " readyTimer=" << Running(mediator->BattleReadyTimer());
    out << '\n';
    // Section flags are the sections' own and may still be set under a hidden panel, so they are
    // not looked at then.
    if (!panel->GetGameObject().ActiveSelf()) return;
    if (panel->gb_ssd_info && panel->gb_ssd_info->ActiveSelf())
        out << "hud: panel BattleField arena time=" << Clock(panel->txt_info_time)
            << " left=" << Said(panel->txt_info_left) << " right=" << Said(panel->txt_info_right) << '\n';
    if (panel->gb_hszd_info && panel->gb_hszd_info->ActiveSelf())
        out << "hud: panel BattleField camps time=" << Clock(panel->txt_hszd_time)
            << " left=" << Said(panel->txt_hszd_leftNum) << " right=" << Said(panel->txt_hszd_rightNum)
            << " flags=" << ShownCount(panel->hszdLeftQiList) << '/' << ShownCount(panel->hszdRightQiList)
            << '\n';
    if (panel->gb_gangWars_info && panel->gb_gangWars_info->ActiveSelf())
        out << "hud: panel BattleField guildWar time=" << Clock(panel->txt_gangWars_time)
            << " left=" << Said(panel->txt_gangWars_left_num)
            << " right=" << Said(panel->txt_gangWars_right_num) << '\n';
    if (panel->gb_gangWarsFinal_info && panel->gb_gangWarsFinal_info->ActiveSelf())
        out << "hud: panel BattleField finals time=" << Clock(panel->txt_gangWarsFinal_time)
            << " left=" << Said(panel->txt_gangWarsFinal_left_num)
            << " right=" << Said(panel->txt_gangWarsFinal_right_num)
            << " curses=" << Said(panel->txt_gangWarsFinal_left_buffNum) << '/'
            << Said(panel->txt_gangWarsFinal_right_buffNum) << '\n';
}

}  // namespace

// Both pointers may be null. Without a view only the currency bar is written; without a mediator
// the timers, mark count and boss count are left out.
void PanelDump::Write(std::ostream& out, MainUIView* view, const MainUIViewMediator* mediator) {
    if (view) {
        BattlePanel(out, *view, mediator);
        // Reads the map's object directly rather than through On, so this line adds no component
        // to it.
        if (view->mgzdMiniMap) {
            out << "hud: panel MGZDMiniMap " << Shown(view->mgzdMiniMap.Get());
            if (mediator)
                out << " marks=" << mediator->MiniMapMarkCount()
                    << " timer=" << Running(mediator->MiniMapTimer());
            out << '\n';
        }
        if (auto* guard = DefendFBNewView::On(view->defendFBNewView.Get()))
            out << "hud: panel DefendFBNewView " << Shown(&guard->GetGameObject()) << '\n';
        if (host::GameObject* box = view->DefendFBView.Get()) {
            out << "hud: panel DefendFBView " << Shown(box);
            // GetComponent only looks, so a box without the component gets its shown or hidden
            // state alone. The same holds while the component has no data.
            if (const auto* guard = box->GetComponent<::DefendFBView>(); guard && guard->Data())
                out << " wave=" << Said(guard->Text_Wave) << " next=" << Clock(guard->Text_Time)
                    << " finish=" << (Said(guard->Text_Finish).empty() ? "no" : "yes");
            out << '\n';
        }
        if (auto* info = GangWarsInfoView::On(view->gangWarsInfoView.Get())) {
            out << "hud: panel GangWars_Info " << Shown(&info->GetGameObject());
            // Details follow only for an active panel; the line break is written either way, so
            // each panel keeps one complete line.
            if (info->GetGameObject().ActiveSelf())
                out << " pairing=" << Clock(info->txt_time) << " finals=" << Clock(info->txt_js_time);
            out << '\n';
        }
        if (auto* finals = GangWarsFinalBattleInfo::On(view->gangWarsFinalBattleInfo.Get())) {
            out << "hud: panel GangWarsFinalBattleInfo " << Shown(&finals->GetGameObject());
            // The revive text counts only while its group is active; otherwise the placeholder is
            // printed, whatever the text holds.
            if (finals->GetGameObject().ActiveSelf())
                out << " staff=" << Clock(finals->txt_zhangTime) << " curse=" << Clock(finals->txt_huaTime)
                    << " revive="
                    << (finals->gb_revive && finals->gb_revive->ActiveSelf() ? Said(finals->txt_reviveTime)
                                                                             : kNoTime);
            out << '\n';
        }
        if (auto* days = GangSevenDaysBattleInfo::On(view->gangSevenDaysBattleInfo.Get())) {
            out << "hud: panel GangSevenDaysBattleInfo " << Shown(&days->GetGameObject());
            if (days->GetGameObject().ActiveSelf())
                out << " stage=" << Said(days->txt_num_value) << " time=" << Clock(days->txt_time_value);
            out << '\n';
        }
        if (auto* dragon = DragonBattleInfoView::On(view->dragonBattleInfoView.Get())) {
            out << "hud: panel DragonBattleInfoView " << Shown(&dragon->GetGameObject());
            if (dragon->GetGameObject().ActiveSelf()) {
                int rows = 0;
                // Counts live, active rows only, so entries in the list that are dead or hidden do
                // not add to the number.
                for (const auto& row : dragon->teamInfoList) rows += row && row->GetGameObject().ActiveSelf();
                out << " rows=" << rows;
                // Addition binds tighter than the stream operator, so the two tests are summed
                // first: ids 7 and 0 print bosses=1.
                if (mediator) out << " bosses=" << (mediator->Boss1Id() != 0) + (mediator->Boss2Id() != 0);
            }
            out << '\n';
        }
        // The button handle is tested before its object is taken; a missing button writes no line
        // at all.
        if (host::GameObject* parkour = view->btnParkour ? &view->btnParkour->GetGameObject() : nullptr) {
            out << "hud: panel ParkourItem " << Shown(parkour);
            if (parkour->ActiveSelf()) out << " time=" << Clock(view->txtParkourCond);
            out << '\n';
        }
    }
    // Stands outside the view check, so the bar is reported even when no HUD view was passed.
    const auto* bar = host::Registered<NavigationMediator>();
    if (bar) {
        // Uses the hierarchy flag, unlike Shown, so a bar under an inactive parent reads "hidden";
        // so does a missing view.
        const NavigationView* shown = bar->View();
        out << "hud: panel NavigationView "
            << (shown && shown->GetGameObject().ActiveInHierarchy() ? "shown" : "hidden")
            << " requests=" << bar->OpenViews().size() << " pushed=" << bar->ClosedViews().size() << '\n';
    }
}
