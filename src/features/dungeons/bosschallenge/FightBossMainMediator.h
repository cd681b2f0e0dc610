#pragma once

#include <memory>
#include <vector>

#include "features/dungeons/bosschallenge/FightBossMainPanel.h"
#include "features/dungeons/bosschallenge/FightBossNameItemData.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class DynamicInfinityItem;

// The boss window: opened from the activity hall, it lists the bosses of the server level, shows
// the selected one with its show window and hit points, and sends the player or the party in.
class FightBossMainMediator : public host::TableMediator<FightBossMainMediator> {
public:
    static constexpr const char* NAME = "FightBossMainMediator";
    using Entry = std::shared_ptr<FightBossNameItemData>;

    FightBossMainMediator();
    ~FightBossMainMediator() override;
    static host::InterestTable<FightBossMainMediator> Interests();

    void OnOpen();
    void OnClose();
    void OnAllFightInfos();

    void UpdateDataList();
    void SelectData(const Entry& itemData);
    const Entry& GetSelectData() const { return selected_; }
    void SetDetails(const Entry& itemData);
    void GoFight();

    FightBossMainPanel* View() const { return view_.Get(); }
    const std::vector<Entry>& Entries() const { return entries_; }
    // The per-frame updater of an entry on a view, as the window runs it.
    static void UpdateDetails(FightBossMainPanel& view, const FightBossNameItemData& entry, std::int64_t maxHp);

private:
    static void Fill(FightBossMainPanel& view, const FightBossNameItemData& entry, std::int64_t maxHp);
    void Init(FightBossMainPanel& view);
    void OnCellSelected(DynamicInfinityItem* item);

    host::Handle<FightBossMainPanel> view_;
    std::vector<Entry> entries_;
    Entry selected_;
    std::shared_ptr<FightBossMainMediator*> self_;
};
