#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/shops/SendBuyStallPropVO.h"
#include "features/shops/StallVO.h"
#include "features/shops/market/FilterView.h"
#include "features/shops/market/FilterconditionVO.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"
#include "ui/view/BaseUIView.h"

class BoothParts;
class BoothPropParts;
class StallProxy;
namespace host {
class Notification;
}

// The market window's page of booths: all booths page by page (six a page), narrowed by an item
// search or by filter conditions, or the followed booths; the selected booth's goods, their buy
// panel and tip, following and unfollowing, and a private chat with the owner. Mode, conditions
// and page outlive a role change.
class FilterMediator : public host::TableMediator<FilterMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "FilterMediator";
    static constexpr const char* kSetFilterPath = "UI/Stall/SetFilterView";
    static constexpr std::int32_t kPerPage = 6;
    static constexpr std::size_t kBoothCells = 6;
    static constexpr std::size_t kGoodsCells = 8;
    static constexpr std::size_t kMostFollowed = 6;
    static constexpr float kPanelSeconds = 0.3f;

    FilterMediator();
    ~FilterMediator() override { *self_ = nullptr; }
    static host::InterestTable<FilterMediator> Interests();

    std::int32_t FilterType = 0;
    StallDataType nowDataType = StallDataType::None;
    std::shared_ptr<FilterconditionVO> filterconditionVo = std::make_shared<FilterconditionVO>();
    std::int32_t itemId = 0;
    std::int32_t pageCount = 1;
    std::int32_t pageMax = 0;
    std::int32_t priceSort = 0;
    std::int32_t publicityState = -1;
    std::int64_t roleId = 0;
    std::int32_t nowSelectIndex = 0;
    std::int32_t lastIndex = -1;
    std::int32_t searchId = 0;

    FilterView* view() const { return view_.Get(); }
    // The cells of the held page (they live under it; none once it is gone).
    const std::vector<BoothParts*>& boothCells() const { return boothCells_; }
    const std::vector<BoothPropParts*>& goodsCells() const { return goodsCells_; }

    // The level range of a level band (0: 0 to 101; n from 1 to 8: 10n + 20 to 10n + 29, the
    // last to 101; any other: 0 to 0).
    static std::pair<std::int32_t, std::int32_t> LevelRange(std::int32_t band);

    // The controls, as their buttons call them.
    void NextPage();
    void PreviousPage();
    void ChooseNotice(std::int32_t state);
    void ChooseSort(std::int32_t sort);
    void Follow();
    void Unfollow();
    void PrivateChat();
    void CloseSearchBox();
    void FilterButton();
    // A goods cell's tap.
    void Buy(const SendBuyStallPropVO& goods);
    void SelectBooth(std::int64_t owner, std::int32_t index);

    // The page as one line: mode, page of pages, sort and notice state, the booths drawn, the
    // selected owner and the goods drawn.
    void Dump(std::ostream& out) const;

    void Reset() override {}

private:
    void OnAllShow(const host::Notification& notification);
    void OnConcernsShow(const host::Notification& notification);
    void OnSearchAppoint(const host::Notification& notification);
    void OnSearchType(const std::vector<std::any>& body);
    void OnConcernData();
    void OnSearchData();
    void OnSearchMoreTitle();
    void OnSearchOneTitle(std::int32_t item);
    void OnCondition(const std::shared_ptr<FilterconditionVO>& conditions);

    bool Take(FilterView* page);
    void SetUpPage();
    void LayOutModeBar();
    void ConditionSummary();
    void SearchTitle(std::int32_t item);
    void Search(std::int32_t notice, std::int32_t sort, std::int32_t page);
    void ShowFollowed();
    void ShowPage();
    void DrawBooths();
    void DrawGoods();
    void ShowGoodsTip(const StallPropVO& goods);
    void SetPageText();
    void ShowFilterPanel();
    void HideFilterPanel();
    bool FilterPanelVisible() const;

    StallProxy* stallProxy_ = nullptr;
    host::Handle<FilterView> view_;
    host::Handle<BaseUIView> setFilter_;
    std::optional<glm::vec3> setFilterStartPos_;
    std::vector<StallVO>* stallList_ = nullptr;
    std::vector<BoothParts*> boothCells_;
    std::vector<BoothPropParts*> goodsCells_;
    // The page and its cells may outlive this mediator: what they call reaches it only through this.
    std::shared_ptr<FilterMediator*> self_ = std::make_shared<FilterMediator*>(this);
};
