#pragma once

#include <cstdint>
#include <vector>

#include "core/model/IDataModel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"

namespace host {
class Proxy;
}  // namespace host

// The market window's search panel as far as the booth pages need it: an item chosen for search
// (from the panel's lists, the goods tip's search button or another feature) asks the first page
// of booths selling it, tells the browser to show the item search and joins the recent searches.
class StallSearchMediator : public host::TableMediator<StallSearchMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "StallSearchMediator";
    static constexpr std::int32_t kPerPage = 6;

    StallSearchMediator();
    ~StallSearchMediator() override;
    static host::InterestTable<StallSearchMediator> Interests();

    // The market's model and the role's record, which the panel's full form lists from.
    host::Proxy* stallProxy = nullptr;
    host::Proxy* roleInfoProxy = nullptr;
    // The items searched here, latest last.
    std::vector<std::int32_t> recentSearches;

    // The searches stay over a role change.
    void Reset() override {}

private:
    void OnSearchItem(std::int32_t itemId);
};
