/*
 * Turns the server's bonfire phases and scene loads into window changes, reading the numbers from
 * the proxy each time. A handler asks the UI manager for a window, binds its buttons when the view
 * returned is not the one already held, fills it and starts a one-second timer that redraws the
 * time. The view handles are the shared state: ticks may run on after a window is closed and skip
 * the drawing when its handle is empty. Callbacks reach the mediator through self_, which the
 * destructor clears. The proxy has to hold a phase's values before its handler runs.
 */
#include "features/guildwar/bonfire/FactionBonfireMediator.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "base/log/DebugUtil.h"
#include "base/random/RandomUtil.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/ScenePo.h"
#include "core/records/SystemParamPo.h"
#include "features/guildwar/bonfire/FactionBonfireProxy.h"
#include "host/anim/Animator.h"
#include "host/fx/ParticleSystem.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/tween/ShakeTween.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "ui/dialog/MessageBox.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"
#include "util/timer/TimerController.h"

namespace {
using N = NotificationConstant;
using Bonfire = FactionBonfireProxy;
using State = FactionBonfireProxy::BonFireState;

// Entry i belongs to list row i. LayOutQuestion appends the answer text directly, so the
// separating blank has to be part of the prefix.
constexpr const char* kLetters[] = {"A ", "B ", "C ", "D "};

// The sprite is chosen by name from the number, so 4 gives "touzi_4". ShowFaces filters out values
// below 1 before calling this; FillResult passes them on as they are.
host::Sprite Face(std::int32_t value) {
    return host::Sprite{.atlas = FactionBonfireMediator::kSprites, .name = "touzi_" + std::to_string(value)};
}

// Shows a verdict picture on an answer row. The sprite is set before the object is activated, and
// LayOutQuestion hides the mark again for the next question.
void Mark(host::Image* check, const char* sprite) {
    if (!check) return;
    check->sprite = host::Sprite{.atlas = FactionBonfireMediator::kSprites, .name = sprite};
    check->GetGameObject().SetActive(true);
}

// The scene id of SystemParam 168; 0 when the row or its number is missing.
std::int32_t BonfireScene() {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(
        FactionBonfireMediator::kBonfireSceneParam);
    std::int32_t scene = 0;
    // Parsing stops at the first character that is not a digit, and a failed parse leaves scene
    // untouched, which is why it starts at 0.
    if (row) std::from_chars(row->param.data(), row->param.data() + row->param.size(), scene);
    return scene;
}

// Null covers two cases, no view from the UI manager and a view of another type, so callers need
// one test before they use the result.
template <class V>
V* Show(const char* path) {
    return dynamic_cast<V*>(UIManager::ShowUI(path, CanvasLayerOption::Game, false, false, false));
}

}  // namespace

// self_ is a shared cell holding this pointer. Timers, tweens, clicks and the message box keep
// weak references to the cell, so none of them extends the mediator's life.
FactionBonfireMediator::FactionBonfireMediator()
    : TableMediator(kRegisteredName), self_(std::make_shared<FactionBonfireMediator*>(this)) {
    UIViewLoader::RegisterView<FactionBonFireView>(FactionBonFireView::kAssetName,
                                                   {FactionBonFireView::kAssetName});
    UIViewLoader::RegisterView<FactionAnswerView>(FactionAnswerView::kAssetName,
                                                  {FactionAnswerView::kAssetName});
    UIViewLoader::RegisterView<FactionDiceView>(FactionDiceView::kAssetName, {FactionDiceView::kAssetName});
    UIViewLoader::RegisterView<FactionDiceResultView>(FactionDiceResultView::kAssetName,
                                                      {FactionDiceResultView::kAssetName});
}

// The cell is cleared before the timers are deleted, so a callback that still manages to lock it
// finds null and does nothing.
FactionBonfireMediator::~FactionBonfireMediator() {
    *self_ = nullptr;
    for (std::shared_ptr<Timer>* timer : {&fireTimer_, &questionTimer_, &diceTimer_, &resultTimer_})
        Delete(*timer);
}

