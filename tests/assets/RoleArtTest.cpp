// The resource table's rows for the role screens reach the art the package carries: the role model
// under each career's model and weapon ids, and the clans' animator override.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BundleWorld.h"
#include "assets/ResourcesMgr.h"
#include "host/anim/ModelTemplate.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "host/widgets/Template.h"

namespace {

std::string ReadSource(const std::string& path) {
    std::ifstream file(std::string(CLIENT_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The records between the table's root tags.
std::string Records(const std::string& table) {
    const auto open = table.find("<RECORDS>");
    const auto close = table.rfind("</RECORDS>");
    if (open == std::string::npos || close == std::string::npos) return {};
    return table.substr(open + 9, close - open - 9);
}

class RoleArtTest : public BundleWorld {
protected:
    void SetUp() override {
        BundleWorld::SetUp();
        host::ModelTemplate::RegisterTemplateComponents();
        BundleOf("mode_bundle_rolemodel.bundle",
                 {{"RoleModel.json", ReadSource("fixtures/demo/rolemodel/RoleModel.json")}});
        BundleOf("player_animator_bundle_clanrole.bundle",
                 {{"ClanRole.overrideController",
                   ReadSource("fixtures/demo/clananimator/ClanRole.overrideController")}});
        ResourceRows(Records(ReadSource("fixtures/config/normal/Resource.xml")));
    }
    void TearDown() override {
        host::Template::ResetComponentsForTests();
        BundleWorld::TearDown();
    }

    AssetObject Load(std::int32_t id, AssetType type) {
        AssetObject loaded;
        bool called = false;
        ResourcesMgr::getInstance().getTemplateAsync(
            id,
            [&](AssetObject asset) {
                called = true;
                loaded = std::move(asset);
            },
            type);
        for (int i = 0; i < 10 && !called; ++i) Frame();
        EXPECT_TRUE(called) << id;
        return loaded;
    }
};

TEST_F(RoleArtTest, EveryCareerModelAndWeaponIdLoadsTheRoleModel) {
    // defaultModel, createModel and defaultWeapon of careers 1 to 6.
    for (std::int32_t id : {1001, 1002, 1003, 1004, 1005, 1006, 1101, 1102, 1103, 1104, 1105, 1106, 3001,
                            3002, 3003, 3004, 3005, 3006}) {
        SCOPED_TRACE(id);
        AssetObject asset = Load(id, AssetType::Prefab);
        ASSERT_NE(asset, nullptr);
        std::shared_ptr<const host::Template> model = host::Template::Parse(asset->text);
        EXPECT_EQ(model->Name(), "RoleModel");
        host::GameObject& made = model->Instantiate(nullptr);
        EXPECT_NE(made.GetComponentInChildren<host::SkinnedMeshRenderer>(true), nullptr);
    }
}

TEST_F(RoleArtTest, EachClanAnimatorIdLoadsAnOverrideOfClips) {
    for (std::int32_t id : {160001, 160002, 160003, 160005, 160006, 160007}) {
        SCOPED_TRACE(id);
        AssetObject asset = Load(id, AssetType::AnimatorOverrideController);
        ASSERT_NE(asset, nullptr);
        std::string error;
        auto clips = host::ModelTemplate::ParseOverride(asset->text, error);
        ASSERT_TRUE(clips) << error;
        EXPECT_EQ(clips->clips.count("Idle"), 1u);
    }
}

}  // namespace
