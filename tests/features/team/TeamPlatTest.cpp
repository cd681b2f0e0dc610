// The team platform on the manual clock: opening, tabs, the poll, the target tree, creating, the
// list cells and member places, the purification alert and the quick-team entry.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/records/ScenePo.h"
#include "features/team/TeamPlatFixture.h"
#include "features/team/platform/TeamBuffAlert.h"
#include "features/team/platform/TeamMemberItem.h"
#include "features/team/platform/TeamPlatCells.h"
#include "features/team/platform/TeamPlatTabs.h"
#include "features/team/targets/TeamTargetCatalogVO.h"
#include "support/SceneOutline.h"
#include "ui/screen/UIManager.h"

namespace {

using N = NotificationConstant;
using Plat = TeamPlatPanel::Plat;

// A null part counts as hidden, so a check that something is not shown also passes for a part that
// was never bound.
bool Shown(const host::Component* part) { return part && part->GetGameObject().ActiveSelf(); }

// The cast tells catalogues from targets, since a target can carry the same group id as the
// catalogue it sits under. A record that is no tree node gives a null pointer, which the cast
// turns into null again, so it is skipped. The result is null when no catalogue has the group.
std::shared_ptr<ITeamTargetNode> CatalogOfGroup(const ListRecords& tree, std::int32_t group) {
    for (const ListRecord& record : tree) {
        auto node = record.As<ITeamTargetNode>();
        if (dynamic_cast<TeamTargetCatalogVO*>(node.get()) && node->GetGroupID() == group) return node;
    }
    return nullptr;
}

// Puts catalogues and targets into one list of numbers, in tree order. A catalogue becomes -100
// minus its group, so group 2 reads -102 and group 0 reads -100, while a target keeps its own id.
// A number of zero or more therefore means a child row is visible. Each record must be a tree
// node, because the pointer is used without a check.
std::vector<std::int32_t> TreeIds(const ListRecords& tree) {
    std::vector<std::int32_t> ids;
    for (const ListRecord& record : tree) {
        auto node = record.As<ITeamTargetNode>();
        ids.push_back(dynamic_cast<TeamTargetCatalogVO*>(node.get()) ? -100 - node->GetGroupID()
                                                                     : node->GetID());
    }
    return ids;
}

// The refusal is visible in three ways: no view comes back, the one tip says that team operations
// are not allowed in this scene, and no message leaves. The scene has to be in place before the
// window is asked for.
TEST_F(TeamPlatTest, ASceneWithoutTeamsRefusesTheWindow) {
    ScenePo scene;
    scene.teamEnable = 0;
    SceneController::curScenePo = scene;
    EXPECT_EQ(Open(Plat::Main), nullptr);
    EXPECT_EQ(Tips(), std::vector<std::string>{"当前场景不允许组队操作"});
    EXPECT_TRUE(Sent().empty());
}

// The false flag changes the platform filter and leaves the my-team filter at its old target. The
// last check on TargetID thus proves that opening the tab carried 601 over, and not the setup.
TEST_F(TeamPlatTest, OpeningMyTeamWithoutOneCreatesForThePlatformTarget) {
    team().CreateFilterAllTeamSelectVO(601, false);
    ASSERT_NE(Open(Plat::Self), nullptr);
    const std::vector<Bytes> sent = Sent();
    // Read as little-endian numbers: 0x1389 is command 5001, 0x0259 is target 601, then come 30,
    // 40 and 1.
    const Bytes create{0x89, 0x13, 0x59, 0x02, 0, 0, 30, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0};
    // The message is counted, not compared with the whole list, so other requests made while
    // opening do not disturb the check.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), create), 1);
    EXPECT_EQ(team().GetFilterMyTeamSelectVO()->TargetID, 601);
    // The assertion has to stop the test here, because back() on an empty list is undefined.
    ASSERT_FALSE(capture->Heard().empty());
    EXPECT_EQ(capture->Heard().back().Name(), N::OPEN_NAVIGATION);
}

// With a team and a raid group already present, opening must repeat their targets and must not
// create anything, which is why command 5001 is counted as zero at the end.
TEST_F(TeamPlatTest, ACaptainsOpeningSendsTheTeamsTargetAgain) {
    JoinTeam(true);
    JoinGroup();
    ASSERT_NE(Open(Plat::Main), nullptr);
    // Sent hands out the messages since its last call and forgets them, so the list is kept once
    // for all three counts.
    const std::vector<Bytes> sent = Sent();
    // 5010 team 5 target 0 levels 1-100 degree 0, and 5510 for raid group 9.
    const Bytes teamTarget{0x92, 0x13, 5, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0};
    const Bytes groupTarget{0x86, 0x15, 9, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::count(sent.begin(), sent.end(), teamTarget), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), groupTarget), 1);
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const Bytes& b) { return IdOf(b) == 5001; }), 0);
}

