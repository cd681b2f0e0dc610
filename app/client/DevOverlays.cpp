/*
 * Puts the developer overlays on a kept object and prints the GUI controls the last event left
 * behind. The two halves share nothing: the first needs a living engine, the second only reads the
 * GUI's list.
 */
#include "DevOverlays.h"

#include "host/gui/Gui.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#if CLIENT_DEV_TOOLS
#include "util/devtools/ConsoleDebuggerDisplay.h"
#include "util/devtools/DebugLog.h"
#include "util/log/Logger.h"
#endif

void AddDevOverlays() {
#if CLIENT_DEV_TOOLS
    host::GameObject& overlays = host::GameObject::Create("DevOverlays");
    // Without this the first scene load would destroy the object and the overlays with it.
    host::Engine::Require().Scenes().DontDestroyOnLoad(overlays);
    overlays.AddComponent<Logger>();
    overlays.AddComponent<DebugLog>();
    overlays.AddComponent<ConsoleDebuggerDisplay>().Log = true;
#endif
}

namespace {

const char* KindName(host::GuiKind kind) {
    switch (kind) {
        case host::GuiKind::Area:
            return "area";
        case host::GuiKind::Button:
            return "button";
        case host::GuiKind::Label:
            return "label";
        case host::GuiKind::TextField:
            return "text field";
        case host::GuiKind::ScrollView:
            return "scroll view";
        case host::GuiKind::Texture:
            return "texture";
    }
    // Reached only by a value outside the listed kinds; the line still prints.
    return "?";
}

}  // namespace

void DumpGuiControls(std::ostream& out) {
    const auto& controls = host::Gui::LastEvent();
    out << "GUI controls (" << controls.size() << "):\n";
    for (const host::GuiControl& control : controls) {
        // A label with font size 14 prints as: label [10, 20, 100 x 30] font 14 "Hi". A zero size
        // or an empty text is left out.
        out << "  " << KindName(control.kind) << " [" << control.rect.x << ", " << control.rect.y << ", "
            << control.rect.width << " x " << control.rect.height << "]";
        if (control.fontSize != 0) out << " font " << control.fontSize;
        if (!control.text.empty()) out << " \"" << control.text << "\"";
        out << "\n";
    }
}
