#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class ChengZhangProxy;
namespace host {
class GameObject;
}  // namespace host
class StrongView;

// The growth-task screen: the chapter tabs (a chapter the server never sent is locked), the rows
// of the chosen chapter with their rewards and go and claim buttons, the score boxes, the time left
// and the companion model with its skills. Claims go to the server; its answer ticks the rows.
class StrongMediator : public host::TableMediator<StrongMediator> {
public:
    static constexpr const char* NAME = "StrongMediator";
    static constexpr std::int32_t kTovanParam = 450;
    static constexpr int kSkillTipType = 5;
    static constexpr float kSkillTipRaise = 30;

    StrongMediator();
    ~StrongMediator() override;
    static host::InterestTable<StrongMediator> Interests();

    void ShowView();
    // Chooses the chapter to show: the first with a reward waiting, else the first unfinished,
    // else the last present one.
    void SetZhangJIeNum();
    void SelectZhangJieBtn(std::int32_t id);
    void showChengZhangRenwuUI(std::int32_t ZhangJieID);
    void ZhangJieOnCliCk(std::int32_t id, std::int32_t taskId);
    void LingquOnClick(std::int32_t taskId);
    void setLingqu(std::int32_t taskid);
    void updateGrowTask();
    void RefreshRedPoint();
    // Nothing calls these two.
    void UpdateData();
    void setZhangjieLingqu(std::int32_t subtitlesId);

    StrongView* View() const;

    ChengZhangProxy* CZProxy = nullptr;
    std::int32_t zhangJieNum = -1;
    std::int32_t CurZhangjieNum = -1;
    // Chapter id to tab index, in the order the task table first names each; kept for the process.
    std::map<std::int32_t, std::int32_t> imageId;

private:
    void OnOpened(StrongView& view);
    void OnChooseChapter();
    void OnTaskClaimed(std::int32_t taskId);
    void OnChapterClaimed(std::int32_t subtitlesId);
    void OnTasksChanged();
    void OnBoxesChanged();
    void Close();
    void SetImageBtn();
    void FillImageId();
    void InitTovanModel(StrongView& view);
    void tovanSkillItemOnClick(host::GameObject& cell, std::int32_t skillId);
    ChengZhangProxy* Proxy();

    host::Handle<StrongView> mStrongView;
    std::shared_ptr<StrongMediator*> self_;
};
