#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/data/StaticDataManager.h"
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"

// The tables path-finding reads, in place of the plain scene rows in `folder`: the demo scenes with a
// war scene (1004), a second ordinary scene (1005) and the camp battle's scene (1006, system
// parameter 168) on the test map, an NPC (212000101) that greets
// with a voice and turns, its placements in scenes 1001 and 1005, and the demo's transmit points.
inline void WritePathTables(const std::filesystem::path& folder) {
    std::ifstream file(std::string(CLIENT_FIXTURE_DIR) + "/config/normal/Scene.xml");
    std::stringstream text;
    text << file.rdbuf();
    std::string scenes = text.str();
    scenes.insert(
        scenes.rfind("</RECORDS>"),
        R"(<RECORD id="1004" name="禁地" type="4" skipType="0" isLoading="0" mapScence="10" mapLv="1" isFollowInto="1"/>
<RECORD id="1005" name="测试场景三" type="1" skipType="0" isLoading="0" mapScence="10" mapLv="1" isFollowInto="1"/>
<RECORD id="1006" name="阵营战场" type="6" skipType="0" isLoading="0" mapScence="10" mapLv="1" isFollowInto="0"/>
)");
    std::ifstream transmitFile(std::string(CLIENT_FIXTURE_DIR) + "/config/normal/Transmit.xml");
    std::stringstream transmits;
    transmits << transmitFile.rdbuf();
    host::BundleRegistry::Release(StaticDataManager::kNormalBundle, true);
    host::BundleWriter normal;
    normal.Add("Config/Normal/Scene.xml", scenes);
    normal.Add("Config/Normal/Transmit.xml", transmits.str());
    normal.Add("Config/Normal/SystemParam.xml", R"(<RECORDS><RECORD id="168" param="1006"/></RECORDS>)");
    normal.Add(
        "Config/Normal/NewMonster.xml",
        R"(<RECORDS><RECORD id="212000101" name="老者" monsterType="2" voice="npc_hello" turn="1"/></RECORDS>)");
    host::BundleWriter placements;
    placements.Add("Config/SceneDeploy/1001.xml",
                   R"(<RECORDS><R monsterid="212000101" x="5" y="0" z="-5"/></RECORDS>)");
    placements.Add("Config/SceneDeploy/1005.xml",
                   R"(<RECORDS><R monsterid="212000101" x="-5" y="0" z="-5"/></RECORDS>)");
    std::string error;
    ASSERT_TRUE(normal.Write(folder / StaticDataManager::kNormalBundle, error)) << error;
    ASSERT_TRUE(placements.Write(folder / StaticDataManager::kSceneDeployBundle, error)) << error;
    ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) << error;
    ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kSceneDeployBundle, error)) << error;
    StaticDataManager::Instance().ClearCache();
}