host::InterestTable<FactionBonfireMediator> FactionBonfireMediator::Interests() {
    using M = FactionBonfireMediator;
    // Only OnSceneLoaded takes the notification, because it needs the scene in the body; the other
    // handlers read what they need from the proxy.
    return {
        {N::FACTION_BONFIRE_START, &M::OnStart},    {N::FACTION_BONFIRE_SHOW, &M::OnShow},
        {N::FACTION_BONFIRE_STATE, &M::OnState},    {N::ON_SCENE_LOADED, &M::OnSceneLoaded},
        {N::FACTION_DICE_RESULT, &M::OnDiceResult},
    };
}

// The lookup is repeated until it yields a proxy, then the pointer is kept. Callers test for null,
// since a notification can come before there is one.
FactionBonfireProxy* FactionBonfireMediator::Proxy() {
    if (!proxy_) proxy_ = FactionBonfireProxy::Current();
    return proxy_;
}

std::string FactionBonfireMediator::TimeText(std::int32_t seconds) {
    const std::int32_t minutes = seconds / 60;
    const std::int32_t rest = seconds % 60;
    // The limit 599 is the last second below ten minutes: 599 gives "09：59" and 600 gives "10：00".
    // Minutes are not split into hours, so 3600 reads "60：00".
    return (seconds <= 599 ? "0" : "") + std::to_string(minutes) + "：" + (rest <= 9 ? "0" : "") +
           std::to_string(rest);
}

// Takes the member by reference so that it ends up empty, which makes Running false. An empty
// pointer is accepted, so callers can use it before each restart without a test.
void FactionBonfireMediator::Delete(std::shared_ptr<Timer>& timer) {
    if (timer) TimerController::Instance().deleteTimer(timer);
    timer.reset();
}

bool FactionBonfireMediator::Running(const std::shared_ptr<Timer>& timer) { return timer && timer->isRuning; }

// Builds and starts a timer whose two listeners go through self_ and do nothing once the mediator
// is gone. When the count is below 1 neither tick nor done is ever called, so a caller can't rely
// on done for cleanup in that case. The caller stores the result and deletes the previous timer
// first.
std::shared_ptr<Timer> FactionBonfireMediator::CountDown(std::int32_t seconds,
                                                         std::function<void(FactionBonfireMediator&)> tick,
                                                         std::function<void(FactionBonfireMediator&)> done) {
    if (seconds < 1) return nullptr;
    std::shared_ptr<Timer> timer = TimerController::Instance().createTimer(1.0F, seconds);
    std::weak_ptr<FactionBonfireMediator*> self = self_;
    timer->addTimerEventListener([self, tick](Timer&) {
        if (const auto m = self.lock(); m && *m) tick(**m);
    });
    timer->addTimerCompleteEventListener([self, done](Timer&) {
        if (const auto m = self.lock(); m && *m) done(**m);
    });
    timer->start();
    return timer;
}

void FactionBonfireMediator::OnStart() {
    if (FactionBonfireProxy* bonfire = Proxy()) bonfire->SendToOpenBonFire();
}

// Runs for the first opening and for later refreshes alike: the texts and the count-down are
// renewed from the proxy each time, while the button binding is done once per view.
void FactionBonfireMediator::OnShow() {
    FactionBonfireProxy* bonfire = Proxy();
    if (!bonfire) return;
    FactionBonFireView* shown = Show<FactionBonFireView>(FactionBonFireView::kPath);
    if (!shown) return;
    // A view not held yet has its widget pointers unset until DeclareWidgets runs, so that call
    // comes before the binding and before the texts below. Repeating the binding for the same view
    // is avoided.
    if (view() != shown) {
        view_ = shown;
        shown->DeclareWidgets();
        std::weak_ptr<FactionBonfireMediator*> self = self_;
        BindClick(shown->ButtonDrink, self, &FactionBonfireMediator::OnClickDrink);
        BindClick(shown->ButtonAnswer, self, &FactionBonfireMediator::OnClickAnswer);
    }
    shown->NumsValue->text = std::to_string(bonfire->m_peopleNums);
    // The bonus is kept in hundredths of a percent and the integer division drops the fraction:
    // 1250 is shown as "12%".
    shown->ExpValue->text = std::to_string(bonfire->m_expCount / 100) + "%";
    shown->AnswerCountValue->text =
        std::to_string(bonfire->m_curQuestionCount) + "/" + std::to_string(bonfire->MaxQuestionNum);
    m_fireTime = bonfire->m_bonfireTime;
    shown->TimeValue->text = TimeText(m_fireTime);
    // CountDown would return no timer for this value, so the closing that its completion would do
    // is done here directly.
    if (m_fireTime < 1) {
        host::UserLines::Say("bonfire: the fire is out");
        CloseAll();
        return;
    }
    // Two running timers would both lower m_fireTime and the clock would go at double speed, so
    // the old one goes first.
    Delete(fireTimer_);
    fireTimer_ = CountDown(
        m_fireTime,
        [](FactionBonfireMediator& m) {
            --m.m_fireTime;
            if (FactionBonFireView* fire = m.view()) fire->TimeValue->text = TimeText(m.m_fireTime);
        },
        [](FactionBonfireMediator& m) { m.CloseAll(); });
    StartFire();
    host::UserLines::Say("on screen: the bonfire, " + shown->TimeValue->text + " left, " +
                         shown->NumsValue->text + " members, bonus " + shown->ExpValue->text +
                         ", questions " + shown->AnswerCountValue->text);
}