// The notification names the corps tab, yet a closed window comes up on the player's own team. The
// requested tab is not applied after the opening either.
TEST_F(TeamPlatTest, ChangingTheTabWhileClosedOpensMyTeam) {
    JoinTeam(false);
    NotifyFacade(N::CHANGE_TEAM_TAB, static_cast<std::int32_t>(Plat::CorpsPlat));
    // The window does not appear within the call, so frames are run until the view exists. The
    // limit of 30 frames, one second on the manual clock, turns a window that never opens into a
    // failed assertion instead of an endless loop.
    for (int i = 0; i < 30 && !view(); ++i) Frames(1.0 / 30);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->CurrentTab(), Plat::Self);
    EXPECT_TRUE(Shown(view()->m_SelfContent));
    EXPECT_FALSE(Shown(view()->m_PlatContent));
}

// One window goes through all the cases, so their order is part of the test: each case starts from
// the tab the previous one left. The second corps row expects silence for that reason, and moving
// it elsewhere would change its meaning.
TEST_F(TeamPlatTest, EveryTabSwitchAsksForBothListsFirst) {
    ASSERT_NE(Open(Plat::Main), nullptr);
    // Drops what the opening itself sent, so the first case sees nothing but its own switch.
    Sent();
    struct Case {
        Plat tab;
        std::vector<Bytes> expected;
    };
    const Bytes all = Int(5000, -1), groups = Int(5500, -1);
    // The two list requests lead every real switch, and the tab's own requests follow. For the
    // main tab this means that 5000 with -1 is expected twice. The bytes 0x93 0x13 are command
    // 5011 without a body.
    const Case cases[] = {
        {Plat::NearDW, {all, groups, Int(5000, 0), Bytes{0x93, 0x13}}},
        {Plat::Main, {all, groups, Int(5000, -1)}},
        {Plat::CorpsPlat, {all, groups}},
        // The tab already on reports nothing.
        {Plat::CorpsPlat, {}},
        {Plat::NearWJ, {all, groups, Int(5000, 0), Bytes{0x93, 0x13}}},
    };
    for (const Case& c : cases) {
        view()->OpenPlatPanel(c.tab);
        EXPECT_EQ(Sent(), c.expected) << "tab " << c.tab;
    }
    // Both nearby tabs share m_NearContent and differ in the inner part they show. The first case
    // had turned m_ContentDW on, so the last check proves that it was turned off again.
    EXPECT_EQ(view()->CurrentTab(), Plat::NearWJ);
    EXPECT_TRUE(Shown(view()->m_NearContent->m_ContentWJ));
    EXPECT_FALSE(Shown(view()->m_NearContent->m_ContentDW));
}

