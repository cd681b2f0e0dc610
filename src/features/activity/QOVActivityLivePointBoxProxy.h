#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "features/activity/ActiveDegreeBoxVO.h"
#include "host/mvc/Proxy.h"

// The player's live points and the day's five live-point boxes: which are taken, which the
// points open, and the requests that take a box or an activity's reward box.
class QOVActivityLivePointBoxProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "QOVActivityLivePointBoxProxy";

    QOVActivityLivePointBoxProxy();
    static QOVActivityLivePointBoxProxy* Current();

    // -1 until the first 1021.
    std::int32_t LivePoint = -1;
    std::int32_t LivePointToday = -1;
    // The ids of the boxes taken today, joined by ",".
    std::string LiveBoxGetStr;
    // The box of the last take request; -1 until one.
    std::int32_t lastBoxRequest = -1;
    // Swaps done today, from 17305.
    static inline std::int32_t toDaySwapNumber = 0;

    // One record per box row in table order, then "ACTIVE_DEGREE_BOX_STATE_UPDATE".
    void updateBoxState();
    // None before the first rebuild.
    const std::vector<ActiveDegreeBoxVO>* getListActiveBox() const { return boxes_ ? &*boxes_ : nullptr; }

    // A box id found anywhere in the taken text; an empty text takes none.
    bool isBoxReceived(std::int32_t id) const;
    // The first box of that id; none before the first rebuild.
    const ActiveDegreeBoxVO* getActiveDegreeBoxVO(std::int32_t id) const;
    // Some box can be taken now; false before the first rebuild.
    bool haveBoxToReceive() const;

    // Asks for a box, unless the bag is full (the bag then says so).
    void LivePointGetRequest(std::int32_t id);
    // The box a take answer belongs to: answers come in the order the takes were sent, so the
    // oldest take still unanswered. Without one, the last box asked.
    std::int32_t TakeAnswered();
    void onTakeActiveDegreeResponse(std::int32_t result, std::int32_t id);
    // Asks for an activity's reward box.
    void takeActiveDegreeReward(std::int32_t id);

    void Reset() override;

private:
    std::optional<std::vector<ActiveDegreeBoxVO>> boxes_;
    // Takes sent and not answered yet, oldest first.
    std::deque<std::int32_t> sentTakes_;
};
