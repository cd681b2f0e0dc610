// The guild window's member list with its sorts, the rights and appointment panels, the
// applications, the leave approvals and the buildings. Requests are read as the loopback realm
// receives them; answers are fed as bytes through the guild decoders on the manual clock.

#include <algorithm>
#include <any>
#include <optional>
#include <set>
#include <sstream>

#include "base/text/LocalizationText.h"
#include "features/dungeons/bosschallenge/FightBossProxy.h"
#include "features/dungeons/bosschallenge/GuildPMPanel.h"
#include "features/guild/GangViewFixture.h"
#include "features/guild/GuildDump.h"
#include "features/guild/list/GangApplicationInfo.h"
#include "features/guild/window/GangBuildingInfo.h"
#include "features/guild/window/GangMemberInfo.h"
#include "features/guild/window/GangMemberXiangXiInfo.h"
#include "features/guild/window/GangQingJiaInfo.h"
#include "features/guild/window/GangZhiWeiInfo.h"
#include "features/quests/OpenNpcDialogVO.h"
#include "host/mvc/Facade.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "util/color/ColorUtil.h"
#include "util/string/StringUtil.h"

namespace {

// Hears notifications that no screen of the guild answers yet, with their bodies.
class Ear : public host::Mediator {
public:
    // The fixed name "PagesEar" is the key under which SetUp fetches this mediator back from the
    // facade; the two must stay the same.
    explicit Ear(std::vector<std::string> names) : host::Mediator("PagesEar"), names_(std::move(names)) {}
    std::vector<std::string> ListNotificationInterests() const override { return names_; }
    // Keeps notifications in the order of arrival until a test clears them, so a test that checks
    // two actions empties the list in between.
    void HandleNotification(const host::Notification& n) override { heard.emplace_back(n.Name(), n.Body()); }
    std::vector<std::pair<std::string, std::any>> heard;

private:
    std::vector<std::string> names_;
};

class GangViewPagesTest : public GangViewTest {
protected:
    void SetUp() override {
        GangViewTest::SetUp();
        LocalizationText::ResetForTests();
        // Ignores both arguments and returns the same three texts for every request. A key outside
        // them is shown as the key itself, which is why expectations below read "Gang_zx" or
        // "Gang_gg".
        LocalizationText::loadSync = [](const std::string&,
                                        const std::string&) -> std::optional<std::string> {
            return std::string(
                "<L><T>"
                "<TextKey name=\"Gang_lxt\"><CN>离线{0}天</CN></TextKey>"
                "<TextKey name=\"Gang_lxxs\"><CN>离线{0}小时</CN></TextKey>"
                "<TextKey name=\"Gang_zwzdksz\"><CN>{0}最多{1}人</CN></TextKey>"
                "</T></L>");
        };
        // Replaces the tables the base fixture wrote: the pages need position limits, costs and
        // maximum levels that those rows lack.
        PageTables();
        capture->RegisterMediator(std::make_unique<Ear>(
            std::vector<std::string>{N::ROLE_OPERATION_VIEW_SHOW, N::START_RUN2NPC_AND_DOING_ACITVITY}));
        ear = capture->RetrieveMediator<Ear>("PagesEar");
    }
    void TearDown() override {
        // The loader is a static hook and would carry over into later tests. It is cleared before
        // the reset, so texts loaded afterwards cannot come from it.
        LocalizationText::loadSync = nullptr;
        LocalizationText::ResetForTests();
        GangViewTest::TearDown();
    }
    // Building 3's cost at its level 3, and building 1's need of the other buildings at its level 1.
    void PageTables(const std::string& goldAtThree = "500", const std::string& needAtOne = "2") {
        // Lists are split at the bars and counted from 0. The cost at a level is the entry of that
        // number: 20 for the hall at level 1, goldAtThree for building 3 at level 3. needAtOne
        // likewise is entry 1 of the hall's needs. The two parameters therefore change just the
        // rows that the building cases look at.
        WriteTables(
            {{"SystemParam", Records(R"(<R id="29" param="16|300|2|86400"/><R id="31" param="1000|2000"/>)")},
             {"GuildBuilding",
              Records(
                  R"(<R id="1" name="大厅" resource="11" description="大厅|效果{0}|需要{0}级" maxLv="5" )"
                  R"(needGuildLv="0|0|0|0" needBuildingLv="0|)" +
                  needAtOne +
                  R"(|3|4" costGold="10|20|30|40" costWood="1|2|3|4" effectParam="e0|e1|e2|e3|e4"/>)"
                  R"(<R id="2" name="厢房" resource="12" description="厢房|人数{0}|需要{0}级" maxLv="5" )"
                  R"(needGuildLv="1|1|1|1" costGold="1|1|1|1" costWood="1|1|1|1" effectParam="10|20|30|40"/>)"
                  R"(<R id="3" name="金库" resource="13" description="金库|上限{0}|需要帮会{0}级" maxLv="5" )"
                  R"(needGuildLv="1|1|1|1" costGold="1|1|1|)" +
                  goldAtThree +
                  R"(" costWood="1|1|1|5" effectParam="100|200|300|4000|5000"/>)"
                  R"(<R id="4" name="演武场" resource="14" description="演武场|效果{0}|需要{0}级" maxLv="5" )"
                  R"(needGuildLv="1|1|1|1|1" costGold="1|1|1|1|1" costWood="1|1|1|1|1" effectParam="1|2|3|4|5"/>)")},
             {"GuildPower",
              Records(R"(<R id="999" name="帮主" fixedPower="1|2|6|7|8" forbidPower="" maxNum="1"/>)"
                      R"(<R id="40" name="副帮主" fixedPower="" forbidPower="" maxNum="1"/>)"
                      R"(<R id="30" name="官员" fixedPower="2" forbidPower="8" maxNum="3"/>)"
                      R"(<R id="20" name="帮众" fixedPower="" forbidPower="" maxNum="99"/>)"
                      R"(<R id="10" name="学徒" fixedPower="" forbidPower="" maxNum="99"/>)")}});
        // A test may call this several times; without the reset, rows cached from the previous
        // call could hide the new costs.
        StaticDataManager::ResetForTests();
    }

    // Positions and their rights: the leader all he checks, 40 appoints and handles applications,
    // 30 edits texts, 20 none, 10 an unchecked one.
    static Record Guild(std::vector<std::optional<Member>> members) {
        Record r;
        r.positions = {{999, {1, 2, 6, 7, 8}}, {40, {1, 6}}, {30, {2, 3}}, {20, {}}, {10, {3}}};
        r.members = std::move(members);
        // The count is taken from the record and not from the parameter, which has just been moved
        // from and no longer holds the members.
        r.memberAmount = static_cast<std::int32_t>(r.members.size());
        return r;
    }
    // The player (offline by his times), two online and two offline members.
    static Record FiveMembers() {
        // A member is offline when the logoff is later than the login, as here with 10 after 5. Bo
        // and Cy keep the default times and count as online. Level, power, gold and joining time
        // each give a different order, so a sort by the wrong column cannot pass by chance.
        Member self{kSelf, "Me", 999};
        self.login = 5, self.logoff = 10, self.level = 50, self.power = 900, self.gold = 1,
        self.joinSec = 100;
        Member bo{7001, "Bo", 40};
        bo.level = 40, bo.power = 800, bo.gold = 50, bo.joinSec = 300;
        Member al{7002, "Al", 30};
        al.login = 1, al.logoff = 50, al.level = 60, al.power = 700, al.gold = 30, al.joinSec = 200;
        Member cy{7003, "Cy", 10};
        cy.level = 20, cy.power = 990, cy.gold = 10, cy.joinSec = 500;
        Member di{7004, "Di", 20};
        di.login = 1, di.logoff = 60, di.level = 45, di.power = 100, di.gold = 40, di.joinSec = 400;
        return Guild({self, bo, al, cy, di});
    }
    // Opens the window on the record and selects a page; the record answers that page's query too.
    void OpenOn(const Record& record, std::int32_t page) {
        // The window is opened first and given a record, then the page is chosen and the record
        // fed a second time as the answer to the query the page sends.
        Open();
        Feed(GuildInfo(record));
        Click(View()->PageButtons()[static_cast<std::size_t>(page)]);
        Feed(GuildInfo(record));
        // Throws away the requests made while opening, so the next Sent() in a test holds just
        // what the test itself caused.
        Sent();
    }
    // Reads the data bound to the list and not the drawn cells, so rows outside the visible part
    // are included and no frame is needed. A missing list or provider gives an empty result.
    static std::vector<std::int64_t> BoundIds(const DynamicInfinityListRenderer* list) {
        std::vector<std::int64_t> ids;
        if (!list || !list->GetDataProvider()) return ids;
        for (const ListRecord& record : *list->GetDataProvider())
            ids.push_back(record.As<GangMemberVO>()->roleId);
        return ids;
    }
    // The drawn cell of a member, after the list's next pass.
    template <class Cell>
    Cell* CellOf(DynamicInfinityListRenderer* list, std::int64_t roleId) {
        // Cells are filled during the list's own pass, so one frame runs before the search. A cell
        // must have the right type, hold data for this role and be active; an idle cell that still
        // carries old data is passed over. Null means that no such row is drawn.
        Frame();
        for (DynamicInfinityItem* item : list->Items())
            if (auto* cell = dynamic_cast<Cell*>(item))
                if (const auto member =
                        cell->GetData().IsNone() ? nullptr : cell->template GetData<GangMemberVO>();
                    member && member->roleId == roleId && cell->GetGameObject().ActiveSelf())
                    return cell;
        return nullptr;
    }
    std::vector<std::string> Said(const std::function<void()>& action) {
        std::vector<std::string> lines;
        // The sink writes into a local vector by reference, so it has to be taken out again before
        // this method returns.
        host::UserLines::SetSink([&lines](const std::string& line) { lines.push_back(line); });
        action();
        host::UserLines::ResetForTests();
        return lines;
    }
    static bool Starts(const std::vector<std::string>& lines, const std::string& start) {
        // A search from the back limited to position 0 can match at the start alone, so this is a
        // prefix test; the rest of a line is free to change.
        return std::any_of(lines.begin(), lines.end(),
                           [&start](const std::string& line) { return line.rfind(start, 0) == 0; });
    }

    // Owned by the facade, like the window's mediator, and fetched anew in each SetUp.
    Ear* ear = nullptr;
};

