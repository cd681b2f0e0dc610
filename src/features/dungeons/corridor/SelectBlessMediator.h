#pragma once

#include <memory>
#include <vector>

#include "features/dungeons/corridor/BlessingItemVO.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class DynamicInfinityItem;
class SelectBlessingView;

// The blessing choice before a corridor stage: the blessings of system parameter 129, each bought
// in layers for the price of parameter 140 out of the corridor's points. Buying only counts on the
// corridor's model; the go button enters with the counts, and every way out forgets them.
class SelectBlessMediator : public host::TableMediator<SelectBlessMediator> {
public:
    static constexpr const char* NAME = "SelectBlessMediator";
    static constexpr const char* kPath = "UI/QOVActivity/EndlessCorridor/SelectBlessing";
    static constexpr std::int32_t kBlessingsParam = 129;
    static constexpr std::int32_t kCostsParam = 140;

    SelectBlessMediator();
    ~SelectBlessMediator() override;
    static host::InterestTable<SelectBlessMediator> Interests();

    SelectBlessingView* View() const { return view_.Get(); }
    const std::vector<std::shared_ptr<BlessingItemVO>>& Rows() const { return rows_; }

    // The rows of parameters 129 and 140 as the screen lists them.
    static std::vector<std::shared_ptr<BlessingItemVO>> BuildRows();
    // Buys one layer of the row's blessing.
    void Buy(BlessingItemVO& row);

private:
    void OnOpen();
    void Close();
    void OnViewReady(SelectBlessingView& view);
    void OnBuy(DynamicInfinityItem* cell);
    void Go();

    host::Handle<SelectBlessingView> view_;
    std::vector<std::shared_ptr<BlessingItemVO>> rows_;
    std::shared_ptr<SelectBlessMediator*> self_;
};