// The waits are chosen around multiples of three seconds. The first, 3.5, passes the mark at 3;
// two more reach 5.5 and pass none; one more reaches 6.5 and passes the mark at 6.
TEST_F(TeamPlatTest, ThePollAsksEveryThreeSecondsAndNeverForNearby) {
    JoinTeam(true);
    JoinGroup();
    ASSERT_NE(Open(Plat::Self), nullptr);
    EXPECT_EQ(view()->currentTeamCondi, -1) << "the first run comes at once";
    Sent();
    // A captain's round in its exact order: team 5, raid group 9, then the two lists. The
    // comparison is on the whole list, so an extra or reordered request fails.
    const std::vector<Bytes> round{Int(5004, 5), Int(5504, 9), Int(5000, -1), Int(5500, 0)};
    Frames(3.5);
    EXPECT_EQ(Sent(), round);
    Frames(2);
    EXPECT_TRUE(Sent().empty());
    Frames(1);
    EXPECT_EQ(Sent(), round);

    // A member who does not lead asks only for the lists; a closed window asks for nothing.
    team().GetMyTeam()->CaptainID = kMate;
    // Leadership is held twice, as the team's CaptainID and as a flag on the member, so both are
    // changed to keep the record consistent. Members[0] is the player here.
    team().GetMyTeam()->Members[0]->IsCaptain = false;
    team().m_MyGroup.reset();
    // The clock goes from 6.5 to 9.5 and passes the mark at 9 once, so one shortened round is due.
    Frames(3);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{Int(5000, -1), Int(5500, 0)}));
    NotifyFacade(N::CLOSE_TEAMPLAT_PANEL);
    EXPECT_EQ(view(), nullptr);
    // Seven seconds cover at least two periods, so a poll that outlived the window would show up.
    Frames(7);
    EXPECT_TRUE(Sent().empty());
}

// Follows one catalogue through open, closed and open again. Clicking it while open hides its
// children without a request, and the last chosen condition survives, so reopening goes back to
// 102 and not to the first child, 101.
TEST_F(TeamPlatTest, AnOpenCatalogueClosesOnAClickAndReopensOnTheCondition) {
    ASSERT_NE(Open(Plat::Main), nullptr);
    // Taken by reference so that later looks see the rows as each click leaves them. A copy would
    // stay as the tree was at opening.
    const ListRecords& tree = *mediator().PlatTree();
    const auto catalog = CatalogOfGroup(tree, 2);
    ASSERT_NE(catalog, nullptr);
    Sent();

    mediator().SetSelectTeamTargetTreeItemData(catalog);
    EXPECT_EQ(Sent(), std::vector<Bytes>{Int(5000, 101)}) << "the first child becomes the condition";
    EXPECT_EQ(view()->currentTeamCondi, 101);
    const std::vector<std::int32_t> open = TreeIds(tree);
    ASSERT_NE(std::find(open.begin(), open.end(), 102), open.end());
    // The assertion above guarantees that 102 is found. The iterator is used in the next statement
    // only, since a selection changes the rows and may leave older iterators invalid.
    auto second = std::find_if(tree.begin(), tree.end(),
                               [](const ListRecord& r) { return r.As<ITeamTargetNode>()->GetID() == 102; });
    mediator().SetSelectTeamTargetTreeItemData(second->As<ITeamTargetNode>());
    EXPECT_EQ(Sent(), std::vector<Bytes>{Int(5000, 102)});

    mediator().SetSelectTeamTargetTreeItemData(catalog);
    EXPECT_TRUE(Sent().empty()) << "closing sends nothing";
    const std::vector<std::int32_t> closed = TreeIds(tree);
    // Catalogues are encoded as negative numbers, so no value of zero or more means that no child
    // row is left.
    EXPECT_EQ(std::count_if(closed.begin(), closed.end(), [](std::int32_t id) { return id >= 0; }), 0);

    mediator().SetSelectTeamTargetTreeItemData(catalog);
    EXPECT_EQ(Sent(), std::vector<Bytes>{Int(5000, 102)}) << "the child of the condition is selected again";
    auto selected = TeamPlatMediator::SelectedNode(&tree, true);
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->GetID(), 102);

    // The catalogue of all targets has no children: the condition is all.
    mediator().SetSelectTeamTargetTreeItemData(CatalogOfGroup(tree, 0));
    EXPECT_EQ(Sent(), std::vector<Bytes>{Int(5000, -1)});
    EXPECT_EQ(view()->currentTeamCondi, -1);
}

