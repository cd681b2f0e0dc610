#pragma once

#include <cstdint>
#include <memory>

#include "features/companions/recruit/collection/RecCollectionPanel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

// Opens the pool preview of a recruit type, built anew from the pool table on each open.
class RecCollectionMediator : public host::TableMediator<RecCollectionMediator> {
public:
    static constexpr const char* NAME = "RecCollectionMediator";
    static constexpr float kRelayoutStep = 0.1f;

    RecCollectionMediator();
    ~RecCollectionMediator() override;
    static host::InterestTable<RecCollectionMediator> Interests();

    RecCollectionPanel* view() const { return panel_.Get(); }
    // The section a pool row of the group goes to: 0 the first companions, 1 the second, 2 items.
    static int SectionOf(std::int32_t group);

private:
    void OnOpen(std::int32_t type);
    void Loaded(RecCollectionPanel& shown, std::int32_t type);

    host::Handle<RecCollectionPanel> panel_;
    std::shared_ptr<RecCollectionMediator*> self_;
};
