#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "core/model/IDataModel.h"
#include "features/shops/market/FilterconditionVO.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

namespace host {
class Notification;
}  // namespace host
class SetFilterView;
class StallProxy;

// The market's filter panel over the booth browser: the six conditions and their value lists.
// A chosen value goes to the browser at once; the confirm button searches the booths by the
// conditions, or, when no item could pass them, empties the booth list without asking the server.
// Other features search by conditions through the market window without the panel.
class SetFilterMediator : public host::TableMediator<SetFilterMediator>, public IDataModel {
public:
    static constexpr const char* NAME = "SetFilterMediator";
    static constexpr std::int32_t kConditions = 6;

    SetFilterMediator();
    ~SetFilterMediator() override;
    static host::InterestTable<SetFilterMediator> Interests();

    // The controls of the panel.
    void OnToggle(std::int32_t condition, bool on);
    void ChooseValue(std::int32_t condition, std::int32_t id);
    void OnReset();
    // The confirm button (fromButton) or the end of a search asked by another feature.
    void Confirm(bool fromButton);

    // Builds the value lists once.
    void BuildLists();
    // The name of a sub-type of a type: its entry's, else the "all" text.
    std::string SubTypeName(std::int32_t type, std::int32_t subType) const;
    // A record of the six values with the name of each.
    FilterconditionVO Named(const std::array<std::int32_t, kConditions>& values) const;
    // The values listed for a condition, in list order.
    const std::vector<FilterconditionIdmapNameVO>& ListOf(std::int32_t condition) const;

    SetFilterView* View() const { return view_.Get(); }
    // The conditions survive a return to role selection.
    void Reset() override {}

    std::shared_ptr<FilterconditionVO> filterconditionVo = std::make_shared<FilterconditionVO>();
    std::int32_t lastToogelIndex = -1;
    std::vector<FilterconditionIdmapNameVO> filterTypeList;
    std::map<std::int32_t, std::vector<FilterconditionIdmapNameVO>> filterConditionListByType;
    std::vector<FilterconditionIdmapNameVO> filterClanList;
    std::vector<FilterconditionIdmapNameVO> filterQualityList;
    std::vector<FilterconditionIdmapNameVO> filterLevelList;
    std::vector<FilterconditionIdmapNameVO> filterPublicityList;
    std::vector<FilterconditionIdmapNameVO> filterConditionPartsList;
    std::optional<glm::vec3> TwoTabStartPos;

private:
    void OnOpen(const host::Notification& notification);
    void OnSearchOneTitle();
    void OnClickFilter(const host::Notification& notification);

    void HideTwoTab();
    void ShowNames();
    void Novice(std::int32_t step);

    host::Handle<SetFilterView> view_;
    StallProxy* stallProxy_ = nullptr;
    bool listsBuilt_ = false;
    // What the buttons call through: a panel that outlives its mediator calls nobody.
    std::shared_ptr<SetFilterMediator*> self_ = std::make_shared<SetFilterMediator*>(this);
};
