/*
 * Plays one draw of the fortune stick, from the shake or press to the closing of the view. init
 * finds and resets the parts; Update or the button then calls rollBarrellBtnOnClick, which
 * requests the canister effect and starts rollEnd. That routine waits for the effect, slides the
 * stick out and hands over to moveEnd, which shows the text, completes the game and starts the
 * CloseView countdown. The routines and the slide's callback remember generation_ and give up once
 * OnDisable has changed it.
 */
#include "features/quests/games/Divination.h"

#include <string>

#include "base/text/LocalizationText.h"
#include "camera/EffectController.h"
#include "features/quests/executors/QuestRoutines.h"
#include "features/quests/games/SmallGameParts.h"
#include "host/fx/ParticleSystem.h"
#include "host/input/Input.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/RowWidget.h"
#include "world/scene/SceneObjectFactory.h"

using small_game::SetActive;

namespace {

constexpr const char* kRoot = "Bg/rollSign";
constexpr float kSlideFromY = -22.3f;
constexpr float kSlideToX = 113.7f;
constexpr int kCountdown = 5;

// Looks at the button's own active flag, which Update uses to accept a shake only while the button
// could be pressed.
bool Shown(const host::Handle<host::Button>& button) {
    return button && button->GetGameObject().ActiveSelf();
}

}  // namespace

// Succeeds once and then returns early. After a failure found_ stays false, so the next call
// searches again, which is why the list is cleared first.
bool Divination::FindParts() {
    if (found_) return true;
    host::GameObject& root = GetGameObject();
    const auto find = [&root](const std::string& path) { return small_game::Find(root, path, kName); };
    const std::string sign = kRoot;
    rollSign = find(sign);
    // The only part that may be absent: it is left out of the completeness check below.
    TitleInfo = rollSign ? rollSign->GetComponent<host::Text>() : nullptr;
    TitleInfoText = find(sign + "/TitleInfo");
    rollBarrellBtn = small_game::FindComponent<host::Button>(root, sign + "/rollBarrelBtn", kName);
    signCanister = find(sign + "/UI_yaoqiantong");
    handle = find(sign + "/150101");
    rollGroup = find(sign + "/signGroup");
    rollTransList.clear();
    bool complete = true;
    // The order matters: eight sticks, then rollBg, then signRight, ten entries in all. The other
    // methods take back() as the stick that slides out.
    for (int i = 1; i <= 8; ++i) {
        host::Handle<host::GameObject> stick = find(sign + "/signGroup/sign" + std::to_string(i));
        complete = complete && stick;
        rollTransList.push_back(stick);
    }
    for (const char* last : {"/signGroup/rollBg", "/signGroup/signRight"}) {
        host::Handle<host::GameObject> part = find(sign + last);
        complete = complete && part;
        rollTransList.push_back(part);
    }
    closeBtn = small_game::FindComponent<host::Button>(root, "Bg/closeBtn", kName);
    closeBtn2 = small_game::FindComponent<host::Button>(root, "Bg/signInfo/closeBtn", kName);
    signInfo = find("Bg/signInfo");
    signLevel = small_game::FindComponent<host::Text>(root, "Bg/signInfo/signLevel", kName);
    signName = small_game::FindComponent<host::Text>(root, "Bg/signInfo/signName", kName);
    titleText = small_game::FindComponent<host::Text>(root, "Bg/signInfo/titleText", kName);
    signRiddleInfo = small_game::FindComponent<host::Text>(root, "Bg/signInfo/signRiddleInfo", kName);
    CloseTip = small_game::FindComponent<host::Text>(root, "Bg/signInfo/CloseTip", kName);
    complete = complete && rollSign && TitleInfoText && rollBarrellBtn && signCanister && handle &&
               rollGroup && closeBtn && closeBtn2 && signInfo && signLevel && signName && titleText &&
               signRiddleInfo && CloseTip;
    // The clicks are bound only past this point, so a failed search binds nothing and a successful
    // one binds them once.
    if (!complete) return false;
    found_ = true;
    host::Handle<Divination> self{this};
    BindClick(rollBarrellBtn, self, &Divination::rollBarrellBtnOnClick);
    for (const auto* close : {&closeBtn, &closeBtn2}) BindClick(*close, self, &Divination::closeBtnOnClick);
    return true;
}

bool Divination::init() {
    if (!FindParts()) return false;
    SetActive(rollSign, true);
    SetActive(rollGroup, true);
    SetActive(signCanister, false);
    SetActive(handle, true);
    small_game::PlayEffect(small_game::kEffectsUi, "ui_huadong03", handle.Get(), glm::vec3(0, 0, 0), false);
    SetActive(TitleInfoText, true);
    SetShown(rollBarrellBtn, true);
    // Stops one short of the end: of ten entries, 0 to 8 are shown and 9, the sliding stick, is
    // hidden until rollEnd.
    for (std::size_t i = 0; i + 1 < rollTransList.size(); ++i) SetActive(rollTransList[i], true);
    SetActive(rollTransList.back(), false);
    SetActive(signInfo, false);
    small_game::Say(kName, "shake the phone or press the canister");
    return true;
}