// The role is level 40 and target 101 asks for 50 to 60, so the click ends in a tip. Target 102
// admits the role, and the same button then sends the create message.
TEST_F(TeamPlatTest, CreatingForATargetOutsideTheLevelSendsNothing) {
    ASSERT_NE(Open(Plat::Main), nullptr);
    const ListRecords& tree = *mediator().PlatTree();
    mediator().SetSelectTeamTargetTreeItemData(CatalogOfGroup(tree, 2));
    ASSERT_EQ(TeamPlatMediator::SelectedNode(&tree, true)->GetID(), 101);
    // Selecting a target sends a list request of its own, so it is taken away before the click;
    // otherwise the check for silence would fail.
    Sent();
    PopTips::ResetForTests();
    Click(view()->m_PlatContent->m_BtnCreate);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Tips(), std::vector<std::string>{"角色等级需要达到50级-60级，无法创建"});

    auto enabled = std::find_if(tree.begin(), tree.end(),
                                [](const ListRecord& r) { return r.As<ITeamTargetNode>()->GetID() == 102; });
    mediator().SetSelectTeamTargetTreeItemData(enabled->As<ITeamTargetNode>());
    Sent();
    Click(view()->m_PlatContent->m_BtnCreate);
    const std::vector<Bytes> sent = Sent();
    // Command 5001 again, now with target 102, then 1, 100 and 1.
    const Bytes create{0x89, 0x13, 102, 0, 0, 0, 1, 0, 0, 0, 100, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(std::count(sent.begin(), sent.end(), create), 1);
}

// The listed team is always number 3, and the cases vary the player's side. Apply and the applied
// mark exclude each other, and both vanish as soon as the player is in a team, even if the applied
// set still holds 3, as in the last case.
TEST_F(TeamPlatTest, TeamCellsShowTheMarksOfTheirCase) {
    struct Case {
        const char* name;
        std::int32_t myTeam;  // 0: none
        bool applied;
        bool apply, appliedMark, mine;
    };
    const Case cases[] = {
        {"open team", 0, false, true, false, false},
        {"applied", 0, true, false, true, false},
        {"own team", 3, false, false, false, true},
        {"another team while in one", 4, true, false, false, false},
    };
    for (const Case& c : cases) {
        // Team and applied set live in the shared model and outlast a case, so both are cleared
        // first. Without this the own team of the third case would leak into what follows.
        team().m_MyTeam.reset();
        team().ClearAppliedTeam();
        if (c.myTeam) {
            JoinTeam(true);
            // JoinTeam brings its own team number, which is replaced here so that it equals the
            // listed 3 or differs from it.
            team().m_MyTeam->ID = c.myTeam;
        }
        if (c.applied) team().m_HashSetAppliedTeamID.insert(3);
        auto listed = std::make_shared<TeamSVO>();
        listed->ID = 3;
        listed->TargetID = 102;
        listed->CaptainID = kMate;
        listed->Members = {MemberOf(kMate, "<color=red>剑客</color>", true)};
        auto& cell = host::GameObject::Create(c.name).AddComponent<TeamPlatItemRender>();
        cell.SetData(ListRecord(listed));
        EXPECT_EQ(Shown(cell.m_BtnApply), c.apply) << c.name;
        EXPECT_EQ(Shown(cell.m_GoApplied), c.appliedMark) << c.name;
        EXPECT_EQ(Shown(cell.m_GoMySelf), c.mine) << c.name;
        EXPECT_EQ(cell.m_TxtName->text.find("<color"), std::string::npos) << "a name is no markup";
        // Searching backwards from position 0 can match at the very start only, so this tests the
        // prefix.
        EXPECT_EQ(cell.m_TxtLevel->text.rfind("LV:", 0), 0u);

        // The nearby cell hides its whole state container once the player has a team, whichever
        // team that is, and shows it otherwise whether or not the player has applied.
        auto& near = host::GameObject::Create(c.name).AddComponent<TeamNearItemRenderer>();
        near.SetData(ListRecord(listed));
        EXPECT_EQ(Shown(near.m_StateContainer), c.myTeam == 0) << c.name;
    }
}

