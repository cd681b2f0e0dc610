#include "features/quests/games/SmallGameMediator.h"

#include <optional>

#include "core/constants/NotificationConstant.h"
#include "features/quests/executors/QuestRoutines.h"
#include "features/quests/games/GameType.h"
#include "features/quests/games/MedicationGame.h"
#include "features/quests/games/SmallGameView.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "role/screens/RoleScreenNeighbours.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

namespace {

SmallGameMediator* Host() {
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveMediator<SmallGameMediator>(SmallGameMediator::NAME) : nullptr;
}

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
    NewTaskPo row = *body;
    UIManager::ShowUIAsync(SmallGameView::kUIPath, CanvasLayerOption::Game, true, false, false,
                           [row](BaseUIView& loaded) {
                               auto* screen = dynamic_cast<SmallGameView*>(&loaded);
                               SmallGameMediator* self = Host();
                               if (!screen || !self) return;
                               self->m_View = screen;
                               self->SendNotification(N::HIDEN_NAVIGATION, screen->uiAssetName());
                               StartQuestRoutine(loadUnitAsyn(screen, row));
                               self->SendNotification(N::EQUIPMENT_LIST_CLOSE);
                               self->SendNotification(N::CLOSE_BAGPOPUP);
                               self->SendNotification(N::CLOSE_EXCHANGECURRENCY);
                               RoleScreenNeighbours::HidePropTip();
                           });
}

host::Task SmallGameMediator::loadUnitAsyn(host::Handle<SmallGameView> screen, NewTaskPo body) {
    co_await host::WaitForEndOfFrame{};
    const std::optional<std::int32_t> type = ParseGameType(body.para2);
    if (!type) {
        host::Log::Error("SmallGameMediator: task " + std::to_string(body.id) + " names no game: '" +
                         body.para2 + "'");
        co_return;
    }
    const std::string path = kUnitFolder + GameTypeName(*type);
    std::shared_ptr<host::Resources::Request> request = host::Resources::Instance().LoadTemplateAsync(path);
    auto loaded = [request] { return request->done; };
    co_await host::WaitUntil(loaded);
    if (request->failed || !request->asset) {
        host::Log::Error("SmallGameMediator: the game " + path + " is not there: " + request->error);
        co_return;
    }
    SmallGameMediator* self = Host();
    if (!self || !screen) co_return;
    host::GameObject& instance = request->asset->Instantiate(nullptr);
    self->ShowView(body, instance);
}

void SmallGameMediator::ShowView(const NewTaskPo& body, host::GameObject& obj) {
    SmallGameView* screen = View();
    if (!screen) {
        host::Engine::Destroy(obj);
        return;
    }
    obj.SetParent(&screen->GetGameObject(), false);
    host::Transform& transform = obj.GetTransform();
    transform.SetLocalPosition(glm::vec3(0, 0, 0));
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    transform.SetLocalScale(glm::vec3(1, 1, 1));
    obj.SetLayer(screen->GetGameObject().Layer());
    const std::optional<std::int32_t> type = ParseGameType(body.para2);
    if (type == static_cast<std::int32_t>(GameType::MedicationGame)) {
        MedicationGame* game = obj.GetComponent<MedicationGame>();
        if (!game) {
            host::Log::Error("SmallGameMediator: " + obj.Name() + " carries no MedicationGame");
            return;
        }
        game->GetGameObject().SetActive(true);
        game->SetData(body);
        game->OnClose = [] {
            if (SmallGameMediator* self = Host()) self->Close();
        };
        host::UserLines::Say("small game: " + std::string(MedicationGame::kTemplatePath) +
                             " opened for task " + std::to_string(body.id));
        return;
    }
    host::Log::Info("需要扩展小游戏类型 " + (type ? std::to_string(*type) : body.para2));
}

void SmallGameMediator::Close() {
    SmallGameView* screen = View();
    if (!screen) return;
    const std::string name = screen->uiAssetName();
    SendNotification(N::SHOW_NAVIGATION, name);
    UIManager::HideUI(name, true, true);
}

void SmallGameMediator::OnCloseView() {
    if (View()) Close();
}
