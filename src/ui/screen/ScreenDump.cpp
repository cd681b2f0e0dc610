/*
 * Prints the screen manager's state as text: first the names on the navigation stack, then the
 * layers from 0 to 7 with their active screens.
 */
#include "ui/screen/ScreenDump.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/WidgetDump.h"
#include "ui/screen/UIManager.h"
#include "ui/view/BaseUIView.h"

void DumpOpenScreens(std::ostream& out) {
    if (!UIManager::instance()) {
        out << "no screen manager\n";
        return;
    }
    out << "navigation stack (bottom first):";
    const auto stack = UIManager::NavigationStack();
    if (stack.empty()) out << " empty";
    for (BaseUIView* view : stack) out << " " << view->uiAssetName();
    out << "\n";
    // Loading has to stay the highest value, or layers above it are left out.
    for (int value = 0; value <= static_cast<int>(CanvasLayerOption::Loading); ++value) {
        const auto layer = static_cast<CanvasLayerOption>(value);
        host::Canvas* canvas = UIManager::GetCanvasLayer(layer);
        // A layer the scene did not set up has no canvas.
        if (!canvas) continue;
        host::GameObject& object = canvas->GetGameObject();
        std::size_t shown = 0;
        // Each active child adds 1: three children with one inactive give 2.
        for (std::size_t i = 0; i < object.ChildCount(); ++i) shown += object.GetChild(i).ActiveSelf();
        // A hidden layer still has its active screens listed below.
        out << "layer " << CanvasLayerName(layer) << " (order " << value << ")"
            << (object.ActiveSelf() && canvas->IsEnabled() ? "" : " hidden") << ": " << shown << " open\n";
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            host::GameObject& screen = object.GetChild(i);
            if (!screen.ActiveSelf()) continue;
            host::DumpWidgetTree(screen, out, 1);
        }
    }
}
