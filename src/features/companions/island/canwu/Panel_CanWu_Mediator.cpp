/*
 * Drives the comprehension panel from opening to exit. ShowView asks for the panel and, once the
 * world has loaded, adds the comprehension scene; Poll notices the end of that load and calls
 * ShowUI. A draw then runs from a comprehension button through the pattern board and the camera
 * flight to the request, and ShowReward shows the answer. The model's CurMoneyType carries the
 * chosen token kind across these steps. Callbacks reach the mediator through a weak reference, and
 * exit undoes the scene, camera stage and character changes.
 */
#include "features/companions/island/canwu/Panel_CanWu_Mediator.h"

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/SceneLoader.h"
#include "base/sprite/SpriteLoader.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/companions/island/KnightIslandProxy.h"
#include "features/companions/island/canwu/CameraPath_CanWu.h"
#include "features/companions/island/canwu/Panel_Body_KnightIsland.h"
#include "features/companions/island/map/Panel_Message_KnightIsland.h"
#include "features/companions/island/map/Panel_Record_KnightIsland.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Notification.h"
#include "host/scene/AsyncOperation.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/SceneManager.h"
#include "host/scene/Task.h"
#include "host/timeline/CameraPathAnimator.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"
#include "world/characters/CharacterMgr.h"

namespace {

using N = NotificationConstant;
using Self = std::weak_ptr<Panel_CanWu_Mediator*>;

// Gives null once the mediator is gone, whether the shared slot has expired or the destructor has
// cleared it. A callback kept by a button, the board or the engine must ask here before it touches
// the mediator.
Panel_CanWu_Mediator* Live(const Self& self) {
    const auto alive = self.lock();
    return alive ? *alive : nullptr;
}

// A sprite that does not load leaves the image as it was.
void SetSprite(host::Image* image, const std::string& name) {
    if (!image) return;
    if (std::optional<host::Sprite> sprite = SpriteLoader::LoadSprite(Panel_CanWu_KnightIsland::kAtlas, name))
        image->sprite = *sprite;
}

// Kinds count from 0 and sprite names from 1, so kind 0 gives "Money_1_KnightIsland".
std::string MoneySprite(std::int32_t kind) { return "Money_" + std::to_string(kind + 1) + "_KnightIsland"; }

void SetText(host::Text* text, std::int32_t number) {
    if (text) text->text = std::to_string(number);
}

// Waits for the scene loader's load of the world to end before the comprehension scene is added.
host::Task AfterTheWorldLoad(std::function<void()> then) {
    // The loader is looked up again after each frame, as it may appear or go while this waits.
    // With no loader, or an idle one, the action runs without waiting a frame.
    for (;;) {
        const SceneLoader* loader = SceneLoader::Existing();
        if (!loader || !loader->isLoadingSene) break;
        co_await host::NextFrame{};
    }
    then();
}

}  // namespace

// The slot holds the mediator's own address; callbacks take weak references to it instead of a
// plain pointer.
Panel_CanWu_Mediator::Panel_CanWu_Mediator()
    : TableMediator(NAME), self_(std::make_shared<Panel_CanWu_Mediator*>(this)) {
    UIViewLoader::RegisterView<Panel_CanWu_KnightIsland>(Panel_CanWu_KnightIsland::kAssetName,
                                                         {Panel_CanWu_KnightIsland::kAssetName});
}

// Clearing the slot makes Live return null even while some callback still holds a lock on it.
Panel_CanWu_Mediator::~Panel_CanWu_Mediator() { *self_ = nullptr; }

// The three names ending in OUT are the counterparts of the IN notifications sent from Wire,
// ShowUI's visible panel and OnClickBtn_Success.
host::InterestTable<Panel_CanWu_Mediator> Panel_CanWu_Mediator::Interests() {
    using M = Panel_CanWu_Mediator;
    return {
        {N::KNIGHTISLAND_CANWU_OPEN, &M::ShowView},
        {N::CMD_KNIGHT_ISLAND_DRAW_OUT, &M::ShowReward},
        {N::CMD_KNIGHT_ISLAND_MESSAGE_BOARD_OUT, &M::OnMessageBoard},
        {N::CMD_KNIGHT_ISLAND_PRIZE_BOARD_OUT, &M::OnPrizeBoard},
        {N::EXTENDED_CHAT_KNIGHT_SET_INPUT_TEXT, &M::OnInputText},
        {N::GET_ITEM_ZAD, &M::OnItems},
    };
}

