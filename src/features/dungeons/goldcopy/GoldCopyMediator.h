#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/records/DungeonAccountData.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class GoldCopyProxy;
class GoldCopyUI;
namespace host {
class Text;
}

// The gold copy's screen: the floor line after each floor message, the roll to the next floor
// after each finished floor, and the last roll of the won dungeon, which hands the result on.
class GoldCopyMediator : public host::TableMediator<GoldCopyMediator> {
public:
    static constexpr const char* NAME = "GoldCopyMediator";
    static constexpr const char* kPath = "UI/GoldCopyUI/GoldCopyUI";
    // The roll's texts stand here before it starts; the copy it slides first starts lower.
    static constexpr float kRollX = 50;
    static constexpr float kRollY = 32;
    static constexpr float kFirstCopyY = -5;

    // Tells the dungeon protocol that a won result belongs to the gold copy.
    static inline bool s_IsGoldCopyScene = false;

    GoldCopyMediator();
    ~GoldCopyMediator() override;
    static host::InterestTable<GoldCopyMediator> Interests();

    GoldCopyUI* viewUI() const { return view_.Get(); }

    std::int32_t curFloor = 0;
    std::int32_t nextFloor = 0;
    std::int32_t curIndex = 0;
    std::int32_t curRound = 0;
    float animationTime = 0;
    bool isEnd = false;
    std::optional<DungeonAccountData> endData;

private:
    void OnOpen(const std::int32_t* floor);
    void OnEntry();
    void OnNextFloor(std::int32_t floor);
    void OnWin(const DungeonAccountData* data);
    void OnClose();
    void OnShowPass();

    void OnViewReady(GoldCopyUI& view, std::optional<std::int32_t> floor);
    void Prepare(GoldCopyUI& view);
    void ShowFloor(GoldCopyUI& view, std::int32_t floor);
    void StartAnimation(std::int32_t floor);
    void FirstStep();

    GoldCopyProxy* m_Proxy = nullptr;
    host::Handle<GoldCopyUI> view_;
    host::Handle<host::Text> firstCopy_;
    std::shared_ptr<GoldCopyMediator*> self_;
};
