// The monster placement tool on the test map: placing at and around the hero, the tips of missing
// inputs, and the scene's deployment file written and read back.

#if CLIENT_DEV_TOOLS

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "assets/ResourcesMgr.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/nav/NavMeshAgent.h"
#include "host/scene/Application.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "support/TestFolder.h"
#include "tests/world/gather/GatherFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "world/characters/MonsterInMapAttr.h"
#include "world/devtools/SetMonsterMediator.h"
#include "world/devtools/SetMonsterProxy.h"
#include "world/devtools/SetMonsterView.h"
#include "world/scene/SceneItemRootController.h"

namespace {

namespace fs = std::filesystem;
using namespace gather;

// Places monsters through a proxy of its own, without the window, on a map the hero has entered.
// Placing takes effect over frames, so the tests run some before they look under the monster root.
class SetMonsterTest : public GatherFixture {
protected:
    SetMonsterTest() {
        std::string pattern = (fs::temp_directory_path() / "set_monster_XXXXXX").string();
        if (mkdtemp(pattern.data())) folder = pattern;
        host::Application::SetDataPath(folder);
        // The reading test writes the deployment file with a plain stream, which creates no
        // folders, so they have to exist.
        fs::create_directories(folder / "Kelvast/Config/SceneDeploy");
        // A root that is already registered is used again, so all monsters end up under one.
        if (!SceneItemRootController::getRootByType(SceneItemRootType::Monster))
            host::GameObject::Create("SceneItemRoot").AddComponent<SceneItemRootController>();
        Enter();
        // The model has a name and no components, so an agent found on a placed stake was added
        // after loading.
        ResourcesMgr::getInstance().addTemplate(
            kStakeModel, std::make_shared<host::TextAsset>(host::TextAsset{"stake", R"({"name": "stake"})"}));
    }
    // The tips and the data path are global; the path is cleared before its folder goes.
    ~SetMonsterTest() override {
        PopTips::ResetForTests();
        host::Application::SetDataPath({});
        test::RemoveTree(folder);
    }

    // Takes the inputs the tests vary and fills in the rest. The proxy wants group and interval
    // before the rotation, unlike here. All are texts, as they would be typed, so empty and
    // malformed ones can be passed too.
    void Add(const std::string& id, const std::string& rotate, const std::string& count,
             const std::string& range, const std::string& group = "7", const std::string& interval = "3000") {
        proxy.AddMonster(id, "1", "0", "0", group, interval, rotate, count, range, "tag");
    }
    // The constructor guarantees that the root exists.
    static host::GameObject& Root() {
        return *SceneItemRootController::getRootByType(SceneItemRootType::Monster);
    }
    // Keeps the order of the children but skips those without placement attributes, so an index
    // here can be lower than the child's own.
    static std::vector<MonsterInMapAttr*> Placed() {
        std::vector<MonsterInMapAttr*> placed;
        for (std::size_t i = 0; i < Root().ChildCount(); ++i)
            if (auto* attr = Root().GetChild(i).GetComponent<MonsterInMapAttr>()) placed.push_back(attr);
        return placed;
    }
    // The newest waiting tip, or an empty text without one, which matches no expected tip.
    static std::string LastTip() { return PopTips::waiting().empty() ? "" : PopTips::waiting().back().text; }

