#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/IDataModel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

namespace host {
class Notification;
class Proxy;
}  // namespace host
class StallProxy;
class StallSearchView;

// The market window's search child: the server's recent searches, the player's own searches and
// a name search over the whole item table; an item chosen (there, from a goods tip or another
// feature) asks the first page of booths selling it, tells the browser to show the item search
// and joins the player's searches, at most 24 of them.
class StallSearchMediator : public host::TableMediator<StallSearchMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "StallSearchMediator";
    static constexpr std::int32_t kPerPage = 6;
    // The player's searches kept; a further item is not added.
    static constexpr std::size_t kMySearchMax = 24;
    static constexpr std::int32_t kTextSearch = -1;
    static constexpr std::int32_t kMySearchTab = 1;
    static constexpr std::int32_t kLatelySearchTab = 2;

    StallSearchMediator();
    ~StallSearchMediator() override;
    static host::InterestTable<StallSearchMediator> Interests();

    // The ids of the item table, in table order, whose display name holds the text.
    static std::vector<std::int32_t> MatchItems(std::string_view text);

    StallProxy* stallProxy = nullptr;
    host::Proxy* roleInfo = nullptr;
    std::int32_t lastToggleIndex = kTextSearch;
    // The ids a name search found; a tab shows the model's own list instead.
    std::vector<std::int32_t> searchIdList;

    // The ids the window lists now.
    const std::vector<std::int32_t>& SearchIds() const;
    void ChooseTab(std::int32_t tab);
    void OnInput(std::string text);
    void ChooseItem(std::int32_t itemId);
    StallSearchView* View() const { return view_.Get(); }

    // The searches stay over a role change.
    void Reset() override {}

private:
    void OnOpen(const host::Notification& notification);
    void OnHotSearch();
    void OnSearchItem(std::int32_t itemId);

    void RebuildCells();
    void Hide();

    host::Handle<StallSearchView> view_;
    // The window may outlive this mediator: its buttons and cells reach it only through this.
    std::shared_ptr<StallSearchMediator*> self_ = std::make_shared<StallSearchMediator*>(this);
};