// The outline compares the complete tree, so a missing, doubled or reordered part fails.
TEST_F(TeamPlatTest, ANearbyTeamCellWithoutLayoutBuildsItsPartsInOrderOnce) {
    host::GameObject& root = host::GameObject::Create("near");
    auto& near = root.AddComponent<TeamNearItemRenderer>();
    near.Bind();
    EXPECT_EQ(test::Outline(root),
              "near(LvBg:Image(m_TxtLv:Text) m_TxtName:Text "
              "m_StateContainer:Image(m_BtnApply:Button,Image m_GoApplied:Image) "
              "m_OccLevel5:r(Occ0:r(m_TxtLv:Text m_ImgOcc:Image Image:Image) Occ1:r(m_TxtLv:Text "
              "m_ImgOcc:Image Image:Image) Occ2:r(m_TxtLv:Text m_ImgOcc:Image Image:Image) "
              "Occ3:r(m_TxtLv:Text m_ImgOcc:Image Image:Image) Occ4:r(m_TxtLv:Text m_ImgOcc:Image "
              "Image:Image)) m_ImgHead:Image m_ImgCamp:Image)");
    // Each badge also has a child called m_TxtLv, so the field must be shown to hold the one under
    // LvBg and not a badge's.
    EXPECT_EQ(near.m_TxtLv->GetGameObject().Parent()->Name(), "LvBg");
    EXPECT_EQ(&near.m_OccLevel5->GetGameObject(), root.FindChild("m_OccLevel5"));
    EXPECT_NE(near.m_OccLevel5->m_Occs[4], nullptr) << "the badges are bound with the row";
}

// Both cells begin with the same seven parts, from m_BtnApply to m_GoMySelf, and add their badges
// last: five under m_OccLevel5 for a team, ten under m_Occs for a raid group.
TEST_F(TeamPlatTest, PlatformRowCellsWithoutLayoutBuildTheSharedPartsFirstThenTheirBadges) {
    host::GameObject& teamRoot = host::GameObject::Create("team");
    auto& team = teamRoot.AddComponent<TeamPlatItemRender>();
    team.Bind();
    EXPECT_EQ(test::Outline(teamRoot),
              "team(m_BtnApply:Button,Image m_TxtTeamTargetName:Text m_ImgCamp:Image m_TxtLevel:Text "
              "m_TxtName:Text m_GoApplied:Image m_GoMySelf:Image m_OccLevel5:r(Occ0:r(m_TxtLv:Text "
              "m_ImgOcc:Image Image:Image) Occ1:r(m_TxtLv:Text m_ImgOcc:Image Image:Image) "
              "Occ2:r(m_TxtLv:Text m_ImgOcc:Image Image:Image) Occ3:r(m_TxtLv:Text m_ImgOcc:Image "
              "Image:Image) Occ4:r(m_TxtLv:Text m_ImgOcc:Image Image:Image)))");
    host::GameObject& groupRoot = host::GameObject::Create("group");
    auto& group = groupRoot.AddComponent<TeamPlatGroupItemRender>();
    group.Bind();
    EXPECT_EQ(test::Outline(groupRoot),
              "group(m_BtnApply:Button,Image m_TxtTeamTargetName:Text m_ImgCamp:Image m_TxtLevel:Text "
              "m_TxtName:Text m_GoApplied:Image m_GoMySelf:Image m_Occs:r(Occ0:r(m_TxtLv:Text "
              "m_ImgOcc:Image Image:Image) Occ1:r(m_TxtLv:Text m_ImgOcc:Image Image:Image) "
              "Occ2:r(m_TxtLv:Text m_ImgOcc:Image Image:Image) Occ3:r(m_TxtLv:Text m_ImgOcc:Image "
              "Image:Image) Occ4:r(m_TxtLv:Text m_ImgOcc:Image Image:Image) Occ5:r(m_TxtLv:Text "
              "m_ImgOcc:Image Image:Image) Occ6:r(m_TxtLv:Text m_ImgOcc:Image Image:Image) "
              "Occ7:r(m_TxtLv:Text m_ImgOcc:Image Image:Image) Occ8:r(m_TxtLv:Text m_ImgOcc:Image "
              "Image:Image) Occ9:r(m_TxtLv:Text m_ImgOcc:Image Image:Image)))");
    EXPECT_EQ(&group.m_Occs[9]->GetGameObject(), groupRoot.FindChild("m_Occs/Occ9"));
}

