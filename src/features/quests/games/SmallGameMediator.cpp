/*
 * Takes a task row from the show notification to a running game. ShowUIAsynic opens the screen and
 * starts loadUnitAsyn, which loads the template named by the row; ShowView then places the
 * instance under the screen, and StartUnit hands it the row and starts it. Failures after the
 * screen has opened go through NoGame, which reports the reason and closes the screen again. The
 * routine and the callbacks look the mediator up when they run instead of keeping a pointer to it.
 */
#include "features/quests/games/SmallGameMediator.h"

#include <optional>

#include "core/constants/NotificationConstant.h"
#include "features/quests/executors/QuestRoutines.h"
#include "features/quests/games/Divination.h"
#include "features/quests/games/Eatchicken.h"
#include "features/quests/games/Eraser.h"
#include "features/quests/games/GameType.h"
#include "features/quests/games/JigsawPuzzle.h"
#include "features/quests/games/MedicationGame.h"
#include "features/quests/games/Poetry.h"
#include "features/quests/games/PracticeNeigong.h"
#include "features/quests/games/RapPanel.h"
#include "features/quests/games/ShowEffect.h"
#include "features/quests/games/SmallGameView.h"
#include "features/quests/games/UnLockGame.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "role/screens/RoleScreenSeams.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

namespace {

// May be null, so a routine or callback that runs late has to test the result before using it.
SmallGameMediator* Host() { return host::Registered<SmallGameMediator>(); }

}  // namespace

SmallGameMediator::SmallGameMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<SmallGameView>("SmallGameView", {SmallGameView::kAssetName});
}

host::InterestTable<SmallGameMediator> SmallGameMediator::Interests() {
    using M = SmallGameMediator;
    return {
        {N::SHOW_SMALL_GAME_VIEW, &M::ShowUIAsynic},
        {N::CLOSE_SMALL_GAME_VIEW, &M::OnCloseView},
    };
}

void SmallGameMediator::ShowUIAsynic(const NewTaskPo* body) {
    if (!body) {
        host::Log::Error("检查小游戏任务类型");
        return;
    }
    // Copied, because the opening callback and the routine use the row later and the caller's
    // pointer need not live that long.
    NewTaskPo row = *body;
    OpenScreenFor<SmallGameView>(&Host, SmallGameView::kUIPath, {CanvasLayerOption::Game, true, false, false},
                                 [row](SmallGameMediator& self, SmallGameView& screen) {
                                     // Set before the routine starts: ShowView and Close both
                                     // reach the screen through m_View and do nothing useful while
                                     // it is empty.
                                     self.m_View = &screen;
                                     // Close sends SHOW_NAVIGATION with the same asset name, so
                                     // the two form a pair.
                                     self.SendNotification(N::HIDEN_NAVIGATION, screen.uiAssetName());
                                     StartQuestRoutine(loadUnitAsyn(&screen, row));
                                     self.SendNotification(N::EQUIPMENT_LIST_CLOSE);
                                     self.SendNotification(N::CLOSE_BAGPOPUP);
                                     self.SendNotification(N::CLOSE_EXCHANGECURRENCY);
                                     RoleScreenSeams::HidePropTip();
                                 });
}

// Static and given its arguments by value: the row lives in the coroutine's own frame, and the
// handle lets it notice a screen that went away while it waited.
host::Task SmallGameMediator::loadUnitAsyn(host::Handle<SmallGameView> screen, NewTaskPo body) {
    co_await host::WaitForEndOfFrame{};
    const std::optional<std::int32_t> type = ParseGameType(body.para2);
    if (!type) {
        NoGame(body, "names no game: '" + body.para2 + "'");
        co_return;
    }
    // The unit's path is the folder plus the type's name, so a template must be called exactly
    // what GameTypeName returns: ShowEffect is loaded from UI/SmallGameView/ShowEffect.
    const std::string path = kUnitFolder + GameTypeName(*type);
    std::shared_ptr<host::Resources::Request> request = host::Resources::Instance().LoadTemplateAsync(path);
    auto loaded = [request] { return request->done; };
    co_await host::WaitUntil(loaded);
    if (request->failed || !request->asset) {
        NoGame(body, "finds no game " + path + ": " + request->error);
        co_return;
    }
    // Frames may have passed since the start, so both are tested before anything is instantiated;
    // if either is gone, there is nothing to attach a game to and nothing to report.
    SmallGameMediator* self = Host();
    if (!self || !screen) co_return;
    // Created without a parent; ShowView either puts it under the screen or destroys it.
    host::GameObject& instance = request->asset->Instantiate(nullptr);
    self->ShowView(body, instance);
}

void SmallGameMediator::NoGame(const NewTaskPo& body, const std::string& why) {
    host::Log::Error("SmallGameMediator: task " + std::to_string(body.id) + " " + why);
    host::UserLines::Say("small game: task " + std::to_string(body.id) + " " + why + "; the host closes");
    // A host screen without a game has no control to leave it by: take it down, the task stays
    // at its game step.
    if (SmallGameMediator* self = Host()) self->Close();
}

