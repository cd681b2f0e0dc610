#pragma once

#include <cstdint>
#include <optional>

#include "core/model/IDataModel.h"
#include "features/temperament/divination/DivinationVO.h"
#include "host/mvc/Proxy.h"

struct SignVO;

// The day's divination: the record of the last 17400 (all zero before one and after a reset) and
// the divination's requests. The server decides everything; the client only shows and asks.
class DivinationProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "DivinationProxy";

    DivinationProxy();
    static DivinationProxy* Current();

    // The current record; an all-zero one before any arrived.
    const DivinationVO& divinationVo();
    // A divination is offered, drawn or interpreted today.
    bool haveDivination();
    // Replaces the record, then raises "UPDATA_SIGNDATA", or "CLOSE_SIGN" for state 0.
    void UpdateDivinationData(const DivinationVO& vo);

    void SendSelectDivination();
    void SendRollBarrell();
    void SendGetSignAnswer();
    // Buys the interpretation's offer; the server knows which, so nothing of it is written.
    void SendDivinationBuy(const SignVO& signVo);
    // The recharge offer starts no purchase from here: nothing is sent.
    void SendDivinationRecharge(const SignVO& signVo);
    void SendOpenBox(std::int32_t activityId);

    void Reset() override;

private:
    std::optional<DivinationVO> vo_;
};