TEST_F(GangViewPagesTest, TheMemberListShowsOnlineMembersFirstByPositionAndThePlayerAsOnline) {
    OpenOn(FiveMembers(), GangViewMediator::kPageMember);
    GangView* view = View();
    EXPECT_TRUE(Shown(view->gb_member) && Shown(view->gb_member_baseScroll));
    EXPECT_FALSE(Shown(view->gb_member_detailedScroll));
    // The player's own record is grouped online; the count goes by the times alone.
    const std::vector<std::int64_t> order{kSelf, 7001, 7003, 7002, 7004};
    EXPECT_EQ(BoundIds(view->member_baseScroll), order);
    EXPECT_EQ(BoundIds(view->member_detailedScroll), order);
    // Bo and Cy are online by their times. The player's logoff of 10 is later than his login of 5,
    // so he is left out of the count even though he heads the online group.
    EXPECT_EQ(view->txt_member_onlineNum->text, "2/5");
    // The striped background follows the row number, not the member: rows 0, 2 and 4 have it. It
    // is stored on the member's record, so it has to be set again whenever the order changes.
    const std::vector<bool> backs{true, false, true, false, true};
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(gang().GetGangMemberVO(order[i])->isShowBack, backs[i]);
    }

    auto* own = CellOf<GangMemberInfo>(view->member_baseScroll, kSelf);
    ASSERT_NE(own, nullptr);
    // The state text treats the player as online whatever his times say, in line with the group he
    // is listed in.
    EXPECT_EQ(own->txt_state->text, "Gang_zx");
    EXPECT_EQ(own->txt_name->text, "Me") << "never grey in the base view";
    EXPECT_TRUE(Shown(own->img_self) && Shown(own->img_icon_bangzhu) && Shown(own->img_campRed));
    EXPECT_EQ(own->txt_zhiwei->text, "帮主");
    auto* al = CellOf<GangMemberInfo>(view->member_baseScroll, 7002);
    ASSERT_NE(al, nullptr);
    // Quality 7 is the grey of an offline member. Al logged off at 50 after a login at 1, so his
    // name is grey and the online mark is hidden, while the icon of position 30 stays.
    EXPECT_EQ(al->txt_name->text, ColorUtil::GetColorStringByQuality("Al", 7));
    EXPECT_TRUE(Shown(al->img_icon_guanyuan));
    EXPECT_FALSE(Shown(al->img_online));

    view->tog_member_detailed->SetIsOn(true);
    EXPECT_TRUE(Shown(view->gb_member_detailedScroll));
    EXPECT_FALSE(Shown(view->gb_member_baseScroll));
    auto* ownDetail = CellOf<GangMemberXiangXiInfo>(view->member_detailedScroll, kSelf);
    ASSERT_NE(ownDetail, nullptr);
    // This view goes by the times alone, so the same player whose name was plain a moment ago is
    // grey here. Both behaviours are pinned so that a shared helper does not quietly merge them.
    EXPECT_EQ(ownDetail->txt_name->text, ColorUtil::GetColorStringByQuality("Me", 7))
        << "grey in the detailed view";
    EXPECT_EQ(ownDetail->txt_benZhouNeiZheng->text, ColorUtil::GetColorStringByQuality("4Gang_ci", 7));
}

