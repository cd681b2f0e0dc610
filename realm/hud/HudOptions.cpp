/*
 * Makes the HUD's three desks and attaches them to the realm's server, keeping pointers to the
 * centre and the panels.
 */
#include "realm/hud/HudOptions.h"

#include "realm/Realm.h"
#include "realm/hud/CenterDesk.h"
#include "realm/hud/PanelDesk.h"
#include "realm/hud/PointQueryDesk.h"

namespace realm {

PanelDesk& HudOptions::Panels(Realm& realm) {
    if (!panels) panels = &realm.Make<PanelDesk>();
    return *panels;
}

bool HudOptions::AttachTo(Realm& realm) {
    GameServer& server = realm.Server();
    realm.Make<PointQueryDesk>().AttachTo(server);
    center = &realm.Make<CenterDesk>();
    center->AttachTo(server);
    // Goes through Panels so that switches set earlier sit on the desk attached here.
    Panels(realm).AttachTo(server);
    return true;
}

}  // namespace realm
