#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/shops/SendBuyStallPropVO.h"
#include "features/shops/market/FilterView.h"
#include "features/shops/market/StallRequests.h"
#include "features/shops/market/StallView.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"
#include "ui/view/BaseUIView.h"

class StallProxy;
struct CommonWidgetData;
namespace host {
class GameObject;
}

// The market window: opens it on the tab its opener asks for, loads the booth browser (all and
// followed booths) and the own booth's page into its page area once each, and switches a child
// window on for the page that asks for it, handing the child's object and the page's record to
// the child's mediator.
class StallMediator : public host::TableMediator<StallMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "StallMediator";
    static constexpr const char* kShelvesPath = "UI/Stall/ShelvesView";
    static constexpr std::int32_t kStallSystem = 5209;
    enum Tab : std::int32_t { kAllTab = 0, kConcernTab = 1, kShelvesTab = 2 };

    StallMediator();
    ~StallMediator() override;
    static host::InterestTable<StallMediator> Interests();

    std::shared_ptr<CommonWidgetData> cwd;
    // The tab shown; -1 before any.
    std::int32_t curTab = -1;
    StallProxy* stallProxy = nullptr;

    StallView* view() const { return view_.Get(); }
    // The loaded pages; none before their first use or once the window has gone.
    FilterView* filterView() const;
    BaseUIView* shelvesView() const;

    void OnClickTab(host::GameObject* tab, std::int32_t index, bool selected);
    void SearchAppointProp(std::int32_t itemId);
    void SearchTypeProp(const std::vector<std::int32_t>& filter);
    void CloseView();
    // The window's state as text: open or not, the tab and title, the children switched on.
    void Dump(std::ostream& out) const;
    // Forgets the tab bar; the window itself is the process's.
    void Reset() override;

private:
    enum class Opening { All, Concerns, Shelves, SearchItem, SearchType };

    void Open(Opening how);
    void Shown(StallView& shown);
    void createTab();
    void ShowPage(std::int32_t tab);
    // The page, loaded into the page area the first time; none when it cannot be loaded (logged).
    FilterView* Filter();
    BaseUIView* Shelves();
    void HideShelves();
    void HideFilter();
    // Switches the child on and raises its notification with the object, and the record if any.
    void ShowChild(host::GameObject* child, const char* name);
    template <class Record>
    void ShowChild(host::GameObject* child, const char* name, const Record& record);

    void OnAll() { Open(Opening::All); }
    void OnConcerns() { Open(Opening::Concerns); }
    void OnShelves() { Open(Opening::Shelves); }
    void OnSearchItem(std::int32_t itemId);
    void OnSearchType(const std::vector<std::int32_t>& filter);
    void OnRedPoint(bool show);
    void OnSearchOpen();
    void OnBuyProp(const SendBuyStallPropVO& offer);
    void OnCheckProfit();
    void OnAddCell();
    void OnBuyTip(const SendBuyStallPropVO& offer);
    void OnShelvesTip(const SendShelvesVO& shelves);
    void OnShelvesPer(const PropShelvesOrOffVO& goods);

    Opening opening_ = Opening::All;
    std::int32_t searchItem_ = 0;
    std::vector<std::int32_t> searchFilter_;
    host::Handle<StallView> view_;
    std::shared_ptr<StallMediator*> self_;
};
