#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// A quest: mode, level range, career, dialogues, awards and drops, condition, NPCs, automatic execution and
// tracking.
struct NewTaskPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"NewTask"};
    static const DataFields<NewTaskPo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<NewTaskPo> XmlParse(const std::string& text);

    std::string name;
    std::string taskDesc;
    std::int32_t taskMode = 0;
    std::int32_t quality = 0;
    std::int32_t minLv = 0;
    std::int32_t maxLv = 0;
    std::int32_t career = 0;
    std::int32_t noticeId = 0;
    std::string taskStartDialog;
    std::string taskEndDialog;
    std::string taskAwardId;
    std::string taskDropId;
    std::string taskDropId2;
    std::string taskAwardicon;
    std::string iconAwardID;
    std::int32_t taskType = 0;
    std::int32_t taskCondition = 0;
    std::int32_t taskCondtionNum = 0;
    std::int32_t para1 = 0;
    std::string para2;
    std::string para3;
    std::int32_t popLineEvt = 0;
    std::string showtext;
    std::int32_t activeLv = 0;
    std::int32_t activeExp = 0;
    std::string activeTasks;
    std::int32_t isAuto = 0;
    std::int32_t isAutoSubmit = 0;
    std::int32_t isAutoExec = 0;
    std::int32_t startNpcId = 0;
    std::int32_t endNpcId = 0;
    std::int32_t HuoDongID = 0;
    std::int32_t storyID = 0;
    std::int32_t remember = 0;
    std::string showNpcList;
    std::int32_t canGiveUp = 0;
    std::string changeResource;
    std::string followNpcId;
    std::int32_t flyWay = 0;
    std::string knightIslandRate;
    std::int32_t showFinish = 0;
    std::string workIcon;
    std::int32_t buffId = 0;
    std::int32_t workAnimationId = 0;
    std::int32_t isWorkHide = 0;
    std::int32_t workEff = 0;
    std::int32_t workActionEff = 0;
    std::int32_t workResId = 0;
    std::string npcHideList;
    std::int32_t orderNum = 0;
    std::int32_t Camp = 0;
    std::int32_t CampScene = 0;
    std::int32_t isNoticeAuto = 0;
    std::int32_t isShowTask = 0;
};
