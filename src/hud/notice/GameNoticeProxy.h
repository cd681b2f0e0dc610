#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

// The kinds of HUD notice.
enum class GameNotice : std::int32_t {
    ANSWERQUESTION = 1,  // world quiz question
    GUILDANSWER = 2,     // guild quiz question (nothing queues it yet)
};

// The HUD's notices that arrive at any time and are shown later: a queue per notice kind, the quiz
// question open now (which the chat bar's answer button works on) and a count per map-notice
// kind. Emptied at logout.
class GameNoticeProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "GameNoticeProxy";
    static constexpr const char* kAnswerButtonPath =
        "CenterBottom/Scroll View/BG/BtnTakePhoto/BtnAnswerQuestion";

    // A quiz question: [0] the question, [1] to [4] the answers as the server sent them ([1] is the
    // right one), [5] the game time in seconds (double) of its arrival.
    using Args = std::vector<std::any>;

    std::map<std::int32_t, std::int32_t> m_MapNoticeDict;
    std::optional<Args> answerQuestionData;
    std::map<GameNotice, std::deque<Args>> dicNotices;

    GameNoticeProxy();

    static GameNoticeProxy* Current();

    // Appends to the kind's queue (made on its first notice), then "GAME_NOTICE_ADD" with the kind.
    void enqueue(GameNotice type, Args args);
    // The oldest notice of the kind, removed; none when the kind has no queue or it is empty.
    std::optional<Args> dequeue(GameNotice type);
    // Sends the answer (10000), posts it on the world channel and hides the answer button; nothing
    // while no question is open.
    void answerQuest(const std::string& answer);
    void UpdateMapNotice(std::int32_t type, std::int32_t count);
    // A quiz question arrived (message 10000): queued and at once made the open question.
    void OnAnswerQuestion(const std::array<std::string, 5>& texts, double gameTime);

    void Reset() override;
};
