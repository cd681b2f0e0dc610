#pragma once

#include <cstdint>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The client's copy of the island chambers' unlock state as the server reports it: every chamber up
// to `m_UnLockID` is unlocked, `m_CanUnLockID` can be challenged now (below 1: none), and
// `m_NeedOpenResultPanelID` is a chamber the last won challenge unlocked whose result panel has not
// been shown yet. The screens read it when they open; it raises nothing itself.
class TovanDaoProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "TovanDaoProxy";

    TovanDaoProxy();
    ~TovanDaoProxy() override;
    // The proxy of the current facade; nullptr without one.
    static TovanDaoProxy* Current();

    std::int32_t m_UnLockID = 0;
    std::int32_t m_CanUnLockID = 0;
    std::int32_t m_NeedOpenResultPanelID = 0;
    // The island room state; no server message changes it, the reset clears it.
    std::int32_t curKnightIslandId = 0;
    std::int32_t curRerandomCount = 0;
    std::int32_t curRewardCount = 0;

    std::int32_t GetUnLockID() const { return m_UnLockID; }
    std::int32_t GetCanLuckID() const { return m_CanUnLockID; }

    // 19530, the command id alone.
    void RequestUnLockInfo();

    void OnResponseUnLockInfo(std::int32_t unlock, std::int32_t canunlock);
    void OnResponseUnLock(std::int32_t unlock);
    void OnResponseCanLock(std::int32_t canlock);

    // The role changed: the unlock state and the room state go; a result panel still owed stays
    // owed, so the panel shows after the next scene load.
    void Reset() override;
};