TEST_F(GangViewPagesTest, OfflineAndTimeInTheGuildReadInDaysHoursOrAMoment) {
    struct Case {
        std::int64_t seconds;
        std::string offline;
    };
    // Whole units are cut, not rounded: 86399 seconds are 23 hours and one second more is a day.
    // Below 3600 seconds no number is given at all.
    const Case cases[] = {{86399, "离线23小时"}, {86400, "离线1天"}, {3600, "离线1小时"}, {3599, "Gang_gg"}};
    for (const Case& c : cases) EXPECT_EQ(GangMemberInfo::OfflineText(c.seconds), c.offline) << c.seconds;

    Member gone{7001, "<b>Bo</b>", 10};
    // Exactly one day before the current server second. Should the clock move on a little, the
    // result is still one whole day, so the text is stable.
    gone.login = 1, gone.logoff = static_cast<std::int32_t>(GameApp::serverSecond.load()) - 86400;
    // Joined two hours before logging off. Counted up to now that makes 86400 + 7200 = 93600
    // seconds, or 26 hours, which the detailed view cuts to one day.
    gone.joinSec = gone.logoff - 2 * 3600;
    OpenOn(Guild({Member{kSelf, "Me", 999}, gone}), GangViewMediator::kPageMember);
    auto* row = CellOf<GangMemberInfo>(View()->member_baseScroll, 7001);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->txt_state->text, ColorUtil::GetColorStringByQuality("离线1天", 7));
    // The name is escaped first and coloured afterwards. The other way round, the colour tag would
    // be escaped as well and appear as text.
    EXPECT_EQ(row->txt_name->text,
              ColorUtil::GetColorStringByQuality(StringUtil::EscapeRichText("<b>Bo</b>"), 7))
        << "another player's name is shown as typed";
    View()->tog_member_detailed->SetIsOn(true);
    auto* detail = CellOf<GangMemberXiangXiInfo>(View()->member_detailedScroll, 7001);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->txt_time->text, ColorUtil::GetColorStringByQuality("1N_Day", 7));
}

TEST_F(GangViewPagesTest, AColumnSortOrdersWithinTheGroupsAndEachColumnKeepsItsDirection) {
    OpenOn(FiveMembers(), GangViewMediator::kPageMember);
    GangView* view = View();
    enum Column { Name = 0, Level = 2, State = 5 };
    struct Case {
        Column column;
        std::vector<std::int64_t> shown;
        bool down;
    };
    // Levels: Me 50, Bo 40, Cy 20 online; Al 60, Di 45 offline. Names by the collator.
    const Case cases[] = {
        {Level, {kSelf, 7001, 7003, 7002, 7004}, true},
        {Name, {kSelf, 7003, 7001, 7004, 7002}, true},
        {Level, {7003, 7001, kSelf, 7004, 7002}, false},
        {Name, {7001, 7003, kSelf, 7002, 7004}, false},
    };
    for (const Case& c : cases) {
        Click(view->baseSortHeaders[c.column].button);
        EXPECT_EQ(BoundIds(view->member_baseScroll), c.shown) << c.column;
        // Checks the whole row of headers, so an arrow left behind on the column sorted before is
        // caught too.
        for (std::size_t i = 0; i < GangView::kSortColumns; ++i) {
            const bool here = i == static_cast<std::size_t>(c.column);
            EXPECT_EQ(Shown(view->baseSortHeaders[i].down), here && c.down) << c.column << " " << i;
            EXPECT_EQ(Shown(view->baseSortHeaders[i].up), here && !c.down) << c.column << " " << i;
        }
    }
    EXPECT_TRUE(mediator->isFind);
    // The state column goes by the times: the two online ones lead the model's list.
    Click(view->baseSortHeaders[State].button);
    // Compared as a set because the order of the two online members between themselves is not what
    // is tested. The player is not among them: this sort uses his times, which say offline.
    const std::set<std::int64_t> lead{gang().gangMemberList[0]->roleId, gang().gangMemberList[1]->roleId};
    EXPECT_EQ(lead, (std::set<std::int64_t>{7001, 7003}));

    // Another view rebuilds both lists in position order and hides every arrow.
    view->tog_member_detailed->SetIsOn(true);
    // The flag tells that a column sort is in force; changing the view drops it together with the
    // order.
    EXPECT_FALSE(mediator->isFind);
    EXPECT_EQ(BoundIds(view->member_baseScroll), (std::vector<std::int64_t>{kSelf, 7001, 7003, 7002, 7004}));
    for (const auto& header : view->baseSortHeaders) EXPECT_FALSE(Shown(header.up) || Shown(header.down));
    Click(view->detailedSortHeaders[5].button);
    EXPECT_TRUE(Shown(view->detailedSortHeaders[5].down)) << "joining time sorts like every column";
    // Joining times are 500, 300 and 100 for the online group and 400 and 200 for the offline one,
    // so the first click lists the latest to join first within each group.
    EXPECT_EQ(BoundIds(view->member_detailedScroll),
              (std::vector<std::int64_t>{7003, 7001, kSelf, 7004, 7002}));
}

TEST_F(GangViewPagesTest, ARemovalClearsTheSortAndRebuildsTheListInPositionOrder) {
    OpenOn(FiveMembers(), GangViewMediator::kPageMember);
    GangView* view = View();
    Click(view->baseSortHeaders[2].button);
    Click(view->baseSortHeaders[2].button);
    // Two clicks turn the level sort upwards. This order differs from the position order, so the
    // check after the removal can tell whether the list was rebuilt.
    ASSERT_EQ(BoundIds(view->member_baseScroll), (std::vector<std::int64_t>{7003, 7001, kSelf, 7004, 7002}));
    gang().GuildKickOff(5, 7004);
    Feed(Result(22011, 1));
    // The push is built by hand: the id, a 16-bit count of one and the 64-bit role id of the
    // member who was removed.
    Bytes removed = Id(22020);
    Int16(removed, 1);
    Int64(removed, 7004);
    Feed(removed);
    EXPECT_FALSE(mediator->isFind);
    EXPECT_FALSE(Shown(view->baseSortHeaders[2].up));
    EXPECT_EQ(BoundIds(view->member_baseScroll), (std::vector<std::int64_t>{kSelf, 7001, 7003, 7002, 7004}))
        << "the removal push follows the answer; the list waits for the next record";
    // 7004 disappears from the list with this record and not with the push. Al, Cy and Di are
    // absent from it, so two rows remain.
    Feed(GuildInfo(Guild({Member{kSelf, "Me", 999}, Member{7001, "Bo", 40}})));
    EXPECT_EQ(BoundIds(view->member_baseScroll), (std::vector<std::int64_t>{kSelf, 7001}));
}

