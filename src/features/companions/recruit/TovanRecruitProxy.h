#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "features/companions/recruit/TaixuanjingPo.h"
#include "host/mvc/Proxy.h"
#include "host/scene/Task.h"
#include "util/collections/ListIterator.h"
#include "util/time/ExactTimeRecord.h"

// A cost entry of the recruit table, or the scripture table, that the data lacks or holds malformed.
// The operation that needed it ends there.
class RecruitConfigError : public std::runtime_error {
public:
    RecruitConfigError() : std::runtime_error("策划检查配置  抽奖") {}
};

// The client's copy of recruitment and the Taixuan scripture as the server last told them: the free
// recruits used and when, the recruit counter, the opened scripture level, its grade level and exp.
// Costs and free-recruit steps come from the system parameters, read once on first need. It lives as
// long as the process and keeps its state across logins: only the next server message replaces it.
class TovanRecruitProxy : public host::Proxy {
public:
    static constexpr const char* NAME = "TovanRecruitProxy";
    using TaiXuanList = ListIterator<TaixuanjingPo>::List;

    static constexpr std::int32_t kCommon = 1;
    static constexpr std::int32_t kSuper = 2;
    static constexpr std::int32_t kRecruitSystem = 5225;
    static constexpr std::int32_t kLastLevelIndex = 23;
    static constexpr std::int32_t ITEM_STATICID_LIFESOUL = 100011;
    // Seconds a recruit attempt keeps the next one off.
    static constexpr float kRecruitGap = 2.0f;

    TovanRecruitProxy();
    // The proxy of the current facade; nullptr without one.
    static TovanRecruitProxy* Current();

    float recTimeStamp = 0;
    std::int32_t m_TxjID = 0;
    std::int32_t m_TxjGradeLv = 0;
    std::int32_t m_TxjExp = 0;
    std::int32_t CommonFreeNum = 0;
    std::int64_t CommonRecruitTime = -1;
    std::int64_t SuperRecruitTime = -1;
    std::int32_t UseCount = 0;
    std::optional<ExactTimeRecord> RecordCommonTime;
    std::optional<ExactTimeRecord> RecordSuperTime;
    std::int32_t CFG_CommonFreeCount = 0;
    std::int32_t CFG_CommonFreeStepSec = 0;
    std::int32_t CFG_SuperFreeStepSec = 0;
    std::map<std::string, std::pair<std::string, std::string>> Cfg;
    ListIterator<TaixuanjingPo> m_IterTaiPos;

    // Builds the cost table, the free-recruit settings and the sorted scripture list, once.
    void CreateCfg();
    // The cost entry (item id, count) of a recruit; RecruitConfigError when the data lacks it.
    std::pair<std::string, std::string> GetCfg(std::int32_t type, std::int32_t count);

    void RequestRecuit(std::int32_t type, std::int32_t count);
    bool CanTovanRecuit(std::int32_t type, std::int32_t count);
    bool CanAnyTovanRecuit();
    bool HasFreeCount(std::int32_t type);
    std::int32_t GetFreeCount(std::int32_t type);
    const std::optional<ExactTimeRecord>& GetTimeRecord(std::int32_t type) const {
        return type == kCommon ? RecordCommonTime : RecordSuperTime;
    }

    void RequestTxUp();
    ListIterator<TaixuanjingPo>& GetTaiXuanIt();
    const TaiXuanList& TaiXuanLevels();
    std::int32_t GetTaiXuanIndexById(std::int32_t id);
    const TaixuanjingPo* GetTaiXuanPoById(std::int32_t id);
    std::int32_t GetCurrentOpenedTxjID() const { return m_TxjID; }
    std::int32_t GetTxjGradeLV() const { return m_TxjGradeLv; }
    std::int32_t GetTxjExp() const { return m_TxjExp; }
    // The status text of one scripture condition and whether it is met.
    std::pair<std::string, bool> GetCondiState(std::int32_t kind, std::int32_t required) const;
    bool FitAllZjCondi();
    // The red points of the recruit entries and of the scripture entry: false without the model;
    // the recruit one also false, and logged, while the cost data are missing.
    static bool RedPoint();
    static bool ZjRedPoint();
    // The owned amount of a material: the resource point balance for 100011, else the bag count.
    static std::int64_t OwnedMaterial(std::int32_t itemId);

    // What the decoders hand on.
    void OnResponseRecuit(const std::string& award);
    // Applied once the server clock is known (a routine on the shared routine host until then).
    void OnResponseRecuitInfo(std::int32_t commonFreeNum, std::int64_t commonTime, std::int64_t superTime,
                              std::int32_t useCount);
    void OnResponseTxInfo(std::int32_t id, std::int32_t gradeLv, std::int32_t exp);
    void OnResponseTxUp(std::int32_t id);
    static void OnResponseOtherTxInfo(std::int64_t roleId, std::int32_t id);

    // The recruit state as it stood once the clock was known; the routine calls it.
    void ApplyRecuitInfo(std::int32_t commonFreeNum, std::int64_t commonTime, std::int64_t superTime,
                         std::int32_t useCount);
    // 19140 waits here while the server clock is unknown.
    std::int32_t PendingRecuitInfos() const { return pendingInfos_; }

private:
    bool cfgBuilt_ = false;
    // True when the timer of the type exists and has run out.
    bool FreeTimerExpired(std::int32_t type) const;
    static host::Task WaitForClock(std::int32_t commonFreeNum, std::int64_t commonTime,
                                   std::int64_t superTime, std::int32_t useCount);

    TaiXuanList taiXuanList_;
    std::int32_t pendingInfos_ = 0;
};