// The proxy is looked up on first need and then kept; while there is none, each call tries again,
// so callers must check for null.
KnightIslandProxy* Panel_CanWu_Mediator::Model() {
    if (!mProxy) mProxy = KnightIslandProxy::Current();
    return mProxy;
}

// The panel and the scene arrive independently: Delivered binds the panel, while the coroutine
// leads to the scene load. ShowUI runs only when Poll finds the load done.
void Panel_CanWu_Mediator::ShowView() {
    OpenScreenFor<Panel_CanWu_KnightIsland>(self_, Panel_CanWu_KnightIsland::kPath,
                                            {CanvasLayerOption::Game, true, true, false},
                                            &Panel_CanWu_Mediator::Delivered);
    // One load of the scene at a time: a second opening while it loads fills the panel once.
    if (waitingForScene_ || mAsync) return;
    host::Engine* engine = host::Engine::Current();
    if (!engine) return;
    // Stands for the time before mAsync exists, so the two together cover the whole wait. Exit
    // clears it to cancel a load that has not begun.
    waitingForScene_ = true;
    engine->StartCoroutine(AfterTheWorldLoad([self = Self(self_)] {
                               if (Panel_CanWu_Mediator* m = Live(self)) m->StartSceneLoad();
                           }),
                           host::Handle<host::Object>(&SceneLoader::instance()));
}

void Panel_CanWu_Mediator::StartSceneLoad() {
    // The player left while the world was loading.
    if (!waitingForScene_) return;
    waitingForScene_ = false;
    host::SceneManager& scenes = host::Engine::Require().Scenes();
    // Additive loading keeps the world in place, so exit only has to unload this one scene.
    mAsync = scenes.LoadSceneAsync(kScene, host::LoadSceneMode::Additive);
    if (!mAsync) host::UserLines::Say("companions: the comprehension scene 5802 does not load");
}

// The view pointer is renewed at each delivery, but parts and handlers are bound just once, or one
// click would act several times.
void Panel_CanWu_Mediator::Delivered(Panel_CanWu_KnightIsland& shown) {
    mView = &shown;
    if (!bound_.First()) return;
    shown.BindParts();
    Wire(shown);
}

void Panel_CanWu_Mediator::Wire(Panel_CanWu_KnightIsland& shown) {
    Self self = self_;
    for (std::size_t i = 0; i < shown.List_Money.size(); ++i) {
        // The position in the list is the token kind. It is copied into the handler because the
        // loop variable is gone by the time of a click.
        const auto kind = static_cast<std::int32_t>(i);
        SetSprite(shown.List_Money[i].icon, MoneySprite(kind));
        BindClick(shown.List_Money[i].buy, self, [kind](Panel_CanWu_Mediator&) {
            Util_ZAD::SHOW_QUICK_BUY_VIEW(KnightIslandProxy::GetItemID(kind), 1);
        });
    }
    for (std::size_t i = 0; i < shown.List_CanWu.size(); ++i) {
        const auto kind = static_cast<std::int32_t>(i);
        SetSprite(shown.List_CanWu[i].icon, MoneySprite(kind));
        SetSprite(shown.List_CanWu[i].image, "DaZuo_" + std::to_string(kind + 1) + "_KnightIsland");
        BindClick(shown.List_CanWu[i].button, self,
                  [kind](Panel_CanWu_Mediator& m) { m.OnClickBtn_CanWu(kind); });
    }
    BindClick(shown.Btn_Exit, self, [](Panel_CanWu_Mediator& m) { m.OnClickBtn_Exit(); });
    BindClick(shown.Btn_Record, self,
              [](Panel_CanWu_Mediator& m) { m.SendNotification(N::CMD_KNIGHT_ISLAND_PRIZE_BOARD_IN); });
    BindClick(shown.Btn_Message, self, [](Panel_CanWu_Mediator& m) {
        m.SendNotification(N::CMD_KNIGHT_ISLAND_MESSAGE_BOARD_IN, std::int32_t{1});
    });
    BindClick(shown.Btn_CloseBulletScreen, self, [](Panel_CanWu_Mediator& m) { m.ShowMessagePanel(); });
    BindClick(shown.Btn_Show_Panel_Reward, self,
              [](Panel_CanWu_Mediator&) { PopTips::ShowPopTips("功能正在开发中"); });
    BindClick(shown.Btn_Sure_Panel_Reward, self, [](Panel_CanWu_Mediator& m) {
        if (Panel_CanWu_KnightIsland* v = m.view()) v->Panel_Reward->SetActive(false);
        m.ShowMessagePanel();
    });
    // Repeats the draw with the kind chosen last, through the same path as a click on that
    // comprehension button, including its check of the balance.
    BindClick(shown.Btn_Again_Panel_Reward, self, [](Panel_CanWu_Mediator& m) {
        if (Panel_CanWu_KnightIsland* v = m.view()) v->Panel_Reward->SetActive(false);
        if (KnightIslandProxy* model = m.Model()) m.OnClickBtn_CanWu(model->CurMoneyType);
    });
    // These callbacks are stored in the panel and its boards, so they capture the weak reference
    // and do nothing once the mediator is gone.
    shown.Panel_Message->Action_Close = [self] {
        if (Panel_CanWu_Mediator* m = Live(self)) m->OnMessageClose();
    };
    shown.Panel_Body->onBack = [self] {
        if (Panel_CanWu_Mediator* m = Live(self)) m->OnBoardBack();
    };
    shown.Action_Update = [self] {
        if (Panel_CanWu_Mediator* m = Live(self)) m->Poll();
    };
    shown.onVisible = [self] {
        if (Panel_CanWu_Mediator* m = Live(self))
            m->SendNotification(N::CMD_KNIGHT_ISLAND_MESSAGE_BOARD_IN, std::int32_t{0});
    };
    // The panel was made visible before it was bound.
    if (shown.GetGameObject().ActiveInHierarchy())
        SendNotification(N::CMD_KNIGHT_ISLAND_MESSAGE_BOARD_IN, std::int32_t{0});
}

