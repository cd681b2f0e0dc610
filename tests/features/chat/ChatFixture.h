/*
 * Stands up a chat model that a test can drive without a server. A line goes in through Receive,
 * which ends in receiveChat, and its effects are read back as stored texts, notification names and
 * waiting tips. The recorder owns the proxies, so the accessors that go through it work between
 * SetUp and TearDown only. The tables and the atlas are in place before the proxies are
 * registered.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/net/NotificationCapture.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/MarqueeProxy.h"
#include "host/prefs/Prefs.h"
#include "host/widgets/Resources.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleTestSupport.h"
#include "ui/tips/PopTips.h"

// The chat tables, the emotion atlas and a facade with the chat model and the local role (id 2,
// user 7, level 40, named 侠客).
class ChatTest : public RoleTestBase {
protected:
    // Differs from the default sender 9 of Receive, so a line received without naming a sender
    // counts as another player's.
    static constexpr std::int64_t kSelf = 2;

    void SetUp() override {
        RoleTestBase::SetUp();
        host::Prefs::ResetForTests();
        // Tests trace these values: world lines wait 10 seconds, parameter 303 prices a world line
        // at 500, and the 1002 ending parameter 190 matches the Scene row.
        WriteTables({{"Chat", Records(R"(<R id="1011" chatName="世界" interval="10" lv="10"/>)"
                                      R"(<R id="1015" chatName="当前" interval="3" lv="1"/>)")},
                     {"SystemParam", Records(R"(<R id="190" name="" param="0|0|0|0|0|1002"/>)"
                                             R"(<R id="303" name="" param="500"/>)")},
                     {"MaskWord", Records(R"(<R id="1" name="" content="abc,de"/>)")},
                     {"NewItem", Records(R"(<R id="200011" name="青锋剑" quality="3"/>)"
                                         R"(<R id="100002" name="银两" quality="1"/>)")},
                     {"Scene", Records(R"(<R id="1002" name="江南" mapLv="30"/>)")}});
        host::Resources::Instance().AddAtlas("SpriteSheet/chat_emotion", ChatProxy::EmotionFrameNames());
        capture = std::make_unique<NotificationCapture>(Names());
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        capture->RegisterProxy(std::make_unique<ChatProxy>());
        capture->RegisterProxy(std::make_unique<MarqueeProxy>());
        RoleBaseInfoVO& own = role()->roleBaseInfo();
        own.roleid = kSelf;
        own.userId = 7;
        own.level = 40;
        own.setName("侠客");
        // Tips are static state, so they are cleared last and a test starts with none waiting.
        PopTips::ResetForTests();
    }
    void TearDown() override {
        // The proxies go with the recorder, before the base fixture takes down what it set up.
        capture.reset();
        RoleTestBase::TearDown();
    }
    static std::vector<std::string> Names() {
        return {"CHAT_NEW_CHAT_RECEIVE",
                "CHAT_ON_SCREEN_SHOW",
                "HORN_UI_SHOW",
                "SYSTEM_BRAODCAST_UI_SHOW",
                "FRIEND_CHECK_IF_SHOW_RED",
                "FRIEND_RECEIVE_NEW_APPLY",
                "ADD_PRIVATE_CHAT_INFOR",
                "EQUIPMENT_TIPS_COMPARE",
                "ELFVIEW_OPEN",
                "ELFVIEW_OPENPIC",
                "RED_ENVELOPE_UI_OPEN",
                "ROLE_OPERATION_VIEW_SHOW",
                "SHOW_MY_CIRCLE",
                "SHOW_OTHER_CIRCLE",
                "MAIN_UI_CHAT_SHOW",
                "OPEN_RANK"};
    }
    RoleInfoProxy* role() { return capture->RetrieveProxy<RoleInfoProxy>(); }
    ChatProxy& chat() { return *capture->RetrieveProxy<ChatProxy>(); }
    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (const auto& n : capture->Heard()) names.push_back(n.Name());
        return names;
    }
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    // The stored lines' texts of a channel.
    std::vector<std::string> Texts(std::int32_t channel) {
        std::vector<std::string> texts;
        // A channel without lines gives no list at all, which becomes an empty vector here, so
        // callers can compare sizes directly.
        if (const auto lines = chat().GetChatVoListByChannel(channel))
            for (const ChatVO& vo : *lines) texts.push_back(vo.message);
        return texts;
    }
    // A line of another player through the intake.
    void Receive(std::int32_t channel, const std::string& text, std::int64_t sender = 9,
                 std::int32_t showType = 1) {
        chat().receiveChat(channel, sender, "路人", 0, text, 0, 30, 1, 1, {}, showType);
    }

    std::unique_ptr<NotificationCapture> capture;
};
