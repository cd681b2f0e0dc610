#pragma once

#include <cstdint>
#include <memory>

#include "features/dungeons/bosschallenge/GuildPMRecordPanel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

// The record panel of the boss loot auction, in the mode it was opened with: 1 the entries the
// player won, 2 every dealt entry. Each auction list refills it while it is open.
class GuildPmRecordMediator : public host::TableMediator<GuildPmRecordMediator> {
public:
    static constexpr const char* NAME = "GuildPmRecordMediator";

    GuildPmRecordMediator();
    ~GuildPmRecordMediator() override;
    static host::InterestTable<GuildPmRecordMediator> Interests();

    void OnOpen(std::int32_t mode);
    void OnClose();
    void OnPmMsgs();
    void UpdateDataList();

    GuildPMRecordPanel* View() const { return view_.Get(); }
    std::int32_t EnterMode = 1;

private:
    void Init(GuildPMRecordPanel& view, std::int32_t mode);

    host::Handle<GuildPMRecordPanel> view_;
    std::shared_ptr<GuildPmRecordMediator*> self_;
};
