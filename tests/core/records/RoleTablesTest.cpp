/*
 * Checks the role tables in the fixture bundle against what the role screens need from them, so a
 * failure here usually points at the data and not at a parser. The fixture loads the bundle, and
 * the tests then read tables through StaticDataManager and follow ids from one table into another.
 * The last test needs no tables: it registers atlases by hand and checks how a skill finds its
 * icon.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton/TestReset.h"
#include "base/sprite/SpriteLoader.h"
#include "core/data/StaticDataManager.h"
#include "core/records/CareerPo.h"
#include "core/records/DressPo.h"
#include "core/records/NewSkillPo.h"
#include "core/records/ResourcePo.h"
#include "core/records/SchoolPo.h"
#include "core/records/SystemParamPo.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Engine.h"
#include "host/widgets/Resources.h"

namespace {

// The tables the role screens read, as the fixture bundle carries them.
class RoleTablesTest : public ::testing::Test {
protected:
    // State is reset before the folder is set and the bundle loaded, so every test starts from the
    // same tables. If loading fails, the ASSERT makes gtest skip the test body, which would
    // otherwise read tables that are not there.
    void SetUp() override {
        TestReset::All();
        host::BundleRegistry::SetFolder(CLIENT_BUNDLE_DIR);
        std::string error;
        ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) << error;
    }
    void TearDown() override {
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        TestReset::All();
    }
    static StaticDataManager& Data() { return StaticDataManager::Instance(); }

    // Must stay above engine_, which is constructed with it: members are built in this order and
    // destroyed in reverse.
    host::ManualClock clock_;
    host::Engine engine_{clock_};
};

// Keeps empty parts, so a||b gives three, and an empty text gives one empty part, never an empty
// list. On the last part end is npos and substr cuts the oversized length to what is left.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

TEST_F(RoleTablesTest, CareersOneToSixInIdOrderWithTheirModelsInTheResourceTable) {
    const std::vector<CareerPo>& careers = Data().GetStaticData<CareerPo>();
    ASSERT_EQ(careers.size(), 6u);
    for (std::size_t i = 0; i < careers.size(); ++i) {
        const CareerPo& career = careers[i];
        SCOPED_TRACE(career.id);
        // Ids follow the position without gaps, which is why careers[3] below is career 4.
        EXPECT_EQ(career.id, static_cast<int>(i) + 1);
        EXPECT_FALSE(career.name.empty());
        EXPECT_FALSE(career.CareerPosition.empty());
        EXPECT_EQ(career.editImageSwitch, career.id == 4 ? 1 : 0);
        // createModel is a text column, unlike the other four, so std::stoi would throw if it held
        // no number.
        for (int resource : {career.defaultModel, career.defaultWeapon, std::stoi(career.createModel),
                             career.createTeXiao1, career.createTeXiao2})
            EXPECT_NE(Data().GetStaticData<ResourcePo>(resource), nullptr) << resource;
    }
    const CareerPo& editing = careers[3];
    EXPECT_EQ(Split(editing.editImageRole, '|').size(), 2u);
    EXPECT_EQ(Split(editing.editImageCam, '|').size(), 2u);
    // Joins both columns and checks their four groups together; each must hold three
    // comma-separated numbers, the form ParsePlacement accepts.
    for (const std::string& group : Split(editing.editImageRole + "|" + editing.editImageCam, '|'))
        EXPECT_EQ(Split(group, ',').size(), 3u) << group;
}

TEST_F(RoleTablesTest, SchoolsByCareerAndTheirCoreSkills) {
    // The pointers refer to records owned by the manager's table, so they are good only while it
    // stays loaded.
    std::map<int, std::vector<const SchoolPo*>> byCareer;
    for (const SchoolPo& school : Data().GetStaticData<SchoolPo>())
        byCareer[school.career].push_back(&school);
    // Indexing a missing career inserts an empty list, so the size check fails cleanly instead of
    // throwing.
    EXPECT_EQ(byCareer[1].size(), 2u);
    EXPECT_EQ(byCareer[4].size(), 3u);
    int shortCore = 0;
    for (const auto& [career, schools] : byCareer) {
        for (const SchoolPo* school : schools) {
            SCOPED_TRACE(school->id);
            EXPECT_FALSE(school->descrip.empty());
            EXPECT_FALSE(school->minuteDescrip.empty());
            const std::vector<std::string> core = Split(school->coreSkill, '|');
            // Counted instead of failed on the spot, because one school in the data is known to be
            // short. ParseCoreSkills gives nullopt for such a list, so its users need to cope with
            // that.
            if (core.size() != 3) ++shortCore;
            for (const std::string& id : core) {
                const NewSkillPo* skill = Data().GetStaticData<NewSkillPo>(std::stoi(id));
                ASSERT_NE(skill, nullptr) << id;
                EXPECT_FALSE(skill->name.empty());
                EXPECT_FALSE(skill->icon.empty());
            }
        }
    }
    EXPECT_EQ(shortCore, 1) << "one school lists two core skills";
}

TEST_F(RoleTablesTest, CreationDressesAndFacePresets) {
    const SystemParamPo* dresses = Data().GetStaticData<SystemParamPo>(128);
    ASSERT_NE(dresses, nullptr);
    const std::vector<std::string> values = Split(dresses->param, '|');
    // Career 6 reads index 2 * 6 - 2 = 10, so eleven values are the least that serve all six
    // careers.
    ASSERT_GE(values.size(), 11u);
    // Index 6, the dress of career 4.
    const DressPo* faceDress = Data().GetStaticData<DressPo>(std::stoi(values[2 * 4 - 2]));
    ASSERT_NE(faceDress, nullptr);
    EXPECT_NE(faceDress->useFace, 0);
    EXPECT_EQ(faceDress->textureid, "1001_1");
    EXPECT_NE(Data().GetStaticData<ResourcePo>(faceDress->resourceId), nullptr);
    // The rows FacePresetParamId hands out for careers 1 to 6. Each code must have four digits
    // from 1 to 3, one for each place that FaceDigits reads.
    for (int id : {445, 446, 447, 448}) {
        const SystemParamPo* presets = Data().GetStaticData<SystemParamPo>(id);
        ASSERT_NE(presets, nullptr) << id;
        for (const std::string& code : Split(presets->param, '|')) {
            ASSERT_EQ(code.size(), 4u) << id << " " << code;
            for (char digit : code) EXPECT_TRUE(digit >= '1' && digit <= '3') << id << " " << code;
        }
    }
    EXPECT_EQ(Split(Data().GetStaticData<SystemParamPo>(447)->param, '|').front(), "1321");
}

// Registers its own atlases, so it does without the fixture but has to reset the shared resources
// itself, before and after.
TEST(NewSkillPoTest, IconComesFromTheClansSkillAtlas) {
    TestReset::All();
    host::Resources::ResetForTests();
    host::Resources::Instance().AddAtlas("SpriteSheet/skill_icon_shaolin", {"skill_40101"});
    host::Resources::Instance().AddAtlas("SpriteSheet/skill_icon_xueshan", {"other"});
    host::Resources::Instance().AddAtlas("SpriteSheet/", {"skill_40101"});
    NewSkillPo skill;
    skill.icon = "skill_40101";
    struct Case {
        int clan;
        std::optional<host::Sprite> sprite;
    };
    // Clans 7 and 0 have no atlas name of their own and end up with the bare prefix, which is
    // registered above for that reason. Clan 1 gets no sprite although the bare-prefix atlas holds
    // one of the same name, so a missing icon does not fall back to it.
    for (const Case& c : {Case{4, host::Sprite{"SpriteSheet/skill_icon_shaolin", "skill_40101"}},
                          Case{1, std::nullopt}, Case{7, host::Sprite{"SpriteSheet/", "skill_40101"}},
                          Case{0, host::Sprite{"SpriteSheet/", "skill_40101"}}}) {
        EXPECT_EQ(skill.GetSkillIcon(c.clan), c.sprite) << c.clan;
    }
    host::Resources::ResetForTests();
    TestReset::All();
}

}  // namespace
