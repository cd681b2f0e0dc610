#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/quests/rumor/RumorSVO.h"
#include "features/quests/rumor/RumorV2Svo.h"
#include "host/mvc/Proxy.h"

// The player's venture rumours and hearsay slots as the server last sent them, and the only place
// that sends their requests. The windows, the HUD and the NPC dialog read the collections in place;
// every message replaces a collection whole. Emptied at logout.
class RumorProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "RumorProxy";

    RumorProxy();
    static RumorProxy* Current();

    std::map<std::int32_t, std::shared_ptr<RumorSVO>> DictRumor;
    std::vector<std::shared_ptr<RumorV2Svo>> ListRumorV2;

    // 17601: the choice made on a venture.
    void RequestChose(std::int32_t vId, std::int32_t chose);
    // 17700 to 17703.
    void RequestHearsayList();
    void RequestHearsayQuery(std::int32_t id);
    void RequestHearsayFresh();
    void RequestHearsayChoose(std::int32_t id, std::int32_t type);

    void OnResponseVentureInfo(std::map<std::int32_t, std::shared_ptr<RumorSVO>> dict);
    void OnResponseHearsayList(std::vector<std::shared_ptr<RumorV2Svo>> results);
    // Every slot of the hearsay takes the state; each that became active is announced by its slot.
    void OnResponseHearsayQuery(std::int32_t id, std::int32_t state);
    // Every slot of the hearsay leaves the list.
    void OnResponseHearsayChoose(std::int32_t id);

    // The ventures still alive, newest (greatest Ts) first when sorted.
    std::vector<std::shared_ptr<RumorSVO>> GetSortedRumSvos(bool needSort) const;
    std::shared_ptr<RumorSVO> GetRumor(std::int32_t id) const;
    // The venture of the first hearsay row (table order) that points to the NPC; alive or not.
    std::shared_ptr<RumorSVO> GetRumorByNpcId(std::int32_t npcId) const;
    // The first slot, in list order, whose NPC it is, asked about or not.
    std::shared_ptr<RumorV2Svo> GetRumorV2ByNpcId(std::int32_t npcId) const;
    bool HasActiveV2Svo() const;
    // The first slot of that number.
    std::shared_ptr<RumorV2Svo> GetV2SvoByIndex(std::int32_t idx) const;

    void Reset() override;
};