// Called each frame through the panel's Action_Update. The operation is dropped before ShowUI, so
// one load fills the panel once.
void Panel_CanWu_Mediator::Poll() {
    if (!mAsync || !mAsync->IsDone()) return;
    mAsync.reset();
    ShowUI();
}

// Characters are hidden while the panel stands over the scene; OnClickBtn_Exit shows them again.
// The camera stage is looked for only now, since the loaded scene may contain it.
void Panel_CanWu_Mediator::ShowUI() {
    Panel_CanWu_KnightIsland* shown = view();
    if (!shown) return;
    CharacterMgr& characters = CharacterMgr::getInstance();
    characters.setRolesNameVisibel(false);
    characters.setRolesVisibel(false, -1);
    FindCameraPath();
    if (CameraPath_CanWu* stage = cameraPath()) stage->Show();
    shown->Panel_Reward->SetActive(false);
    shown->Panel_RecordObject->SetActive(false);
    shown->Panel_BodyObject->SetActive(false);
    shown->Panel_MessageObject->SetActive(false);
    UpdateList_Money();
    UpdateList_CanWu();
    host::UserLines::Say("companions: the comprehension panel shows over scene 5802");
}

// A stage placed in a scene wins over one held from before. Without a placed one the held stage is
// kept, and a new one is made only when there is neither.
void Panel_CanWu_Mediator::FindCameraPath() {
    if (host::GameObject* placed = host::GameObject::Find(CameraPath_CanWu::kObjectName)) {
        mCameraPath = &CameraPath_CanWu::On(*placed);
        return;
    }
    if (cameraPath()) return;
    mCameraPath = &CameraPath_CanWu::Instantiate();
}

void Panel_CanWu_Mediator::UpdateList_Money() {
    Panel_CanWu_KnightIsland* shown = view();
    if (!shown) return;
    for (std::size_t i = 0; i < shown->List_Money.size(); ++i)
        SetText(shown->List_Money[i].count, KnightIslandProxy::GetMoney(static_cast<std::int32_t>(i)));
}

// Shows what a draw would spend, not what is held: a holding one above kMostPerDraw still reads
// kMostPerDraw, and a smaller one reads in full.
void Panel_CanWu_Mediator::UpdateList_CanWu() {
    Panel_CanWu_KnightIsland* shown = view();
    if (!shown) return;
    for (std::size_t i = 0; i < shown->List_CanWu.size(); ++i)
        SetText(shown->List_CanWu[i].count,
                std::min(KnightIslandProxy::GetMoney(static_cast<std::int32_t>(i)), kMostPerDraw));
}

