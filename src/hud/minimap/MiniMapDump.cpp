/*
 * Writes one line of state for each of four HUD displays, reading them through their mediators and
 * changing nothing. Each line is built the same way: without a mediator it says "not created",
 * with a mediator but no view it says "no view" or "closed", and with a view it gives the
 * visibility and, for some, a few figures. A reader can therefore tell a display that was never
 * set up from one that is merely not open.
 */
#include "hud/minimap/MiniMapDump.h"

#include <ostream>

#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "hud/levelup/LevelUpsMediator.h"
#include "hud/levelup/LevelUpsPanel.h"
#include "hud/levelup/PlayerLevelUpMediator.h"
#include "hud/levelup/PlayerLevelUpUIView.h"
#include "hud/minimap/MainUIMiniMapView.h"
#include "hud/minimap/MainUIMiniMapViewMediator.h"
#include "hud/power/BattlePowerChangeView.h"
#include "hud/power/BattlePowerChangeViewMediator.h"

namespace {

template <class M>
M* Mediator(const char* name) {
    // Without a current facade every lookup yields nullptr, so the dump still completes and
    // reports "not created".
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveMediator<M>(name) : nullptr;
}

// The state in the hierarchy counts, so a view that is active itself under an inactive parent
// reads as hidden.
const char* Shown(const host::Component& view) {
    return view.GetGameObject().ActiveInHierarchy() ? "shown" : "hidden";
}

}  // namespace

void MiniMapDump::Write(std::ostream& out) {
    out << "hud: minimap ";
    const auto* minimap = Mediator<MainUIMiniMapViewMediator>(MainUIMiniMapViewMediator::NAME);
    if (const MainUIMiniMapView* view = minimap ? minimap->View() : nullptr) {
        // The scene prints as 0 until the mediator has stored a scene row.
        out << Shown(*view) << " scene=" << (minimap->curScenPo() ? minimap->curScenPo()->id : 0)
            << " marks=" << view->icons.InUse().size() << " pool=" << view->icons.UnUsed().size()
            << " made=" << view->icons.Made() << '\n';
    } else {
        out << (minimap ? "no view" : "not created") << '\n';
    }

    out << "hud: level-up popup ";
    const auto* levelUp = Mediator<PlayerLevelUpMediator>(PlayerLevelUpMediator::NAME);
    if (const PlayerLevelUpUIView* popup = levelUp ? levelUp->levelupView() : nullptr) {
        const host::Text* level = popup->levelText.Get();
        out << Shown(*popup) << " level=" << (level ? level->text : std::string());
    } else {
        out << (levelUp ? "closed" : "not created");
    }
    // The flag is a static of the view class, so it can be printed even when there is no popup.
    out << " active=" << (PlayerLevelUpUIView::S_ISACTIVE ? "true" : "false") << '\n';

    out << "hud: world-level panel ";
    const auto* levels = Mediator<LevelUpsMediator>(LevelUpsMediator::NAME);
    const LevelUpsPanel* panel = levels ? levels->Panel() : nullptr;
    out << (panel ? Shown(*panel) : (levels ? "closed" : "not created")) << '\n';

    out << "hud: power banner ";
    const auto* banner = Mediator<BattlePowerChangeViewMediator>(BattlePowerChangeViewMediator::NAME);
    if (const BattlePowerChangeView* view = banner ? banner->View() : nullptr) {
        const host::CanvasGroup* group = view->ItemGroup();
        // A banner without a canvas group prints alpha 0, the same as one that is fully faded out.
        out << Shown(*view) << " alpha=" << (group ? group->alpha : 0.0f)
            << " inPlace=" << (banner->needShow() ? "true" : "false") << '\n';
    } else {
        out << (banner ? "closed" : "not created") << '\n';
    }
}