// A fire that already burns is left alone, so a refresh of the window does not restart the effect.
// If the scene has no such object the handle stays empty and the next OnShow looks again.
void FactionBonfireMediator::StartFire() {
    // The effect kept from an earlier fire in this scene is lit again: put out, it is inactive and
    // no lookup would find it.
    host::GameObject* effect = fire_.Get();
    if (effect && effect->ActiveSelf()) return;
    if (!effect) {
        effect = host::GameObject::Find(kFireEffect);
        if (!effect) return;
        fire_ = effect;
    }
    effect->SetActive(true);
    for (host::ParticleSystem* system : effect->GetComponentsInChildren<host::ParticleSystem>(true))
        system->Play();
    for (host::Animator* animator : effect->GetComponentsInChildren<host::Animator>(true))
        animator->speed = 1;
}

// Puts the effect out but keeps fire_, since StartFire depends on that handle to find the inactive
// object again.
void FactionBonfireMediator::StopFire() {
    host::GameObject* effect = fire_.Get();
    if (!effect) return;
    for (host::ParticleSystem* system : effect->GetComponentsInChildren<host::ParticleSystem>(true))
        system->Stop();
    effect->SetActive(false);
}

// Picks the window for the phase the proxy now holds. The phase is remembered on each call, also
// for phases that open nothing, so that a repeated dice message can be told from a new dice phase.
void FactionBonfireMediator::OnState() {
    FactionBonfireProxy* bonfire = Proxy();
    if (!bonfire) return;
    const std::int32_t state = bonfire->m_state;
    const std::int32_t last = lastState_;
    lastState_ = state;
    switch (state) {
        case State::Start:
        case State::SendAward:
        case State::Box:
        case State::Over:
            break;
        case State::Question1:
        case State::Question2:
        case State::Question3:
        case State::Question4:
        case State::Question5:
            // Must come before OpenQuiz, because LayOutQuestion reads the question from m_curQbp
            // and treats null as a question to be blanked.
            bonfire->m_curQbp = FactionBonfireProxy::GetCurQuestionData(bonfire->m_curQuestId);
            // The phase's own number serves as the question number in the text, so the enum values
            // of the question phases matter here.
            if (FactionBonFireView* fire = view())
                fire->AnswerCountValue->text =
                    std::to_string(state) + "/" + std::to_string(bonfire->MaxQuestionNum);
            OpenQuiz(true);
            break;
        case State::Dice:
            // The server's count decides, not the local m_rightAnswerCount: 3 right answers open
            // the dice, 2 give the tip and hide the quiz.
            if (bonfire->m_rightNum >= RightNumToShowDiceView) {
                // A second dice message in the same phase skips this block. Without the test it
                // would clear m_hasDice and let the player throw again.
                if (last != State::Dice) {
                    // A new dice phase: no throw yet, the automatic one armed, no ranking.
                    m_hasDice = false;
                    m_isAuto = true;
                    bonfire->StartDicePhase();
                    Delete(diceTimer_);
                    Delete(resultTimer_);
                }
                OpenDice();
            } else {
                PopTips::ShowPopTips("因你答题数不足" + std::to_string(RightNumToShowDiceView) +
                                     "题，无法参加掷骰子！");
                HideQuiz();
            }
            break;
        case State::DiceResult:
            // Opens the window without filling it, because the faces and ranking are announced
            // separately through OnDiceResult. Either order works: if the result came first, the
            // window is already filled and stays so.
            if (bonfire->m_rightNum >= RightNumToShowDiceView) OpenResult(false);
            break;
        default:
            DebugUtil::log("wrong type of state : " + std::to_string(state));
            break;
    }
}

