/*
 * Supplies what the leaderboard tests share: board and career tables as text rows, answers built
 * in memory, and a fixture that runs the screen and reads it back. SetUp writes the tables before
 * it builds a facade with the proxy and the mediator. A test then raises a notification through
 * Open, which steps frames until the view exists and the mediator holds a board. After that the
 * helpers read the filter strip from the live view and the raised requests from facade->heard.
 * Requests keeps a cursor into that list, so its result depends on when it was last called, while
 * MenusOpened rescans the list from the start.
 */
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/circle/leaderboard/RankItemVO.h"
#include "features/circle/leaderboard/RankMediator.h"
#include "features/circle/leaderboard/RankProxy.h"
#include "features/circle/leaderboard/RankView.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/Selectable.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"

// Stands outside rank_test because std::vector's == and EXPECT_EQ find it through the argument's
// own namespace; a definition inside rank_test would not be found from there.
inline bool operator==(const FilterRankRequestVO& a, const FilterRankRequestVO& b) {
    return a.rankId == b.rankId && a.filterId == b.filterId && a.asc == b.asc;
}

namespace rank_test {

// Four groups of boards: levels by career (board 1, overall first), the level board 3, the
// attribute board 10 with its four filters and the PvP board 11 in the first; the companion board
// 6; the time board 21, the corridor board 25 with six filters, the parkour board 27 and the empty
// board 24; the guild board 16. Career 3 is closed.
inline std::string Boards() {
    // Bars split the list columns: subType gives the filters, description the column titles,
    // helpDescription one entry per filter. Board 1 has seven filters and the help
    // "text|0|0|0|0|0|0", so just its first filter has help. In a raw string "\n" stays a
    // backslash and an n, and "(color=...)" keeps its parentheses; the screen has to turn both
    // into a line break and a tag.
    return R"(<R id="1" type="1" rankId="1" typeName="个人排行" name="等级榜" subType="全部|雪山|唐门|青城|少林|峨眉|五毒" total="1" description="排名|名字|门派|等级|战力" myRankDescription="我的排名:" myScoreDescription="我的等级:" helpDescription="等级相同时(color=#ffcc00)先到者(/color)在前\n每小时刷新|0|0|0|0|0|0" isCareer="1"/>)"
           R"(<R id="2" type="1" rankId="3" typeName="个人排行" name="境界榜" subType="全部" total="0" description="排名|名字|门派|修为|境界" myRankDescription="我的排名:" myScoreDescription="我的境界:" helpDescription="" isCareer="0"/>)"
           R"(<R id="3" type="1" rankId="10" typeName="个人排行" name="属性榜" subType="生命|物理伤害|法术伤害|治疗强度" total="0" description="排名|名字|门派|数值" myRankDescription="我的排名:" myScoreDescription="" helpDescription=" " isCareer="0"/>)"
           R"(<R id="4" type="1" rankId="11" typeName="个人排行" name="论剑榜" subType="本服|全服" total="0" description="排名|名字|门派|积分|段位" myRankDescription="我的排名:" myScoreDescription="我的段位:" helpDescription="0|全服论剑每周一结算" isCareer="0"/>)"
           R"(<R id="5" type="2" rankId="6" typeName="伙伴排行" name="伙伴榜" subType="战力" total="0" description="排名|主人|伙伴名|伙伴|评分" myRankDescription="我的伙伴排名" myScoreDescription="我的伙伴评分:" helpDescription="" isCareer="0"/>)"
           R"(<R id="6" type="3" rankId="21" typeName="活动排行" name="门派挑战" subType="雪山|唐门|青城" total="0" description="排名|名字|门派|门派|用时" myRankDescription="我的排名:" myScoreDescription="我的用时:" helpDescription="" isCareer="0"/>)"
           R"(<R id="7" type="3" rankId="25" typeName="活动排行" name="无尽回廊" subType="雪山|唐门|青城|少林|峨眉|五毒" total="0" description="排名|名字|门派|层数|用时" myRankDescription="我的排名:" myScoreDescription="我的层数:" helpDescription="" isCareer="0"/>)"
           R"(<R id="8" type="3" rankId="27" typeName="活动排行" name="轻功竞速" subType="竞速" total="0" description="排名|名字|门派|称号|用时" myRankDescription="我的排名:" myScoreDescription="我的用时:" helpDescription="" isCareer="0"/>)"
           R"(<R id="9" type="3" rankId="24" typeName="活动排行" name="试炼榜" subType="本周" total="0" description="排名|名字|门派|层数|积分" myRankDescription="我的排名:" myScoreDescription="我的积分:" helpDescription="" isCareer="0"/>)"
           R"(<R id="10" type="4" rankId="16" typeName="帮会排行" name="帮会等级" subType="全部" total="0" description="排名|帮会|帮主|等级|人数" myRankDescription="我的帮会排名:" myScoreDescription="" helpDescription="" isCareer="0"/>)";
}

inline std::string Careers() {
    // The rows stand in the order of board 1's filters after the overall one, so filter p belongs
    // to row p-1: filter 2 is row 1, id 102. Changing the order here changes the ids a career
    // board is expected to send.
    return R"(<R id="101" name="雪山" isOpen="1"/><R id="102" name="唐门" isOpen="1"/><R id="103" name="青城" isOpen="0"/>)"
           R"(<R id="104" name="少林" isOpen="1"/><R id="105" name="峨眉" isOpen="1"/><R id="106" name="五毒" isOpen="1"/>)";
}

// The defaults of info2 to info4 fit board 1's last three columns: career 1, level 60, power
// 88000. A row for a board with other columns needs its own texts there. Apart from rank the
// values are text, as the record holds them.
inline RankItemVO Row(std::int32_t rank, const std::string& roleId, const std::string& name,
                      const std::string& camp = "0", const std::string& info2 = "1",
                      const std::string& info3 = "60", const std::string& info4 = "88000",
                      const std::string& level = "60") {
    RankItemVO row;
    row.rank = rank;
    row.roleId = roleId;
    row.camp = camp;
    row.name = name;
    row.iconType = "0";
    row.iconId = "1";
    row.level = level;
    row.sex = "1";
    row.rankInfo2 = info2;
    row.rankInfo3 = info3;
    row.rankInfo4 = info4;
    return row;
}

// Makes an answer without going through the decoder, for handing straight to the proxy's
// updateRankList. Here myRankDescription and myScoreDescription are the player's own numbers,
// while the table columns of the same names hold labels.
inline RankVO Answer(std::int32_t rankId, std::int32_t filterId, std::int32_t place, std::int64_t score,
                     std::vector<RankItemVO> rows) {
    RankVO answer;
    answer.rankId = rankId;
    answer.filterId = filterId;
    answer.myRankDescription = place;
    answer.myScoreDescription = score;
    answer.rankList = std::move(rows);
    return answer;
}

// The leaderboard screen on the screens' engine, with the board, career, hero and grade tables of
// its own and an ear for what it raises.
class RankTest : public role_screens_test::RoleScreensTest {
protected:
    using N = NotificationConstant;

    void SetUp() override {
        RoleScreensTest::SetUp();
        WriteTables(
            {{"Rank", Boards()},
             {"Career", Careers()},
             {"Hero",
              R"(<R id="1001" name="云中鹤" icon="hero_1001"/><R id="1002" name="铁掌僧" icon="hero_1002"/>)"},
             {"PvpGrade", R"(<R id="2" name="小有名气|一段"/><R id="3" name="小有名气|二段"/>)"}});
        // The last argument lists the notifications the tests look for in facade->heard.
        // UPDATE_RANK is there so that stored answers can be counted, and the two navigation names
        // so that opening and closing can be checked.
        MakeFacade([](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<RankProxy>()); },
                   [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<RankMediator>()); },
                   {N::FILTER_RANK, N::UPDATE_RANK, N::OPEN_NAVIGATION, N::CLOSE_NAVIGATION,
                    N::ROLE_OPERATION_VIEW_SHOW});
    }

