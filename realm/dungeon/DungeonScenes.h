#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace realm {

// Where each dungeon is played, as the realm's table bundle tells it: the scene a dungeon row
// names, when the scene table has that scene. A dungeon without a row, or whose row names a scene
// the client could not load, is played in the common dungeon scene.
class DungeonScenes {
public:
    // The common dungeon scene (a scene of type 2).
    static constexpr std::int32_t kCommonScene = 1020;

    DungeonScenes() = default;
    explicit DungeonScenes(std::map<std::int32_t, std::int32_t> sceneOf) : sceneOf_(std::move(sceneOf)) {}

    // The folder of the realm's table bundle, and the two tables read from a folder holding
    // Dungeon.xml and Scene.xml; none with `error` set when a table is missing or malformed.
    static std::string FixtureFolder();
    static std::optional<DungeonScenes> Load(const std::string& folder, std::string& error);
    // The tables' texts themselves.
    static std::optional<DungeonScenes> Parse(const std::string& dungeons, const std::string& scenes,
                                              std::string& error);

    std::int32_t SceneOf(std::int32_t dungeonId) const;

private:
    // Only the dungeons played elsewhere than in the common scene.
    std::map<std::int32_t, std::int32_t> sceneOf_;
};

}  // namespace realm
