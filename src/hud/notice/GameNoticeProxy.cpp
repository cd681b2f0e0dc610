/*
 * Holds HUD notices in one queue per kind and announces each arrival by notification, leaving the
 * arguments to be fetched with dequeue. A quiz question goes through the same queue but is taken
 * out at once into answerQuestionData, which answerQuest requires before it sends anything.
 */
#include "hud/notice/GameNoticeProxy.h"

#include <utility>

#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/records/ChatType.h"
#include "core/records/IdValueVO.h"
#include "features/chat/ChatProxy.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"

GameNoticeProxy::GameNoticeProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

GameNoticeProxy* GameNoticeProxy::Current() { return host::Registered<GameNoticeProxy>(); }

void GameNoticeProxy::enqueue(GameNotice type, Args args) {
    // Stored before the notification goes out, so a listener that dequeues in response finds the
    // notice there.
    dicNotices[type].push_back(std::move(args));
    SendNotification(NotificationConstant::GAME_NOTICE_ADD, static_cast<std::int32_t>(type));
}

std::optional<GameNoticeProxy::Args> GameNoticeProxy::dequeue(GameNotice type) {
    const auto found = dicNotices.find(type);
    // A queue stays in the map after its last notice is taken, so a found kind can still be empty,
    // and front() needs an element.
    if (found == dicNotices.end() || found->second.empty()) return std::nullopt;
    Args oldest = std::move(found->second.front());
    found->second.pop_front();
    return oldest;
}

void GameNoticeProxy::answerQuest(const std::string& answer) {
    if (!answerQuestionData) return;
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(ProtocolIn::CMD_ANSWER_MSG, {answer});
    if (ChatProxy* chat = ChatProxy::Current())
        chat->sendChat(answer, ChatType::CHAT_TYPE_CHANNEL_WORLD, true, 0, false);
    SendNotification(NotificationConstant::MAIN_UI_ADDITIONAL_VIEW_OPEN,
                     IdValueVO<std::string, bool>(kAnswerButtonPath, false));
}

void GameNoticeProxy::UpdateMapNotice(std::int32_t type, std::int32_t count) {
    // Replaces the stored count and does not add to it: 3 followed by 2 leaves 2.
    m_MapNoticeDict[type] = count;
}

void GameNoticeProxy::OnAnswerQuestion(const std::array<std::string, 5>& texts, double gameTime) {
    Args question(texts.begin(), texts.end());
    question.emplace_back(gameTime);
    enqueue(GameNotice::ANSWERQUESTION, std::move(question));
    answerQuestionData = dequeue(GameNotice::ANSWERQUESTION);
}

void GameNoticeProxy::Reset() {
    answerQuestionData.reset();
    m_MapNoticeDict.clear();
    dicNotices.clear();
}
