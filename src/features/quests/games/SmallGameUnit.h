#pragma once

#include <functional>
#include <optional>

#include "core/records/NewTaskPo.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

// The base of every quest mini-game: a component on the root of the game's template that holds
// the task row the game belongs to and the host's close callback. Winning moves the task on;
// closing takes the game down with its host screen. A game is made afresh for every play.
class SmallGameUnit : public host::Component {
public:
    // Set by the host to its own close; may be empty.
    std::function<void()> OnClose;

    void SetData(const NewTaskPo& po) { m_NewTaskPo = po; }
    const std::optional<NewTaskPo>& GetData() const { return m_NewTaskPo; }

    // Hides the game and hands the close to the host.
    virtual void CloseGame();

protected:
    // The task moves past its game step. Without a task row it is a programming error: logged,
    // nothing changes. It closes nothing.
    virtual void CompleteGame();

    // For a delayed step that may run after the game is gone: the game completes while it lives,
    // else the task moves on from the row the step kept.
    static void CompleteGameOf(const host::Handle<SmallGameUnit>& unit, const std::optional<NewTaskPo>& row);

    std::optional<NewTaskPo> m_NewTaskPo;
};
