/*
 * Shows a quiz step on the panel and runs the count-down of an answering step. showView picks the
 * phase from the step number, and the phase's setter writes the text, stores the state and
 * switches the count-down and reveal parts. The seconds left live in countTime, which the
 * coroutine lowers, so a count-down started anew when the panel is enabled goes on from the
 * remaining time.
 */
#include "features/guild/quiz/GuildAnswerView.h"

#include <cmath>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "ui/view/ObjectPath.h"
#include "world/scene/SceneController.h"

namespace {

// The full bar, whatever time was received: with 30 seconds left it is half filled.
constexpr float kAnswerSeconds = 60.0f;

// A whole number without a decimal point, any other with the shortest digits that read back.
std::string Number(float value) {
    if (value == std::floor(value)) return std::to_string(static_cast<long long>(value));
    // std::to_string writes six decimals, so 2.5 becomes "2.500000" and is cut back to "2.5".
    // Whole numbers have returned above, so a digit other than 0 normally stops the cut after the
    // point.
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

}  // namespace

GuildAnswerView& GuildAnswerView::On(host::GameObject& panel) {
    GuildAnswerView* view = panel.GetComponent<GuildAnswerView>();
    if (!view) view = &panel.AddComponent<GuildAnswerView>();
    view->Bind();
    return *view;
}

void GuildAnswerView::Awake() { Bind(); }

host::GameObject& GuildAnswerView::PartObject(host::GameObject& root, std::string_view path) {
    return ObjectAtPath(root, path, [](host::GameObject&, host::GameObject&) {});
}

void GuildAnswerView::OnEnable() {
    // Starts the count-down that setAnswering could not start while the panel was inactive.
    if (state == Guild_Answer_State::Answering) startTimeCount();
}

void GuildAnswerView::showView(const GuildAnswerVO& vo) {
    if (vo.step == 0) return;
    // Steps 1, 2 and 3 are the waiting, answering and revealing of the first question; step 4
    // waits for the second.
    if (vo.step % 3 == 2)
        setAnswering(vo);
    else if (vo.step % 3 == 1)
        setWaiting(vo);
    else
        setRevealing(vo);
}

void GuildAnswerView::setTransparent(bool value) {
    if (cg) cg->alpha = value ? 0.0f : 1.0f;
}

void GuildAnswerView::setWaiting(const GuildAnswerVO& vo) {
    if (txtContent) txtContent->text = vo.content;
    setTranByState(state = Guild_Answer_State::Waiting);
}

void GuildAnswerView::setAnswering(const GuildAnswerVO& vo) {
    if (txtContent) txtContent->text = vo.content;
    // Set before startTimeCount, as CountDown takes its number of rounds from it.
    countTime = vo.answerSec;
    setTranByState(state = Guild_Answer_State::Answering);
    if (GetGameObject().ActiveInHierarchy()) startTimeCount();
}

void GuildAnswerView::setRevealing(const GuildAnswerVO& vo) {
    if (txtContent) txtContent->text = vo.content;
    showPlayer(vo.bestPlayer);
    setTranByState(state = Guild_Answer_State::Revealing);
}

void GuildAnswerView::showPlayer(const std::string& str) {
    if (!txtReveal) return;
    txtReveal->SetMarkup(
        host::Markup::Own(str.empty() ? std::string("本轮无人回答正确")
                                      : "<color=#70b2ea>" + str + "</color>文思敏捷，获得了我的额外奖励哦!"));
}

// A waiting step matches neither part, so both are hidden.
void GuildAnswerView::setTranByState(Guild_Answer_State value) {
    if (tranCount) tranCount->SetActive(value == Guild_Answer_State::Answering);
    if (tranReveal) tranReveal->SetActive(value == Guild_Answer_State::Revealing);
}

void GuildAnswerView::startTimeCount() {
    // Two coroutines running at once would each lower countTime and make it fall twice as fast.
    if (counting_) StopCoroutine(counting_);
    counting_ = {};
    if (GetGameObject().ActiveInHierarchy()) counting_ = StartCoroutine(CountDown());
    // The hero is stopped and automatic task running interrupted at every start, including one
    // from OnEnable.
    if (SceneController* scene = SceneController::instance()) scene->heroRunStop();
    NotifyFacade(NotificationConstant::INTERRUPT_TASK_AUTO_EXECUTION, std::string("guildAnswer"));
}

void GuildAnswerView::DrawCount() {
    if (slider) slider->fillAmount = countTime / kAnswerSeconds;
    if (txtTime) txtTime->text = Number(countTime) + "秒";
}

host::Task GuildAnswerView::CountDown() {
    // Rounded up so that a broken second gets a full round: 2.5 gives three rounds, drawn as 2.5,
    // 1.5 and 0.5. The last subtraction leaves -0.5, which is raised to 0 before the final
    // drawing.
    const int total = static_cast<int>(std::ceil(countTime));
    for (int i = 0; i < total; ++i) {
        DrawCount();
        co_await host::WaitForSeconds{1.0};
        countTime -= 1;
    }
    if (countTime < 0) countTime = 0;
    DrawCount();
    // Reached when the count runs out; a coroutine stopped by a restart does not call it.
    if (countTimeEnd) countTimeEnd();
}