// With newQuestion false only the window and the right-answer count are refreshed, so the dealt
// rows, the marks and the count-down of the current question survive a close and reopen. With true
// the question starts over: unanswered, new timer, new deal.
void FactionBonfireMediator::OpenQuiz(bool newQuestion) {
    FactionBonfireProxy* bonfire = Proxy();
    FactionAnswerView* quiz = Show<FactionAnswerView>(FactionAnswerView::kPath);
    if (!bonfire || !quiz) return;
    if (answerView() != quiz) {
        answerView_ = quiz;
        quiz->DeclareWidgets();
        std::weak_ptr<FactionBonfireMediator*> self = self_;
        BindClick(quiz->ButtonClose, self, &FactionBonfireMediator::HideQuiz);
    }
    m_rightAnswerCount = bonfire->m_rightNum;
    quiz->AnswerNum->text =
        std::to_string(m_rightAnswerCount) + "/" + std::to_string(bonfire->MaxQuestionNum);
    if (!newQuestion) return;
    m_isAnswerOne = false;
    m_questionTime = bonfire->m_remainderTime;
    // The phase is recorded with the timer, so the completion below judges the question it counted
    // even if the proxy has moved on by then.
    countedQuestion_ = bonfire->m_state;
    quiz->Time->text = std::to_string(m_questionTime) + "秒";
    Delete(questionTimer_);
    questionTimer_ = CountDown(
        m_questionTime,
        [](FactionBonfireMediator& m) {
            if (m.m_questionTime <= 0) return;
            --m.m_questionTime;
            if (FactionAnswerView* shown = m.answerView())
                shown->Time->text = std::to_string(m.m_questionTime) + "秒";
        },
        [](FactionBonfireMediator& m) {
            // Only the end of the last question can settle the matter. With 2 right after
            // Question5 the tip appears and the quiz is hidden; with 3 the quiz stays until the
            // dice phase hides it.
            if (m.countedQuestion_ != State::Question5 || m.m_rightAnswerCount >= RightNumToShowDiceView)
                return;
            PopTips::ShowPopTips("很遗憾，您答对的题数未达到" + std::to_string(RightNumToShowDiceView) +
                                 "道，不能参与投骰子活动！");
            m.HideQuiz();
        });
    LayOutQuestion(*quiz);
}

// Deals the right answer and three wrong ones over the four rows at random and records which row
// is right. It also leaves the state Answer relies on: m_curNumList and each row's m_answerId.
void FactionBonfireMediator::LayOutQuestion(FactionAnswerView& quiz) {
    FactionBonfireProxy* bonfire = Proxy();
    const std::vector<AnswerData*> rows = quiz.Answers();
    if (!bonfire || !bonfire->m_curQbp || rows.size() < FactionAnswerView::kAnswers) {
        // A question the table does not hold: nothing to show, and no answer to a question that
        // is not there (the rows of the last one stay unanswerable).
        quiz.QuestionText().text.clear();
        for (AnswerData* row : rows) {
            row->m_textAnswer->text.clear();
            row->m_answerId = -1;
            row->check->GetGameObject().SetActive(false);
        }
        m_isAnswerOne = true;
        return;
    }
    const QuestionBankPo& question = *bonfire->m_curQbp;
    // Entry k is the row that receives text k, and text 0 is the right answer. With {2, 0, 3, 1}
    // the right answer lands in row 2 as "C ...", and the wrong ones in rows 0, 3 and 1.
    m_curNumList = RandomUtil::randomSortList(std::vector<std::int32_t>{0, 1, 2, 3});
    quiz.QuestionText().text = question.question;
    // Assignment also wipes the previous question's text, so it has to precede the appending
    // below.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->m_textAnswer->text = kLetters[i];
    const std::string* texts[] = {&question.answer, &question.wrongAnswer1, &question.wrongAnswer2,
                                  &question.wrongAnswer3};
    for (std::size_t k = 0; k < m_curNumList.size(); ++k) {
        AnswerData& row = *rows[static_cast<std::size_t>(m_curNumList[k])];
        row.m_textAnswer->text += *texts[k];
        // Only the right row carries the question's id; -1 marks a wrong one, and Answer decides
        // by that value alone.
        row.m_answerId = k == 0 ? question.id : -1;
    }
    std::weak_ptr<FactionBonfireMediator*> self = self_;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->check->GetGameObject().SetActive(false);
        // The row index is captured by value, since i is gone by the time of the click.
        BindClick(rows[i]->button, self, [i](FactionBonfireMediator& m) { m.Answer(i); });
    }
    host::UserLines::Say("on screen: bonfire question " + std::to_string(bonfire->m_state) + " " +
                         question.question + " (" + std::to_string(m_questionTime) + "秒)");
}

