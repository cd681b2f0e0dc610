#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "core/records/DungeonAccountData.h"
#include "features/dungeons/corridor/JingSuWinData.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class EndlessCorridorWinView;

// The corridor's result panel for the four ends of a stage: a stage win (the dungeon's result),
// a speed win, a speed failure and a stage timeout. A win counts down to the next stage, which the
// blessing button pauses until the blessing choice closes.
class EndlessCorridorWinMediator : public host::TableMediator<EndlessCorridorWinMediator> {
public:
    static constexpr const char* NAME = "EndlessCorridorWinMediator";
    static constexpr const char* kPath = "UI/QOVActivity/EndlessCorridor/EndlessCorridorWin";

    enum class Kind { StageWin = 1, SpeedWin = 2, SpeedFail = 3, StageTimeout = 4 };

    EndlessCorridorWinMediator();
    ~EndlessCorridorWinMediator() override;
    static host::InterestTable<EndlessCorridorWinMediator> Interests();

    EndlessCorridorWinView* View() const { return view_.Get(); }
    // Whether the countdown waits for the blessing choice to close.
    bool IsCountPaused() const { return m_isCount; }

    // The time as the panel writes it: 01:05, 62:05.
    static std::string TimeText(std::int32_t seconds);

private:
    using Body = std::variant<std::monostate, DungeonAccountData, JingSuWinData>;

    void OnStageWin(const DungeonAccountData* record);
    void OnSpeedWin(const JingSuWinData* record);
    void OnSpeedFail(const JingSuWinData* record);
    void OnStageTimeout(const JingSuWinData* record);
    void OnClose();
    void OnCount();

    void Show(Kind kind, Body body);
    void OnViewReady(EndlessCorridorWinView& view, Kind kind, const Body& body);
    void Bind(EndlessCorridorWinView& view);
    void FillStageWin(EndlessCorridorWinView& view, const DungeonAccountData& record);
    void FillSpeedWin(EndlessCorridorWinView& view, const JingSuWinData& record);
    void FillFailure(EndlessCorridorWinView& view, Kind kind, const JingSuWinData& record);
    void Close();
    void Leave();
    void Go();
    void Bless();

    host::Handle<EndlessCorridorWinView> view_;
    bool m_isCount = false;
    std::shared_ptr<EndlessCorridorWinMediator*> self_;
};
