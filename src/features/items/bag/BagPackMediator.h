#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "core/model/IDataModel.h"
#include "core/records/ItemVO.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "host/scene/Object.h"

class BagPackView;
class RoleInfoProxy;
struct CommonWidgetData;

namespace host {
class GameObject;
}

// The bag window's frame: opens the window on a tab, builds its tab bar once per login, shows a
// tab's page (loading it the first time) and hands the page its view; announces the window to the
// currency bar.
class BagPackMediator : public host::TableMediator<BagPackMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "BagPackMediator";
    static constexpr std::int32_t kTabCount = 3;

    BagPackMediator();
    ~BagPackMediator() override;
    static host::InterestTable<BagPackMediator> Interests();

    void OnBagPackOpen();
    void OnBagPackClose() { CloseView(); }
    void OnShowStove();
    void OnParcelTabOpen(const host::Notification& n);
    void OnUseHmzq();
    void OnStoveRedPoint();

    void showView(const std::string& name, std::any body = {});
    void createTab();
    void OnClickTabToggle(host::GameObject* tab, std::int32_t index, bool selected);
    void BagPackTabOnClick(std::int32_t index);
    void CloseView();
    void Reset() override;

    BagPackView* View() const { return view_.Get(); }
    std::int32_t lastIndex = -1;
    std::shared_ptr<CommonWidgetData> cwd;
    RoleInfoProxy* roleInfoProxy = nullptr;

private:
    // False (after the tip) when the player is below the stove's unlock level.
    bool StoveLevelPassed();
    void OnViewLoaded(BagPackView& view, const std::string& name, const std::any& body);
    void ShowPage(std::int32_t index, host::GameObject& root);
    void StandTabsAtTheLeft(CommonWidgetData& bar);

    host::Handle<BagPackView> view_;
    // The record a first opening keeps for the bag page until the page has loaded.
    ItemVOPtr pendingChoice_;
    bool choicePending_ = false;
    std::shared_ptr<BagPackMediator*> self_;
};