// Accepts one answer per question, reports it to the server and marks the rows. In the deal {2, 0,
// 3, 1} a click on row 0 marks row 0 wrong and row 2 right, while a click on row 2 raises the
// count.
void FactionBonfireMediator::Answer(std::size_t index) {
    FactionBonfireProxy* bonfire = Proxy();
    FactionAnswerView* quiz = answerView();
    if (m_isAnswerOne || !bonfire || !quiz) return;
    const std::vector<AnswerData*> rows = quiz->Answers();
    if (index >= rows.size()) return;
    // Set before anything is sent, so a second click on any row returns at the guard above.
    m_isAnswerOne = true;
    AnswerData& row = *rows[index];
    if (row.m_answerId == -1) {
        bonfire->SendTheRightAnswerToServer(false);
        Mark(row.check, "touzi_wrong");
        // The first entry of the deal is the right answer's row, so the player sees what would
        // have been correct.
        if (!m_curNumList.empty())
            Mark(rows[static_cast<std::size_t>(m_curNumList[0])]->check, "touzi_right");
        host::UserLines::Say("bonfire: question " + std::to_string(bonfire->m_state) + " answered wrong");
        return;
    }
    // Raised locally so the window shows it at once; the next OpenQuiz replaces it with the
    // proxy's m_rightNum.
    ++m_rightAnswerCount;
    quiz->AnswerNum->text =
        std::to_string(m_rightAnswerCount) + "/" + std::to_string(bonfire->MaxQuestionNum);
    bonfire->SendTheRightAnswerToServer(true);
    Mark(row.check, "touzi_right");
    host::UserLines::Say("bonfire: question " + std::to_string(bonfire->m_state) + " answered right");
}

void FactionBonfireMediator::OnClickAnswer() {
    // Reopens the quiz only while a question is being counted. The value starts at -1 and its tick
    // stops at 0, so before the first question and after time runs out the button does nothing.
    if (m_questionTime > 0) OpenQuiz(false);
}

void FactionBonfireMediator::OnClickDrink() {
    // The box may still be open when the mediator goes away, so the confirmation goes through the
    // weak reference like the timers do.
    std::weak_ptr<FactionBonfireMediator*> self = self_;
    MessageBox::Show(
        "", "是否花费50元宝请在场的帮会成员豪饮一番？（效果：经验加成+5%）",
        [self] {
            if (const auto m = self.lock(); m && *m)
                if (FactionBonfireProxy* bonfire = (*m)->Proxy()) bonfire->SendToDrink();
        },
        MessageBoxStyleType::OK_CANCLE_SPECIAL_0, {}, {}, 0, "确定", "取消", CanvasLayerOption::Overlay);
}

