#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/records/NewLinesPo.h"
#include "core/records/NewTaskPo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

namespace host {
class Notification;
}
class NpcDialogPanel;
class OpenNpcDialogVO;

// Plays conversations in the NPC dialog window: a task step's lines, a cutscene's, an NPC's idle
// lines with its menu. Lines advance by tap (at most one per 0.4 s) or by themselves; at the end
// the opener is told (the task advances, the cutscene goes on) and the window closes.
class NpcDialogMediator : public host::TableMediator<NpcDialogMediator> {
public:
    static constexpr const char* NAME = "NpcDialogMediator";
    static constexpr double kTapGuardSeconds = 0.4;

    // What to do when the lines run out or skip is pressed; true asks for the window to close.
    using OnExecDialogEnd = std::function<bool()>;

    NpcDialogMediator();
    static host::InterestTable<NpcDialogMediator> Interests();

    void OnOpenTask(const NewTaskPo& task);
    void OnOpenScenario(const std::vector<std::int32_t>& parameters);
    void OnOpenByNpc(const OpenNpcDialogVO& npc);
    void OnOpenByNpcNet(const host::Notification& notification);
    void OnClose();
    void OnCloseDeleteCondi();

    void ShowDialog(const NewTaskPo& task);
    void ShowDialog(std::int32_t eventId);
    void ShowDialog(const OpenNpcDialogVO& npc);
    void SetDialogs(std::int32_t newlineID, OnExecDialogEnd onEnd, bool isAuto);
    void SetDialogContent(const NewLinesPo& po);
    void ClickNextHandler();
    void Move2NextDialogContent();
    void RepeatClickDialog();
    double GetDialogDelaySecond() const;
    void PlayNpcVoice(const NewLinesPo& po);
    void AddEvent();
    void ClosePanel();

    // The event's lines in ascending `textOrder`.
    static std::vector<NewLinesPo> GetNewLinesByEventID(std::int32_t eventId);

    NpcDialogPanel* View() const { return m_View.Get(); }
    bool IsTaskDialog = false;
    std::optional<NewTaskPo> mNewTaskPo;
    bool AutoAdvanceRunning() const { return static_cast<bool>(m_Cor); }

private:
    bool ShowScreen();
    void EndOfLines();
    host::Task AutoAdvance(std::uint64_t generation);
    void StopAutoAdvance();
    static double Now();

    host::Handle<NpcDialogPanel> m_View;
    std::vector<NewLinesPo> m_Lines;
    std::size_t m_DialogIt = 0;
    OnExecDialogEnd OnEndHandler;
    host::Coroutine m_Cor;
    double m_LastTimeStamp = 0;
    double m_CurrentTimeStamp = 0;
    std::uint64_t autoGeneration_ = 0;
    bool advancing_ = false;
    // What the panel's taps call through: a panel that outlives its mediator calls nobody.
    std::shared_ptr<NpcDialogMediator*> self_ = std::make_shared<NpcDialogMediator*>(this);
};