// The number drawn is the smaller of members and badges: 7 members on a team row fill 5, 12 on a
// raid row fill 10, and 2 on a raid row leave 8 cleared.
TEST_F(TeamPlatTest, RowsDrawABadgePerMemberInOrderAndClearTheRest) {
    // Member i gets level 30 + i, which makes the order readable from the badges: the third one
    // must say 32. The first member is the captain and has the id stored in CaptainID.
    auto teamOf = [](std::size_t members) {
        auto listed = std::make_shared<TeamSVO>();
        listed->ID = 3;
        listed->CaptainID = 100;
        for (std::size_t i = 0; i < members; ++i) {
            auto member = MemberOf(100 + static_cast<std::int64_t>(i), "侠客", i == 0);
            member->Lv = 30 + static_cast<std::int32_t>(i);
            listed->Members.push_back(member);
        }
        return listed;
    };
    // Looks at the badge's picture and not at the badge itself, because clearing hides the picture
    // and empties the level text.
    auto shown = [](OccLevelItem* badge) { return badge->m_ImgOcc->GetGameObject().ActiveSelf(); };
    struct Case {
        std::size_t members;
        bool group;
        std::size_t drawn;
    } cases[] = {{3, false, 3}, {7, false, 5}, {12, true, 10}, {2, true, 2}};
    for (const Case& c : cases) {
        std::vector<OccLevelItem*> badges;
        if (c.group) {
            auto& cell = host::GameObject::Create("Raid").AddComponent<TeamPlatGroupItemRender>();
            cell.SetData(ListRecord(teamOf(c.members)));
            badges.assign(cell.m_Occs.begin(), cell.m_Occs.end());
        } else {
            auto& cell = host::GameObject::Create("Team").AddComponent<TeamPlatItemRender>();
            cell.SetData(ListRecord(teamOf(c.members)));
            badges.assign(cell.m_OccLevel5->m_Occs.begin(), cell.m_OccLevel5->m_Occs.end());
        }
        for (std::size_t i = 0; i < badges.size(); ++i) {
            EXPECT_EQ(shown(badges[i]), i < c.drawn) << c.members << " members, badge " << i;
            EXPECT_EQ(badges[i]->m_TxtLv->text, i < c.drawn ? std::to_string(30 + i) : std::string())
                << c.members << " members, badge " << i;
        }
    }
}

// The away mark needs both flags, captain and away, so an away member shows none. Model 0 falls
// back to 1101, while -1 means that nothing is rendered.
TEST_F(TeamPlatTest, MemberPlacesShowAwayModelAndTheClearedModelOfNewLooks) {
    struct Case {
        const char* name;
        bool captain, away;
        std::int32_t model;
        bool busy;
        std::string texture;
    };
    // The preview kit's record of the rendered model: 400 by 400, the model, weapon and dress.
    const Case cases[] = {
        {"away captain", true, true, 3, true, "ROLE_T(400.0, 400.0)|3|0|0"},
        {"away member", false, true, 3, false, "ROLE_T(400.0, 400.0)|3|0|0"},
        {"clan default", false, false, 0, false, "ROLE_T(400.0, 400.0)|1101|0|0"},
        // Looks not known yet: no model is rendered for the place.
        {"looks unknown", false, false, -1, false, ""},
    };
    // One slot serves all cases, so SetData must also undo what the previous member left, such as
    // the busy mark of the away captain.
    auto& slot = host::GameObject::Create("Slot").AddComponent<TeamMemberItem>();
    for (const Case& c : cases) {
        auto member = MemberOf(kMate, "剑客", c.captain);
        member->IsLeave = c.away;
        member->Model = c.model;
        slot.SetMode(TeamMemberItem::Full);
        RenderTextureKit& kit = *RenderTextureKit::GetInstance();
        // The count is taken before SetData, so the unknown looks can be checked by the records
        // not growing.
        const std::size_t before = kit.Records().size();
        slot.SetData(member);
        EXPECT_EQ(Shown(slot.m_GoBusy), c.busy) << c.name;
        if (c.texture.empty()) {
            EXPECT_EQ(kit.Records().size(), before) << c.name;
        } else {
            EXPECT_TRUE(kit.Records().count(c.texture)) << c.name;
        }
        EXPECT_EQ(slot.m_MemberLv->text, "40级") << c.name;
    }
    // Clicking one's own place opens nothing; another member's opens the operation menu.
    JoinTeam(true);
    // Joining may raise notifications too, so they are dropped and what is heard later comes from
    // the clicks.
    capture->ClearHeard();
    slot.SetData(team().GetMyTeam()->Members[0]);
    slot.OnMemberClick();
    EXPECT_TRUE(capture->Heard().empty());
    slot.SetData(team().GetMyTeam()->Members[1]);
    slot.OnMemberClick();
    ASSERT_EQ(capture->Heard().size(), 1u);
    EXPECT_EQ(capture->Heard()[0].Type(), std::optional<std::string>("team"));
}

