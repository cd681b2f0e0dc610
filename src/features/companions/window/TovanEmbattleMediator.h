#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "features/companions/model/TovanVO.h"

#include "features/companions/window/TovanEmbattleUI.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class DynamicInfinityItem;
class TovanEmbattleHeadInfo;
class TovanProxy;

// The line-up popup: up to three companions at positions 0 to 2, swapped or removed, and the
// priority option. Every change goes to the server as the whole line-up; the popup redraws when the
// server confirms it.
class TovanEmbattleMediator : public host::TableMediator<TovanEmbattleMediator> {
public:
    static constexpr const char* NAME = "TovanEmbattleMediator";

    TovanEmbattleMediator();
    ~TovanEmbattleMediator() override;
    static host::InterestTable<TovanEmbattleMediator> Interests();

    TovanEmbattleUI* viewUI() const { return viewUI_.Get(); }
    bool isChangePos = false;
    std::int64_t changePos = -1;

    // Taps, as the popup binds them.
    void OnHeadTap(std::size_t head);
    void OnRemoveTap(std::size_t head);
    void OnListTap(DynamicInfinityItem* cell);
    void OnCheckTap();
    void Close();
    // The line-up change for the companion, deploying or removing; false when nothing was sent.
    bool ChangeLineUp(std::int64_t id, bool deploying);

    // The position map a change would send: none when nothing is to be sent; `full` when a
    // deployment found the three positions taken.
    struct Plan {
        std::optional<std::map<std::int32_t, std::int64_t>> positions;
        bool full = false;
    };
    static Plan PlanLineUp(const std::vector<std::shared_ptr<TovanVO>>& companions, std::int64_t id,
                           bool deploying, std::int64_t changePos);

private:
    void OnShow();
    void OnLineUp();
    void OnPriority(const std::int32_t& check);
    void OnClosePop();
    void Redraw();

    TovanProxy* proxy = nullptr;
    host::Handle<TovanEmbattleUI> viewUI_;
    std::shared_ptr<TovanEmbattleMediator*> self_;
};
