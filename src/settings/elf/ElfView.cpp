/*
 * Creates the tab bar and passes each selection on to Action_Int.
 */
#include "settings/elf/ElfView.h"

#include "host/scene/GameObject.h"
#include "ui/widget/TabWindow.h"

void ElfView::BuildTabs() {
    DeclareWidgets();
    // An existing bar is kept, so repeated calls do not stack bars.
    if (cwd) return;
    // The callback holds a handle, not a pointer, so it can tell when the view is gone.
    host::Handle<ElfView> self(this);
    cwd = TabWindow::PictureTabs(kAtlas, {"Tab_0_UnSelect_ELF", "Tab_1_UnSelect_ELF"},
                                 {"Tab_0_OnSelect_ELF", "Tab_1_OnSelect_ELF"},
                                 [self](host::GameObject*, std::int32_t index, bool selected) {
                                     if (ElfView* view = self.Get(); view && selected && view->Action_Int)
                                         view->Action_Int(index);
                                 });
    TabWindow::PlaceBar(cwd, &tabNode->GetGameObject());
}
