// A rename in the world through the client as the executable builds it: the player types a name
// into the rename window over the HUD, the realm's rename desk answers on 127.0.0.1, and an
// accepted name reaches the role record, the hero's own record and its head bar; a taken one
// leaves all three as they were.

#include "ClientWorldRoad.h"

#include <algorithm>

#include "host/widgets/Graphic.h"
#include "host/widgets/UiDriver.h"
#include "realm/role/RenameDesk.h"
#include "role/RoleInfoProxy.h"
#include "world/characters/CharacterVo.h"
#include "world/headbar/CharacterInfoBar.h"

namespace world_road {
namespace {

const std::string kWindow = std::string(kGame) + "ChangeNameView/";

class RenameRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        renames.AttachTo(server);
        EnterTheWorld();
    }
    static RoleInfoProxy& Role() { return *GameFacade::Instance().RetrieveProxy<RoleInfoProxy>(); }
    static std::string HeadBarName() {
        CharacterInfoBar* bar = TheHero().infoBar();
        if (!bar) return "<no bar>";
        bar->bind();
        return bar->txtName ? bar->txtName->text : "<no name text>";
    }
    // The name typed into the rename window and confirmed, as the player does.
    void Rename(const std::string& name) {
        ASSERT_TRUE(host::UiDriver::Type(kWindow + "Input_Name", name).reached);
        ASSERT_TRUE(Click(kWindow + "Btn_CreateRole")) << kWindow << "Btn_CreateRole";
    }

    realm::RenameDesk renames;
};

TEST_F(RenameRoad, AnAcceptedNameReachesTheHerosRecordAndHeadBarATakenOneNothing) {
    const std::string before = TheHero().characterVo->name();
    const std::string roleBefore = Role().roleBaseInfo().storedName();
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(FramesUntil([&] { return HeadBarName().find(before) != std::string::npos; }))
        << HeadBarName();
    Send(NotificationConstant::CHANGENAME_SHOW, true);
    ASSERT_TRUE(FramesUntil([&] { return Live(kWindow + "Btn_CreateRole"); }));

    renames.MarkTaken("侠客乙");
    Rename("侠客乙");
    ASSERT_TRUE(FramesUntil([&] {
        const std::vector<std::string> tips = Tips();
        return std::find(tips.begin(), tips.end(), "角色重名") != tips.end();
    }));
    EXPECT_EQ(TheHero().characterVo->name(), before);
    EXPECT_EQ(Role().roleBaseInfo().storedName(), roleBefore);
    EXPECT_TRUE(Live(kWindow + "Btn_CreateRole")) << "the window stays for another try";

    Rename("新侠客");
    ASSERT_TRUE(FramesUntil([&] { return TheHero().characterVo->name() == "新侠客"; })) << AllSaid();
    EXPECT_EQ(Role().roleBaseInfo().storedName(), "新侠客");
    EXPECT_NE(HeadBarName().find("新侠客"), std::string::npos) << HeadBarName();
    EXPECT_EQ(HeadBarName().find(before), std::string::npos) << HeadBarName();
    EXPECT_TRUE(Said("login: the role is renamed 新侠客, and the hero's head bar shows it")) << AllSaid();
    ASSERT_TRUE(FramesUntil([&] { return !Live(kWindow + "Btn_CreateRole"); }))
        << "the accepted name closes it";
    // The request on the wire: command 1112 and the name as an int16 byte count and its bytes.
    const std::vector<realm::RenameDesk::Request> asked = renames.Requests();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].name, "新侠客");
    const std::vector<std::uint8_t> stream = server.ReceivedStream();
    const std::vector<std::uint8_t> request = {0x00, 0x00, 0x00, 0x0D, 0x58, 0x04, 0x09, 0x00, 0xE6,
                                               0x96, 0xB0, 0xE4, 0xBE, 0xA0, 0xE5, 0xAE, 0xA2};
    EXPECT_NE(std::search(stream.begin(), stream.end(), request.begin(), request.end()), stream.end());
}

}  // namespace
}  // namespace world_road