    // Dereferences the lookup at once, so it may be used only while the mediator is registered,
    // which SetUp sees to.
    static RankMediator& Mediator() {
        return *dynamic_cast<RankMediator*>(host::Facade::Current()->RetrieveMediator(RankMediator::NAME));
    }
    static RankProxy& Model() { return *RankProxy::Current(); }
    // Null while the screen is closed. It is looked up afresh on each call, which lets a test see
    // the screen go away; a pointer kept from before the closing must not be used afterwards.
    static RankView* View() { return dynamic_cast<RankView*>(UIManager::GetUI(RankView::kAssetName)); }

    bool Open(const std::string& name = NotificationConstant::OPEN_RANK, std::any body = {}) {
        Say(name, std::move(body));
        // Waits for both, since a view without a chosen board has nothing to check yet. With the
        // screen already open both hold beforehand, so a true result does not prove that the new
        // board was taken; tests check rankPo or the requests for that.
        return FramesUntil([] { return View() != nullptr && Mediator().rankPo.has_value(); });
    }
    // The requests raised since the last call.
    std::vector<FilterRankRequestVO> Requests() {
        std::vector<FilterRankRequestVO> requests;
        // Starts at the cursor: with five entries heard and taken_ at 3, entries 3 and 4 are
        // looked at and taken_ becomes 5. Entries of other names are passed over for good as well,
        // so a call whose result is dropped still clears the way for the next check.
        for (std::size_t i = taken_; i < facade->heard.size(); ++i)
            if (facade->heard[i].name == N::FILTER_RANK)
                requests.push_back(std::any_cast<FilterRankRequestVO>(facade->heard[i].body));
        taken_ = facade->heard.size();
        return requests;
    }
    std::vector<std::int64_t> MenusOpened() const {
        std::vector<std::int64_t> roles;
        // Ignores the cursor and covers the whole test so far. The cast needs a body of exactly
        // std::int64_t; a narrower integer would throw.
        for (const auto& h : facade->heard)
            if (h.name == N::ROLE_OPERATION_VIEW_SHOW) roles.push_back(std::any_cast<std::int64_t>(h.body));
        return roles;
    }
    // Includes hidden toggles, so an index is a place in the strip and not a place among the
    // visible ones. The screen must be open.
    static std::vector<host::Toggle*> Strip() {
        std::vector<host::Toggle*> toggles;
        host::GameObject& strip = *View()->RankFilterParent;
        for (std::size_t i = 0; i < strip.ChildCount(); ++i)
            if (auto* t = strip.GetChild(i).GetComponent<host::Toggle>()) toggles.push_back(t);
        return toggles;
    }
    // The labels of the shown filter toggles, in strip order, the one switched on in brackets.
    static std::vector<std::string> ShownFilters() {
        std::vector<std::string> labels;
        for (host::Toggle* t : Strip()) {
            // Leaves out toggles switched off, such as a closed career's or those remaining from a
            // board with more filters.
            if (!t->GetGameObject().ActiveSelf()) continue;
            const host::GameObject* label = t->GetGameObject().FindChild("Label");
            std::string text = label ? label->GetComponent<host::Text>()->text : "?";
            labels.push_back(t->IsOn() ? "[" + text + "]" : text);
        }
        return labels;
    }
    // Calls the click listener directly with the widget as the pressed object, so the tap takes
    // effect without a pointer position or a frame.
    static void Tap(const host::Component* widget) {
        host::PointerEventData data;
        data.pointerPress = &widget->GetGameObject();
        PointerClickListener::Get(widget->GetGameObject()).OnPointerClick(data);
    }
    static bool Shown(const host::Component* widget) { return widget->GetGameObject().ActiveSelf(); }

private:
    // Index of the first entry in facade->heard that Requests has not passed yet. It relies on
    // that list only growing during a test.
    std::size_t taken_ = 0;
};

}  // namespace rank_test
