// The role entry over a real socket: the client's network manager logs a role in against the
// realm's game server, which speaks the demo account's role; the decoders fill the role model.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/NetRoad.h"
#include "core/net/NotificationCapture.h"
#include "core/wire/ByteArray.h"
#include "realm/login/RoleFixture.h"
#include "role/ResourcePointMessage.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleDump.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleMessage.h"

namespace {

// NetRoad supplies the server and the helpers used below: StartServer, Connect and FramesUntil.
class RoleRoadTest : public NetRoad {};

TEST_F(RoleRoadTest, RoleLoginFillsTheModelFromTheRealm) {
    std::string error;
    const std::optional<realm::RoleFixture> demo = realm::RoleFixture::LoadDemo(error);
    // LoadDemo reports failure through an empty optional and the error text, so this must stop the
    // test before demo is dereferenced.
    ASSERT_TRUE(demo) << error;
    StartServer();
    demo->AttachTo(server);
    NotificationCapture facade({});
    facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
    facade.RegisterProxy(std::make_unique<ResourcePointProxy>());
    CommandManager::Registration decoders[] = {&Message::RoleMessage::RegisterDecoders,
                                               &Message::ResourcePointMessage::RegisterDecoders};
    // Both decoder sets are in place before the connection opens, so no answer of the realm can
    // arrive ahead of its decoder.
    CommandManager::Instance().init(decoders);
    Connect();

    // The login is command 1002 with the role id as a long, then a string; the order of the writes
    // is the order on the wire.
    ByteArray login = ByteArray::Create(1002);
    login.WriteLong(demo->role.id).WriteString("token");
    NetMgr::Instance().SendRequest(login);
    RoleInfoProxy& role = *facade.RetrieveProxy<RoleInfoProxy>();
    ResourcePointProxy& points = *facade.RetrieveProxy<ResourcePointProxy>();
    // Balance 100002 is the arrival mark: getPoint answers 0 until the balances are in. Nothing
    // below waits again, so the role record and the attributes must have arrived by then too.
    ASSERT_TRUE(FramesUntil([&] { return points.getPoint(100002) != 0; })) << "no balances arrived";

    const RoleBaseInfoVO& record = role.roleBaseInfo();
    EXPECT_EQ(record.roleid, demo->role.id);
    EXPECT_EQ(record.name(), demo->role.name);
    EXPECT_EQ(record.level, demo->role.level);
    EXPECT_EQ(record.lastLevel, demo->role.level);
    EXPECT_EQ(record.title, demo->role.title);
    EXPECT_EQ(record.guild, demo->role.guild);
    EXPECT_EQ(record.power, demo->power);
    EXPECT_EQ(record.totalPower, demo->totalPower);
    ASSERT_NE(role.roleAttributes(), nullptr);
    // The list has 64 entries however many attributes the fixture names; the loop below compares
    // just the named ones.
    EXPECT_EQ(role.roleAttributes()->listRoleAttribute.size(), 64u);
    for (const auto& [id, value] : demo->attributes) EXPECT_EQ(role.GetAttriValueInt(id), value) << int(id);
    for (const realm::RoleFixture::Balance& balance : demo->balances) {
        EXPECT_EQ(points.getPoint(balance.id), balance.value) << balance.id;
        EXPECT_EQ(points.gethistoricalResourcePoint(balance.id), balance.total) << balance.id;
    }

    std::ostringstream dump;
    RoleDump::Write(dump, facade);
    EXPECT_NE(dump.str().find("role roleid=" + std::to_string(demo->role.id) +
                              " userId=" + std::to_string(demo->role.user) + " name=" + demo->role.name),
              std::string::npos)
        << dump.str();
    EXPECT_NE(dump.str().find("attributes 64\n"), std::string::npos);
    // These figures are literals, so a change of balance 100002 in the demo account must be
    // repeated here: 150 held, 1000 in total.
    EXPECT_NE(dump.str().find("balance 100002 150 total 1000\n"), std::string::npos);
}

}  // namespace
