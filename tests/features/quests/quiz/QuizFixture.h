#pragma once

#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/wire/ByteArray.h"
#include "features/quests/QuestSeams.h"
#include "features/quests/quiz/AnswerQuestionMediator.h"
#include "features/quests/quiz/AnswerQuestionView.h"
#include "features/quests/quiz/ImperialExaminationProxy.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "util/cd/GameCDMgr.h"

namespace quiz_test {

using N = NotificationConstant;

// The quiz window and the examination's record on the screens' engine, with the role at level 30
// (whose level row scales reward experience by 150 per hundred) and, in place of the HUD's
// notices, an open question the test keeps itself.
class QuizTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        WriteTables({{"NewLvConfig", R"(<R id="30" lvExpParam="150"/>)"
                                     R"(<R id="31" lvExpParam="0"/>)"}});
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ImperialExaminationProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<AnswerQuestionMediator>());
            },
            {N::IMPERAIL_EXAM_UPDATE_MAIN, N::IMPERAIL_EXAMINATION_START, N::IMPERAIL_EXAMINATION_UPDATE,
             N::IMPERAIL_EXAMINATION_CLOSE});
        RoleInfoProxy::Current()->roleBaseInfo().level = 30;
        QuestSeams& quest = QuestSeams::Instance();
        seams.Set(quest.onQuestion, [this](const std::array<std::string, 5>& texts, double at) {
            questions.push_back({texts, at});
            openRight = texts[1];
        });
        seams.Set(quest.answerQuest, [this](const std::string& answer) {
            if (openRight) answers.push_back(answer);
        });
        seams.Set(quest.openQuestionRightAnswer, [this] { return openRight; });
        seams.Set(quest.clearOpenQuestion, [this] {
            openRight.reset();
            ++cleared;
        });
    }

    // One frame of the given seconds, with the cool-downs the world would advance.
    void Step(double seconds = 0.05) {
        Frame(seconds);
        GameCDMgr::getInstance().update();
    }
    void Steps(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.05) Step();
    }
    static ImperialExaminationProxy& Exam() { return *ImperialExaminationProxy::Current(); }
    static AnswerQuestionMediator& Window() {
        return *host::Facade::Current()->RetrieveMediator<AnswerQuestionMediator>(
            AnswerQuestionMediator::NAME);
    }
    static AnswerQuestionView* View() { return Window().View(); }
    static ByteArray Bytes(std::vector<std::uint8_t> bytes) { return ByteArray(std::move(bytes)); }
    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (const auto& h : facade->heard) names.push_back(h.name);
        return names;
    }
    double Now() const { return engine->Time().time; }
    // The notice record the chat bar's button hands to the window.
    std::vector<std::any> Record(const std::string& question, const std::string& right,
                                 double arrived) const {
        return {question, right, std::string("错一"), std::string("错二"), std::string("错三"), arrived};
    }
    // Opens the window on the record and waits until it shows.
    bool Open(const std::vector<std::any>& record) {
        Say(N::ANSWER_QUESTION_UI_OPEN, record);
        return FramesUntil([] { return View() != nullptr; });
    }
    static std::size_t IndexOf(const std::string& answer) {
        for (std::size_t i = 0; i < AnswerQuestionView::kAnswers; ++i)
            if (View()->AnswerOf(i) == answer) return i;
        return AnswerQuestionView::kAnswers;
    }
    // A tap on the answer button, through the handler bound to it.
    static void Tap(std::size_t index) {
        host::GameObject& button = View()->AnswerButton(index)->GetGameObject();
        PointerClickListener::Get(button).onClick(&button);
    }

    struct Asked {
        std::array<std::string, 5> texts;
        double at = 0;
    };
    std::vector<Asked> questions;
    std::vector<std::string> answers;
    std::optional<std::string> openRight;
    int cleared = 0;
};

}  // namespace quiz_test
