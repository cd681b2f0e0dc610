#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "core/records/GrowTaskPo.h"
#include "core/records/SubtitlesPo.h"
#include "features/temperament/guides/tasks/ChengZhangVO.h"
#include "host/mvc/Proxy.h"

// The growth-task event: its chapters with their tasks as the server pushes them, the score, the
// score boxes claimed and the time left, counted down from the game time it arrived at.
class ChengZhangProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "ChengZhangProxy";

    ChengZhangProxy();
    static ChengZhangProxy* Current();

    // Refills the tables and the chapter ordinals with their names and levels.
    void initZhangJieData();
    void ResponsLingQuData(std::int32_t subtitlesId, std::int32_t type, std::int32_t taskId);
    void SetChengZhangData(const std::optional<ChengZhangZhangJieVO>& chapter);
    // Raises "GROWTASK_RED_POINT" with 1 when a finished task waits for its claim, else with 0.
    void isHaveRedPoint();
    bool HasRedPoint() const;
    void UpdateData(std::int32_t taskid);
    void UpdateOneTask(std::int32_t zhangjieId, std::int32_t taskid, std::int32_t finishState,
                       std::int32_t rewardState, std::int32_t getTaskConditionNum);
    void SetLingQuData(std::int32_t subtitlesId, std::int32_t type, std::int32_t taskId);
    void updateRewadBoxInfo(std::int32_t score, const std::vector<std::int32_t>& taskIdList,
                            std::int32_t leftTime);
    void updateRewadTask(std::int32_t taskId);
    // Whole seconds left, never below 0.
    std::int32_t getLeftTime() const;
    std::int32_t getScore() const { return _score; }
    // None before the first 20704: no box counts as claimed then.
    const std::optional<std::vector<std::int32_t>>& getTaskIdList() const { return _taskIdList; }

    // The score, boxes and time left stay until the next 20704.
    void Reset() override;

    std::map<std::int32_t, ChengZhangZhangJieVO> AllData;
    std::vector<std::int32_t> openZhangJieList;
    std::vector<GrowTaskPo> GTPList;
    std::vector<SubtitlesPo> STPList;
    std::map<std::int32_t, std::int32_t> GrrowUpId;
    std::map<std::int32_t, std::string> GrowTaskNameDic;
    std::map<std::int32_t, std::string> GrowTaskShoWLv;

private:
    static double GameTime();

    std::int32_t _score = 0;
    std::optional<std::vector<std::int32_t>> _taskIdList;
    std::int32_t _leftTime = 0;
    double _leftTimeRecode = 0;
};
