/*
 * Loads the monster placements of one scene on demand and answers two questions about them: a
 * random placement of a monster, and the mean point of each priority. LoadSceneEntity has to
 * succeed first; until then both queries return nothing.
 */
#include "core/records/SceneDeployEntitiesPo.h"

#include "base/log/DebugUtil.h"
#include "base/random/RandomUtil.h"
#include "core/data/StaticDataManager.h"
#include "core/data/XMLUtils.h"
#include "core/records/NewMonsterPo.h"
#include "host/bundle/BundleRegistry.h"

void SceneDeployEntitiesPo::LoadSceneEntity(std::int32_t sceneId) {
    // The scene id is not compared, so an object keeps the first list it loads. After a failed
    // load the list is still unset, and a later call tries again.
    if (sceneDeployEntityRecordPoList) return;
    host::Bundle* bundle = host::BundleRegistry::Find(StaticDataManager::kSceneDeployBundle);
    if (!bundle) return;
    std::optional<std::string> text = bundle->LoadText(std::to_string(sceneId));
    if (!text) {
        DebugUtil::log("Load scene deploy file: " + std::to_string(sceneId) + " failed.", DebugUtil::WARNING);
        return;
    }
    sceneDeployEntityRecordPoList = XMLUtils::RapidParse<SceneDeployEntityRecordPo>(*text, "RECORDS");
}

// The result points into the list held by this object, so it must not be used after the list is
// replaced or destroyed.
const SceneDeployEntityRecordPo* SceneDeployEntitiesPo::RandomRecordOf(std::int32_t monsterId) const {
    if (!sceneDeployEntityRecordPoList) return nullptr;
    std::vector<const SceneDeployEntityRecordPo*> matches;
    for (const SceneDeployEntityRecordPo& record : *sceneDeployEntityRecordPoList) {
        if (record.monsterid == monsterId) matches.push_back(&record);
    }
    if (matches.empty()) return nullptr;
    // The empty case has returned already, so the upper bound is at least 0.
    const std::int32_t pick = RandomUtil::getRandomInt(0, static_cast<std::int32_t>(matches.size()) - 1);
    return matches[static_cast<std::size_t>(pick)];
}

std::map<std::int32_t, glm::vec3> SceneDeployEntitiesPo::MapPoints() const {
    std::map<std::int32_t, glm::vec3> points;
    if (!sceneDeployEntityRecordPoList) return points;
    std::map<std::int32_t, std::pair<glm::vec3, int>> sums;
    for (const SceneDeployEntityRecordPo& record : *sceneDeployEntityRecordPoList) {
        if (record.priority == 0) continue;
        const NewMonsterPo* monster =
            StaticDataManager::Instance().GetStaticData<NewMonsterPo>(record.monsterid);
        // Both filters run before the lookup in sums, because operator[] creates an entry. An
        // entry thus has a count of at least 1, and the division below never divides by zero.
        if (!monster || monster->monsterType != 1) continue;
        auto& [sum, count] = sums[record.priority];
        sum += glm::vec3(record.x, record.y, record.z);
        ++count;
    }
    for (const auto& [priority, entry] : sums)
        points.emplace(priority, entry.first / static_cast<float>(entry.second));
    return points;
}
