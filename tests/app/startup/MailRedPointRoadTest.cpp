// The chat bar's mail button through the client as the executable builds it against the realm on
// 127.0.0.1: with the HUD up and everything in the mailbox read and taken the button shows no red
// point; a later mail list (17000) bringing an unread mail lights it.

#include "ClientWorldRoad.h"

#include <string>

#include "features/friends/mail/MailFunctionProxy.h"
#include "host/scene/GameObject.h"
#include "realm/friends/MailDesk.h"

namespace world_road {
namespace {

const std::string kHud = std::string(kGame) + "MainUIPrefab";

class MailRedPointRoad : public ClientWorldRoad {
protected:
    // The point itself, shown or not (the button stands folded away until the HUD expands).
    static host::GameObject* Point() {
        host::GameObject* hud = host::GameObject::Find(kHud);
        return hud ? hud->FindChild("CenterBottom/BtnMail/RedPoint") : nullptr;
    }
    static bool PointShown() {
        host::GameObject* point = Point();
        return point && point->ActiveSelf();
    }
    static std::size_t Mails() {
        MailFunctionProxy* mail = MailFunctionProxy::Current();
        return mail ? mail->M_MailGroup().size() : 0;
    }
};

TEST_F(MailRedPointRoad, ALaterUnreadMailLightsTheHudsMailButton) {
    EnterTheWorld();
    ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    ASSERT_TRUE(FramesUntil([] { return Point() != nullptr; }));

    realm::MailDesk::Mail seen{1, "开服礼包", "欢迎", "", 1, 1, 1767225600, 0};
    ASSERT_TRUE(server.Send(realm::MailDesk::MailList({seen})));
    ASSERT_TRUE(FramesUntil([] { return Mails() == 1; }));
    EXPECT_FALSE(PointShown()) << "the only mail is read and holds nothing";

    realm::MailDesk::Mail later{2, "好友赠礼", "林月如赠你一份心意。", "30101|1|1", 0, 0, 1767225900, 1};
    ASSERT_TRUE(server.Send(realm::MailDesk::MailList({later})));
    ASSERT_TRUE(FramesUntil([] { return Mails() == 2; }));
    EXPECT_TRUE(FramesUntil(&PointShown)) << "an unread mail with an attachment came";
}

}  // namespace
}  // namespace world_road
