#pragma once

#include <cstdint>
#include <map>

#include "realm/net/Desk.h"

namespace realm {

// The realm's side of the HUD's activity panels: the guild-war finals' map (19560) and the race
// records (10200). Each request is counted and answered with the empty form of its answer. The
// battlefield's map positions (19491) are the battle desk's.
class PanelDesk : public Desk {
public:
    void AttachTo(GameServer& server);
    int Asked(std::int32_t commandId) const;
    // Off: the race records are another desk's to answer.
    void AnswerRace(bool on) { answerRace_ = on; }
    // Off: the guild-war finals' map is the guild-war desk's to answer.
    void AnswerFinalMap(bool on) { answerFinalMap_ = on; }

    // 19560: no own guild's rows, the curse flower's time and place, the staff's time, kind and
    // position, all 0.
    static Bytes FinalSmallMap();
    // 10200: int16 0 race records, then the current race: type 0, rank 0, no reward.
    static Bytes ParkourInfo();

private:
    std::map<std::int32_t, int> asked_;
    bool answerRace_ = true;
    bool answerFinalMap_ = true;
};

}  // namespace realm
