#pragma once

#include <memory>
#include <string>

#include "core/records/NewTaskPo.h"
#include "features/quests/games/GameType.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

namespace host {
class GameObject;
}
class SmallGameView;

// The host of the quest mini-games: on a task row it opens its full screen, hides the navigation
// bar, closes the windows that could sit over the game, loads the game the row's `para2` names and
// hands it the task row and its own close. When no game starts (an unknown number, a missing
// template or component, a game refusing its row) the screen goes again and the task stays at
// its game step.
class SmallGameMediator : public host::TableMediator<SmallGameMediator> {
public:
    static constexpr const char* NAME = "SmallGameMediator";
    static constexpr const char* kUnitFolder = "UI/SmallGameView/";
    // The dots of the unlock grid in the order the player joins them.
    static constexpr const char* kUnlockPattern = "7418369";

    SmallGameMediator();
    static host::InterestTable<SmallGameMediator> Interests();

    void ShowUIAsynic(const NewTaskPo* body);
    void OnCloseView();
    // Places a loaded game under the host screen and starts it.
    void ShowView(const NewTaskPo& body, host::GameObject& obj);
    // Shows the navigation bar again and takes the host screen down with the game under it.
    void Close();

    SmallGameView* View() const { return m_View.Get(); }

private:
    static host::Task loadUnitAsyn(host::Handle<SmallGameView> screen, NewTaskPo body);
    static void NoGame(const NewTaskPo& body, const std::string& why);
    bool StartUnit(GameType type, const NewTaskPo& body, host::GameObject& obj);

    host::Handle<SmallGameView> m_View;
};