TEST_F(GangViewPagesTest, ARowClickChoosesAnotherMemberForTheOperationMenu) {
    OpenOn(FiveMembers(), GangViewMediator::kPageMember);
    GangView* view = View();
    Click(CellOf<GangMemberInfo>(view->member_baseScroll, kSelf)->btn_onClick);
    EXPECT_TRUE(ear->heard.empty()) << "the player's own row takes no click";
    Click(CellOf<GangMemberInfo>(view->member_baseScroll, 7002)->btn_onClick);
    ASSERT_EQ(ear->heard.size(), 1u);
    EXPECT_EQ(ear->heard[0].first, N::ROLE_OPERATION_VIEW_SHOW);
    // The body is a 64-bit role id. The cast must name that exact type, since any_cast throws for
    // any other integer type.
    EXPECT_EQ(std::any_cast<std::int64_t>(ear->heard[0].second), 7002);
    // The choice is kept on the member's record and the cell draws it from there, so it survives
    // cells being filled again.
    EXPECT_TRUE(gang().GetGangMemberVO(7002)->isSelected);
    EXPECT_TRUE(Shown(CellOf<GangMemberInfo>(view->member_baseScroll, 7002)->img_selected));
    EXPECT_FALSE(gang().GetGangMemberVO(7001)->isSelected);

    ear->heard.clear();
    Click(view->btn_member_quit);
    ASSERT_EQ(ear->heard.size(), 1u);
    EXPECT_EQ(ear->heard[0].first, N::START_RUN2NPC_AND_DOING_ACITVITY);
    EXPECT_EQ(std::any_cast<OpenNpcDialogVO>(ear->heard[0].second).NpcId, GangViewMediator::kQuitNpc);
    // The window is gone from here on, so the view pointer fetched at the top must not be used any
    // more.
    EXPECT_EQ(View(), nullptr) << "the walk to the guild's NPC closes the window";
}

TEST_F(GangViewPagesTest, TheButtonRowFollowsThePlayersRights) {
    struct Case {
        std::int32_t position;
        bool declaration;
        bool applications;
        float applicationsX;
        bool askLeave;
        bool approvals;
    };
    // The declaration button needs right 2, held by 999 and 30, and the applications button right
    // 6, held by 999 and 40. With both shown the applications button stands at -157; without the
    // declaration it moves to -32. The approvals button appears for 30 too, who lacks right 7:
    // that right is checked on the click. Asking for leave is offered to position 20 here, not to
    // the higher ones.
    const Case cases[] = {
        {999, true, true, -157, false, true},
        {40, false, true, -32, false, true},
        {30, true, false, 0, false, true},
        {20, false, false, 0, true, false},
    };
    for (const Case& c : cases) {
        // The second member is the leader unless the player is, so the guild has one leader in
        // every case.
        OpenOn(Guild({Member{kSelf, "Me", c.position}, Member{7001, "Bo", c.position == 999 ? 10 : 999}}),
               GangViewMediator::kPageMember);
        GangView* view = View();
        EXPECT_EQ(Shown(view->btn_member_xuanYan), c.declaration) << c.position;
        EXPECT_EQ(Shown(view->btn_member_shenQing), c.applications) << c.position;
        if (c.applications) {
            EXPECT_FLOAT_EQ(view->btn_member_shenQing->GetTransform().LocalPosition().x, c.applicationsX);
        }
        EXPECT_EQ(Shown(view->btn_member_qingJia), c.askLeave) << c.position;
        EXPECT_FALSE(Shown(view->btn_member_cancelQingJia)) << c.position;
        EXPECT_EQ(Shown(view->btn_member_changeQingJia), c.approvals) << c.position;
        // Closes the window so that the next case opens a fresh one instead of checking buttons
        // placed for the last position.
        NotifyFacade(N::GANG_VIEW_CLOSE_GANG_UI);
    }
}

