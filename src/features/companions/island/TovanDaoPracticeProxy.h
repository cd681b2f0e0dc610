#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The practice state of one chamber: the point id the marker stands on, 0 while the chamber is not
// open for practice.
struct RoomVO {
    std::int32_t knightIslandId = 0;
    std::int32_t pointId = 0;
};

// The practice state of the island: always the 24 chambers, ids 1 to 24 in order.
struct TovanDaoPracticeVO {
    std::vector<RoomVO> roomList;
    std::int32_t drawCount = 0;
};

// One jackpot winner.
struct ReceiveVO {
    std::string roleName;
    std::int32_t num = 0;
    std::int32_t knightIslandId = 0;
    std::int32_t sec = 0;
};

// The jackpot: its last winners in the server's order and what is left in the pool.
struct JackpotInfoVO {
    std::vector<ReceiveVO> receiveVoList;
    std::int32_t SurplusNum = 0;
};

// The client's copy of the island practice: each chamber's marker, the jackpot and the practice red
// point. The practice messages write here; the practice screen moves a chamber's marker itself once
// it has played the move.
class TovanDaoPracticeProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "TovanDaoPracticeProxy";
    static constexpr std::int32_t kChambers = 24;
    static constexpr std::int32_t kPracticeActivity = 5133;
    static constexpr std::int32_t kSilverToken = 103020;
    static constexpr std::int32_t kGoldToken = 103025;

    TovanDaoPracticeProxy();
    ~TovanDaoPracticeProxy() override;
    // The proxy of the current facade; nullptr without one.
    static TovanDaoPracticeProxy* Current();

    // Built on first access: 24 closed chambers, an empty jackpot.
    TovanDaoPracticeVO& tovandaoPracticeVo();
    JackpotInfoVO& jackpotInfoVO();
    // The practice red point, one for the whole class; it outlives the per-login reset.
    static inline bool TovanDaoPraRedPoint = false;

    // The chamber's record; nullptr for an id outside 1 to 24.
    RoomVO* Room(std::int32_t knightIslandId);
    bool getOpenRoomByIndex(std::int32_t knightIslandId);
    // The list position of the last open chamber; -1 when none is open.
    std::int32_t getNewOpenRoomByIndex();
    void checkRedPoint();

    // The point index of a point id on a chamber's track (-1 for the start and for an id the track
    // does not hold; 0 to 16 the reward cells; 17 the big reward).
    static std::int32_t PointIndex(std::int32_t knightIslandId, std::int32_t pointId);

    void SendGetTovanDaoInfo();
    void SendGetPracticeResult(std::int32_t KnightIslandId, std::int32_t costItemId);
    void SendGetJackpotInfo();
    void SendGetDrawAward();

    // What the decoders hand over, each already read whole.
    struct ChamberEntry {
        std::int32_t knightIslandId = 0;
        std::int32_t pointId = 0;
    };
    void ResponseTovanDaoInfo(const std::vector<ChamberEntry>& entries, std::int32_t drawCount,
                              bool unlocked);
    void ResponsePracticeResult(std::int32_t knightIslandId, std::int32_t pointId);
    void ResponseJackpotInfo(std::vector<ReceiveVO> winners, std::int32_t pool);

    void Reset() override;

private:
    std::optional<TovanDaoPracticeVO> practice_;
    std::optional<JackpotInfoVO> jackpot_;
};
