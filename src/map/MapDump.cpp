/*
 * Writes the state of the map features to a stream as plain text: the map, the operation menu, the
 * revive window and the drinking panel, in that order. Each section looks up its mediator or proxy
 * anew and tests it for null, so a dump also works before those objects exist; it then reports
 * alive or closed and leaves the counters out.
 */
#include "map/MapDump.h"

#include <string>
#include <vector>

#include "core/records/RelivePo.h"
#include "core/records/ScenePo.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "map/area/MapViewMediator.h"
#include "map/operation/RoleOperationMediator.h"
#include "map/operation/RoleOperationView.h"
#include "map/revive/ReviveMediator.h"
#include "map/revive/ReviveProxy.h"
#include "map/tavern/BotMediator.h"
#include "map/tavern/BotProxy.h"
#include "world/scene/SceneController.h"

namespace MapDump {

namespace {

// The null test comes first, so callers may pass a view that does not exist and get false.
bool Shown(const host::Component* part) { return part && part->GetGameObject().ActiveInHierarchy(); }

// The ways the window builds: those of its last opening, else those the current scene lists.
std::vector<RelivePo> ReviveWays(const ReviveMediator* revive) {
    if (revive && !revive->m_rpList.empty()) return revive->m_rpList;
    if (!SceneController::curScenePo) return {};
    return ReviveMediator::WaysOf(SceneController::curScenePo->reliveWay);
}

void WriteRevive(std::ostream& out) {
    const ReviveProxy* proxy = ReviveProxy::Current();
    const auto* revive = host::Registered<ReviveMediator>();
    out << "revive: " << (proxy && proxy->m_roleDied ? "dead" : "alive") << ", window "
        << (revive && Shown(revive->view()) ? "open" : "closed");
    if (proxy)
        out << ", free " << proxy->m_freeNum << " scene " << proxy->m_reviveNum << " item "
            << proxy->m_itemNum;
    out << "\n";
    for (const RelivePo& way : ReviveWays(revive)) {
        out << "  way " << way.id << " " << way.name;
        // Only the way the countdown belongs to is marked: with m_reviveType 2 and 12 seconds
        // left, way 2 gets "counting 12 s" and the others get no suffix. The locked note needs
        // both the countdown and manual 1.
        const bool counted = revive && revive->counting() && way.id == revive->m_reviveType;
        if (counted) out << " counting " << revive->timeLeft() << " s";
        if (way.manual == 1 && counted) out << " (locked until 0)";
        out << "\n";
    }
}

void WriteDrinking(std::ostream& out) {
    const BotProxy* proxy = BotProxy::Current();
    const auto* panel = host::Registered<BotMediator>();
    const BotView* view = panel ? panel->view() : nullptr;
    out << "drinking panel: ";
    // The text widget must exist as well, because its content is printed; without it the panel is
    // reported as closed.
    if (view && Shown(view) && view->text) {
        const bool continues = Shown(view->btnContinue);
        out << "open \"" << view->text->text << "\" (" << (continues ? "continue" : "start") << ")";
    } else {
        out << "closed";
    }
    if (proxy)
        out << ", in the tavern " << (proxy->lastInBotArea ? "yes" : "no") << ", drinking "
            << (proxy->InBot() ? "yes" : "no") << ", bouts left " << proxy->todayLeftBotTime
            << ", drinks left " << proxy->currentLeftTime;
    out << "\n";
}

}  // namespace

void Write(std::ostream& out) {
    if (const MapViewMediator* map = MapViewMediator::Current()) out << map->Describe();
    const RoleOperationMediator* menu = RoleOperationMediator::Current();
    const RoleOperationView* view = menu ? menu->View() : nullptr;
    out << "operation menu: " << (view ? "open on " + view->m_fv.name : std::string("closed")) << "\n";
    if (view) {
        for (const std::string& label : view->Labels()) out << "  button " << label << "\n";
        // The preview is fetched once and kept for the length of the if; an empty one writes no
        // line.
        if (const std::string preview = view->PreviewText(); !preview.empty())
            out << "  preview " << preview << "\n";
    }
    WriteRevive(out);
    WriteDrinking(out);
}

}  // namespace MapDump