TEST_F(GangViewPagesTest, TheLeaderEditsAPositionsRightsAndOnlyTheShownTabIsSent) {
    OpenOn(FiveMembers(), GangViewMediator::kPageMember);
    GangView* view = View();
    Click(view->btn_member_quanXian);
    EXPECT_TRUE(Shown(view->gb_powerSetting));
    EXPECT_EQ(mediator->curPowerPosition, 999);
    EXPECT_TRUE(Shown(view->powerPageBtnSelectedList[0].Get()));
    // The table fixes rights 1, 2, 6, 7 and 8 for position 999, and right 1 is the first box.
    EXPECT_FALSE(view->powerCheckBtns[0]->interactable) << "the leader's own rights are all fixed";

    Click(view->powerPageBtnList[2]);  // 30: right 2 fixed, 8 forbidden, 3 held
    struct Case {
        std::int32_t right;
        bool ticked;
        bool editable;
    };
    // Four kinds of box: free and not held, fixed by the table, free and held, and forbidden.
    // Fixed and forbidden boxes are both disabled and differ in the tick: right 2 has one, right 8
    // has none.
    const Case cases[] = {{1, false, true}, {2, true, false}, {3, true, true}, {8, false, false}};
    for (const Case& c : cases) {
        // Rights are numbered from 1 and the widget lists from 0, so right 8 is entry 7.
        const std::size_t i = static_cast<std::size_t>(c.right - 1);
        EXPECT_EQ(Shown(view->powerCheckBtnSelectedList[i].Get()), c.ticked) << c.right;
        EXPECT_EQ(view->powerCheckBtns[i]->interactable, c.editable) << c.right;
        EXPECT_EQ(view->powerCheckBtnList[i]->sprite.name, c.editable ? "check" : "check_an") << c.right;
        EXPECT_EQ(view->powerCheckBtnList[i]->raycastTarget, c.editable) << c.right;
        if (c.ticked) {
            EXPECT_EQ(view->powerCheckBtnSelectedList[i]->sprite.name,
                      c.editable ? "check_gou" : "check_gou_an");
        }
    }
    EXPECT_EQ(mediator->gangPowerList, (std::vector<std::int32_t>{2, 3}));
    Click(view->powerCheckBtns[0]);
    Click(view->powerCheckBtns[7]);
    // The new right goes to the end, giving 2, 3, 1; the list is not sorted. The click on entry 7
    // leaves it as it was.
    EXPECT_EQ(mediator->gangPowerList, (std::vector<std::int32_t>{2, 3, 1}))
        << "a forbidden right takes no click";

    // Tab 20 drops the edit of 30; closing sends 20 alone.
    Click(view->powerPageBtnList[3]);
    Click(view->powerCheckBtns[3]);
    Click(view->btn_power_close);
    EXPECT_FALSE(Shown(view->gb_powerSetting));
    // The request names position 20 with a count of 1 and right 4. Nothing is sent for position
    // 30, whose added right 1 was lost when the tab changed.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xF9, 0x55, 5, 0, 0, 0, 20, 0, 0, 0, 1, 0, 4, 0, 0, 0}}));

    // Unticking every right of a position without fixed ones sends nothing.
    Click(view->btn_member_quanXian);
    Click(view->powerPageBtnList[4]);
    Click(view->powerCheckBtns[2]);
    Click(view->btn_power_close);
    // Position 10 held right 3 alone, so the list is empty after the click, and an empty list is
    // not sent on closing.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(GangViewPagesTest, AViceLeaderSeesHisRightsDimmedAndClosingSendsThemUnchanged) {
    OpenOn(Guild({Member{kSelf, "Me", 40}, Member{7001, "Bo", 999}}), GangViewMediator::kPageMember);
    GangView* view = View();
    Click(view->btn_member_quanXian);
    // The panel opens on the player's own position, tab 1 for 40, and not on the leader's tab.
    EXPECT_TRUE(Shown(view->powerPageBtnSelectedList[1].Get()));
    for (std::size_t i = 0; i < GangView::kRights; ++i) {
        // The table fixes nothing for position 40, so the boxes are disabled because of who is
        // looking and not because of the rights themselves. Entries 0 and 5 are ticked for rights
        // 1 and 6.
        EXPECT_FALSE(view->powerCheckBtns[i]->interactable) << i;
        EXPECT_EQ(Shown(view->powerCheckBtnSelectedList[i].Get()), i == 0 || i == 5) << i;
    }
    Click(view->powerCheckBtns[1]);
    Click(view->btn_power_close);
    // Closing sends the shown tab without asking whether anything changed: position 40 with its
    // two rights 1 and 6. The click on right 2 has left no trace.
    EXPECT_EQ(Sent(),
              (std::vector<Bytes>{{0xF9, 0x55, 5, 0, 0, 0, 40, 0, 0, 0, 2, 0, 1, 0, 0, 0, 6, 0, 0, 0}}));
}

TEST_F(GangViewPagesTest, AppointmentsAreRefusedInOrderOrSent) {
    struct Case {
        const char* what;
        std::int32_t own;
        std::int32_t chosen;  // -1: no cell
        std::vector<std::string> tips;
        std::vector<Bytes> sent;
    };
    // The checks run in this order: a cell must be chosen, the position must not lie above the
    // player's own, and it must have room. Choosing 40 as a 40 passes the second check and fails
    // the third, because the table allows one holder and the position is taken. Position 30 allows
    // three and has none, so the request goes out for role 7001, bytes 59 1B.
    const Case cases[] = {
        {"no cell", 40, -1, {"Gang_qxzszygzw"}, {}},
        {"above his own", 40, 999, {"Gang_myqxwfzxccz"}, {}},
        {"the cap of 40", 40, 40, {"副帮主最多1人"}, {}},
        {"an officer", 40, 30, {}, {{0xFA, 0x55, 5, 0, 0, 0, 0x59, 0x1B, 0, 0, 0, 0, 0, 0, 30, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        // The position is set on the role as well as in the record, so that both places agree on
        // what the player may do.
        role().position = c.own;
        OpenOn(Guild({Member{kSelf, "Me", c.own}, Member{7001, "Bo", 10}, Member{7002, "Cy", 40}}),
               GangViewMediator::kPageMember);
        // Tips of the previous case would still be waiting, so they are cleared before the panel
        // is used.
        PopTips::ResetForTests();
        NotifyFacade(N::GANG_VIEW_CHANGE_POSITION, std::int64_t{7001});
        GangView* view = View();
        ASSERT_TRUE(Shown(view->gb_zhiWei)) << c.what;
        EXPECT_EQ(mediator->curRoleId, 7001);
        // With -1 no cell matches and none is clicked, which gives the case without a choice.
        for (const auto& cell : view->zhiWeiList)
            if (cell->id == c.chosen) Click(cell->btn_onClick);
        Click(view->btn_zhiWei_ok);
        EXPECT_EQ(Tips(), c.tips) << c.what;
        EXPECT_EQ(Sent(), c.sent) << c.what;
        // A refusal leaves the panel open for another choice; it closes once the request is sent.
        EXPECT_EQ(Shown(view->gb_zhiWei), !c.tips.empty()) << c.what;
        NotifyFacade(N::GANG_VIEW_CLOSE_GANG_UI);
    }
}

TEST_F(GangViewPagesTest, TheLeaderHandsOverAfterTheDialogAndBecomesAMember) {
    role().position = 999;
    OpenOn(Guild({Member{kSelf, "Me", 999}, Member{7001, "Bo", 10}}), GangViewMediator::kPageMember);
    GangView* view = View();
    // The cells run from the highest position downwards, so cell 0 is the leader's and cell 3
    // belongs to position 20.
    ASSERT_EQ(view->zhiWeiList.size(), GangView::kZhiWeiCells);
    EXPECT_EQ(view->zhiWeiList[0]->id, 999);
    EXPECT_EQ(view->zhiWeiList[1]->id, 40);
    EXPECT_EQ(view->zhiWeiList[3]->id, 20);
    NotifyFacade(N::GANG_VIEW_CHANGE_POSITION, std::int64_t{7001});
    Click(view->zhiWeiList[0]->btn_onClick);
    EXPECT_TRUE(Shown(view->zhiWeiList[0]->img_selected));
    EXPECT_FALSE(Shown(view->zhiWeiList[1]->img_selected));
    Click(view->btn_zhiWei_ok);
    ASSERT_NE(MessageBox::messageBoxView(), nullptr);
    // Handing over the leadership asks first, unlike the other appointments. The text is the bare
    // key, since the test's texts have no entry for it.
    EXPECT_EQ(MessageBox::messageBoxView()->txtDetailMsg->text, "Gang_sfzrzjdzw");
    EXPECT_TRUE(Sent().empty()) << "nothing before the confirmation";
    Click(MessageBox::messageBoxView()->btnOk);
    // Position 999 is 0x03E7 and is written low byte first as E7 03. The role before it is 7001.
    EXPECT_EQ(Sent(),
              (std::vector<Bytes>{{0xFA, 0x55, 5, 0, 0, 0, 0x59, 0x1B, 0, 0, 0, 0, 0, 0, 0xE7, 0x03, 0, 0}}));
    EXPECT_FALSE(Shown(view->gb_zhiWei));
    Feed(Result(22010, 1));
    // The answer carries no new positions, so the model works them out from the request: the
    // chosen member becomes 999 and the old leader drops to 20. The role and the member record
    // both have to change, or rights and list would disagree.
    EXPECT_EQ(role().position, 20);
    EXPECT_EQ(gang().GetGangMemberVO(kSelf)->position, 20);
    EXPECT_EQ(gang().GetGangMemberVO(7001)->position, 999);
    EXPECT_EQ(CellOf<GangMemberInfo>(view->member_baseScroll, 7001)->txt_zhiwei->text, "帮主");
}

TEST_F(GangViewPagesTest, AnAppointmentWithTheWindowClosedOpensItOnTheMemberPage) {
    gang().QueryGuild(5, true);
    Feed(GuildInfo(FiveMembers()));
    // Empties the requests made so far; the query checked below is then surely the one sent by the
    // opening window.
    Sent();
    NotifyFacade(N::GANG_VIEW_CHANGE_POSITION, std::int64_t{7003});
    ASSERT_TRUE(FramesUntil([&] { return View() != nullptr; }));
    // The appointment panel is up as soon as the window is, before the record has come, because
    // the member's data is already in the model.
    EXPECT_TRUE(Shown(View()->gb_zhiWei));
    EXPECT_EQ(mediator->curRoleId, 7003);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xF0, 0x55, 0x05, 0x00, 0x00, 0x00}}));
    Feed(GuildInfo(FiveMembers()));
    EXPECT_TRUE(Shown(View()->gb_member)) << "the first record selects the member page";
}

