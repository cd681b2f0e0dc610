#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// A scene (the id is the scene id; 201003 is the main city). isPresetMonster 1 makes the world create the
// scene's preset placement objects on the client.
struct ScenePo : public DataModel {
    static constexpr StaticDataMapping Mapping{"Scene"};
    static const DataFields<ScenePo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<ScenePo> XmlParse(const std::string& text);

    std::string name;
    std::int32_t type = 0;
    std::int32_t skipType = 0;
    std::int32_t subType = 0;
    std::int32_t teamEnable = 0;
    std::int32_t flyType = 0;
    std::int32_t isLoading = 0;
    std::int32_t mapScence = 0;
    std::string shadowDirection;
    std::int32_t playerDirection = 0;
    std::string miniMap;
    std::string miniMapBasePoint;
    std::int32_t lookDownAngle = 0;
    std::int32_t lookDownDistance = 0;
    std::string mapSize;
    std::string miniMapStaff;
    std::int32_t maxX = 0;
    std::int32_t maxY = 0;
    std::int32_t maxZ = 0;
    std::int32_t cellPixelX = 0;
    std::int32_t cellPixelY = 0;
    std::int32_t mapLv = 0;
    std::int32_t mapLvLimit = 0;
    std::int32_t mapType = 0;
    std::int32_t pkType = 0;
    std::string mapEffect;
    std::string safeZone;
    std::int32_t relive = 0;
    std::string reliveWay;
    std::int32_t reliveTown = 0;
    std::string townPoint;
    std::int32_t pointType = 0;
    std::string relivePoint;
    std::string music;
    std::int32_t fog = 0;
    std::string Filter;
    std::string storyScript;
    std::string battleMode;
    std::string aiFindRange;
    std::int32_t surroundCamera = 0;
    std::int32_t roleToward = 0;
    std::string cameraInitView;
    std::string Treasure_Map_Point;
    std::int32_t maxPeopleNum = 0;
    std::string hiddenButtonList;
    std::int32_t reliveNum = 0;
    std::string relivetip;
    std::int32_t funtionClose = 0;
    std::int32_t defaultAuto = 0;
    std::int32_t storyID = 0;
    std::int32_t searchDistance = 0;
    std::string sceneBuff;
    std::string sceneAward;
    std::int32_t worldBossType = 0;
    std::int32_t dropShareDistance = 0;
    std::int32_t showBossPoss = 0;
    std::int32_t miniMapX = 0;
    std::int32_t miniMapZ = 0;
    std::string sceneHint;
    std::int32_t hintTime = 0;
    std::string relivePointArray;
    std::int32_t isPresetMonster = 0;
    std::int32_t isFollowInto = 0;
    std::int32_t isRobotBe = 0;
    std::string storyLineID;
    std::int32_t roleRotationY = 0;
    std::string gamesystemID;
    std::string timeLineLoad;
};