// Shows the dice window, hiding the quiz first if it is visible. Called for each dice message, it
// renews the displayed seconds but keeps a count-down that is still running; OnState deletes the
// timer beforehand when the phase is new.
void FactionBonfireMediator::OpenDice() {
    FactionBonfireProxy* bonfire = Proxy();
    if (!bonfire) return;
    if (FactionAnswerView* quiz = answerView(); quiz && quiz->GetGameObject().ActiveInHierarchy()) HideQuiz();
    FactionDiceView* dice = Show<FactionDiceView>(FactionDiceView::kPath);
    if (!dice) return;
    if (diceView() != dice) {
        diceView_ = dice;
        dice->DeclareWidgets();
        std::weak_ptr<FactionBonfireMediator*> self = self_;
        BindClick(dice->Close, self, &FactionBonfireMediator::CloseDice);
        BindClick(dice->ButtonDice, self, [](FactionBonfireMediator& m) {
            // Checked on each click, so the button is dead after either a manual or an automatic
            // throw.
            if (!m.m_hasDice) m.Throw();
        });
    }
    m_diceTime = bonfire->m_remainderTime;
    dice->Time->text = std::to_string(m_diceTime) + "秒";
    host::UserLines::Say("on screen: the bonfire dice, " + dice->Time->text);
    if (Running(diceTimer_)) return;
    Delete(diceTimer_);
    diceTimer_ = CountDown(
        m_diceTime,
        [](FactionBonfireMediator& m) {
            --m.m_diceTime;
            FactionDiceView* shown = m.diceView();
            // CloseDice empties the handle, so a closed window leaves here, before the automatic
            // throw. With 20 seconds and the window open, the 15th tick leaves 5 and throws.
            if (!shown) return;
            shown->Time->text = std::to_string(m.m_diceTime) + "秒";
            // Only a player who kept the window open throws by himself.
            if (static_cast<float>(m.m_diceTime) == AutoTime && m.m_isAuto && !m.m_hasDice) m.Throw();
        },
        [](FactionBonfireMediator& m) { m.CloseDice(); });
}

// Both flags change before the request goes out, so neither the button nor the tick can send a
// second throw. The faces are not shown here; they wait until the bowl has finished shaking.
void FactionBonfireMediator::Throw() {
    FactionBonfireProxy* bonfire = Proxy();
    if (!bonfire) return;
    m_isAuto = false;
    m_hasDice = true;
    bonfire->SendToDice();
    host::UserLines::Say("bonfire: " + std::to_string(bonfire->m_rightNum) + " right, dice thrown");
    FactionDiceView* dice = diceView();
    if (!dice) return;
    auto shake = host::Tweens::ShakePosition(dice->Wan->GetTransform(), ShakeTime, ShakePower, 10, 90, true);
    host::Handle<FactionDiceView> owner = dice;
    // Ties the tween to the dice view through a handle, because the view can be closed during the
    // 3 seconds of shaking.
    shake->SetLink([owner] { return static_cast<bool>(owner); });
    std::weak_ptr<FactionBonfireMediator*> self = self_;
    shake->OnComplete([self] {
        if (const auto m = self.lock(); m && *m) (*m)->ShowFaces();
    });
    host::TweenManager::Instance().Start(std::move(shake));
}

// Runs when the shaking ends and reads the proxy's faces at that moment, which gives the server's
// reply time to arrive.
void FactionBonfireMediator::ShowFaces() {
    FactionBonfireProxy* bonfire = Proxy();
    FactionDiceView* dice = diceView();
    if (!bonfire || !dice) return;
    const std::int32_t faces[] = {bonfire->m_diceRusult1, bonfire->m_diceRusult2, bonfire->m_diceRusult3};
    host::Image* images[] = {dice->Dice1, dice->Dice2, dice->Dice3};
    // A face that is still 0 has no result behind it, so the picture in place is kept.
    for (std::size_t i = 0; i < 3; ++i)
        if (faces[i] > 0) images[i]->sprite = Face(faces[i]);
    host::Handle<host::Image> bowl = dice->Wan;
    // Fades the bowl away to uncover the dice. Getter and setter both test the handle, since the
    // image may vanish while the fade runs.
    host::TweenManager::Instance().Start(host::Tweens::Fade([bowl] { return bowl ? bowl->color.a : 0.0F; },
                                                            [bowl](float alpha) {
                                                                if (bowl) bowl->color.a = alpha;
                                                            },
                                                            0.0F, AlphaTime, bowl));
}

// A visible result window is refilled in place; otherwise it is opened and filled in one go.
void FactionBonfireMediator::OnDiceResult() {
    FactionDiceResultView* result = resultView();
    if (!result || !result->GetGameObject().ActiveInHierarchy()) {
        OpenResult(true);
        return;
    }
    FillResult(*result);
}

void FactionBonfireMediator::OpenResult(bool fill) {
    FactionDiceResultView* result = Show<FactionDiceResultView>(FactionDiceResultView::kPath);
    if (!result) return;
    if (resultView() != result) {
        resultView_ = result;
        result->DeclareWidgets();
        std::weak_ptr<FactionBonfireMediator*> self = self_;
        BindClick(result->ButtonClose, self, &FactionBonfireMediator::CloseResult);
    }
    if (fill) FillResult(*result);
}