TEST_F(GangViewPagesTest, AcceptingEveryApplicantSendsThemInListOrder) {
    OpenOn(FiveMembers(), GangViewMediator::kPageMember);
    // Applicants come in their own message, 22005, and are kept apart from the members. It arrives
    // while the member page is open, so the red point has to follow without a change of page.
    Feed(Members(22005, {{7002, "<i>甲</i>", 0}, {7003, "乙", 0}}));
    GangView* view = View();
    EXPECT_TRUE(Shown(view->img_member_shenqing_redPoint));
    Click(view->btn_member_shenQing);
    // Opening the panel marks every applicant and the select-all box, so accepting all takes a
    // single click.
    EXPECT_TRUE(Shown(view->gb_shenQing) && Shown(view->img_shenQing_allSelected));
    for (const auto& applicant : gang().gangApplyMemberList) EXPECT_TRUE(applicant->isSelected);
    Click(view->btn_shenQing_pass);
    // After the guild id comes a count of 2, then 7002 and 7003 as 64-bit ids in the order they
    // are listed, and last the byte 1 for accepting.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xF6, 0x55, 0x05, 0x00, 0x00, 0x00, 0x02, 0x00, 0x5A,
                                           0x1B, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x5B, 0x1B,
                                           0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}}));
    Feed(Result(22006, 1));
    // The answer empties the choice. The applicants' rows are still there, which is why 7003 can
    // be clicked further down.
    EXPECT_TRUE(mediator->applicationList.empty());

    // Select-all unmarks everyone: nothing to send. One click chooses one; the mark stays.
    Click(view->btn_shenQing_allSelected);
    EXPECT_FALSE(Shown(view->img_shenQing_allSelected));
    Click(view->btn_shenQing_refuse);
    // With no one chosen the button shows a tip and sends nothing, so the realm never gets a
    // decision with an empty list.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Gang_qxzczx"}));
    EXPECT_TRUE(Sent().empty());
    Frame();
    GangApplicationInfo* second = nullptr;
    for (DynamicInfinityItem* item : view->shenQing_listScroll->Items())
        if (auto* cell = dynamic_cast<GangApplicationInfo*>(item);
            cell && !cell->GetData().IsNone() && cell->GetData<GangMemberVO>()->roleId == 7003)
            second = cell;
    ASSERT_NE(second, nullptr);
    Click(second->btn_onClick);
    Click(view->btn_shenQing_refuse);
    // One id, 7003, and the last byte 0 for refusing. Choosing a single applicant does not turn
    // the select-all mark back on.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xF6, 0x55, 5, 0, 0, 0, 1, 0, 0x5B, 0x1B, 0, 0, 0, 0, 0, 0, 0}}));
    EXPECT_FALSE(Shown(view->img_shenQing_allSelected));
}

TEST_F(GangViewPagesTest, LeaveApprovalsCountApprovedAndPendingAndFollowEachDecision) {
    Member asks{7001, "Bo", 20};
    // An off value of 1 is a request still waiting and 2 is a leave already granted; the default
    // means neither, so 7004 has no row in the panel.
    asks.off = 1;
    Member away{7002, "Al", 20};
    away.off = 2;
    Member alsoAsks{7003, "Cy", 20};
    alsoAsks.off = 1;
    OpenOn(Guild({Member{kSelf, "Me", 999}, asks, away, alsoAsks, Member{7004, "Di", 20}}),
           GangViewMediator::kPageMember);
    GangView* view = View();
    EXPECT_TRUE(Shown(view->img_member_qingJia_redPoint)) << "right 7 and a pending request";
    Click(view->btn_member_changeQingJia);
    ASSERT_TRUE(Shown(view->gb_qingJia));
    EXPECT_EQ(BoundIds(view->qingJia_listScroll), (std::vector<std::int64_t>{7001, 7002, 7003}));
    EXPECT_EQ(view->txt_qingJia_piZhunNum->text, "1");
    EXPECT_EQ(view->txt_qingJia_weiChuLiNum->text, "2");
    auto* onLeave = CellOf<GangQingJiaInfo>(view->qingJia_listScroll, 7002);
    ASSERT_NE(onLeave, nullptr);
    // A granted leave offers just its withdrawal; the buttons to pass or refuse belong to requests
    // that still wait.
    EXPECT_TRUE(Shown(onLeave->btn_repeal) && Shown(onLeave->img_qingJia));
    EXPECT_FALSE(Shown(onLeave->btn_pass) || Shown(onLeave->btn_refuse));

    struct Case {
        std::int64_t roleId;
        bool approve;
        std::vector<std::int64_t> rows;
        const char* approved;
        const char* pending;
    };
    // Passing 7001 moves one from pending to approved, from 1 and 2 to 2 and 1, and the row stays.
    // Refusing 7003 takes its row away and leaves approved at 2 and pending at 0.
    const Case cases[] = {{7001, true, {7001, 7002, 7003}, "2", "1"}, {7003, false, {7001, 7002}, "2", "0"}};
    for (const Case& c : cases) {
        // The cell is looked up anew in each round, since the list is filled again after a
        // decision and an earlier cell may then show someone else.
        auto* row = CellOf<GangQingJiaInfo>(view->qingJia_listScroll, c.roleId);
        ASSERT_NE(row, nullptr) << c.roleId;
        Click(c.approve ? row->btn_pass : row->btn_refuse);
        // The role id is spread over two bytes, which is enough because these ids are below 65536:
        // 7001 gives 0x59 and 0x1B. The last byte is the decision.
        Bytes sent{0xFE,
                   0x55,
                   5,
                   0,
                   0,
                   0,
                   static_cast<std::uint8_t>(c.roleId & 0xFF),
                   static_cast<std::uint8_t>(c.roleId >> 8),
                   0,
                   0,
                   0,
                   0,
                   0,
                   0,
                   c.approve ? std::uint8_t{1} : std::uint8_t{0}};
        EXPECT_EQ(Sent(), (std::vector<Bytes>{sent})) << c.roleId;
        // The counts and rows are checked after the answer, which repeats neither the role nor the
        // decision; the model has to remember both from the request.
        Feed(Result(22014, 1));
        EXPECT_EQ(BoundIds(view->qingJia_listScroll), c.rows) << c.roleId;
        EXPECT_EQ(view->txt_qingJia_piZhunNum->text, c.approved) << c.roleId;
        EXPECT_EQ(view->txt_qingJia_weiChuLiNum->text, c.pending) << c.roleId;
    }
    EXPECT_FALSE(Shown(view->img_member_qingJia_redPoint)) << "no request waits any more";
    // The member list shows the leave as well, though the decision was made in another panel.
    EXPECT_TRUE(Shown(CellOf<GangMemberInfo>(view->member_baseScroll, 7001)->img_jia))
        << "the leave mark follows";
}