void Panel_CanWu_Mediator::OnClickBtn_CanWu(std::int32_t i) {
    Panel_CanWu_KnightIsland* shown = view();
    KnightIslandProxy* model = Model();
    if (!shown || !model) return;
    // Checked before anything changes, so a refused click leaves the panel, camera and
    // CurMoneyType alone.
    if (KnightIslandProxy::GetMoney(i) == 0) {
        PopTips::ShowPopTips("货币不足");
        return;
    }
    // The request goes out only after the board and the flight, so the kind must be remembered
    // here. OnClickBtn_Success, ShowReward and the button for another draw read it back.
    model->CurMoneyType = i;
    shown->Panel_Main->SetActive(false);
    if (CameraPath_CanWu* stage = cameraPath()) {
        stage->DisableEffect();
        stage->SetCameraPos_2();
        stage->SetCameraNothing();
    }
    shown->Panel_BodyObject->SetActive(true);
    Self self = self_;
    // Set before ShowView starts the board. The board runs it on completion, by a finished pattern
    // or by its time running out, so both lead to the draw.
    shown->Panel_Body->Action_Success = [self] {
        if (Panel_CanWu_Mediator* m = Live(self)) m->ShowAnimation();
    };
    shown->Panel_Body->ShowView();
    host::UserLines::Say("companions: the pattern board shows for token kind " + std::to_string(i));
}

// Reached from the board's completion; the draw itself waits for the flight's listener.
void Panel_CanWu_Mediator::ShowAnimation() {
    CameraPath_CanWu* stage = cameraPath();
    if (!stage) return;
    stage->SetCameraCharactor();
    if (host::CameraPathAnimator* flight = stage->CPA_1.Get()) {
        Self self = self_;
        // The listener is in place before Play, so no event of the flight can come too early for
        // it. The event's text is not looked at.
        flight->SetListener([self](const std::string&) {
            if (Panel_CanWu_Mediator* m = Live(self)) m->OnCompleteCPA_1();
        });
        flight->Play();
    }
    stage->ShowEffect();
    host::UserLines::Say("companions: the pattern is traced, the camera flies");
}

void Panel_CanWu_Mediator::OnCompleteCPA_1() {
    // Removing the listener keeps a later event of the same flight from asking for a second draw.
    if (CameraPath_CanWu* stage = cameraPath())
        if (host::CameraPathAnimator* flight = stage->CPA_1.Get()) flight->SetListener(nullptr);
    OnClickBtn_Success();
}

void Panel_CanWu_Mediator::OnClickBtn_Success() {
    KnightIslandProxy* model = Model();
    if (!model) return;
    // The balance is read again at this moment, since it may have changed since the click. The
    // amount is the smaller of the holding and kMostPerDraw.
    const std::int32_t held = KnightIslandProxy::GetMoney(model->CurMoneyType);
    const std::int32_t amount = std::min(held, kMostPerDraw);
    host::UserLines::Say("companions: a comprehension draw of " + std::to_string(amount) +
                         " tokens is asked");
    // The order of the body matters: first the item id of the token kind, then the amount.
    SendNotification(N::CMD_KNIGHT_ISLAND_DRAW_IN,
                     std::vector<std::int32_t>{KnightIslandProxy::GetItemID(model->CurMoneyType), amount});
}

// Fills the reward cells by position from the model's drawn list of id and number pairs. With five
// cells and three items won, cells 0 to 2 are filled and cells 3 and 4 are hidden.
void Panel_CanWu_Mediator::ShowReward() {
    Panel_CanWu_KnightIsland* shown = view();
    KnightIslandProxy* model = Model();
    if (!shown || !model) return;
    shown->Panel_Reward->SetActive(true);
    const auto& won = model->List_Draw_Id_Num;
    for (std::size_t k = 0; k < shown->List_Reward.size(); ++k) {
        Panel_CanWu_KnightIsland::Reward& reward = shown->List_Reward[k];
        // The bound is tested before the list is indexed; a null row therefore means either no
        // item for this cell or an id the table lacks.
        const NewItemPo* row =
            k < won.size() ? StaticDataManager::Instance().GetStaticData<NewItemPo>(won[k].first) : nullptr;
        // An item the table lacks is left out rather than stopping the whole panel.
        if (k < won.size() && !row)
            host::UserLines::Say("companions: a won item without a row: " + std::to_string(won[k].first));
        reward.root->SetActive(row != nullptr);
        if (!row) continue;
        if (reward.cell) {
            reward.cell->UpdateItemCellView(won[k].first);
            reward.cell->setCount(won[k].second);
        }
        if (reward.name) reward.name->text = KitLite::GetItemName(row, nullptr);
    }
    SetSprite(shown->Image_MoneyType_Panel_Reward, MoneySprite(model->CurMoneyType));
    // The number is what another draw of the same kind would use, taken from the balance held now.
    SetText(shown->Text_Num_Panel_Reward,
            std::min(KnightIslandProxy::GetMoney(model->CurMoneyType), kMostPerDraw));
}

