#pragma once

#include <memory>
#include <vector>

#include "features/welfare/window/findback/AwardFindData.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class Welfare_AwardFindProxy;
class Welfare_AwardFindView;
namespace host {
class Notification;
}

// The find-back tab: keeps the first screen the window hands it, lists the entries with a take
// open (free takes first, each group by end time and row), and redraws them after each take.
class Welfare_AwardFindMediator : public host::TableMediator<Welfare_AwardFindMediator> {
public:
    static constexpr const char* NAME = "Welfare_AwardFindMediator";

    Welfare_AwardFindMediator();
    static host::InterestTable<Welfare_AwardFindMediator> Interests();

    Welfare_AwardFindView* myPanel() const { return myPanel_.Get(); }
    // The entries on display, in display order.
    const std::vector<std::shared_ptr<AwardFindData>>& listData() const { return listData_; }

    // The display list from entries: open free takes, then those waiting only for a token take,
    // each by end time then row; fully taken entries are left out.
    static std::vector<AwardFindData> AddSortData(const std::vector<AwardFindData>& entries);

private:
    void OnOpen(const host::Notification& n);
    void OnTaken();
    void ShowView();

    // Fetched when the tab first opens.
    Welfare_AwardFindProxy* proxy = nullptr;
    host::Handle<Welfare_AwardFindView> myPanel_;
    std::vector<std::shared_ptr<AwardFindData>> listData_;
};
