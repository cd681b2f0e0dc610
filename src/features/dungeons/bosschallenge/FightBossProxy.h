#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/dungeons/bosschallenge/FightBossNameItemData.h"
#include "features/dungeons/bosschallenge/FightBossRecords.h"
#include "host/mvc/Proxy.h"

// The boss challenge: the fight report of every boss dungeon, the guild's boss loot auction and
// its red point, and the requests of the boss window and the auction. Per-login state; leaving
// the guild clears it too.
class FightBossProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "FightBossProxy";
    // Bids are paid in gold ingots, whatever an entry names.
    static constexpr std::int32_t kGoldIngots = 100004;

    FightBossProxy();
    static FightBossProxy* Current();

    // Answers: a dungeon's report (replacing an older one), an auction entry (replacing one of the
    // same id; entries an answer leaves out stay).
    void OnResponseFightInfos(FightBossDungeon dungeon);
    void OnResponsePmInfo(FightBossPmAuc entry);

    // The bosses the server level allows, in table order.
    std::vector<std::shared_ptr<FightBossNameItemData>> GetBossList() const;
    FightBossDungeonSvo* GetFightBossByDungeonId(std::int32_t dungeonId) const;

    void RequestGoFightInfos() const;
    void RequestPmInfos() const;
    // Alone: the enter request; a captain takes the party in; a member who is not the captain is
    // told to leave the team first (false).
    bool RequestGoFightBoss(std::int32_t dungeonId) const;
    // A bid (type 1) or a buy-out (type 0): refused for too few gold ingots, else confirmed in a
    // dialog before it goes out.
    void RequestPmPay(std::int32_t aucId, std::int32_t payNum, const std::string& itemName, std::int32_t type) const;

    // Open entries, latest end first.
    std::vector<FightBossPmAuc> GetFightBossPmAucList() const;
    // Dealt entries with a buyer, latest deal first: 1 the own role's, 2 all, else none. Each
    // entry's Index becomes its place in the list.
    std::vector<FightBossPmAuc> GetFightBossPmAucRecordList(std::int32_t filtermode) const;
    bool HasFightBossPmAucList() const;
    bool GetPmRedPointEnable() const { return EnablePmRedPoint && HasFightBossPmAucList(); }

    void ClearPmInfos() { Reset(); }
    void Reset() override;

    // Off from the auction tab's start until the next reset.
    bool EnablePmRedPoint = true;

    const std::unordered_map<std::int32_t, FightBossDungeon>& FightInfos() const { return fights_; }
    const std::map<std::int32_t, FightBossPmAuc>& PmInfos() const { return entries_; }

private:
    std::unordered_map<std::int32_t, FightBossDungeon> fights_;
    std::map<std::int32_t, FightBossPmAuc> entries_;
};
