#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "util/time/ExactTimeRecord.h"

class BaseUIView;
class RumorTalkPanel;
class RumorTitleItem;
struct HearsayNpcPo;
struct NewMonsterPo;

// The rumour host's talk window: the slots drawn at once from the model and again on every list,
// the paid queries and the refresh, the host's departure clock. Everything but the opening waits
// for the window to be open.
class RumorTalkMediator : public host::TableMediator<RumorTalkMediator> {
public:
    static constexpr const char* NAME = "RumorTalkMediator";
    static constexpr std::int32_t kOpenedNovice = 455;
    static constexpr float kOpenedNoviceDelay = 0.8f;
    static constexpr std::int32_t kQueriedNovice = 456;
    static constexpr float kQueriedNoviceDelay = 0.4f;
    static constexpr float kPortraitSize = 1024;
    static constexpr float kPortraitFieldOfView = 28;
    static constexpr const char* kShortTip = "元宝不足";

    RumorTalkMediator();
    static host::InterestTable<RumorTalkMediator> Interests();

    RumorTalkPanel* Panel() const { return panel.Get(); }

    void UpdateInfos();
    void UpdateFreshInfo(std::int32_t npcId, std::int32_t ts);
    void PlayTitleTweenEffect(std::int32_t index);
    RumorTitleItem* GetTitleItemByIdx(std::int32_t idx);
    void ResetAllTitle();
    void UpdateMsg();
    void AddUiEvent();
    void OnClickUse();
    void OnClickRefresh();
    void ClosePanel();

private:
    void OnOpen();
    void OnLoaded(BaseUIView& loaded);
    void OnListChanged();
    void OnRefreshTime(const std::vector<std::int32_t>& hostAndSeconds);
    void OnLeftCount(std::int32_t count);
    void DrawHost(RumorTalkPanel& view, const HearsayNpcPo& row, const NewMonsterPo& npc);
    void OnOneActive(std::int32_t index);

    host::Handle<RumorTalkPanel> panel;
    // The host's departure; made with the first host time (the mediator is built before any clock).
    std::optional<ExactTimeRecord> record;
};