namespace {

// Takes the game's component from the instance and hands it the row and the host's close; false
// when the template does not carry it.
template <class Unit>
Unit* Prepare(host::GameObject& obj, const NewTaskPo& body) {
    // A missing component returns before the row or the callback is set, and the callers turn the
    // null into a failed start.
    Unit* unit = obj.GetComponent<Unit>();
    if (!unit) return nullptr;
    unit->GetGameObject().SetActive(true);
    unit->SetData(body);
    // Captures nothing, so the game can hold it for as long as it likes; without a mediator the
    // call does nothing.
    unit->OnClose = [] {
        if (SmallGameMediator* self = Host()) self->Close();
    };
    return unit;
}

}  // namespace

void SmallGameMediator::ShowView(const NewTaskPo& body, host::GameObject& obj) {
    SmallGameView* screen = View();
    if (!screen) {
        // The instance has no parent yet, so without this it would stay behind with no screen to
        // take it down.
        host::Engine::Destroy(obj);
        return;
    }
    obj.SetParent(&screen->GetGameObject(), false);
    host::Transform& transform = obj.GetTransform();
    // Puts the game at the screen's origin, unrotated and at full scale, whatever its template
    // root carried.
    transform.SetLocalPosition(glm::vec3(0, 0, 0));
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    transform.SetLocalScale(glm::vec3(1, 1, 1));
    obj.SetLayer(screen->GetGameObject().Layer());
    const std::optional<std::int32_t> type = ParseGameType(body.para2);
    // The check takes JigsawPuzzle as the lowest playable value and ShowEffect as the highest. A
    // type added outside that range needs these bounds widened as well as a case in StartUnit.
    if (!type || *type < static_cast<std::int32_t>(GameType::JigsawPuzzle) ||
        *type > static_cast<std::int32_t>(GameType::ShowEffect)) {
        host::Log::Info("需要扩展小游戏类型 " + (type ? std::to_string(*type) : body.para2));
        NoGame(body, "names a game type no unit plays");
        return;
    }
    // The row and the close callback are in place before a game's own start runs, since a start
    // such as ShowEffect::Init reads the row. A false result closes the screen with the instance
    // under it.
    const bool started = StartUnit(static_cast<GameType>(*type), body, obj);
    if (!started) {
        NoGame(body, "starts no " + GameTypeName(*type) + " from " + obj.Name());
        return;
    }
    host::UserLines::Say("small game: " + std::string(kUnitFolder) + GameTypeName(*type) +
                         " opened for task " + std::to_string(body.id));
}

bool SmallGameMediator::StartUnit(GameType type, const NewTaskPo& body, host::GameObject& obj) {
    switch (type) {
        case GameType::UnLockGame:
            if (auto* unit = Prepare<UnLockGame>(obj, body)) return unit->SetGivenValue(kUnlockPattern);
            return false;
        case GameType::Poetry:
            if (auto* unit = Prepare<Poetry>(obj, body)) return unit->Init();
            return false;
        case GameType::JigsawPuzzle:
            if (auto* unit = Prepare<JigsawPuzzle>(obj, body)) return unit->Init();
            return false;
        case GameType::RapPanel:
            // No start call follows here: finding the component and preparing it is all that
            // counts as started. MedicationGame is handled the same way.
            return Prepare<RapPanel>(obj, body) != nullptr;
        case GameType::Eraser:
            SendNotification(N::EQUIPMENT_LIST_CLOSE);
            // The comma drops the result of init and yields true, so this start fails only when
            // the component is missing.
            if (auto* unit = Prepare<Eraser>(obj, body)) return unit->init(), true;
            return false;
        case GameType::Divination:
            SendNotification(N::EQUIPMENT_LIST_CLOSE);
            if (auto* unit = Prepare<Divination>(obj, body)) return unit->init(), true;
            return false;
        case GameType::NeiGong:
            if (auto* unit = Prepare<PracticeNeigong>(obj, body)) return unit->Init();
            return false;
        case GameType::Eatchicken:
            if (auto* unit = Prepare<Eatchicken>(obj, body)) return unit->init(), true;
            return false;
        case GameType::MedicationGame:
            return Prepare<MedicationGame>(obj, body) != nullptr;
        case GameType::ShowEffect:
            if (auto* unit = Prepare<ShowEffect>(obj, body)) return unit->Init();
            return false;
        case GameType::Default:
            break;
    }
    return false;
}

void SmallGameMediator::Close() {
    SmallGameView* screen = View();
    if (!screen) return;
    // A copy of the name, so that it stays valid while HideUI takes the screen down.
    const std::string name = screen->uiAssetName();
    SendNotification(N::SHOW_NAVIGATION, name);
    UIManager::HideUI(name, true, true);
}

void SmallGameMediator::OnCloseView() {
    if (View()) Close();
}