    fs::path folder;
    SetMonsterProxy proxy;
};

TEST_F(SetMonsterTest, MissingInputsShowTheirTipAndPlaceNothing) {
    struct Case {
        const char *id, *group, *interval, *rotate, *count, *range, *tip;
    };
    // A count of 1, or one read as 1, needs a rotation; a count of 5 needs a range instead. 42 is
    // a proper number, but no monster has it.
    const Case cases[] = {
        {"", "7", "3000", "0", "1", "", "请输入怪物ID"},
        {"12ab", "7", "3000", "0", "1", "", "请输入怪物ID"},  // not a number: as if empty
        {"220000001", "", "3000", "0", "1", "", "请输入刷新组ID"},
        {"220000001", "7", "", "0", "1", "", "请输入怪物刷新间隔时间"},
        {"220000001", "7", "3000", "", "0", "", "请输入怪物朝向"},  // a count below 1 is 1
        {"220000001", "7", "3000", "", "", "", "请输入怪物朝向"},
        {"220000001", "7", "3000", "north", "", "", "请输入怪物朝向"},
        {"220000001", "7", "3000", "0", "5", "", "请输入怪物刷新范围"},
        {"220000001", "7", "3000", "0", "5", "far", "请输入怪物刷新范围"},
        {"42", "7", "3000", "0", "1", "", "请输入正确的怪物ID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        // Neighbouring rows expect the same tip, so one left over from the row before could pass
        // for this row's.
        PopTips::ResetForTests();
        Add(c.id, c.rotate, c.count, c.range, c.group, c.interval);
        EXPECT_EQ(LastTip(), c.tip);
    }
    // Gives a wrongly accepted input the time to appear before the root is found empty.
    Frames(2);
    EXPECT_TRUE(Placed().empty());
}

TEST_F(SetMonsterTest, OneMonsterStandsAtTheHeroFacingTheInput) {
    Add("220000001", "45", "1", "");
    Frames(2);
    const auto placed = Placed();
    ASSERT_EQ(placed.size(), 1u);
    host::GameObject& stake = placed[0]->GetGameObject();
    // 1 and 2.5 are where the hero stands on this map.
    EXPECT_NEAR(stake.GetTransform().Position().x, 1, 1e-4);
    EXPECT_NEAR(stake.GetTransform().Position().z, 2.5f, 1e-4);
    EXPECT_NEAR(stake.GetTransform().EulerAngles().y, 45, 1e-3);
    EXPECT_EQ(placed[0]->monsterid, "220000001");
    EXPECT_EQ(placed[0]->groupId, "7");
    EXPECT_EQ(placed[0]->rotate, "45");
    EXPECT_EQ(placed[0]->x, "1");
    // The attributes are texts in their shortest form, "2.5" without trailing zeros, and go into
    // the file that way.
    EXPECT_EQ(placed[0]->z, "2.5");
    const auto* agent = stake.GetComponent<host::NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->obstacleAvoidanceType, host::ObstacleAvoidance::None);
    // An air wall keeps its obstacle avoidance.
    Add("220000002", "0", "1", "");
    Frames(2);
    // The new monster comes last among the children, so index 1 is the air wall.
    ASSERT_EQ(Placed().size(), 2u);
    EXPECT_NE(Placed()[1]->GetGameObject().GetComponent<host::NavMeshAgent>()->obstacleAvoidanceType,
              host::ObstacleAvoidance::None);
}

TEST_F(SetMonsterTest, SeveralMonstersScatterWithinTheRangeAtRandomYaws) {
    // The rotation may be empty here, since several monsters get random yaws.
    Add("220000001", "", "5", "10");
    Frames(2);
    const auto placed = Placed();
    // The points are random, so only bounds are checked: fewer than five may appear, but not none.
    ASSERT_LE(placed.size(), 5u);
    ASSERT_GE(placed.size(), 1u);
    const glm::vec3 hero = controller->hero()->Trans().Position();
    for (const MonsterInMapAttr* attr : placed) {
        // The range holds for each axis on its own, so the monsters fill a square reaching 10 to
        // each side, not a circle. The attribute is read because it holds the chosen point.
        EXPECT_LE(std::abs(std::stof(attr->x) - hero.x), 10.0f);
        EXPECT_LE(std::abs(std::stof(attr->z) - hero.z), 10.0f);
        EXPECT_EQ(attr->y, SetMonsterProxy::FloatText(hero.y)) << "the hero's height";
        const float yaw = attr->GetGameObject().GetTransform().EulerAngles().y;
        // The yaw comes back out of a rotation, so it is compared with a tolerance.
        EXPECT_NEAR(yaw, std::round(yaw), 1e-3) << "whole degrees";
    }
}

TEST_F(SetMonsterTest, SavingWritesTheRecordsInChildOrderAndReadingPlacesThemAgain) {
    // Different yaws tell the three records apart later on.
    for (const char* yaw : {"10", "20", "30"}) Add("220000001", yaw, "1", "");
    Frames(2);
    ASSERT_EQ(Placed().size(), 3u);
    proxy.SaveXML();
    // The id is 1001 followed by the child's position counted from 1, so the third child gets
    // 10013.
    for (const char* onlyId : {"10011", "10012", "10013"})
        EXPECT_NE(proxy.xml.find(std::string("onlyId=\"") + onlyId + "\""), std::string::npos) << onlyId;
    // Something under the root without placement attributes still counts in the index.
    host::GameObject::Create("npc", &Root()).SetAsFirstSibling();
    // Index 2 is still the monster with yaw 30, now fourth among the children. It is moved through
    // its transform only, so the x of 3.25 in the file shows that saving takes the position from
    // there and not from the old attribute.
    Placed()[2]->GetGameObject().GetTransform().SetPosition({3.25f, 0.5f, -1});
    proxy.SaveXML();
    std::ifstream file(SetMonsterProxy::DeployFilePath());
    const std::string saved(std::istreambuf_iterator<char>(file), {});
    // The file and the proxy's text must agree byte for byte.
    EXPECT_EQ(saved, proxy.xml);
    EXPECT_TRUE(saved.starts_with(R"(<?xml version="1.0" encoding="UTF-8"?>)")) << saved;
    // The object put in front moved every position up by one: 10011 to 10013 became 10012 to
    // 10014.
    for (const char* onlyId : {"10012", "10013", "10014"})
        EXPECT_NE(saved.find(std::string("onlyId=\"") + onlyId + "\""), std::string::npos) << onlyId;
    EXPECT_NE(
        saved.find(
            R"(<RECORD groupId="7" priority="1" onlyId="10014" dalayEnter="0" directTrigger="0" monsterid="220000001" rotate="30" interval="3000" tag="tag" activeRangeSize="0" aiBehaviour="0" pathName="0" pathType="0" x="3.25" y="0.5" z="-1"/>)"),
        std::string::npos)
        << saved;

    // Reads the text back without placing anything, to check the records on their own.
    const auto read = SetMonsterProxy::ReadRecords(saved);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 3u);
    EXPECT_EQ((*read)[2].x, "3.25");
    EXPECT_EQ((*read)[2].rotate, "30");
    proxy.ReadXML();
    Frames(2);
    const auto placed = Placed();
    // The three still standing plus the three read; the monster from the last record is therefore
    // at index 5.
    ASSERT_EQ(placed.size(), 6u) << "reading adds to what is there";
    // Its agent puts it onto the walkable mesh below the point read.
    const glm::vec3 at = placed[5]->GetGameObject().GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 3.25f);
    EXPECT_FLOAT_EQ(at.z, -1);
    // The attribute keeps the text of the file, whatever the agent does to the height.
    EXPECT_EQ(placed[5]->x, "3.25");
}

