#pragma once

#include <cstdint>
#include <memory>

#include "features/enhance/workshop/EquipMakeView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"

class ItemProxy;
namespace host {
class GameObject;
}

// The equipment workshop window: opens it on a tab behind the workshop's unlock, builds its tab
// bar, checks each tab's level gate, loads each tab's panel on first use and hands it to the
// panel's feature, shows the refine red point, and closes it with its panels.
class EquipMakeViewMediator : public host::TableMediator<EquipMakeViewMediator> {
public:
    static constexpr const char* NAME = "EquipMakeViewMediator";
    static constexpr const char* kUIPath = "UI/MakeView/EquipMakeView";
    static constexpr std::int32_t kWorkshopSystem = 5218;
    static constexpr std::int32_t kRefineSystem = 5233;
    static constexpr std::int32_t kWashSystem = 5266;
    static constexpr std::int32_t kRemakeSystem = 5267;

    // One tab: its pictures, its level gate (0: none), its panel's screen and slot, and the
    // notification that hands the panel over.
    struct Tab {
        const char* image;
        const char* selectedImage;
        std::int32_t system;
        const char* panelPath;
        int slot;
        const char* notification;
    };
    static const Tab kTabs[EquipMakeView::kTabCount];

    EquipMakeViewMediator();
    ~EquipMakeViewMediator() override;
    static host::InterestTable<EquipMakeViewMediator> Interests();

    EquipMakeView* View() const { return view_.Get(); }

    void ShowView(int tab);
    void OnChangeValue(int tab);
    void OnClickBtn_Close();
    void RefreshRedPoint();
    void setTabActive();

private:
    void OnOpen(const host::Notification& notification);
    void OnViewReady(EquipMakeView& view, int tab);
    void CreateTabBar(EquipMakeView& view);
    void OnPanelReady(const host::Handle<EquipMakeView>& window, int tab, host::GameObject& panel);
    // The tab's notification with the panel as its body.
    void Announce(int tab, host::GameObject& panel);

    ItemProxy* itemProxy_ = nullptr;
    host::Handle<EquipMakeView> view_;
    // The mediator while it lives: what a loading screen calls back on.
    std::shared_ptr<EquipMakeViewMediator*> self_ = std::make_shared<EquipMakeViewMediator*>(this);
};
