#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

namespace host {
class Notification;
}

class GangFlowerView;
class GangProxy;

// The guild seed window, opened by the planting NPC while the activity runs: asks the draw state,
// draws within the day's limit (again for silver) and fetches the drawn seed.
class GangFlowerMediator : public host::TableMediator<GangFlowerMediator> {
public:
    static constexpr const char* NAME = "GangFlowerMediator";
    // Silver below this opens the exchange instead of drawing again.
    static constexpr std::int32_t kRestartSilver = 5001;

    GangFlowerMediator();
    ~GangFlowerMediator() override;
    static host::InterestTable<GangFlowerMediator> Interests();

    GangFlowerView* panel() const { return panel_.Get(); }
    std::int32_t randomCount = 0;
    std::int32_t finishState = 0;

    void SetDatas();
    void SetSeedRandomInfo(std::int32_t itemID, std::int32_t num, std::int32_t finish);
    static std::int32_t GetMaxRandomCount();
    void StartSelect();
    void OpenTbPanel();
    void OnStart();
    void OnRestart();
    void OnPick();
    void CloseView();

private:
    void OnOpen();
    void OnSeedInfo(const host::Notification& n);
    void AddUiEvent(GangFlowerView& view);
    GangProxy* proxy();

    GangProxy* proxy_ = nullptr;
    host::Handle<GangFlowerView> panel_;
    std::shared_ptr<GangFlowerMediator*> self_;
};
