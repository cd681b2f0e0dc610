// The role record and the attribute list: display texts, lookups and the per-login reset.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "RoleTestSupport.h"
#include "base/text/LocalizationText.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleAttributeType.h"
#include "role/RoleDump.h"
#include "role/RoleInfoProxy.h"

namespace {

using RoleInfoProxyTest = RoleTestBase;

// Pairs go in exactly as written, with order and duplicates kept, so a test can build a list that
// holds one id twice. The caller owns the result and hands it on to the proxy's setter, which
// takes the list over.
std::unique_ptr<RoleAttributesVO> Attributes(std::initializer_list<RoleAttributePair> pairs) {
    auto list = std::make_unique<RoleAttributesVO>();
    list->listRoleAttribute = pairs;
    return list;
}

TEST_F(RoleInfoProxyTest, NameShowsTheDefaultForAnUnchosenName) {
    // The default is read through the same text lookup instead of being spelled out, so the cases
    // hold whatever text that lookup returns here.
    const std::string fallback = LocalizationText::GetText("Default_Name");
    struct Case {
        const char* stored;
        std::string shown;
    } cases[] = {
        {"", fallback},
        {"player_1024", fallback},
        {"_", fallback},
        {"\xE6\x9D\x8E\xE7\x99\xBD", "\xE6\x9D\x8E\xE7\x99\xBD"},
        {"Swordsman", "Swordsman"},
    };
    // The empty name and both names with an underscore show the default, while the others come
    // back unchanged. Only the display is replaced: storedName() must still return the raw text in
    // every case.
    for (const Case& c : cases) {
        RoleBaseInfoVO record;
        record.setName(c.stored);
        EXPECT_EQ(record.name(), c.shown) << c.stored;
        EXPECT_EQ(record.storedName(), c.stored);
    }
}

// Percent attributes are held in hundredths of a percent and shown with one decimal, rounded: 1234
// is 12.34 and shows "12.3%", 5 is 0.05 and shows "0.1%", 4 shows "0.0%" and -15 shows "-0.2%".
// GetAttriValueInt returns the raw number for the same ids. Ids 20, 36, 46, 47 and 1 are not in
// the list, so they read as 0 but still take the format of their kind.
TEST_F(RoleInfoProxyTest, AttributeTextsFollowThePercentList) {
    RoleInfoProxy proxy;
    proxy.roleAttributes(
        Attributes({{37, 250}, {38, 250}, {6, 5000}, {21, 1234}, {22, 5}, {23, 4}, {24, -15}}));
    struct Case {
        int id;
        const char* text;
        int value;
    } cases[] = {
        {37, "250", 250}, {38, "2.5%", 250}, {6, "5000", 5000},  {21, "12.3%", 1234},
        {22, "0.1%", 5},  {23, "0.0%", 4},   {24, "-0.2%", -15}, {20, "0.0%", 0},
        {36, "0.0%", 0},  {46, "0.0%", 0},   {47, "0", 0},       {1, "0", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(proxy.GetAttriValueString(c.id), c.text) << c.id;
        EXPECT_EQ(proxy.GetAttriValueInt(c.id), c.value) << c.id;
    }
    // These are the edges of the percent ids: 20 and 46 belong to them, their outer neighbours 19
    // and 47 do not. Id 37 lies in between and is still a plain number, which is why 250 shows as
    // "250" for 37 and as "2.5%" for 38.
    EXPECT_FALSE(RoleInfoProxy::IsFloatAttribute(37));
    EXPECT_FALSE(RoleInfoProxy::IsFloatAttribute(19));
    EXPECT_FALSE(RoleInfoProxy::IsFloatAttribute(47));
    EXPECT_TRUE(RoleInfoProxy::IsFloatAttribute(20));
    EXPECT_TRUE(RoleInfoProxy::IsFloatAttribute(46));
}

TEST_F(RoleInfoProxyTest, FirstPairOfAnIdAnswers) {
    RoleInfoProxy proxy;
    // Both getters stop at the first pair with the id, so the later 20 is neither added nor
    // preferred.
    proxy.roleAttributes(Attributes({{5, 10}, {5, 20}}));
    EXPECT_EQ(proxy.GetAttriValueInt(5), 10);
    EXPECT_EQ(proxy.GetAttriValueString(5), "10");
}

// The list pointer is null until a list is stored, and the getters must cope with that. The format
// still follows the id: 6 gives "0", 38 gives "0.0%".
TEST_F(RoleInfoProxyTest, BeforeTheFirstListEveryIdReadsAsAbsent) {
    RoleInfoProxy proxy;
    EXPECT_EQ(proxy.roleAttributes(), nullptr);
    EXPECT_EQ(proxy.GetAttriValueInt(6), 0);
    EXPECT_EQ(proxy.GetAttriValueString(6), "0");
    EXPECT_EQ(proxy.GetAttriValueString(38), "0.0%");
}

TEST_F(RoleInfoProxyTest, StoringTheListRaisesTheUpdateWithIt) {
    // The capture has to exist before the list is stored, since the setter raises the update
    // during the call.
    NotificationCapture capture({NotificationConstant::ROLE_ATTRIBUTE_UPDATE});
    RoleInfoProxy proxy;
    proxy.roleAttributes(Attributes({{1, 7}}));
    ASSERT_EQ(capture.Heard().size(), 1u);
    const auto* body = capture.Heard()[0].BodyAs<RoleAttributesVO>();
    ASSERT_NE(body, nullptr);
    // The contents are compared and not the addresses, so the check holds whether the body is the
    // stored list or a copy of it.
    EXPECT_EQ(body->listRoleAttribute, proxy.roleAttributes()->listRoleAttribute);
}

// The limit applies to the kept text, not to the result: six characters cut to 4 give "abcd" plus
// three dots, seven in all. A text of exactly the limit stays whole and gets no dots.
TEST_F(RoleInfoProxyTest, StringOutBoxCutsByCharacters) {
    EXPECT_EQ(RoleInfoProxy::StringOutBoxProcess("abcdef", 4), "abcd...");
    EXPECT_EQ(RoleInfoProxy::StringOutBoxProcess("abcd", 4), "abcd");
    // Characters, not bytes: three Chinese characters cut to two.
    EXPECT_EQ(RoleInfoProxy::StringOutBoxProcess("\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89", 2),
              "\xE4\xB8\x80\xE4\xBA\x8C...");
}

TEST_F(RoleInfoProxyTest, ResetDropsRecordAndListButKeepsTheHpBottle) {
    RoleInfoProxy proxy;
    proxy.CurrentUseHpItemID = 301;
    proxy.roleBaseInfo().level = 30;
    proxy.roleBaseInfo().setName("Hero");
    proxy.setTitle(9);
    // setTitle writes into the same record that roleBaseInfo() returns, so the title is expected
    // to vanish with the record on Reset.
    EXPECT_EQ(proxy.roleBaseInfo().title, 9);
    proxy.roleAttributes(Attributes({{1, 7}}));
    proxy.Reset();
    EXPECT_EQ(proxy.roleAttributes(), nullptr);
    // The reference is taken after Reset because the earlier record is dropped. The second call
    // below must return the same address, so the new record is made once and then kept, not built
    // per call.
    const RoleBaseInfoVO& fresh = proxy.roleBaseInfo();
    EXPECT_EQ(fresh.level, 0);
    EXPECT_EQ(fresh.title, 0);
    EXPECT_EQ(fresh.roleid, 0);
    EXPECT_TRUE(fresh.storedName().empty());
    EXPECT_EQ(&proxy.roleBaseInfo(), &fresh);
    EXPECT_EQ(proxy.CurrentUseHpItemID, 301);
}

TEST_F(RoleInfoProxyTest, AttributeTableLookups) {
    WriteTables({{"Attribute", Records(R"(<R id="0" name="zero" isPercent="0" descrip="none"/>)"
                                       R"(<R id="1" name="臂力" isPercent="0" descrip="外功攻击"/>)"
                                       R"(<R id="38" name="移动速度" isPercent="1" descrip=""/>)")}});
    EXPECT_EQ(RoleAttributeType::GetRoleAttributeNameByTypeId(1), "臂力");
    // Id 0 has a row named "zero", yet its name reads as empty, while its description is returned
    // as the table has it. Id 99 has no row: both texts are empty and the percent flag is false.
    EXPECT_EQ(RoleAttributeType::GetRoleAttributeNameByTypeId(0), "");
    EXPECT_EQ(RoleAttributeType::GetRoleAttributeNameByTypeId(99), "");
    EXPECT_EQ(RoleAttributeType::GetRoleAttributeDescripByTypeId(1), "外功攻击");
    EXPECT_EQ(RoleAttributeType::GetRoleAttributeDescripByTypeId(0), "none");
    EXPECT_EQ(RoleAttributeType::GetRoleAttributeDescripByTypeId(99), "");
    EXPECT_TRUE(RoleAttributeType::GetRoleAttributeIsPercentByTypeId(38));
    EXPECT_FALSE(RoleAttributeType::GetRoleAttributeIsPercentByTypeId(1));
    EXPECT_FALSE(RoleAttributeType::GetRoleAttributeIsPercentByTypeId(99));
    EXPECT_EQ(RoleAttributeType::MainAttriChangeColor("5"), "<color=#9E541D>5</color>");
    EXPECT_EQ(RoleAttributeType::OtherAttriValueChangeColor("5"), "<color=#1c2832>5</color>");
    EXPECT_EQ(RoleAttributeType::OtherAttriTitleChangeColor("5"), "<color=#1851a6>5</color>");
}

TEST_F(RoleInfoProxyTest, DumpPrintsTheRecordAttributesAndBalances) {
    WriteTables({{"Attribute", Records(R"(<R id="6" name="最大气血" isPercent="0" descrip=""/>)"
                                       R"(<R id="38" name="移动速度" isPercent="1" descrip=""/>)")}});
    // With no names to listen for, the capture serves here only as a facade to register proxies
    // in.
    NotificationCapture facade({});
    {
        // Nothing is registered yet, so the dump must name both absent models instead of failing
        // on them.
        std::ostringstream none;
        RoleDump::Write(none, facade);
        EXPECT_EQ(none.str(), "role: no role model\nbalances: no currency model\n");
    }
    facade.RegisterProxy(std::make_unique<RoleInfoProxy>());
    facade.RegisterProxy(std::make_unique<ResourcePointProxy>());
    RoleInfoProxy& role = *facade.RetrieveProxy<RoleInfoProxy>();
    role.roleBaseInfo().roleid = 9;
    role.roleBaseInfo().setName("Hero");
    role.roleBaseInfo().level = 3;
    std::ostringstream before;
    RoleDump::Write(before, facade);
    // The role model is registered but has no list yet, which prints as "none" and not as a count
    // of 0.
    EXPECT_NE(before.str().find("attributes none\n"), std::string::npos);
    // Id 60 has no row in the table above, so its name prints as "-" and its value as a plain
    // number.
    role.roleAttributes(Attributes({{6, 5200}, {38, 250}, {60, 7}}));
    facade.RetrieveProxy<ResourcePointProxy>()->SetNumById(100002, 150, 1000);
    // The added writer runs after the built-in sections, which the check of the last five
    // characters relies on.
    RoleDump::Extend([](std::ostream& out, const host::Facade&) { out << "more\n"; });
    std::ostringstream dump;
    RoleDump::Write(dump, facade);
    const std::string text = dump.str();
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // dump begins with the role line.
    EXPECT_EQ(text.rfind("role roleid=9 userId=0 name=Hero gender=0 clan=0 camp=0 grade=0 level=3 ", 0), 0u)
        << text;
    EXPECT_NE(
        text.find(
            "\nattributes 3\nattribute 6 最大气血 5200\nattribute 38 移动速度 2.5%\nattribute 60 - 7\n"),
        std::string::npos)
        << text;
    // 100001 was never set and is still listed with zeros.
    EXPECT_NE(text.find("\nbalance 100001 0 total 0\nbalance 100002 150 total 1000\n"), std::string::npos)
        << text;
    EXPECT_EQ(text.substr(text.size() - 5), "more\n");
}

}  // namespace
