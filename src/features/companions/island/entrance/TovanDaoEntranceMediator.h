#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/companions/island/entrance/TovanDaoEnterData.h"
#include "features/companions/island/entrance/TovanDaoEntrancePanel.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class DynamicInfinityItem;
class NewTaskProxy;
class RoleInfoProxy;
class SkillProxy;
class TovanDaoProxy;

// The island entrance: opened by the quests on the chamber challenge, it lists every chamber,
// shows the chosen one and sends the player to practise in an unlocked chamber or to the quest
// that challenges the open one.
class TovanDaoEntranceMediator : public host::TableMediator<TovanDaoEntranceMediator> {
public:
    static constexpr const char* NAME = "TovanDaoEntranceMediator";
    static constexpr std::int32_t kChamberScene = 215001;
    static constexpr std::int32_t kChallengeCondition = 739;
    static constexpr std::int32_t kMainLine = 1;
    static constexpr float kLocateSeconds = 0.3f;

    TovanDaoEntranceMediator();
    ~TovanDaoEntranceMediator() override;
    static host::InterestTable<TovanDaoEntranceMediator> Interests();

    TovanDaoEntrancePanel* view() const { return view_.Get(); }
    const std::shared_ptr<TovanDaoEnterData>& Current() const { return current; }
    const std::vector<std::shared_ptr<TovanDaoEnterData>>& Records() const { return records_; }
    std::int32_t clan = 0;

    void SelectRecord(const std::shared_ptr<TovanDaoEnterData>& record);
    void OnClickGo();
    void Close();

    // The lock message of a chamber for the school: the main-line quest to finish first.
    static std::string LockMessage(const KnightIslandPo& row, std::int32_t clan);

private:
    void OnOpen(const std::int32_t& enterType);
    void OnClosePanel();
    void Shown(TovanDaoEntrancePanel& panel, TovanDaoEnterType type);
    void InitList(TovanDaoEnterType type);
    void UpdateDetail(const std::shared_ptr<TovanDaoEnterData>& record);
    void Challenge(const KnightIslandPo& row);

    SkillProxy* skills = nullptr;
    RoleInfoProxy* role = nullptr;
    TovanDaoProxy* chambers = nullptr;
    NewTaskProxy* tasks = nullptr;
    host::Handle<TovanDaoEntrancePanel> view_;
    std::shared_ptr<TovanDaoEnterData> current;
    std::vector<std::shared_ptr<TovanDaoEnterData>> records_;
    std::shared_ptr<TovanDaoEntranceMediator*> self_;
};
