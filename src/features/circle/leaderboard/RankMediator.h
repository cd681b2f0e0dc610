#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/circle/leaderboard/RankPo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class RankProxy;
class RankTab;
class RankView;
struct RankItemVO;
struct RankVO;
namespace host {
class Toggle;
}  // namespace host

// The leaderboard screen: the groups and boards of the board table as a two-level tab list, the
// filter strip of the chosen board, the request for the chosen board and filter, the help of a
// filter, and the drawing of the answer that matches what is chosen. Other screens open it on a
// board, or on a board and a filter.
class RankMediator : public host::TableMediator<RankMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "RankMediator";
    static constexpr std::int32_t kCompanionBoard = 6;

    RankMediator();
    ~RankMediator() override;
    static host::InterestTable<RankMediator> Interests();

    RankProxy* rankProxy = nullptr;
    // Group type to its boards in table order.
    std::map<std::int32_t, std::vector<RankPo>> Tab2RankListByTab1Type;
    // Group type and header text, in the order the groups first appear in the table.
    std::vector<std::pair<std::int32_t, std::string>> Tab1NameByTab1Type;
    std::optional<RankPo> rankPo;
    std::int32_t NowRankID = 0;
    std::int32_t NowRankFilterID = 0;
    bool checkRank = false;
    bool checkTitle = false;
    std::int32_t checkRankId = 0;
    std::int32_t checkTitleId = 0;

    RankView* View() const;
    void Reset() override;

    // The steps of the screen, public for the tests that walk them.
    void OnHeaderChanged(std::int32_t type, bool on);
    void OnBoardSelected(const RankPo& row);
    void OnFilterChosen(std::int32_t position, std::int32_t rankId);
    void ShowHelp();
    void DrawAnswer();
    void OnRowClicked(const RankItemVO& row);
    void OnHeadClicked(std::size_t slot);

private:
    void OnOpen();
    void OnOpenByRankId(std::int32_t rankId);
    void OnOpenByTitle(const std::vector<std::int32_t>& boardAndFilter);
    void OnUpdate();
    void Open();
    void OnDelivered(RankView& view);
    void Bind(RankView& view);
    void BuildMaps();
    void BuildTabList(RankView& view);
    void Close();
    void LayoutFilters(RankView& view, const RankPo& row, std::size_t count);
    bool CareerFilterShown(const RankPo& row, std::size_t filter) const;
    std::int32_t RequestFilterId(const RankPo& row, std::int32_t position) const;
    void DrawSlot(RankView& view, std::size_t slot, const RankItemVO& row, std::int32_t rankId);
    void DrawRows(RankView& view, const RankVO& answer);
    void DrawOwnLines(RankView& view, const RankVO& answer);
    std::vector<RankTab*> Tabs() const;

    host::Handle<RankView> mRankView;
    bool mapsBuilt_ = false;
    std::shared_ptr<RankMediator*> self_;
};
