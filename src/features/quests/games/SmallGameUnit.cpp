/*
 * Ties a game's end to the task and the host. Completing and closing are separate steps: a game
 * that is won calls CompleteGame and then CloseGame, while CloseGame alone leaves the task where
 * it is.
 */
#include "features/quests/games/SmallGameUnit.h"

#include "features/quests/model/NewTaskProxy.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"

void SmallGameUnit::CompleteGame() {
    if (!m_NewTaskPo) {
        host::Log::Error("调用完成小游戏目标  需要先SetData()");
        return;
    }
    if (NewTaskProxy* tasks = NewTaskProxy::Current()) tasks->Move2NextTriggerAndExecute(m_NewTaskPo->id);
}

void SmallGameUnit::CloseGame() {
    GetGameObject().SetActive(false);
    // The callback may take the game down with its screen: run a copy.
    if (std::function<void()> close = OnClose) close();
}

void SmallGameUnit::CompleteGameOf(const host::Handle<SmallGameUnit>& unit,
                                   const std::optional<NewTaskPo>& row) {
    // A living game goes through the virtual CompleteGame, so an override still applies; only a
    // game that is gone falls back to the kept row, and without one nothing moves.
    if (SmallGameUnit* live = unit.Get()) {
        live->CompleteGame();
        return;
    }
    if (!row) return;
    if (NewTaskProxy* tasks = NewTaskProxy::Current()) tasks->Move2NextTriggerAndExecute(row->id);
}
