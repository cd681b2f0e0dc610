#include "features/dungeons/panels/MainDungeonPanelInfoBattlePanelView.h"

#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"

MainDungeonPanelInfoBattlePanelView& MainDungeonPanelInfoBattlePanelView::On(host::GameObject& page) {
    auto& view = page.GetOrAddComponent<MainDungeonPanelInfoBattlePanelView>();
    view.Bind();
    return view;
}

void MainDungeonPanelInfoBattlePanelView::Bind() {
    if (bound_) return;
    bound_ = true;
    host::GameObject& root = GetGameObject();
    const auto button = [&root](const char* path) {
        return host::Handle<host::Button>(&screen_parts::Part<host::Button>(root, path));
    };
    Button_1 = button("Button_1");
    Button_2 = button("Button_2");
    Button_3 = button("Button_3");
    Button_4 = button("Button_4");
    Grid_Container = host::Handle<host::GameObject>(&screen_parts::Object(root, "Grid_Container"));
}