void Divination::Update() {
    if (!found_ || !Shown(rollBarrellBtn)) return;
    m_newAcceleration = host::Input::acceleration();
    m_detalAcceleration = m_newAcceleration - m_oldAcceleration;
    m_oldAcceleration = m_newAcceleration;
    // Compares the change since the last frame, not the reading itself. With the limit at 0.8, x
    // going from 0.1 to 1.0 changes by 0.9 and draws; a drop of the same size does not.
    if (m_detalAcceleration.y > m_checkValue || m_detalAcceleration.x > m_checkValue ||
        m_detalAcceleration.z > m_checkValue) {
        host::Input::Vibrate();
        // This hides the button, so the guard at the top of Update stops further shakes from the
        // next frame on.
        rollBarrellBtnOnClick();
    }
}

void Divination::rollBarrellBtnOnClick() {
    SetShown(rollBarrellBtn, false);
    for (std::size_t i = 0; i + 1 < rollTransList.size(); ++i) SetActive(rollTransList[i], false);
    SetActive(signCanister, true);
    SetActive(handle, false);
    if (drawing_) return;
    drawing_ = true;
    ++draws_;
    host::Handle<Divination> self{this};
    SceneObjectFactory::createEffect(
        small_game::kEffectsOther, signCanister->Name(), [self](host::GameObject& made) {
            // The game may be gone when the effect is made, or the canister may already hold one;
            // the new object is then destroyed instead of being left without a parent.
            host::GameObject* canister = self ? self->signCanister.Get() : nullptr;
            if (!canister || canister->ChildCount() > 0) {
                host::Engine::Destroy(made);
                return;
            }
            made.SetParent(canister, false);
            made.GetTransform().SetLocalPosition(glm::vec3(0, 0, 0));
            made.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
            if (EffectController* effects = EffectController::instance())
                effects->playEffect(&made, false, 1);
        });
    StartQuestRoutine(rollEnd(this));
}

host::Task Divination::rollEnd(host::Handle<Divination> unit) {
    const int generation = unit ? unit->generation_ : 0;
    // Covers both a destroyed unit and one that was hidden, even if it has been shown again since.
    // It must be asked after each wait, before the unit is used.
    const auto gone = [&unit, generation] { return !unit || unit->generation_ != generation; };
    // The canister's effect comes from its art; a copy without that art still draws.
    double waited = 0;
    // Waits for the effect to appear as a child of the canister. Frame times are summed, so the
    // wait ends on the first frame that reaches kEffectWait.
    while (!gone() && unit->signCanister && unit->signCanister->ChildCount() == 0 && waited < kEffectWait) {
        co_await host::NextFrame{};
        waited += host::Engine::Require().Time().deltaTime;
    }
    while (true) {
        co_await host::WaitForEndOfFrame{};
        if (gone()) co_return;
        host::GameObject* canister = unit->signCanister.Get();
        // The first particle system found, inactive ones included, decides when the shaking is
        // over. With none there is nothing to wait for and the slide starts at once.
        host::ParticleSystem* first =
            canister ? canister->GetComponentInChildren<host::ParticleSystem>(true) : nullptr;
        if (!first || !first->isPlaying()) break;
        co_await host::NextFrame{};
    }
    SetActive(unit->signCanister, false);
    host::GameObject* sliding = unit->rollTransList.back().Get();
    if (!sliding) co_return;
    sliding->SetActive(true);
    host::Transform& stick = sliding->GetTransform();
    stick.SetLocalPosition(glm::vec3(0, kSlideFromY, 0));
    // Only x moves, from 0 to 113.7 in one second; y keeps its starting value.
    auto slide = host::Tweens::LocalMove(stick, glm::vec3(kSlideToX, kSlideFromY, 0), 1);
    slide->OnComplete([unit, generation] {
        // If the game is hidden during the slide, the generation differs and the result is not
        // shown.
        if (unit && unit->generation_ == generation) unit->moveEnd();
    });
    slide->SetLink([unit] { return static_cast<bool>(unit); });
    host::TweenManager::Instance().Start(slide);
}

void Divination::moveEnd() {
    SetActive(TitleInfoText, false);
    SetActive(rollGroup, false);
    SetActive(rollTransList.back(), false);
    SetActive(signInfo, true);
    signLevel->text = "大吉签";
    signName->text = "楚馆秦楼";
    titleText->SetMarkup(host::Markup::Own(LocalizationText::GetText("签文")));
    signRiddleInfo->text = "烈酒夜夜醉\n美女宵宵眠\n灯红酒绿处\n宛若世中仙";
    small_game::Say(kName, signLevel->text + " " + signName->text);
    // Completed before the countdown starts, so closing the view early does not lose the step.
    CompleteGame();
    // Asked after CompleteGame, because the object may no longer be active by then.
    if (GetGameObject().ActiveInHierarchy()) StartQuestRoutine(CloseView(this));
}

// Counts down in the tip and then closes. From 5, the tip reads 5, 4, 3, 2, 1, 0 after seconds one
// to six, and the game closes right after showing 0.
host::Task Divination::CloseView(host::Handle<Divination> unit) {
    const int generation = unit ? unit->generation_ : 0;
    int counter = kCountdown;
    while (true) {
        co_await host::WaitForSeconds{1};
        if (!unit || unit->generation_ != generation) co_return;
        if (host::Text* tip = unit->CloseTip.Get())
            tip->text = "点击任意处关闭(" + std::to_string(counter) + "s)";
        --counter;
        if (counter < 0) {
            unit->CloseGame();
            co_return;
        }
    }
}

void Divination::closeBtnOnClick() { CloseGame(); }

// Invalidates the waiting routines and the slide callback, which compare their saved number with
// this one.
void Divination::OnDisable() { ++generation_; }
