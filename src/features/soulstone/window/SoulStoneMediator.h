#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "core/model/IDataModel.h"
#include "features/soulstone/window/SoulStoneView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class RoleInfoProxy;
class SoulStoneProxy;
struct CommonWidgetData;
namespace host {
class GameObject;
class Notification;
}  // namespace host

// Opens the soul-stone window on a tab, loads each tab's screen the first time it is chosen and
// hands it to the tab's mediator by the tab's notification, and keeps the soul-stone red point
// up to date on every item change.
class SoulStoneMediator : public host::TableMediator<SoulStoneMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "SoulStoneMediator";
    static constexpr int kTabCount = static_cast<int>(SoulStoneView::kTabs);
    static constexpr int kMakeTab = 4;

    SoulStoneMediator();
    ~SoulStoneMediator() override;
    static host::InterestTable<SoulStoneMediator> Interests();

    SoulStoneProxy* soulStoneProxy = nullptr;
    RoleInfoProxy* roleInfoProxy = nullptr;
    std::int32_t curTabIndex = 0;
    std::any parm;
    std::shared_ptr<CommonWidgetData> cwd;

    SoulStoneView* view() const { return view_.Get(); }

    void OnClickTabToggle(host::GameObject* tab, int index, bool isSelect);
    void CloseView();
    void Reset() override;

private:
    void OnOpenTab(const host::Notification& n);
    void OnItemsChanged(const host::Notification& n);
    void Shown(SoulStoneView& shown);
    void createTab();
    void hiddenAll();
    void SetTitle();
    void RaiseOpen(int tab);

    host::Handle<SoulStoneView> view_;
    std::shared_ptr<SoulStoneMediator*> self_;
};
