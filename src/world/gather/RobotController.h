#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Hero;

// The characters of the world that follow the hero without a server record (a main-line quest's
// NPCs) and, in developer builds, the fake players of the performance test.
class RobotController {
public:
    RobotController() = delete;

    static constexpr std::int32_t kFollowerFirstId = 30000;
    static constexpr int RobotDefaultNum = 5;
    static constexpr float RobotDefaultRange = 10.0f;
    // The last robot id given; ids only grow for the life of the process.
    static inline std::int32_t addRobotID = 20000;
    static inline std::array<std::int32_t, 3> ModelList = {140002, 140004, 140006};
    // The world ids of the follower NPCs now in the world; kept across scenes.
    static inline std::vector<std::int32_t> followNpcUidList;

    // Replaces the follower NPCs by the NPC rows of the list; none removes them.
    static void AddRobotNpc(const std::optional<std::vector<std::string>>& npcList);

#if CLIENT_DEV_TOOLS
    // Spawns robotNum fake players of the type scattered within range of the model in x and z.
    static void AddRobot(Hero& model, int robotNum, std::int32_t robotType, float range);
#endif

    static void ResetForTests();
};