TEST_F(GangViewPagesTest, AskingForLeaveNeedsTheOrdinaryPositionAndApprovalsTheRight) {
    struct Case {
        std::int32_t position;
        // A pointer to a member of the view, so that one loop can press different buttons and find
        // them again in each newly opened window.
        host::Button* GangView::*button;
        std::vector<std::string> tips;
        bool dialog;
    };
    // Position 10 sees the button for asking but may not use it, and 30 sees the approvals but
    // lacks right 7. Both get a tip on the click; position 20 gets the dialog.
    const Case cases[] = {
        {10, &GangView::btn_member_qingJia, {"Gang_zybzckysqqj"}, false},
        {30, &GangView::btn_member_changeQingJia, {"Gang_myqxwfzxccz"}, false},
        {20, &GangView::btn_member_qingJia, {}, true},
    };
    for (const Case& c : cases) {
        OpenOn(Guild({Member{kSelf, "Me", c.position}, Member{7001, "Bo", 999}}),
               GangViewMediator::kPageMember);
        PopTips::ResetForTests();
        ASSERT_TRUE(Shown(View()->*c.button)) << c.position;
        Click(View()->*c.button);
        EXPECT_EQ(Tips(), c.tips) << c.position;
        EXPECT_EQ(MessageBox::messageBoxView() != nullptr, c.dialog) << c.position;
        // The last case keeps its window and dialog open, because the steps after the loop go on
        // from there. For that reason the case with the dialog must stay last.
        if (!c.dialog) NotifyFacade(N::GANG_VIEW_CLOSE_GANG_UI);
    }
    // The ordinary member confirms; the server's yes shows the cancel button, and cancelling ends it.
    Click(MessageBox::messageBoxView()->btnOk);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xFD, 0x55, 5, 0, 0, 0, 1}}));
    Feed(Result(22013, 1));
    // The answer alone sets the member's off value to 1, and the two buttons change places
    // accordingly.
    EXPECT_EQ(gang().GetGangMemberVO(kSelf)->off, 1);
    EXPECT_FALSE(Shown(View()->btn_member_qingJia));
    EXPECT_TRUE(Shown(View()->btn_member_cancelQingJia));
    Click(View()->btn_member_cancelQingJia);
    // Cancelling uses the same request id as asking, with 0 in place of 1 as the last byte.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xFD, 0x55, 5, 0, 0, 0, 0}}));
    Feed(Result(22013, 1));
    EXPECT_TRUE(Shown(View()->btn_member_qingJia));
}

TEST_F(GangViewPagesTest, BuildingsShowTheirEffectCostAndTopLevel) {
    // The record's buildings stand at levels 1, 2, 3 and 4; every building reaches level 5.
    struct Case {
        const char* what;
        std::string goldAtThree;
        std::string needAtOne;
        std::size_t cell;
        std::string effect;
        std::string need;
        std::string gold;
        bool bottom;
        bool enabled;
    };
    // The hall at level 1 shows entry 1 of its effects and costs, e1 and 20. With a need of 4 the
    // buildings at levels 2 and 3 fall short, so the text appears and the button is disabled.
    // Building 3 at level 3 costs 500, which the guild can just pay; at 501 the number turns red.
    // Building 4 at level 4 offers no further upgrade.
    const Case cases[] = {
        {"the hall at 1", "500", "2", 0, "效果e1", "", "20", true, true},
        {"the hall needing 4 of two others", "500", "4", 0, "效果e1", "需要4级", "20", true, false},
        {"funds of exactly the cost", "500", "2", 2, "上限5000", "", "500", true, true},
        {"funds one short", "501", "2", 2, "上限5000", "", "<color=#ff0000>501</color>", true, false},
        {"the top level", "500", "2", 3, "Gang_yszdqzgj", "", "", false, false},
    };
    for (const Case& c : cases) {
        // The tables are rewritten before the window opens, so the page is built from this case's
        // costs.
        PageTables(c.goldAtThree, c.needAtOne);
        OpenOn(FiveMembers(), GangViewMediator::kPageBuilding);
        GangView* view = View();
        ASSERT_TRUE(Shown(view->gb_building)) << c.what;
        GangBuildingInfo* cell = view->buildingPageList[c.cell].Get();
        Click(cell->btn_click);
        // Building ids start at 1 and the cells at 0, so cell 2 is building 3.
        EXPECT_EQ(mediator->curBuildingId, static_cast<std::int32_t>(c.cell + 1)) << c.what;
        EXPECT_TRUE(Shown(cell->gb_selected) && !Shown(cell->gb_normal)) << c.what;
        EXPECT_EQ(view->txt_building_effect->text, c.effect) << c.what;
        EXPECT_EQ(Shown(view->gb_building_bottom), c.bottom) << c.what;
        // The lower part is hidden when there is nothing left to upgrade, so its texts and button
        // have no meaning there and are not compared.
        if (c.bottom) {
            EXPECT_EQ(view->txt_building_need->text, c.need) << c.what;
            EXPECT_EQ(view->txt_building_gold->text, c.gold) << c.what;
            EXPECT_EQ(view->btn_building_levelUp->interactable, c.enabled) << c.what;
            // The image behind the button stops taking rays together with the button, so both are
            // checked as a pair.
            EXPECT_EQ(view->img_building_btn_levelUp->raycastTarget, c.enabled) << c.what;
        }
        NotifyFacade(N::GANG_VIEW_CLOSE_GANG_UI);
    }
}

