/*
 * Declares a stateless set of payload builders, so calls may come in any order and from anywhere
 * that has an id and a position. Each returns the finished bytes; delivering them, and sending
 * them in an order that makes sense to the client, is left to the caller.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "realm/net/Frames.h"

namespace realm {

// The server's movement and state messages about characters in a scene, for any entity id, as a
// test or the realm scripts them (payloads, command id first). Positions are centimetres and
// facings degrees, as the server sends them.
struct SceneMoves {
    // Coordinates left out stay zero: Point{400, 0, 300} lies 4 m along x and 3 m along z, while
    // Point{400} lies on the x axis.
    struct Point {
        std::int32_t x = 0, y = 0, z = 0;
    };

    static Bytes MoveStart(std::int32_t id, Point at, float facing, Point target);        // 18200
    static Bytes MoveEnd(std::int32_t id, Point at, float facing);                        // 18201
    static Bytes MovePos(std::int32_t id, Point at, float facing);                        // 18102
    // The jump number comes before the id. Swapped arguments still convert implicitly: 7001 passed
    // as jumpNum would shrink to 89, its low byte.
    static Bytes Jump(std::uint8_t jumpNum, std::int32_t id, Point at, float facing);     // 18103
    static Bytes JumpDown(std::int32_t id, Point at, float facing);                       // 18107
    static Bytes JumpEnd(std::int32_t id, Point at, float facing);                        // 18109
    // All three arguments have the same type, so the compiler cannot catch a changed order.
    static Bytes Hp(std::int32_t id, std::int32_t hp, std::int32_t causedBy);             // 18302
    static Bytes Die(std::int32_t id, std::int32_t killer, const std::string& drop);      // 18301
    static Bytes Revive(std::int32_t id);                                                 // 1103
    static Bytes Mount(std::int32_t id, std::int32_t model);                              // 18304
    static Bytes MoveSpeed(std::int32_t id, std::int32_t hundredths);                     // 1107
    static Bytes BattleStatus(std::int32_t id, std::uint8_t status);                      // 1108
    static Bytes Level(std::int32_t id, std::int32_t level);                              // 1105
    static Bytes PkMode(std::int32_t id, std::uint8_t mode);                              // 1110
    static Bytes ChangeName(std::int32_t id, const std::string& name);                    // 18406
    static Bytes CampGrade(std::int32_t id, std::uint8_t grade);                          // 19306
    static Bytes CampBroadcast(std::int32_t id, std::uint8_t camp);                       // 19310
    static Bytes CanClick(std::int32_t id, bool selectable);                              // 18423
    static Bytes Show(std::int32_t id);                                                   // 18424
    // Each pair is the character id, then its camp.
    static Bytes Camps(const std::vector<std::pair<std::int32_t, std::int32_t>>& camps);  // 18425
    static Bytes Action(const std::vector<std::int32_t>& ids, std::int32_t actionId);     // 18422
};

}  // namespace realm