// The alert depends on who has the buff: the teammate's leaves the screen alone, while the
// player's own opens it and sends one chat line. A later call with 2 in place of the first 1 takes
// the alert down.
TEST_F(TeamPlatTest, AMarkedBuffOnThePlayerOpensTheAlertAndSaysItOnTheTeamChannel) {
    JoinTeam(false);
    // Another member's buff, and a buff without a team, do nothing.
    team().OnResponseTeamMemberBuff(kMate, 1, 1);
    // Windows open some frames after the request, so a check without waiting would pass even if
    // one were on its way.
    Frames(0.5);
    EXPECT_EQ(UIManager::GetUI(TeamBuffAlert::kAssetName), nullptr);

    team().OnResponseTeamMemberBuff(kSelf, 1, 1);
    for (int i = 0; i < 30 && !mediator().m_BuffAlert(); ++i) Frames(1.0 / 30);
    ASSERT_NE(mediator().m_BuffAlert(), nullptr);
    EXPECT_EQ(mediator().m_BuffAlert()->m_Txt->text,
              "受到<color=#ff0000>毒</color>，等待五毒队友进行净化...");
    const std::string say = "中毒了，求五毒净化";
    Sent();
    // The chat line: its command, the team channel, then the text among its fields.
    const std::vector<Bytes> all = AllReceived();
    const Bytes text(say.begin(), say.end());
    // Little-endian again: 0x4E20 is command 20000 and 0x03F4 is channel 1012.
    const Bytes head{0x20, 0x4E, 0xF4, 0x03, 0, 0};
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [&](const Bytes& b) {
                                // The shorter length keeps the range inside a message smaller than
                                // the head. Such a message then differs in length and does not
                                // match. The text is searched for anywhere, so the fields between
                                // head and text need not be spelled out.
                                return std::equal(head.begin(), head.end(), b.begin(),
                                                  b.begin() + std::min(b.size(), head.size())) &&
                                       std::search(b.begin(), b.end(), text.begin(), text.end()) != b.end();
                            }),
              1);

    team().OnResponseTeamMemberBuff(kSelf, 2, 1);
    Frames(0.5);
    EXPECT_EQ(mediator().m_BuffAlert(), nullptr);
}

TEST_F(TeamPlatTest, QuickTeamInATeamOpensMyTeamAndMatchesASecondLater) {
    JoinTeam(true);
    Frames(0.1);
    TeamPlatPanel::QuickTeamAction(102);
    for (int i = 0; i < 10 && !view(); ++i) Frames(1.0 / 30);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->CurrentTab(), Plat::Self);
    std::vector<Bytes> sent = Sent();
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const Bytes& b) { return IdOf(b) == 5012; }), 0);
    Frames(1.2);
    sent = Sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Bytes{0x94, 0x13, 5, 0, 0, 0, 1, 0, 0, 0}), 1);
    EXPECT_EQ(team().GetFilterMyTeamSelectVO()->TargetID, 102);

    // A target outside the role's level stops at the tip; target 0 is a data error.
    PopTips::ResetForTests();
    // Target 101 is for levels 50 to 60 and the role is 40, so the call stops at the tip.
    TeamPlatPanel::QuickTeamAction(101);
    EXPECT_EQ(Tips(), std::vector<std::string>{"等级不满足"});
    EXPECT_THROW(TeamPlatPanel::QuickTeamAction(0), std::runtime_error);
}

}  // namespace
