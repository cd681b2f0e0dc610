// The friend circle's service over the realm on 127.0.0.1, through the client as the executable
// builds it: once the HUD is ready the client asks the circle, at the address the account login
// named, for the store's upload and download credentials and for the unread notices of its role
// on the server of its role login, and the realm's "true" marks new notices.

#include "ClientWorldRoad.h"

#include "features/circle/service/AliCloudOSS.h"
#include "features/circle/service/CircleProxy.h"
#include "realm/chat/VoiceService.h"
#include "realm/circle/CircleService.h"
#include "role/RoleInfoProxy.h"

namespace world_road {
namespace {

using Fields = realm::CircleService::Fields;

class CircleServiceRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        circle.SetUnread("true");
        circle.JoinTo(voice);
        std::string error;
        ASSERT_TRUE(voice.Start(error, identity)) << error;
        desk.SetCircleUrl(voice.BaseUrl());
        desk.SetRoleServerId(3);
    }
    void TearDown() override {
        voice.Stop();
        ClientWorldRoad::TearDown();
    }

    realm::CircleService circle;
    realm::VoiceService voice;
};

TEST_F(CircleServiceRoad, AfterTheHudIsReadyTheCredentialsAndTheUnreadNoticesAreAsked) {
    EnterTheWorld();
    ASSERT_TRUE(FramesUntil([&] { return circle.Requests().size() >= 3 && CircleProxy::CircleNew; }))
        << AllSaid();
    const std::vector<realm::CircleService::Request> requests = circle.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].path, "getToken");
    EXPECT_EQ(requests[0].fields, (Fields{{"type", "1"}}));
    EXPECT_EQ(requests[1].path, "getToken");
    EXPECT_EQ(requests[1].fields, (Fields{{"type", "2"}}));
    EXPECT_EQ(requests[2].path, "getNoLookedNotice");
    const std::string role = std::to_string(RoleInfoProxy::Current()->roleBaseInfo().roleid);
    EXPECT_EQ(requests[2].fields, (Fields{{"roleId", role}, {"serverId", "3"}}));
    EXPECT_EQ(CircleProxy::circleUrl, voice.BaseUrl());
    EXPECT_EQ(CircleProxy::circleUrl.rfind("https://127.0.0.1:", 0), 0u);
    ASSERT_TRUE(FramesUntil(
        [] { return !AliCloudOSS::accessKeyIdUpload.empty() && !AliCloudOSS::accessKeyIdDownload.empty(); }));
    EXPECT_EQ(AliCloudOSS::bucketName, "realm-circle");
    EXPECT_TRUE(Said("circle: base address " + voice.BaseUrl())) << AllSaid();
    EXPECT_TRUE(Said("circle: credentials 1 and 2 held")) << AllSaid();
    EXPECT_TRUE(Said("circle: unread notices")) << AllSaid();
    EXPECT_FALSE(Said("realm-upload-key")) << "no credential reaches the player's lines";
}

}  // namespace
}  // namespace world_road
