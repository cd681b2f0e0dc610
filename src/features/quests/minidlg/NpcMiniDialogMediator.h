#pragma once

#include <cstddef>
#include <cstdint>
#include <queue>
#include <vector>

#include "core/records/NewLinesPo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

class NewTaskProxy;
class NpcMiniDialogPanel;

// Plays a dialogue-lines event on the scene's talk strip, one line after the other on each line's
// seconds, while the HUD task panel is folded away; events asked for meanwhile wait their turn.
class NpcMiniDialogMediator : public host::TableMediator<NpcMiniDialogMediator> {
public:
    static constexpr const char* NAME = "NpcMiniDialogMediator";
    static constexpr float kSlideOutPosX = -600;

    NpcMiniDialogMediator();
    static host::InterestTable<NpcMiniDialogMediator> Interests();

    void OnOpen(std::int32_t eventId);
    void OnShowMonsterNewline(std::int32_t npcId);

    void SetData(std::int32_t newline);
    void SetDialogContent(const NewLinesPo& po);
    static std::int32_t GetDuringSecs(const NewLinesPo& po) { return po.duringSec; }
    void ClosePanel();

    NpcMiniDialogPanel* View() const { return m_View.Get(); }
    std::size_t Queued() const { return m_QueIDs.size(); }
    std::int32_t CurrentEvent() const { return m_CurNewLine; }

private:
    host::Task Play(std::uint64_t generation);
    void Slide(float x);

    host::Handle<NpcMiniDialogPanel> m_View;
    NewTaskProxy* m_NewTaskProxy = nullptr;
    std::queue<std::int32_t> m_QueIDs;
    float m_FloatEaseSec = 0.4f;
    std::vector<NewLinesPo> m_Lines;
    std::size_t m_DialogIt = 0;
    std::int32_t m_CurNewLine = 0;
    // Tells the timing routine of a strip that has since closed that it has nothing left to do.
    std::uint64_t generation_ = 0;
};
