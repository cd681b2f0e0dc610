/*
 * Keeps the growth-task state that the message handlers push in and announces changes as
 * notifications. AllData holds the chapters by id and openZhangJieList their order of arrival; the
 * task updates and the red point walk that list and look the chapters up in AllData. The static
 * tables and chapter ordinals are filled separately by initZhangJieData, which must run before
 * GTPList or GrrowUpId is of use. Claims go out through ResponsLingQuData, and their effect comes
 * back as a later message.
 */
#include "features/temperament/guides/tasks/ChengZhangProxy.h"

#include <cmath>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/temperament/guides/tasks/ChengZhangMessage.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/Engine.h"

using N = NotificationConstant;

ChengZhangProxy::ChengZhangProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

ChengZhangProxy* ChengZhangProxy::Current() { return host::Registered<ChengZhangProxy>(); }

double ChengZhangProxy::GameTime() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? engine->Time().time : 0;
}

// Numbers the chapters by first appearance in the task table: rows with subtitlesId 0, 5, 5, 8
// give ordinal 0 to chapter 5 and ordinal 1 to chapter 8. Rows with 0 or less belong to no chapter
// and are skipped.
void ChengZhangProxy::initZhangJieData() {
    StaticDataManager& tables = StaticDataManager::Instance();
    GTPList = tables.GetStaticData<GrowTaskPo>();
    STPList = tables.GetStaticData<SubtitlesPo>();
    GrrowUpId.clear();
    GrowTaskNameDic.clear();
    GrowTaskShoWLv.clear();
    std::vector<std::int32_t> seen;
    for (const GrowTaskPo& row : GTPList) {
        if (row.subtitlesId <= 0) continue;
        bool known = false;
        for (std::int32_t id : seen) known = known || id == row.subtitlesId;
        if (known) continue;
        seen.push_back(row.subtitlesId);
        GrrowUpId[static_cast<std::int32_t>(seen.size()) - 1] = row.subtitlesId;
    }
    for (const auto& [ordinal, chapter] : GrrowUpId)
        for (const SubtitlesPo& row : STPList)
            if (row.id == chapter) {
                GrowTaskNameDic[ordinal] = row.subTitle;
                GrowTaskShoWLv[ordinal] = row.showLv;
            }
}

void ChengZhangProxy::ResponsLingQuData(std::int32_t subtitlesId, std::int32_t type, std::int32_t taskId) {
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_GET_TASKREWARD, Message::GrowRewardRecord{subtitlesId, type, taskId}));
}

void ChengZhangProxy::SetChengZhangData(const std::optional<ChengZhangZhangJieVO>& chapter) {
    if (!chapter) return;
    // Looked up before the assignment, because operator[] creates the key. A chapter sent twice is
    // thus replaced in AllData but listed once.
    const bool known = AllData.contains(chapter->subtitlesId);
    AllData[chapter->subtitlesId] = *chapter;
    if (!known) openZhangJieList.push_back(chapter->subtitlesId);
}

bool ChengZhangProxy::HasRedPoint() const {
    for (std::int32_t id : openZhangJieList) {
        const auto it = AllData.find(id);
        if (it == AllData.end()) continue;
        for (const ChengZhangRengWuVo& task : it->second.ChengZhangVoList)
            if (task.finishState == 1 && task.rewardStat == 0) return true;
    }
    return false;
}

void ChengZhangProxy::isHaveRedPoint() {
    NotifyFacade(N::GROWTASK_RED_POINT, std::int32_t{HasRedPoint() ? 1 : 0});
}

void ChengZhangProxy::UpdateData(std::int32_t taskid) {
    for (std::int32_t id : openZhangJieList) {
        auto it = AllData.find(id);
        if (it == AllData.end()) continue;
        for (ChengZhangRengWuVo& task : it->second.ChengZhangVoList) {
            if (task.taskId != taskid) continue;
            task.finishState = 1;
            NotifyFacade(N::GROWTASK_RED_POINT, std::int32_t{1});
            NotifyFacade(N::TABALLDOWN);
            NotifyFacade(N::GROWTHTASK_FINISH, taskid);
            // Ends the search in this chapter only; the outer loop still goes through the others.
            break;
        }
    }
}

// The chapter id is ignored: the task is found by its own id across the listed chapters. An
// unknown task changes nothing and raises nothing.
void ChengZhangProxy::UpdateOneTask(std::int32_t, std::int32_t taskid, std::int32_t finishState,
                                    std::int32_t rewardState, std::int32_t getTaskConditionNum) {
    for (std::int32_t id : openZhangJieList) {
        auto it = AllData.find(id);
        if (it == AllData.end()) continue;
        for (ChengZhangRengWuVo& task : it->second.ChengZhangVoList) {
            if (task.taskId != taskid) continue;
            task.finishState = finishState;
            task.rewardStat = rewardState;
            task.finishNum = getTaskConditionNum;
            NotifyFacade(N::TABALLDOWN);
            break;
        }
    }
}

// Announces the claim without touching AllData; StrongMediator marks the task when it hears
// STRONGAWARDLINGQU. A type other than 1 is announced by chapter id.
void ChengZhangProxy::SetLingQuData(std::int32_t subtitlesId, std::int32_t type, std::int32_t taskId) {
    if (type == 1)
        NotifyFacade(N::STRONGAWARDLINGQU, taskId);
    else
        NotifyFacade(N::STRONZHANGJIEGAWARDLINGQU, subtitlesId);
}

void ChengZhangProxy::updateRewadBoxInfo(std::int32_t score, const std::vector<std::int32_t>& taskIdList,
                                         std::int32_t leftTime) {
    _score = score;
    _taskIdList = taskIdList;
    _leftTime = leftTime;
    // getLeftTime counts from this moment, so it must be stamped together with _leftTime.
    _leftTimeRecode = GameTime();
    NotifyFacade(N::UPDATEGROWTASK);
}

void ChengZhangProxy::updateRewadTask(std::int32_t taskId) {
    // The list is still unset if no box message has come yet.
    if (!_taskIdList) _taskIdList.emplace();
    _taskIdList->push_back(taskId);
    NotifyFacade(N::UPDATEGROWTASK);
}

std::int32_t ChengZhangProxy::getLeftTime() const {
    // With 100 seconds received at game time 50, a call at 52.5 gives floor(100 - 2.5) = 97. Once
    // the time is up the result stays 0.
    const double left = std::floor(static_cast<double>(_leftTime) - (GameTime() - _leftTimeRecode));
    return left > 0 ? static_cast<std::int32_t>(left) : 0;
}

void ChengZhangProxy::Reset() {
    AllData.clear();
    openZhangJieList.clear();
    GTPList.clear();
    STPList.clear();
    GrrowUpId.clear();
    GrowTaskNameDic.clear();
    GrowTaskShoWLv.clear();
}