// Undoes what OnClickBtn_CanWu did to the panel and the camera. Nothing has been requested yet at
// this point, so there is no draw to take back.
void Panel_CanWu_Mediator::OnBoardBack() {
    Panel_CanWu_KnightIsland* shown = view();
    if (!shown) return;
    shown->Panel_BodyObject->SetActive(false);
    shown->Panel_Main->SetActive(true);
    if (CameraPath_CanWu* stage = cameraPath()) {
        stage->DisableEffect();
        stage->SetCamera();
    }
}

void Panel_CanWu_Mediator::ShowMessagePanel() {
    Panel_CanWu_KnightIsland* shown = view();
    if (!shown) return;
    // The object is activated before its ShowView fills it.
    shown->Panel_MessageObject->SetActive(true);
    shown->Panel_Message->ShowView();
}

// The message panel has hidden itself already.
void Panel_CanWu_Mediator::OnMessageClose() {
    Panel_CanWu_KnightIsland* shown = view();
    if (!shown) return;
    if (CameraPath_CanWu* stage = cameraPath()) stage->DisableEffect();
    // The main group has been hidden since the comprehension button was clicked; after a reward is
    // confirmed, closing the messages is what brings it back.
    shown->Panel_Main->SetActive(true);
}

// Takes text only while the message panel is visible and the pair's number is 1. The text is added
// at the end: "ab" in the field and "c" in the body give "abc".
void Panel_CanWu_Mediator::OnInputText(const host::Notification& n) {
    const auto* body = n.BodyAs<std::pair<std::int32_t, std::string>>();
    Panel_CanWu_KnightIsland* shown = view();
    if (!body || !shown || !shown->Panel_MessageObject->ActiveInHierarchy() || body->first != 1) return;
    if (host::InputField* input = shown->Panel_Message->InputField_Des)
        input->SetText(input->GetText() + body->second);
}

// The boards' answers list on the record panel; before the panel was ever opened there is none.
void Panel_CanWu_Mediator::OnMessageBoard() {
    if (Panel_CanWu_KnightIsland* shown = view()) shown->Panel_Record->ShowView_Message();
}

void Panel_CanWu_Mediator::OnPrizeBoard() {
    if (Panel_CanWu_KnightIsland* shown = view()) shown->Panel_Record->ShowView_Record();
}

// Both lists derive from the same holdings, so a change of items refreshes the two together.
void Panel_CanWu_Mediator::OnItems() {
    if (!view()) return;
    UpdateList_Money();
    UpdateList_CanWu();
}

void Panel_CanWu_Mediator::OnClickBtn_Exit() {
    // Reverses the hiding done in ShowUI; it runs even if the scene never finished loading.
    CharacterMgr& characters = CharacterMgr::getInstance();
    characters.setRolesNameVisibel(true);
    characters.setRolesVisibel(true, -1);
    UIManager::HideUI(Panel_CanWu_KnightIsland::kAssetName, false, true);
    // Leaving before the scene was there: it is not asked for any more, or it goes once it is in,
    // so that it never stays beside the world.
    waitingForScene_ = false;
    if (mAsync && !mAsync->IsDone()) {
        // A load under way is left to finish and the scene is unloaded from its completion. The
        // callback captures nothing, so it does not depend on the mediator still being there.
        mAsync->OnCompleted([](host::AsyncOperation&) {
            if (host::Engine* engine = host::Engine::Current()) engine->Scenes().UnloadSceneAsync(kScene);
        });
    } else if (host::Engine* engine = host::Engine::Current()) {
        engine->Scenes().UnloadSceneAsync(kScene);
    }
    // With the operation dropped, Poll cannot call ShowUI for a closed panel, and the next
    // ShowView can start a fresh load.
    mAsync.reset();
    if (CameraPath_CanWu* stage = cameraPath()) host::Engine::Destroy(stage->GetGameObject());
    // Cleared along with the destroyed stage, so that the next opening finds or builds a new one.
    mCameraPath = nullptr;
    host::UserLines::Say("companions: the comprehension panel closes and scene 5802 unloads");
}
