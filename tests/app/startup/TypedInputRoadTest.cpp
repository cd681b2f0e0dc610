// What a careless or hostile player types, through the client as the executable builds it over the
// realm on 127.0.0.1: a text far longer than a request's string can carry, stray bytes and control
// characters reach the fields and never the wire, a gift code of white space only or spent once is
// refused, and nine quick taps on "create" found one guild, the realm refusing the other eight as a
// game server does.

#include "ClientWorldRoad.h"

#include <algorithm>

#include "features/guild/list/GangCreateView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/UiDriver.h"
#include "realm/guild/GuildDesk.h"
#include "realm/guild/GuildOptions.h"
#include "realm/settings/SettingRequestsDesk.h"
#include "role/RoleInfoProxy.h"
#include "settings/personal/Setting_CouponMediator.h"
#include "settings/personal/Setting_CouponPanel.h"

namespace world_road {
namespace {

const std::string kCreate = std::string(kGame) + "GangCreateView/";
const std::string kCreatePage = kCreate + "gb_createGang/";

// Far past the 32767 bytes of a request's string: 13000 three-byte characters.
std::string Huge(const std::string& character = "同") {
    std::string text;
    for (int i = 0; i < 13000; ++i) text += character;
    return text;
}

class TypedInputRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        ClientWorldRoad::SetUp();
        realm::GuildOptions options;
        options.desk = true;
        options.AttachTo(server, guilds, desk);
        coupons.AttachTo(server);
        EnterTheWorld();
        // The role plays without a guild, as the realm's guild option has it.
        RoleInfoProxy::Current()->roleBaseInfo().guildId = 0;
        RoleInfoProxy::Current()->roleBaseInfo().guild.clear();
    }
    bool Tipped(const std::string& text) {
        const std::vector<std::string> tips = Tips();
        return std::find(tips.begin(), tips.end(), text) != tips.end();
    }
    static std::int64_t OwnRoleId() { return RoleInfoProxy::Current()->roleBaseInfo().roleid; }

    realm::GuildDesk guilds;
    realm::SettingRequestsDesk coupons;
};

TEST_F(TypedInputRoad, NineTapsOnCreateFoundOneGuildFromWhatTheFieldsKept) {
    Send(NotificationConstant::GANG_VIEW_OPEN_CREATE_UI);
    ASSERT_TRUE(FramesUntil([&] { return Live(kCreate + "btn_page3"); })) << AllSaid();
    ASSERT_TRUE(Click(kCreate + "btn_page3"));
    ASSERT_TRUE(FramesUntil([&] { return Live(kCreatePage + "btn_create"); }));

    // The bytes FF FE are no characters: the name keeps two, too short for a guild, and nothing
    // goes to the realm.
    ASSERT_TRUE(host::UiDriver::Type(kCreatePage + "input_create_name", "侠\xFF\xFE帮").reached);
    ASSERT_TRUE(host::UiDriver::Type(kCreatePage + "input_create_xuanyan", "同心").reached);
    ASSERT_TRUE(Click(kCreatePage + "btn_create"));
    ASSERT_TRUE(FramesUntil([&] { return Tipped("帮会名字不符合规范"); })) << AllSaid();
    EXPECT_TRUE(guilds.RequestsWithId(22003).empty());

    // ESC and DEL vanish from the name; the declaration typed far past the wire's limit, with a NUL
    // in it, keeps the 30 characters the field takes.
    ASSERT_TRUE(host::UiDriver::Type(kCreatePage + "input_create_name", "侠\x1B客\x7F帮").reached);
    ASSERT_TRUE(
        host::UiDriver::Type(kCreatePage + "input_create_xuanyan", std::string("\0", 1) + Huge()).reached);
    const host::UiDriver::Outcome tapped = host::UiDriver::MultiClick(kCreatePage + "btn_create", 9);
    ASSERT_TRUE(tapped.reached) << tapped.hitPath;
    ASSERT_TRUE(FramesUntil([&] { return guilds.RequestsWithId(22003).size() == 9; })) << AllSaid();

    // The first founding as the realm read it: "侠客帮" and thirty times "同".
    realm::Bytes first = {0xF3, 0x55, 0x09, 0x00, 0xE4, 0xBE, 0xA0, 0xE5,
                          0xAE, 0xA2, 0xE5, 0xB8, 0xAE, 0x5A, 0x00};
    for (int i = 0; i < 30; ++i) first.insert(first.end(), {0xE5, 0x90, 0x8C});
    EXPECT_EQ(guilds.RequestsWithId(22003).front(), first);

    // One guild is founded, led by the player; the eight taps after it are refused by the realm
    // with its error 2008, which the player reads as its text.
    ASSERT_TRUE(FramesUntil([&] { return Tipped("条件不满足"); })) << AllSaid();
    const std::optional<realm::GuildDesk::Guild> founded = guilds.GuildOf(realm::GuildDesk::kCreatedId);
    ASSERT_TRUE(founded);
    EXPECT_EQ(founded->name, "侠客帮");
    EXPECT_EQ(founded->leaderRoleId, OwnRoleId());
    EXPECT_FALSE(guilds.GuildOf(realm::GuildDesk::kCreatedId + 1)) << "no second guild";
    ASSERT_TRUE(FramesUntil([&] { return RoleInfoProxy::Current()->roleBaseInfo().guildId == founded->id; }));
    EXPECT_TRUE(FramesUntil([&] { return !Live(kCreate + "btn_page3"); })) << "the list window closed";
}

TEST_F(TypedInputRoad, TheGiftCodeFieldKeepsWhatAPlayerTypesAndTheRealmSpendsACodeOnce) {
    // The coupon tab of the settings window (the third: the GM contact is closed in the realm).
    Send(NotificationConstant::SETTINGUI_OPEN, 2);
    auto* coupon =
        GameFacade::Instance().RetrieveMediator<Setting_CouponMediator>(Setting_CouponMediator::NAME);
    ASSERT_NE(coupon, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return coupon->View() != nullptr; })) << AllSaid();
    Setting_CouponPanel& panel = *coupon->View();
    const std::string get = panel.Btn_get->GetGameObject().Path();
    const std::string input = panel.input->GetGameObject().Path();

    // The ideographic space is white space: nothing is sent.
    ASSERT_TRUE(host::UiDriver::Type(input, "\xE3\x80\x80 \xE3\x80\x80").reached);
    ASSERT_TRUE(Click(get));
    ASSERT_TRUE(FramesUntil([&] { return Tipped("请输入礼包码"); }));
    EXPECT_TRUE(coupons.Requests().empty());

    // A code typed with an escape and far past the wire's limit keeps its first 32 characters.
    ASSERT_TRUE(host::UiDriver::Type(input, "\x1B" + Huge("A")).reached);
    EXPECT_EQ(panel.input->GetText(), std::string(32, 'A'));
    ASSERT_TRUE(Click(get));
    ASSERT_TRUE(FramesUntil([&] { return Tipped("兑换成功"); })) << AllSaid();
    // Exchanged, the input is cleared; the same code again is already used.
    EXPECT_EQ(panel.input->GetText(), "");
    ASSERT_TRUE(host::UiDriver::Type(input, std::string(32, 'A')).reached);
    ASSERT_TRUE(Click(get));
    ASSERT_TRUE(FramesUntil([&] { return Tipped("礼包码已使用"); })) << AllSaid();
    const std::vector<realm::SettingRequestsDesk::Request> asked = coupons.Requests();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].text, std::string(32, 'A'));
    EXPECT_EQ(asked[1].text, std::string(32, 'A'));
}

}  // namespace
}  // namespace world_road
