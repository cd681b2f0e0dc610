/*
 * Resolves the gem panel's widgets once, ties the tabs and the slot toggles to their two groups,
 * and fills the slots and holes arrays. DeclareWidgets must run first, because the tab, group and
 * template pointers used afterwards are null until then.
 */
#include "features/enhance/gems/GemView.h"

#include "features/enhance/gems/Equiphole.h"
#include "host/scene/GameObject.h"
#include "host/widgets/LayoutGroup.h"

void GemView::BindParts() {
    // A repeat call ends here, so no toggle is registered with its group a second time.
    if (partsBound_) return;
    partsBound_ = true;
    DeclareWidgets();
    TabEquip->group = TabMenu;
    TabMenu->Register(*TabEquip);
    TabPet->group = TabMenu;
    TabMenu->Register(*TabPet);
    for (std::size_t i = 0; i < kSlots; ++i) {
        // Object names count from 1 and the array from 0: i = 0 binds Slot1, i = 7 binds Slot8.
        host::Toggle& toggle =
            DeclareWidget<host::Toggle>("Scroll View/Viewport/Content/Slot" + std::to_string(i + 1));
        toggle.group = SlotContent;
        SlotContent->Register(toggle);
        Equiphole& cell = toggle.GetGameObject().GetOrAddComponent<Equiphole>();
        cell.Bind();
        slots[i] = &cell;
    }
    for (std::size_t h = 0; h < kHoles; ++h) {
        // For h = 1 the path is MidView/bg/left, so the lock's text is looked up at
        // MidView/bg/left/lock/Text.
        const std::string path = std::string("MidView/bg/") + kHoleNames[h];
        GemHoleParts& hole = holes[h];
        hole.bg = &DeclareWidget<host::Button>(path + "/bg");
        hole.lock = &DeclareWidget<host::Button>(path + "/lock");
        hole.lockText = &DeclareWidget<host::Text>(path + "/lock/Text");
        hole.add = &DeclareWidget<host::Image>(path + "/add");
        hole.quality = &DeclareWidget<host::Image>(path + "/quality");
        hole.icon = &DeclareWidget<host::Image>(path + "/icon");
        hole.level = &DeclareWidget<host::Text>(path + "/level/Text");
        hole.upLevel = &DeclareWidget<host::Button>(path + "/GemUpLevelBtn");
        hole.red = &DeclareWidget<host::Image>(path + "/Red");
        hole.setEffect = &DeclareWidget<host::Image>(path + "/JS_xiangqian");
        hole.openEffect = &DeclareWidget<host::Image>(path + "/JS_chuandai");
        hole.red->GetGameObject().SetActive(false);
    }
    // The bag gems stand one below the other.
    GemContent->GetGameObject().GetOrAddComponent<host::VerticalLayoutGroup>();
    Red->GetGameObject().SetActive(false);
    GemSetTemplate->GetGameObject().SetActive(false);
}
