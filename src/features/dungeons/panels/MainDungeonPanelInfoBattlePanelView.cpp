/*
 * Puts the statistics page component on a scene object; On can be called repeatedly, returning the
 * same bound component.
 */
#include "features/dungeons/panels/MainDungeonPanelInfoBattlePanelView.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"

MainDungeonPanelInfoBattlePanelView& MainDungeonPanelInfoBattlePanelView::On(host::GameObject& page) {
    auto& view = page.GetOrAddComponent<MainDungeonPanelInfoBattlePanelView>();
    view.Bind();
    return view;
}
