#pragma once

#include <cstdint>
#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class SevenRankRewardPanel;

// The reward panel of the seven-day ranking: every rank range of one ranking type with the
// player's school's rewards, in table order; a tap on the mask closes it.
class SevenRankRewardMediator : public host::TableMediator<SevenRankRewardMediator> {
public:
    static constexpr const char* NAME = "SevenRankRewardMediator";

    SevenRankRewardMediator();
    ~SevenRankRewardMediator() override;
    static host::InterestTable<SevenRankRewardMediator> Interests();

    SevenRankRewardPanel* Panel() const { return panel_.Get(); }
    std::int32_t rankType = 0;

    void Close();

private:
    void OnOpen(std::int32_t type);
    void Ready(SevenRankRewardPanel& panel, std::int32_t type);

    host::Handle<SevenRankRewardPanel> panel_;
    std::shared_ptr<SevenRankRewardMediator*> self_;
};