// Writes the own faces, the ranking and the time left. It may run again for the same window, so
// rows hidden by a shorter ranking are switched on again when an entry exists for them.
void FactionBonfireMediator::FillResult(FactionDiceResultView& result) {
    FactionBonfireProxy* bonfire = Proxy();
    if (!bonfire) return;
    m_resultTime = bonfire->m_remainderTime;
    result.Time->text = std::to_string(m_resultTime) + "秒";
    const std::int32_t mine[] = {bonfire->m_diceRusult1, bonfire->m_diceRusult2, bonfire->m_diceRusult3};
    host::Image* myFaces[] = {result.MyDice1, result.MyDice2, result.MyDice3};
    for (std::size_t i = 0; i < 3; ++i) myFaces[i]->sprite = Face(mine[i]);
    const std::vector<Bonfire::DiceResult> none;
    // A missing list counts as an empty one, which hides all rows. The named empty vector is there
    // for the reference to bind to without a copy.
    const std::vector<Bonfire::DiceResult>& ranking = bonfire->m_drList ? *bonfire->m_drList : none;
    std::string seen;
    for (std::size_t i = 0; i < FactionDiceResultView::kRows; ++i) {
        const FactionDiceResultView::Row row = result.RankRow(i);
        if (!row.object) continue;
        // Rows past the end are hidden: with 2 entries, rows 0 and 1 are shown and the rest
        // switched off.
        if (ranking.size() <= i) {
            row.object->SetActive(false);
            continue;
        }
        const Bonfire::DiceResult& entry = ranking[i];
        // The name is text from outside, so it is escaped before it reaches a label that
        // interprets markup.
        row.name->SetMarkup(host::Markup::Escape(entry.name));
        const std::int32_t faces[] = {entry.dice1, entry.dice2, entry.dice3};
        for (std::size_t f = 0; f < 3; ++f) row.faces[f]->sprite = Face(faces[f]);
        row.object->SetActive(true);
        seen += "; " + row.name->text + " " + std::to_string(entry.dice1) + " " +
                std::to_string(entry.dice2) + " " + std::to_string(entry.dice3);
    }
    host::UserLines::Say("on screen: the bonfire dice result, mine " + std::to_string(mine[0]) + " " +
                         std::to_string(mine[1]) + " " + std::to_string(mine[2]) + seen);
    // A refill while the count-down runs keeps that timer, so there is one decrement per second.
    if (Running(resultTimer_)) return;
    Delete(resultTimer_);
    resultTimer_ = CountDown(
        m_resultTime,
        [](FactionBonfireMediator& m) {
            --m.m_resultTime;
            if (FactionDiceResultView* shown = m.resultView(); shown && shown->Time)
                shown->Time->text = std::to_string(m.m_resultTime) + "秒";
        },
        [](FactionBonfireMediator& m) { m.CloseResult(); });
}

void FactionBonfireMediator::OnSceneLoaded(const host::Notification& notification) {
    // The pointer form of any_cast gives null instead of throwing when the body holds another
    // type; that case is treated as having left the bonfire scene.
    const ScenePo* scene = std::any_cast<ScenePo>(&notification.Body());
    if (scene && scene->id == BonfireScene()) return;
    CloseAll();
}

// Unlike the other closers it keeps its handle, so the question's tick goes on updating the hidden
// window and the binding is not repeated if the same view returns.
void FactionBonfireMediator::HideQuiz() {
    if (answerView()) UIManager::HideUI(FactionAnswerView::kAssetName, false, false);
}

// The handle is emptied first, which turns a second call into a no-op and stops the automatic
// throw. The timer itself runs on.
void FactionBonfireMediator::CloseDice() {
    if (!diceView()) return;
    diceView_.Reset();
    UIManager::HideUI(FactionDiceView::kAssetName, true, false);
}

void FactionBonfireMediator::CloseResult() {
    if (!resultView()) return;
    resultView_.Reset();
    UIManager::HideUI(FactionDiceResultView::kAssetName, true, false);
}

// May be called at any moment, with all, some or none of the windows open. The effect is put out
// outside the test, so it does not depend on the bonfire window still being held.
void FactionBonfireMediator::CloseAll() {
    if (view()) {
        view_.Reset();
        UIManager::HideUI(FactionBonFireView::kAssetName, true, false);
    }
    StopFire();
    HideQuiz();
    CloseDice();
    CloseResult();
}
