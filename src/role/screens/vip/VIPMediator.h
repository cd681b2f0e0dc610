#pragma once

#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"
#include "ui/list/ListRecord.h"

class VIPPanel;
class VipProxy;

// Fills the VIP page once the commerce window has loaded it, and keeps it in step with the VIP
// level and the bought gifts.
class VIPMediator : public host::TableMediator<VIPMediator> {
public:
    static constexpr const char* NAME = "VIPMediator";
    static constexpr float kScrollSeconds = 0.4f;

    VIPMediator();
    static host::InterestTable<VIPMediator> Interests();

    // The page while it lives.
    VIPPanel* Page() const { return page_.Get(); }

private:
    void OnOpenVip(const host::Notification& notification);
    void OnUpdateVipInfo();
    void UpdateInfo();

    VipProxy* Vip() const;

    host::Handle<VIPPanel> page_;
    std::shared_ptr<ListRecords> levels_;
};
