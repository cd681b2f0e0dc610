#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/data/StaticDataManager.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"

// The gather objects, quests, items and scene placements the gathering tests read, written in
// place of the plain scene rows in `folder`: the demo scenes with 1001 placing its preset
// monsters (and 1002 not), the camp battle scene of parameter 103 being 1002 with camp 1 allowed
// the herb only.
namespace gather {

inline constexpr std::int32_t kBox = 230000001;        // a server gather object, gathered at once
inline constexpr std::int32_t kHerb = 230000002;       // a client gather object, 2 s
inline constexpr std::int32_t kFlag = 230000003;       // a server object a tap does not mark
inline constexpr std::int32_t kBuff = 230000004;       // a buff picked up by standing on it
inline constexpr std::int32_t kWall = 230000006;       // a preset air wall
inline constexpr std::int32_t kStake = 220000001;      // a monster the placement tool places
inline constexpr std::int32_t kStoneWall = 220000002;  // one that avoids others
inline constexpr std::int32_t kStakeModel = 300100;
inline constexpr std::int32_t kRealmBox = 400001;     // the realm's gather object
inline constexpr std::int32_t kStone = 230000601;     // the scripted quest object
inline constexpr std::int32_t kGuard = 230000602;     // shown once it is gathered
inline constexpr std::int32_t kPhantom = 230000702;   // hidden once it is gathered
inline constexpr std::int32_t kScroll = 230000801;    // plays a cutscene group
inline constexpr std::int32_t kTorn = 230000802;      // names no group
inline constexpr std::int32_t kNpc = 212000101;       // an NPC of scene 1001
inline constexpr std::int32_t kOtherNpc = 212000102;  // an NPC of scene 1002
inline constexpr std::int32_t kHideTask = 5001;       // the object goes and comes back
inline constexpr std::int32_t kEffectTask = 5002;     // the hero wears an effect while working
inline constexpr std::int32_t kWorkEffect = 150099;
inline constexpr std::int32_t kEndEffect = 160050;
inline constexpr std::int32_t kCopper = 100002;
inline constexpr std::int32_t kHerbItem = 200001;
inline constexpr std::int32_t kNoModelItem = 200002;

inline void WriteGatherTables(const std::filesystem::path& folder) {
    std::ifstream file(std::string(CLIENT_FIXTURE_DIR) + "/config/normal/Scene.xml");
    std::stringstream text;
    text << file.rdbuf();
    std::string scenes = text.str();
    // Scene 1001's row, whatever else it holds, places its preset monsters.
    const std::size_t row = scenes.find(R"(<RECORD id="1001" )");
    ASSERT_NE(row, std::string::npos);
    const std::string preset = R"(isPresetMonster="0")";
    const std::size_t at = scenes.find(preset, row);
    ASSERT_LT(at, scenes.find('\n', row));
    scenes.replace(at + preset.size() - 2, 1, "1");
    host::BundleRegistry::Release(StaticDataManager::kNormalBundle, true);
    host::BundleRegistry::Release(StaticDataManager::kSceneDeployBundle, true);
    std::ifstream transmitFile(std::string(CLIENT_FIXTURE_DIR) + "/config/normal/Transmit.xml");
    std::stringstream transmits;
    transmits << transmitFile.rdbuf();
    host::BundleWriter normal;
    normal.Add("Config/Normal/Scene.xml", scenes);
    normal.Add("Config/Normal/Transmit.xml", transmits.str());
    normal.Add("Config/Normal/SystemParam.xml", R"(<RECORDS>
<RECORD id="103" param="1002"/><RECORD id="113" param=""/><RECORD id="114" param="230000009,230000002"/>
</RECORDS>)");
    normal.Add("Config/Normal/NewMonster.xml", R"(<RECORDS>
<RECORD id="230000001" name="宝箱" monsterType="5" subType="1" collectTime="0" model="0" sceneId="1001" collectEvent=""/>
<RECORD id="230000002" name="药草" monsterType="6" subType="1" collectTime="2000" model="0" sceneId="1001" collectEvent=""/>
<RECORD id="230000003" name="旗帜" monsterType="5" subType="6" collectTime="0" model="0" sceneId="1001" collectEvent=""/>
<RECORD id="230000004" name="加速" monsterType="5" subType="7" collectTime="0" model="0" sceneId="1001" collectEvent=""/>
<RECORD id="230000006" name="空气墙" monsterType="9" subType="1" collectTime="0" model="0" sceneId="1001" collectEvent=""/>
<RECORD id="220000001" name="木桩" monsterType="1" subType="0" collectTime="0" model="300100" sceneId="1001" collectEvent=""/>
<RECORD id="220000002" name="石墙" monsterType="7" subType="0" collectTime="0" model="300100" sceneId="1001" collectEvent=""/>
<RECORD id="400001" name="木箱" monsterType="5" subType="1" collectTime="0" model="0" sceneId="1001" collectEvent=""/>
<RECORD id="230000601" name="神秘石" monsterType="6" subType="1" collectTime="0" model="0" sceneId="1001" collectEvent="1,300|301|302"/>
<RECORD id="230000602" name="守卫" monsterType="2" subType="0" collectTime="0" model="0" sceneId="1001" collectEvent=""/>
<RECORD id="230000702" name="幻影" monsterType="2" subType="0" collectTime="0" model="0" sceneId="1001" collectEvent=""/>
<RECORD id="230000801" name="古卷" monsterType="6" subType="1" collectTime="0" model="0" sceneId="1001" collectEvent="1,group7"/>
<RECORD id="230000802" name="残卷" monsterType="6" subType="1" collectTime="0" model="0" sceneId="1001" collectEvent="1"/>
<RECORD id="212000101" name="老者" monsterType="2" subType="0" collectTime="0" model="0" sceneId="1001" collectEvent=""/>
<RECORD id="212000102" name="远客" monsterType="2" subType="0" collectTime="0" model="0" sceneId="1002" collectEvent=""/>
</RECORDS>)");
    normal.Add("Config/Normal/NewTask.xml", R"(<RECORDS>
<RECORD id="5001" name="采药" isWorkHide="1" workActionEff="0" workResId="160050"/>
<RECORD id="5002" name="挖矿" isWorkHide="0" workActionEff="150099" workResId="0"/>
</RECORDS>)");
    normal.Add("Config/Normal/NewItem.xml", R"(<RECORDS>
<RECORD id="100002" name="铜钱" quality="1" dropModel="300001"/>
<RECORD id="200001" name="药草" quality="3" dropModel="300002"/>
<RECORD id="200002" name="信件" quality="2" dropModel=""/>
</RECORDS>)");
    host::BundleWriter placements;
    placements.Add("Config/SceneDeploy/1001.xml", R"(<RECORDS>
<R monsterid="212000101" x="5" y="0" z="-5" rotate="0" interval="0"/>
<R monsterid="230000002" x="4" y="0" z="-4" rotate="90" interval="3000"/>
<R monsterid="999999999" x="4" y="0" z="-4" rotate="0" interval="0"/>
<R monsterid="230000006" x="6" y="0" z="-6" rotate="180" interval="0"/>
</RECORDS>)");
    placements.Add(
        "Config/SceneDeploy/1002.xml",
        R"(<RECORDS><R monsterid="230000002" x="4" y="0" z="-4" rotate="0" interval="0"/></RECORDS>)");
    std::string error;
    ASSERT_TRUE(normal.Write(folder / StaticDataManager::kNormalBundle, error)) << error;
    ASSERT_TRUE(placements.Write(folder / StaticDataManager::kSceneDeployBundle, error)) << error;
    ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) << error;
    ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kSceneDeployBundle, error)) << error;
    StaticDataManager::Instance().ClearCache();
}

}  // namespace gather
