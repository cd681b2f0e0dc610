// The chat bar's mail button lights when the mailbox holds something to see: the mail model's red
// point reaches the bar through the registry's join, and a later delivery (17000) lights it.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/facts/SharedFactsSeams.h"
#include "core/net/CommandManager.h"
#include "core/records/ScenePo.h"
#include "features/friends/mail/MailFunctionMessage.h"
#include "features/friends/mail/MailFunctionProxy.h"
#include "features/items/ItemSeamFills.h"
#include "hud/chat/ChatBarFixture.h"
#include "role/RoleDecoderFeed.h"
#include "world/scene/SceneController.h"

namespace {

class ChatBarMailTest : public ChatBarFixture {
protected:
    void SetUp() override {
        ChatBarFixture::SetUp();
        HandOver(bar);
        scene = &SceneController::curScenePo.emplace();
        seams.Set(SharedFactsSeams::Instance().isSystemOpen, [](std::int32_t id) { return id == 5276; });
        facade->RegisterProxy(std::make_unique<MailFunctionProxy>());
        FillMailSeams();
        Message::MailFunctionMessage::RegisterDecoders(table);
    }
    // One mail, read or not, its attachments taken.
    static std::vector<std::uint8_t> Mail(std::uint8_t id, bool read) {
        std::vector<std::uint8_t> out{0x68, 0x42, 0x01, 0x00, id};
        for (int text = 0; text < 3; ++text) out.insert(out.end(), {0x00, 0x00});
        out.insert(out.end(), {0x01, static_cast<std::uint8_t>(read ? 1 : 0), 0x00, 0x00});
        return out;
    }

    // The current scene, as the world holds it.
    ScenePo* scene = nullptr;
    CommandManager table;
};

TEST_F(ChatBarMailTest, ALaterUnreadMailLightsTheMailButton) {
    ASSERT_TRUE(FeedMessage(table, Mail(1, true)));
    facade->SendNotification(NotificationConstant::MAIN_UI_OPEN);
    EXPECT_TRUE(Shown("BtnMail"));
    EXPECT_FALSE(Shown("BtnMail/RedPoint"));
    ASSERT_TRUE(FeedMessage(table, Mail(2, false)));
    EXPECT_TRUE(Shown("BtnMail/RedPoint"));
    EXPECT_EQ(MailFunctionProxy::Current()->M_MailGroup().size(), 2u);
}

}  // namespace