TEST_F(SetMonsterTest, ReadingStopsAtARecordItCannotPlace) {
    const auto read = SetMonsterProxy::ReadRecords(
        R"(<RECORDS><RECORD monsterid="220000001" rotate="0" x="1" y="0" z="1"/><RECORD monsterid="x" x="1" y="0" z="1"/><RECORD monsterid="220000001" rotate="0" x="2" y="0" z="2"/></RECORDS>)");
    ASSERT_TRUE(read);
    // The second record has no number as its monster id. Reading ends there and keeps the first,
    // and the third is lost although it is well formed.
    EXPECT_EQ(read->size(), 1u);
    // Broken XML or another root element gives no result at all, which differs from an empty list.
    EXPECT_FALSE(SetMonsterProxy::ReadRecords("<RECORDS><RECORD"));
    EXPECT_FALSE(SetMonsterProxy::ReadRecords("<OTHER/>"));
    // A monster the table lacks stops the placing there.
    std::ofstream(SetMonsterProxy::DeployFilePath())
        << R"(<RECORDS><RECORD monsterid="220000001" rotate="0" x="1" y="0" z="1"/><RECORD monsterid="42" rotate="0" x="1" y="0" z="1"/><RECORD monsterid="220000001" rotate="0" x="2" y="0" z="2"/></RECORDS>)";
    // The stream above was a temporary, so the file is closed by now. 42 is a number and passes
    // the reading; only the placing fails on it, after the first monster and before the third.
    proxy.ReadXML();
    Frames(2);
    EXPECT_EQ(Placed().size(), 1u);
    // Without a file nothing happens.
    fs::remove(SetMonsterProxy::DeployFilePath());
    proxy.ReadXML();
    Frames(2);
    // Still the one monster from before: a missing file neither adds nor removes.
    EXPECT_EQ(Placed().size(), 1u);
    EXPECT_TRUE(proxy.xml.empty());
}

TEST_F(SetMonsterTest, TheWindowOpensOnItsNotificationAndItsButtonsWork) {
    SetMonsterMediator::RegisterWith(gathered);
    auto* mediator = dynamic_cast<SetMonsterMediator*>(gathered.RetrieveMediator(SetMonsterMediator::NAME));
    // The cast gives null both for a missing mediator and for one of another type.
    ASSERT_NE(mediator, nullptr);
    NotifyFacade(NotificationConstant::UI_SETMONSTERVIEWC_OPEN);
    Frames(3);
    // The view is fetched only after some frames, as the notification merely starts the opening.
    SetMonsterView* view = mediator->View();
    ASSERT_NE(view, nullptr);
    // The fields not filled in here keep what the window opens with, which has to come to one
    // monster.
    view->Monsterid->SetText("220000001");
    view->Groupid->SetText("9");
    view->Interval->SetText("100");
    view->Rotate->SetText("15");
    view->Tag->SetText("t");
    // Calls the handler directly and without event data, so it must work with null.
    PointerClickListener::Get(view->AddMonsterBtn->GetGameObject()).onClick(nullptr);
    Frames(2);
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_EQ(Placed()[0]->groupId, "9");
    EXPECT_EQ(Placed()[0]->tag, "t");
    PointerClickListener::Get(view->ExportXMLBtn->GetGameObject()).onClick(nullptr);
    // Checked without a frame in between: the export writes during the click.
    EXPECT_TRUE(fs::exists(SetMonsterProxy::DeployFilePath()));
    PointerClickListener::Get(view->CloseBtn->GetGameObject()).onClick(nullptr);
    Frames(2);
    // From here on the view pointer is stale; only the mediator and the manager may be asked.
    EXPECT_EQ(mediator->View(), nullptr);
    EXPECT_EQ(UIManager::GetUI(SetMonsterView::kAssetName), nullptr) << "destroyed on closing";
}

}  // namespace

#endif
