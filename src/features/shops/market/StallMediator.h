#pragma once

#include <cstdint>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/shops/market/FilterView.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"
#include "ui/view/BaseUIView.h"

class StallProxy;

// The market window as far as its booth pages need it: the page of booths, loaded once on the
// Game layer and handed to the browser for all booths, followed booths, an item search or a search
// by conditions, and the own booth's page, loaded once and handed to its mediator.
class StallMediator : public host::TableMediator<StallMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "StallMediator";
    static constexpr const char* kShelvesPath = "UI/Stall/ShelvesView";

    StallMediator();
    static host::InterestTable<StallMediator> Interests();

    // The loaded pages; none before their first use or when their template is missing.
    FilterView* filterView() const { return filterView_.Get(); }
    BaseUIView* shelvesView() const { return shelvesView_.Get(); }

    // The windows are the process's: a role change keeps them.
    void Reset() override {}

private:
    void OnAllBooths();
    void OnFollowedBooths();
    void OnSearchItem(std::int32_t itemId);
    void OnSearchConditions(const std::vector<std::int32_t>& conditions);
    void OnShelves();
    // Loads the page of booths the first time; none when it cannot be loaded (logged).
    FilterView* Filter();

    StallProxy* stallProxy_ = nullptr;
    host::Handle<FilterView> filterView_;
    host::Handle<BaseUIView> shelvesView_;
};