TEST_F(GangViewPagesTest, AnUpgradeKeepsTheChosenBuildingAndARecordChoosesTheFirst) {
    OpenOn(FiveMembers(), GangViewMediator::kPageBuilding);
    GangView* view = View();
    EXPECT_EQ(mediator->curBuildingId, 1) << "a record shows the first building";
    EXPECT_EQ(view->buildingPageList[2]->txt_level->text, "3Grade");
    // The picture's name ends in the resource number of the table row, 11 for the hall, and not in
    // the building id.
    EXPECT_EQ(view->img_building_icon->sprite.name, "BG_Medium_11");
    Click(view->buildingPageList[2]->btn_click);
    Click(view->btn_building_levelUp);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0xFF, 0x55, 5, 0, 0, 0, 3, 0, 0, 0}}));
    Feed(Result(22015, 1));
    // After an upgrade the player stays on the building he is raising. A full record, by contrast,
    // starts the page over, which is why the choice is 1 again below.
    EXPECT_EQ(mediator->curBuildingId, 3);
    Feed(GuildInfo(FiveMembers()));
    EXPECT_EQ(mediator->curBuildingId, 1);
}

TEST_F(GangViewPagesTest, LeavingRemovalAndDissolutionCloseTheWindow) {
    struct Case {
        const char* what;
        Bytes message;
    };
    const Case cases[] = {{"left", Result(22008, 1)}, {"removed", Id(22027)}, {"dissolved", Id(22028)}};
    for (const Case& c : cases) {
        // Every message in the list sets the role's guild to 0, so membership has to be restored
        // before the next window is opened.
        role().guildId = 5;
        OpenOn(FiveMembers(), GangViewMediator::kPageMember);
        ASSERT_NE(View(), nullptr) << c.what;
        // 22008 is an answer with a result, while 22027 and 22028 are bare ids without a body. All
        // three have to end in the same state.
        Feed(c.message);
        EXPECT_EQ(View(), nullptr) << c.what;
        EXPECT_EQ(role().guildId, 0) << c.what;
    }
}

TEST_F(GangViewPagesTest, ThePagesTellWhatThePlayerSeesAndTheDumpNamesThePage) {
    std::vector<std::string> lines = Said([&] { OpenOn(FiveMembers(), GangViewMediator::kPageMember); });
    // The line keeps the same split as the window: the count says 2 of 5 by the times, yet the
    // player is named as online.
    EXPECT_TRUE(Starts(lines, "guild: members 2/5 online, base view: Me 帮主 online, Bo 副帮主 online"));
    std::ostringstream dump;
    GuildDump::Write(dump, *host::Facade::Current());
    EXPECT_NE(dump.str().find("guild window: page members view=base\n"), std::string::npos) << dump.str();

    lines = Said([&] { Click(View()->btn_page3); });
    EXPECT_TRUE(
        Starts(lines, "guild: buildings 大厅 1Grade, 厢房 2Grade, 金库 3Grade, 演武场 4Grade; chosen 大厅"));
    // The applicant is fed after the member page is chosen and before the panel is opened, so the
    // line for the panel already finds him, marked by default.
    lines = Said([&] {
        Click(View()->btn_page2);
        Feed(Members(22005, {{7006, "丙", 0}}));
        Click(View()->btn_member_shenQing);
    });
    EXPECT_TRUE(Starts(lines, "guild: applications 丙 level 30 (chosen)"));
    NotifyFacade(N::GANG_VIEW_CLOSE_GANG_UI);
    std::ostringstream closed;
    GuildDump::Write(closed, *host::Facade::Current());
    EXPECT_NE(closed.str().find("guild window: closed\n"), std::string::npos);
}

TEST_F(GangViewPagesTest, TheAuctionPageHoldsTheBossLootAuctionAndLeavingTheGuildEmptiesIt) {
    // The panel's component type is registered before the window is opened, so that the window can
    // find it when it builds the auction page.
    GuildPMPanel::RegisterComponents();
    capture->RegisterProxy(std::make_unique<FightBossProxy>());
    FightBossProxy* boss = FightBossProxy::Current();
    ASSERT_NE(boss, nullptr);
    auto entry = [](std::int32_t aucId) {
        auto auction = std::make_shared<FightBossPmAucSvo>();
        auction->AucId = aucId;
        auction->Items = {{30001, 1}};
        auction->PayNumMin = 100;
        auction->PayNumStep = 10;
        return auction;
    };
    // The first entry is put in before the window exists, so the page has to pick it up from the
    // proxy when it opens.
    boss->OnResponsePmInfo(entry(9));
    OpenOn(FiveMembers(), 4);
    GuildPMPanel* tab = View()->pmPanel.Get();
    ASSERT_NE(tab, nullptr);
    // The panel sits on the page's own object and not on a child, so showing or hiding the page
    // acts on the panel too.
    EXPECT_EQ(&tab->GetGameObject(), &View()->gb_pm->GetGameObject());
    // A list or provider that is not there yet counts as 0 rows, so the wait below can poll while
    // the page is still being built.
    auto rows = [&] {
        return tab->pm_list && tab->pm_list->GetDataProvider() ? tab->pm_list->GetDataProvider()->size() : 0;
    };
    ASSERT_TRUE(FramesUntil([&] { return rows() == 1; }));

    // A new entry reaches the page through the window.
    boss->OnResponsePmInfo(entry(10));
    NotifyFacade(N::UPDATE_PM_MSGS);
    // No frame runs between the notification and this check: the provider is already updated when
    // the call returns.
    EXPECT_EQ(rows(), 2u);

    Feed(Result(22008, 1));
    // The auctions live in another proxy than the guild's data, so they have to be cleared
    // separately, or the next guild's page would show the old entries.
    EXPECT_TRUE(boss->GetFightBossPmAucList().empty()) << "the auction goes with the guild";
}

}  // namespace
