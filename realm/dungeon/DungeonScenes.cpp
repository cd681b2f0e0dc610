/*
 * Reduces the dungeon and scene tables to a map of the dungeons that have a scene of their own.
 * Load reads both files whole and passes the texts to Parse, and the first failure ends the work
 * with `error` set. SceneOf then answers from the finished map alone.
 */
#include "realm/dungeon/DungeonScenes.h"

#include <exception>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "core/data/XMLUtils.h"
#include "core/records/DungeonPo.h"
#include "core/records/ScenePo.h"

#ifndef REALM_FIXTURES_DIR
// Used when the build defines no folder; being relative, it is resolved against the working
// directory.
#define REALM_FIXTURES_DIR "fixtures"
#endif

namespace realm {

namespace {

std::optional<std::string> ReadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string DungeonScenes::FixtureFolder() { return std::string(REALM_FIXTURES_DIR) + "/resources/normal"; }

std::optional<DungeonScenes> DungeonScenes::Load(const std::string& folder, std::string& error) {
    const std::optional<std::string> dungeons = ReadFile(folder + "/Dungeon.xml", error);
    if (!dungeons) return std::nullopt;
    const std::optional<std::string> scenes = ReadFile(folder + "/Scene.xml", error);
    if (!scenes) return std::nullopt;
    return Parse(*dungeons, *scenes, error);
}

std::optional<DungeonScenes> DungeonScenes::Parse(const std::string& dungeons, const std::string& scenes,
                                                  std::string& error) {
    std::vector<DungeonPo> dungeonRows;
    std::vector<ScenePo> sceneRows;
    // A parser exception becomes an `error` text here, so callers only have to test the result.
    try {
        dungeonRows = XMLUtils::RapidParse<DungeonPo>(dungeons, "RECORDS");
        sceneRows = XMLUtils::RapidParse<ScenePo>(scenes, "RECORDS");
    } catch (const std::exception& failure) {
        error = std::string("the dungeon or scene table is malformed: ") + failure.what();
        return std::nullopt;
    }
    // Gathered before the dungeon rows are read, so each row's scene can be checked against it. A
    // row naming scene 1002 is kept only if the scene table lists 1002; a row naming 1020 is left
    // to SceneOf's fallback.
    std::set<std::int32_t> known;
    for (const ScenePo& scene : sceneRows) known.insert(scene.id);
    std::map<std::int32_t, std::int32_t> sceneOf;
    for (const DungeonPo& dungeon : dungeonRows)
        if (dungeon.sceneId != kCommonScene && known.count(dungeon.sceneId))
            sceneOf[dungeon.id] = dungeon.sceneId;
    return DungeonScenes(std::move(sceneOf));
}

std::int32_t DungeonScenes::SceneOf(std::int32_t dungeonId) const {
    const auto found = sceneOf_.find(dungeonId);
    return found == sceneOf_.end() ? kCommonScene : found->second;
}

}  // namespace realm
