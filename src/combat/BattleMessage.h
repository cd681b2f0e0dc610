#pragma once

#include <cstdint>
#include <vector>

class ByteArray;
class CommandManager;

namespace Message {

// 18404: the buff changes of one world entity.
struct ServerBuffRecord {
    struct Entry {
        std::int32_t buffUid = 0;
        std::int32_t bufftid = 0;
        std::int32_t stack = 0;
        std::int32_t param = 0;
        std::int32_t leftTime = 0;
        std::int32_t skillLv = 0;
    };
    std::int32_t targetId = 0;
    std::vector<Entry> entries;

    static ServerBuffRecord Read(ByteArray& msg);
};

// Decoders of the combat messages; so far the buff changes, whose own-role half reaches the role
// model.
class BattleMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 18404: Read, then OnServerBuff.
    static void ServerOnBuff(ByteArray& msg);
    // Each entry in order: the world's buff display (once the world has characters), then the role
    // model.
    static void OnServerBuff(const ServerBuffRecord& record);

    // 18401, the hero's cast: target world id (-1 for a point), attack id, the aimed point and the
    // caster's new position in whole centimetres, each an int32.
    static void RequestAttack(std::int32_t uid, std::int32_t skillid, std::int32_t x, std::int32_t z,
                              std::int32_t posx, std::int32_t posz);
    // 18421, the companion's manual cast, in the same shape.
    static void RequestPetAttack(std::int32_t uid, std::int32_t skillid, std::int32_t x, std::int32_t z,
                                 std::int32_t posx, std::int32_t posz);
};

}  // namespace Message
