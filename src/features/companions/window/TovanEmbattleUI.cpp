/*
 * Prepares the line-up popup for use: declared widgets first, then the three heads, then the list.
 * Heads and list that are already set are skipped, so a repeated call makes neither twice.
 */
#include "features/companions/window/TovanEmbattleUI.h"

#include <string>

#include "features/companions/window/TovanEmbattleHeadInfo.h"
#include "host/scene/GameObject.h"
#include "role/screens/ScreenParts.h"
#include "ui/list/DynamicInfinityListRenderer.h"

void TovanEmbattleUI::BindParts() {
    DeclareWidgets();
    for (std::size_t i = 0; i < infoList.size(); ++i) {
        if (infoList[i]) continue;
        // Index 0 looks up "infoList/head0", index 2 "infoList/head2".
        host::GameObject& head = screen_parts::Object(GetGameObject(), "infoList/head" + std::to_string(i));
        infoList[i] = &head.GetOrAddComponent<TovanEmbattleHeadInfo>();
        infoList[i]->Bind();
    }
    if (!list)
        list = &screen_parts::List(
            *this, "list",
            {{90, 110}, {6, 0}, 6, TovanEmbattleHeadInfo::kPath, TovanEmbattleHeadInfo::kType});
}
