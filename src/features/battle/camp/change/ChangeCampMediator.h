#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/battle/camp/change/ChangeCampView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

// Walks the player through choosing a camp (19302 after one dialog) or changing it (level 40 and
// up: the price from 19308, the frame, then 19303). The answers close the window (CampMessage).
class ChangeCampMediator : public host::TableMediator<ChangeCampMediator> {
public:
    static constexpr const char* NAME = "ChangeCampMediator";
    static constexpr std::int32_t kChangeLevel = 40;

    ChangeCampMediator();
    ~ChangeCampMediator() override;
    static host::InterestTable<ChangeCampMediator> Interests();
    static ChangeCampMediator* Current();

    void ShowView();
    void CloseOnClick();
    // The change's price arrived: the frame shows with its text for the camp chosen.
    void ShowChangePrice(std::int32_t needGold);
    void CloseEnsureOnClick();

    void JoinZhangJianOnClick();
    void JoinYinRenOnClick();
    void SureJoinZhangJianOnClick() { SureJoin(1); }
    void SureJoinYinRenOnClick() { SureJoin(2); }
    void ZhangJianLetMeSee() { LetMeSee(); }
    void YinRenLetMeSee() { LetMeSee(); }
    void Return();
    void EnsureOnClick();
    void UpdateView();

    ChangeCampView* view() const { return m_view.Get(); }

    bool isShowTip = false;
    std::int32_t tempCamp = 0;

private:
    void SetUp(ChangeCampView& view);
    void BindClicks(ChangeCampView& view);
    void Enter();
    void Select(std::int32_t camp);
    void LetMeSee();
    void SureJoin(std::int32_t camp);
    host::Task FaceSwitch(float time, bool selected);

    host::Handle<ChangeCampView> m_view;
    std::shared_ptr<ChangeCampMediator*> self_;
};
