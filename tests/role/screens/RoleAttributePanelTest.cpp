/*
 * Checks the role attribute panel from its formula texts up to the requests it sends to a server.
 * The first fixture opens the panel in the role window, changes the role's record, and reads
 * labels, visibility, tips and counted notifications; a changed record shows up once a
 * notification makes the panel read it again. Model previews go through seams, so the test sees
 * what the panel asks for without a real viewer. The second fixture adds a local GameServer and a
 * real connection, and it checks the bytes that arrive.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RoleWindowFixture.h"
#include "core/net/NetMgr.h"
#include "host/widgets/Graphic.h"
#include "realm/login/RoleAnswers.h"
#include "realm/net/GameServer.h"
#include "role/modelview/RoleShowModelView.h"
#include "ui/previewbuilders/PreviewSeams.h"
#include "util/color/ColorUtil.h"

namespace role_screens_test {
namespace {

using NC = NotificationConstant;

class RolePanel : public RoleWindowTest {
protected:
    // Prefixes a path with the panel's own, so the tests can name children relative to the panel.
    std::string At(const std::string& path) const { return std::string(kPanel) + "/" + path; }
    static std::string Text(host::Text* text) { return text ? text->text : "<none>"; }
};

TEST_F(RolePanel, FormulaPlaceholdersBecomePercentagesOfTheAttributeAndLevel) {
    struct Case {
        std::int32_t defence;
        std::string description;
        std::string shown;
    };
    // Defence 600 at level 10 gives 600 / 1267.2 = 0.4735, shown with one decimal as 47.3%.
    // Defence 2000 would give 157.8% and is held at 95.0%. A text without placeholders comes back
    // unchanged.
    const Case cases[] = {
        {2000, "减免#1#", "减免95.0%"},  // 2000 / 1267.2 is past the cap
        {600, "减免#1#", "减免47.3%"},
        {600, "#1#与#10#", "47.3%与0.0%"},  // "#10#" is not taken for "#1#"
        {600, "无", "无"},
    };
    for (const Case& c : cases) {
        // The setter takes ownership of the list, so each case builds a new one, which replaces
        // the attributes of the case before.
        auto attributes = std::make_unique<RoleAttributesVO>();
        attributes->listRoleAttribute = {{8, c.defence}, {13, 0}};
        Role().roleAttributes(std::move(attributes));
        EXPECT_EQ(RoleAttributeMediator::replaceFormulaStr(c.description, Role(), 10), c.shown)
            << c.description;
    }
    auto attributes = std::make_unique<RoleAttributesVO>();
    attributes->listRoleAttribute = {{11, 1267}, {13, 1000}};
    Role().roleAttributes(std::move(attributes));
    // Both results lie above 95, so the cap that applies to #1# does not hold for these two
    // placeholders.
    EXPECT_EQ(RoleAttributeMediator::replaceFormulaStr("#3#|#9#", Role(), 10), "100.0%|157.8%")
        << "two placeholders, the uncapped one past 100";
}

TEST_F(RolePanel, TheShownPanelCarriesTheRoleAndItsCareersAttributes) {
    // Set before the panel opens, because the guild decides whether the name or the join button is
    // shown.
    Role().roleBaseInfo().guild = "天下会";
    Open(0);
    RoleAttributeView& view = *Panel();
    EXPECT_EQ(view.nameTxt->text, "萧远山");
    EXPECT_EQ(view.levelTxt->text, "10");
    EXPECT_EQ(view.expTxt->text, "250/1000");
    // Index 1 is the attribute that matters most to this role's career, and its name and value
    // share one colour. Other attributes use a dark name and a blue value, as index 0 shows.
    EXPECT_EQ(view.baseAttriTxts[1]->text, "<color=#9E541D>悟性</color>") << "the career's main attribute";
    EXPECT_EQ(view.baseAttriValueTxts[1]->text, "<color=#9E541D>22</color>");
    EXPECT_EQ(view.baseAttriTxts[0]->text, "<color=#1c2832>臂力</color>");
    EXPECT_EQ(view.baseAttriValueTxts[0]->text, "<color=#1851a6>11</color>");
    EXPECT_EQ(view.fightingAttriTxts[0]->text, "外防");
    EXPECT_EQ(view.fightingAttriValueTxts[0]->text, "2000");
    EXPECT_EQ(view.fightingAttriTxts[2]->text, "外暴");
    EXPECT_TRUE(ActiveAt(At("CampGuild/GuildNameTxt")));
    EXPECT_FALSE(ActiveAt(At("CampGuild/AddGuildBtn")));
    // Each attribute adds its coloured name and then its description with the formulas filled in,
    // both ended by a line break. The first, with the value 2000 checked above, reaches the cap of
    // 95.0%.
    EXPECT_EQ(view.fightAttrbuteTips->detail->text,
              "<color=#1851a6>外防</color>\n减免95.0%\n<color=#1851a6>内防</color>\n减免47.3%\n"
              "<color=#1851a6>外暴</color>\n0.6%与0.0%\n");
    // Pins how many times each notification goes out for a single opening, so an extra refresh
    // during the show would be noticed here.
    EXPECT_EQ(Count(NC::START_DO_NOVICE), 4);
    ASSERT_EQ(Count(NC::SEND_USERID), 1);
}

TEST_F(RolePanel, CampTwoShowsItsNameIconAndGradeWithSpaces) {
    Open(0);
    RoleAttributeView& view = *Panel();
    EXPECT_EQ(view.campNameTxt->text, "隐刃");
    EXPECT_EQ(view.campIcon->sprite.name, "camp_2");
    EXPECT_EQ(view.campStepLvTxt->text, "青铜 三段");
    EXPECT_FALSE(ActiveAt(At("CampGuild/CampJoinLvTxt")));
    // Changing the record does not touch the labels by itself; CHANGE_CAMP makes the panel read it
    // again. Grade 99 has no row in the table, and the step text must then be emptied and not keep
    // the old one.
    Role().roleBaseInfo().grade = 99;
    Role().roleBaseInfo().camp = 1;
    Say(NC::CHANGE_CAMP);
    EXPECT_EQ(view.campNameTxt->text, "仗剑");
    EXPECT_EQ(view.campStepLvTxt->text, "") << "a grade without a row shows none";
}

TEST_F(RolePanel, TitlesAreCutToTenCharactersAndNoTitleHasItsOwnText) {
    TitleViewProxy& titles = *facade->RetrieveProxy<TitleViewProxy>();
    TitleVo title;
    title.id = 7;
    // The title has twelve characters, so two are cut and the dots follow the tenth. These
    // characters take three bytes each in UTF-8, so the limit has to count characters: ten of them
    // are already 30 bytes.
    title.titleName = "一二三四五六七八九十甲乙";
    title.quality = 4;
    titles.titles = {title};
    // The title is known to the proxy by id and quality, while the role's record says which one is
    // worn. A worn id of 0 means no title, and the placeholder text then takes the colour of
    // quality 1.
    titles.nowTitleID = 7;
    Role().roleBaseInfo().title = 7;
    Open(0);
    RoleAttributeView& view = *Panel();
    EXPECT_EQ(view.appellationTxt->text, "一二三四五六七八九十...");
    EXPECT_EQ(view.appellationTxt->color, ColorUtil::getColorByQuality(4));
    Role().roleBaseInfo().title = 0;
    Say(NC::ROLE_TITLE_UPDATE);
    EXPECT_EQ(view.appellationTxt->text, "暂无称号");
    EXPECT_EQ(view.appellationTxt->color, ColorUtil::getColorByQuality(1));
}

TEST_F(RolePanel, AtLevelFifteenTheCampButtonTipsAndTheGuildButtonOpens) {
    // Level 15 lies between the two limits: the camp asks for 16 and answers with a tip, while the
    // guild accepts 15.
    Role().roleBaseInfo().level = 15;
    Open(0);
    ClickOn(At("CampGuild/CampBtn"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"人物等级不足16级！"});
    EXPECT_EQ(Count(NC::UI_ACTIVITYHALLVIEW_OPEN), 0);
    ClickOn(At("CampGuild/AddGuildBtn"));
    EXPECT_EQ(Count(NC::GANG_VIEW_OPEN_CREATE_UI), 1);
    // The level is read at the moment of the click, so no refresh is needed. The count stays at 1
    // because the second click yields a tip instead of opening the window.
    Role().roleBaseInfo().level = 14;
    ClickOn(At("CampGuild/AddGuildBtn"));
    EXPECT_EQ(Count(NC::GANG_VIEW_OPEN_CREATE_UI), 1);
    EXPECT_EQ(Tips().back(), "15级以上才可加入帮会");
}

TEST_F(RolePanel, TheModelComesBackSixtyFramesAfterTheCareerButton) {
    Open(0);
    ClickOn(At("CareerTalentBtn"));
    EXPECT_EQ(Count(NC::ROLE_CARREER_TALENT_OPEN), 1);
    EXPECT_FALSE(ActiveAt(At("RoleShowModel")));
    // Counted from the return of ClickOn, the model is still hidden after kModelHideFrames - 2
    // frames and is back one frame later, which pins the moment to a single frame.
    Frames(RoleAttributeView::kModelHideFrames - 2);
    EXPECT_FALSE(ActiveAt(At("RoleShowModel")));
    Frame();
    EXPECT_TRUE(ActiveAt(At("RoleShowModel")));
}

TEST_F(RolePanel, TheTipBoxesOpenOneAtATimeAndTheListClosesThem) {
    Open(0);
    // The background button opens the box and the mask inside the box closes it again. The second
    // box is left open so that the list notification has something to close.
    ClickOn(At("BaseAttribute/BaseAttriBgBtn"));
    EXPECT_TRUE(ActiveAt(At("BaseAttributeTips")));
    ClickOn(At("BaseAttributeTips/BaseAttributeMarsk"));
    EXPECT_FALSE(ActiveAt(At("BaseAttributeTips")));
    ClickOn(At("FightingAttribute/FightingAttriBgBtn"));
    EXPECT_TRUE(ActiveAt(At("FightAttributeTips")));
    Say(NC::EQUIPMENT_LIST_OPEN);
    EXPECT_FALSE(ActiveAt(At("FightAttributeTips")));
}

TEST_F(RolePanel, WithAHeroThePanelAsksTheViewerForItsLook) {
    std::vector<ModelVariable> asked;
    // Records the requests in place of building a model, so both their number and their content
    // can be checked.
    seams.Set(PreviewSeams::Instance().createUIRoleByVariable,
              [&](ModelVariable mv, auto) { asked.push_back(mv); });
    Open(0);
    EXPECT_TRUE(asked.empty()) << "no hero, no model";
    ModelVariable hero;
    hero.ModelAvatar = 1002;
    hero.WeaponAvatar = 3;
    hero.CareerId = 2;
    hero.id = 42;
    seams.Set(RoleScreenSeams::Instance().heroModel,
              [hero] { return std::optional<ModelVariable>(hero); });
    // The panel is already open, so this repeats the show now that a hero exists. The request
    // comes within the next three frames, and there must be exactly one.
    Say(NC::ROLE_ATTRIBUTE_TAB_SHOW, 0);
    Frames(3);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].ModelAvatar, 1002);
    EXPECT_EQ(asked[0].id, 42);
    EXPECT_TRUE(asked[0].ShowMirror);
    EXPECT_TRUE(asked[0].ShowShadows);
    // The test filled in just the two avatars, the career and the id, so the source name is added
    // by the panel on top of the hero's look.
    EXPECT_EQ(asked[0].Source, "RoleAttributeMediator");
}

TEST_F(RolePanel, ServerLevelRateShowsTheBonusButtonAndItsText) {
    Open(0);
    // A rate of 0 means there is no bonus to explain, so the button stays hidden even though the
    // level and the days are known.
    Say(NC::EXP_ADDREDUCE_SERVERLV, ExpValueTable{{"days", 3}, {"lv", 40}, {"addRate", 0}});
    EXPECT_FALSE(ActiveAt(At("Buff1Btn")));
    Say(NC::EXP_ADDREDUCE_SERVERLV, ExpValueTable{{"days", 3}, {"lv", 40}, {"addRate", 5}});
    EXPECT_TRUE(ActiveAt(At("Buff1Btn")));
    EXPECT_EQ(Panel()->m_TxtBuff1TextTitle->text, "GRSX_FQ_TITLE");
    EXPECT_EQ(Panel()->m_TxtBuff1Text->text, "GRSX_FQ_CONTENT") << "no localisation table here";
}

}  // namespace
}  // namespace role_screens_test

namespace role_screens_test {
namespace {

// The panel's requests reach the realm over a real connection.
class RolePanelRealm : public RoleWindowTest {
protected:
    // The server reports its own port after starting, and the test waits for the connect callback,
    // since a show sent earlier would have no connection to go through.
    void SetUp() override {
        RoleWindowTest::SetUp();
        server = std::make_unique<realm::GameServer>();
        std::string error;
        ASSERT_TRUE(server->Start(error)) << error;
        bool connected = false;
        NetMgr::Instance().Connect("127.0.0.1", server->Port(), [&connected](bool ok) { connected = ok; });
        ASSERT_TRUE(FramesUntil([&] { return connected; })) << "no connection";
    }
    // The client's connection is dropped before the server stops. The server may be missing if
    // SetUp ended early, hence the check.
    void TearDown() override {
        NetMgr::Instance().abort();
        if (server) server->Stop();
        RoleWindowTest::TearDown();
    }
    std::unique_ptr<realm::GameServer> server;
};

TEST_F(RolePanelRealm, EveryShowSendsTheCampCountThenTheServerLevelRequest) {
    const realm::Bytes frames = {0x00, 0x00, 0x00, 0x02, 0x65, 0x4B, 0x00, 0x00, 0x00, 0x02, 0x45, 0x4C};
    for (int show = 1; show <= 2; ++show) {
        Say(NotificationConstant::ROLE_ATTRIBUTE_TAB_SHOW, 0);
        // The server level request is sent last, so once it has arrived the camp count must be
        // there too. Waiting for the camp count instead could end before the second request came
        // in.
        ASSERT_TRUE(FramesUntil([&] {
            return server->ReceivedWithId(realm::RoleAnswers::kServerLevel).size() ==
                   static_cast<std::size_t>(show);
        })) << "show "
            << show;
        EXPECT_EQ(server->ReceivedWithId(realm::RoleAnswers::kCampCount).size(),
                  static_cast<std::size_t>(show));
        const realm::Bytes stream = server->ReceivedStream();
        // Searching for both frames as one run of bytes checks their order and also that nothing
        // was sent between them, which the counts per id could not show.
        EXPECT_NE(std::search(stream.begin(), stream.end(), frames.begin(), frames.end()), stream.end())
            << "19301 then 19525, each a bare command id";
        // The hide makes the second pass a new show, so the counts must reach 2 and a request sent
        // just once per session would fail.
        if (show == 1) Say(NotificationConstant::ROLE_ATTRIBUTE_TAB_HIDE);
        Frames(20);
    }
}

}  // namespace
}  // namespace role_screens_test
