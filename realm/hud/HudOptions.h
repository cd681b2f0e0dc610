#pragma once

#include "realm/Realm.h"

namespace realm {

class CenterDesk;
class PanelDesk;

// The HUD's point queries, centre and panels.
struct HudOptions : NoOptions {
    bool AttachTo(Realm& realm);
    // The panels, made on the first ask (the race sets them before they attach).
    PanelDesk& Panels(Realm& realm);

    CenterDesk* center = nullptr;
    PanelDesk* panels = nullptr;
};

}  // namespace realm
