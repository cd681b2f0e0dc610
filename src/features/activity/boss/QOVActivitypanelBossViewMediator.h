#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
class Notification;
}  // namespace host

class QOVActivityPanelBossView;
class QOVActivitypanelBossItem;
class QOVActivitypanelBossPop;
class QOVActivitypanelBossViewProxy;
struct BossVo;

// The lords tab of the hall: loads its panel once under the tab's container, always on the
// forbidden-land page first, keeps the page across tab switches, polls while shown and walks the
// hero to a lord.
class QOVActivitypanelBossViewMediator : public host::TableMediator<QOVActivitypanelBossViewMediator> {
public:
    static constexpr const char* NAME = "QOVActivitypanelBossViewMediator";

    // BossViewPage.
    enum BossViewPage : std::int32_t { NONE = 0, WORLD = 1, FORBIDDEN = 2, N = 3 };

    QOVActivitypanelBossViewMediator();
    ~QOVActivitypanelBossViewMediator() override;
    static host::InterestTable<QOVActivitypanelBossViewMediator> Interests();

    QOVActivityPanelBossView* view() const { return view_.Get(); }
    // The lord pop-up while it is open.
    QOVActivitypanelBossPop* APBPop() const { return pop_.Get(); }
    std::int32_t curPage = NONE;
    // The lords of the page shown, in list order.
    const std::vector<const BossVo*>& pageBosses() const { return page_; }
    const std::vector<QOVActivitypanelBossItem*>& cells() const { return cells_; }

    void CheckTab(std::int32_t type);
    void setPage(std::int32_t page);
    void IsShowRedPoint();
    void requestUpdateData();
    void closePopUI();

private:
    void OnCreate(const host::Notification& n);
    void OnInfo();
    void OnGoToBoss(const host::Notification& n);
    void OnPop(const host::Notification& n);
    void OnViewReady(QOVActivityPanelBossView& view);
    void DrawCells();
    QOVActivitypanelBossViewProxy* proxy();

    QOVActivitypanelBossViewProxy* proxy_ = nullptr;
    host::Handle<QOVActivityPanelBossView> view_;
    host::Handle<QOVActivitypanelBossPop> pop_;
    std::vector<const BossVo*> page_;
    std::vector<QOVActivitypanelBossItem*> cells_;
    std::string lastLine_;
    std::shared_ptr<QOVActivitypanelBossViewMediator*> self_;
};
