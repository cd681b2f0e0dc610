#pragma once

#include <any>
#include <cstdint>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"
#include "host/scene/Object.h"

class Character;

// The hero's revive state: the counts the server told (-1 until it did), the killer and whether the
// hero lies dead waiting for a revive. SendToRevive is the one road of every revive request.
class ReviveProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "ReviveProxy";

    ReviveProxy();
    static ReviveProxy* Current();
    void Reset() override;

    // 1104 with the way id; checks nothing.
    static void SendToRevive(std::int32_t reviveType);
    void ReceiveNums(std::int32_t freeNum, std::int32_t reviveNum, std::int32_t itemNum);
    void DoRoleRevive(std::int32_t isRevive);
    // The killer by world id; -1 keeps the one known.
    void GetKiller(const std::any& body);

    Character* killer() const { return m_killer.Get(); }

    std::int32_t m_freeNum = -1;
    std::int32_t m_reviveNum = -1;
    std::int32_t m_itemNum = -1;
    host::Handle<Character> m_killer;
    bool m_roleDied = false;
};
