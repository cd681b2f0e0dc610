#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/guildwar/bonfire/FactionAnswerView.h"
#include "features/guildwar/bonfire/FactionBonFireView.h"
#include "features/guildwar/bonfire/FactionDiceResultView.h"
#include "features/guildwar/bonfire/FactionDiceView.h"
#include "host/mvc/InterestTable.h"
#include "host/scene/Object.h"

class FactionBonfireProxy;
class Timer;
namespace host {
class GameObject;
}

// The bonfire party's four windows: the bonfire window with the fire's count-down and the fire
// effect, the quiz with its answers dealt in random order, the dice with the automatic throw, and
// the dice result. The server's phases open them; their count-downs only show the seconds the
// server gave and close the windows at zero.
class FactionBonfireMediator : public host::TableMediator<FactionBonfireMediator> {
public:
    static constexpr const char* NAME = "FactionBonfireMediator";
    // The facade registers it under its proxy's name.
    static constexpr const char* kRegisteredName = "FactionBonfireProxy";
    static constexpr std::int32_t RightNumToShowDiceView = 3;
    static constexpr float AutoTime = 5.0F;
    static constexpr float ShakeTime = 3.0F;
    static constexpr float ShakePower = 10.0F;
    static constexpr float AlphaTime = 1.0F;
    static constexpr const char* kFireEffect = "FX_gouhuo";
    static constexpr const char* kSprites = "SpriteSheet/gangother_ui";
    // The SystemParam naming the guild scene where the fire burns.
    static constexpr std::int32_t kBonfireSceneParam = 168;

    FactionBonfireMediator();
    ~FactionBonfireMediator() override;
    static host::InterestTable<FactionBonfireMediator> Interests();

    // Seconds as minutes and seconds joined by a full-width colon: 65 as "01：05".
    static std::string TimeText(std::int32_t seconds);

    void OnStart();
    void OnShow();
    void OnState();
    void OnSceneLoaded(const host::Notification& notification);
    void OnDiceResult();

    // The bonfire window's buttons.
    void OnClickAnswer();
    void OnClickDrink();
    // An answer row of the quiz, 0 to 3.
    void Answer(std::size_t row);
    // The dice window's throw (also the automatic one).
    void Throw();
    void CloseAll();

    FactionBonFireView* view() const { return view_.Get(); }
    FactionAnswerView* answerView() const { return answerView_.Get(); }
    FactionDiceView* diceView() const { return diceView_.Get(); }
    FactionDiceResultView* resultView() const { return resultView_.Get(); }
    host::GameObject* fireEffect() const { return fire_.Get(); }

    std::int32_t m_fireTime = -1;
    std::int32_t m_questionTime = -1;
    std::int32_t m_diceTime = -1;
    std::int32_t m_resultTime = -1;
    std::vector<std::int32_t> m_curNumList;
    std::int32_t m_rightAnswerCount = 0;
    bool m_isAnswerOne = false;
    bool m_hasDice = false;
    bool m_isAuto = true;

private:
    FactionBonfireProxy* Proxy();
    void OpenQuiz(bool newQuestion);
    void LayOutQuestion(FactionAnswerView& quiz);
    void OpenDice();
    void OpenResult(bool fill);
    void FillResult(FactionDiceResultView& result);
    void StartFire();
    void StopFire();
    void HideQuiz();
    void CloseDice();
    void CloseResult();
    void ShowFaces();
    // A 1-second count-down of that many ticks; none for a count below 1, which would never end.
    std::shared_ptr<Timer> CountDown(std::int32_t seconds, std::function<void(FactionBonfireMediator&)> tick,
                                     std::function<void(FactionBonfireMediator&)> done);
    static void Delete(std::shared_ptr<Timer>& timer);
    static bool Running(const std::shared_ptr<Timer>& timer);

    FactionBonfireProxy* proxy_ = nullptr;
    host::Handle<FactionBonFireView> view_;
    host::Handle<FactionAnswerView> answerView_;
    host::Handle<FactionDiceView> diceView_;
    host::Handle<FactionDiceResultView> resultView_;
    host::Handle<host::GameObject> fire_;
    std::shared_ptr<Timer> fireTimer_;
    std::shared_ptr<Timer> questionTimer_;
    std::shared_ptr<Timer> diceTimer_;
    std::shared_ptr<Timer> resultTimer_;
    // The question whose count-down runs, and the phase handled last (a dice phase starts afresh
    // when it follows another phase).
    std::int32_t countedQuestion_ = -1;
    std::int32_t lastState_ = -1;
    std::shared_ptr<FactionBonfireMediator*> self_;
};
