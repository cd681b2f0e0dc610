#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assets/BundleWorld.h"
#include "base/log/DebugUtil.h"
#include "host/anim/ModelTemplate.h"
#include "host/log/Log.h"
#include "host/nav/NavMesh.h"
#include "host/physics/Physics.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Template.h"
#include "support/FileText.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/host/nav/TestMapFixture.h"
#include "tests/world/RealmReports.h"
#include "ui/tips/PopTips.h"
#include "world/PlayerSeams.h"
#include "world/WorldSeams.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Horse.h"
#include "world/characters/Player.h"
#include "world/characters/RoleType.h"
#include "world/scene/SceneController.h"
#include "world/scene/WorldLayers.h"

// Players on the test map with the rows they wear and ride: resource rows of mounts, weapons and
// a wing, a wing dress with its jump effects (the fixture table), and the models of the parts in
// the template cache, except the late mount, which loads from its bundle over frames.
class PlayerWorld : public BundleWorld {
protected:
    static constexpr int kHeroId = 41;
    // Mounts: a saddle with a rider position and a riding pose; one without either; one from its
    // bundle; one without a model.
    static constexpr int kHorse = 6001;
    static constexpr int kBareHorse = 6002;
    static constexpr int kLateHorse = 6003;
    // Weapons: a sword on the right hand, a pair (left and right rows), one on a bone the body lacks.
    static constexpr int kSword = 3101;
    static constexpr int kPair = 3102;
    static constexpr int kLeftBlade = 3103;
    static constexpr int kRightBlade = 3104;
    static constexpr int kTailSword = 3105;
    static constexpr int kWing = 4001;
    // The wing dresses of the fixture table: every column filled, and some columns 0.
    static constexpr int kWingDress = 5001;
    static constexpr int kPlainWingDress = 5002;
    static constexpr int kBodyDress = 2001;

    void SetUp() override {
        BundleWorld::SetUp();
        host::Log::ResetForTests();
        host::Log::BindMainThread();
        host::Log::Subscribe([this](const std::string& message, const std::string&, host::LogType) {
            logged.push_back(message);
        });
        DebugUtil::isDebug = true;
        host::ModelTemplate::RegisterTemplateComponents();
        WorldLayers::Define();
        host::BundleWriter tables;
        tables.Add("Config/Resource.xml", R"(<RECORDS>
            <R id="6001" name="白马" profab="Horse" type="1" bonePath="Saddle" horsePos="0|1|0.5" horseRide="1"/>
            <R id="6002" name="黑马" profab="Horse" type="1" bonePath="Saddle"/>
            <R id="6003" name="迟马" profab="Latehorse" type="1" bonePath="Saddle"/>
            <R id="3101" name="长剑" profab="Sword" type="1" bonePath="Bip001 R Hand"/>
            <R id="3102" name="双刀" profab="3104|3103" type="1" bonePath="Bip001 R Hand"/>
            <R id="3103" name="左刀" profab="Blade" type="1" bonePath="Bip001 L Hand"/>
            <R id="3104" name="右刀" profab="Blade" type="1" bonePath="Bip001 R Hand"/>
            <R id="3105" name="尾剑" profab="Sword" type="1" bonePath="Bip001 Tail"/>
            <R id="4001" name="翅膀" profab="Wing" type="1"/>
            <R id="1101" name="长袍" profab="Robe" type="1"/></RECORDS>)");
        // The first row names every column the table's rows use.
        tables.Add("Config/Dress.xml", R"(<RECORDS>
            <R id="5001" type="3" textureid="" useFace="0" resourceId="4001" showInterval="2500"/>
            <R id="2001" type="1" textureid="1002_1" useFace="0" resourceId="1101" showInterval="0"/>
            <R id="5003" type="3" textureid="" useFace="0" resourceId="4003" showInterval="999"/></RECORDS>)");
        tables.Add("Config/FlyingEffect.xml", FixtureText("config/normal/FlyingEffect.xml"));
        tables.Add("Config/SystemParam.xml", FixtureText("config/normal/SystemParam.xml"));
        std::string error;
        const fs::path file = package / "tables" / StaticDataManager::kNormalBundle;
        fs::create_directories(file.parent_path());
        ASSERT_TRUE(tables.Write(file, error)) << error;
        ASSERT_TRUE(host::BundleRegistry::Open(StaticDataManager::kNormalBundle, file, error)) << error;
        ResourcesMgr::getInstance().initResourcePoMap();
        BundleOf("mode_bundle_latehorse.bundle",
                 {{"Models/Latehorse.prefab", R"({"name": "Late", "children": [{"name": "Saddle"}]})"}});
        Cache(kHorse, R"({"name": "White", "children": [{"name": "Saddle"}]})");
        Cache(kBareHorse, R"({"name": "Black", "children": [{"name": "Saddle"}]})");
        Cache(kSword, R"({"name": "Sword"})");
        Cache(kLeftBlade, R"({"name": "LeftBlade"})");
        Cache(kRightBlade, R"({"name": "RightBlade"})");
        Cache(kWing, R"({"name": "Feathers", "children": [{"name": "Tip"}]})");
        // The animator overrides of clans 1 and 2.
        Cache(160001, R"({"name": "160001", "clips": []})");
        Cache(160007, R"({"name": "160007", "clips": []})");
        map = &LoadTestMap(CLIENT_FIXTURE_DIR);
        host::NavMesh::SetActive(
            host::NavMesh::Build(host::Physics::CollectTriangles(1u << WorldLayers::NAV)));
        SceneController::curUid = kHeroId;
    }
    void TearDown() override {
        host::NavMesh::SetActive(nullptr);
        WorldSeams::ResetForTests();
        PlayerSeams::ResetForTests();
        SceneController::ResetForTests();
        host::TweenManager::ResetForTests();
        host::Template::ResetComponentsForTests();
        BundleWorld::TearDown();
        DebugUtil::isDebug = false;
        host::Log::ResetForTests();
    }

    static std::string FixtureText(const std::string& path) {
        return test::ReadFile(std::string(CLIENT_FIXTURE_DIR) + "/" + path);
    }
    static void Cache(int id, std::string text) {
        ResourcesMgr::getInstance().addTemplate(
            id, std::make_shared<host::TextAsset>(host::TextAsset{std::to_string(id), std::move(text)}));
    }

    // A player of the class on the test map's ground (or the hero, with the hero's id), with a body:
    // two hand bones and a skinned mesh.
    template <class T = Player>
    T& MakePlayer(int id, glm::vec3 at = {2, 0, 2}) {
        auto& object = host::GameObject::Create("player");
        object.GetTransform().SetPosition(at);
        T& player = object.template AddComponent<T>();
        player.characterVo = std::make_shared<CharacterVo>();
        player.characterVo->id = id;
        player.characterVo->type = RoleType::PLAYER;
        player.characterVo->batHp = 100;
        player.characterVo->clanId = 1;
        return player;
    }
    static host::GameObject& Body() {
        host::GameObject& body = host::GameObject::Create("Body");
        host::GameObject::Create("Bip001 R Hand", &body);
        host::GameObject::Create("Bip001 L Hand", &body);
        auto& skin = host::GameObject::Create("Skin", &body).AddComponent<host::SkinnedMeshRenderer>();
        skin.materials.push_back(host::Material{"role_body", "MyMobile/Role", {}, {}, {}});
        return body;
    }
    static void Dress(Player& player) {
        player.addModelObj(Body(), player.Trans().Position(), player.Trans().EulerAngles(), false);
    }
    // The mounts that live in the scene.
    int MountsInScene() const {
        int count = 0;
        for (const Horse* mount : engine->FindObjectsOfType<Horse>())
            count += !mount->hasDestroyed && !mount->GetGameObject().IsDestroyRequested();
        return count;
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : logged)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // What hangs on a bone of the body (destroyed weapons leave at the end of the frame).
    static host::GameObject* Weapon(host::GameObject& body, const std::string& bone) {
        host::GameObject* hand = body.FindChild(bone);
        for (std::size_t i = hand ? hand->ChildCount() : 0; i > 0; --i) {
            if (!hand->GetChild(i - 1).IsDestroyRequested()) return &hand->GetChild(i - 1);
        }
        return nullptr;
    }

    host::GameObject* map = nullptr;
    std::vector<std::string> logged;
    // The hero's notifications to the game's screens.
    NotificationCapture notified{{"OnUseJumpfly4"}};

    // The tips waiting to float up, in the order they were shown.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
    std::vector<std::string> Notes() const {
        std::vector<std::string> names;
        for (const host::Notification& heard : notified.Heard()) names.push_back(heard.Name());
        return names;
    }
};

// The same, with the client connected to a loopback realm that records every request.
class PlayerNetTest : public PlayerWorld {
protected:
    static constexpr std::int32_t kHeartbeat = 18205;
    static constexpr std::int32_t kRoleHeartbeat = 18202;
    static constexpr std::int32_t kMovePos = 18102;
    static constexpr std::int32_t kJumpPos = 18108;

    void SetUp() override {
        PlayerWorld::SetUp();
        loopback.Connect(*engine);
    }
    void TearDown() override {
        loopback.Disconnect();
        PlayerWorld::TearDown();
    }

    // Heartbeats and the once-a-second position reports come as the clock goes, not as a test acts.
    static bool IsPeriodic(std::int32_t id) {
        return id == kHeartbeat || id == kRoleHeartbeat || id == kMovePos || id == kJumpPos;
    }
    // The mount and movement requests: the scene's, not the clock's.
    static bool IsActedRequest(std::int32_t id) { return id >= 18100 && id < 18400 && !IsPeriodic(id); }
    static std::int32_t IdOf(const realm::Bytes& payload) { return RealmReports::IdOf(payload); }
    // The mount and movement requests sent since the last call.
    std::vector<realm::Bytes> RequestsUntilMarker() { return loopback.UntilMarker(&IsActedRequest); }
    std::vector<std::int32_t> RequestIdsUntilMarker() {
        std::vector<std::int32_t> ids;
        for (const auto& payload : RequestsUntilMarker()) ids.push_back(IdOf(payload));
        return ids;
    }

    RealmReports loopback;
};
