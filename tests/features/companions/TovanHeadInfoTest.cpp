// The pooled companion head: an owned companion's frame, portrait and marks, the plain frame of
// one not owned, the lock effect when the companion becomes locked, and the tap that hands the
// cell to its list; and the album's skill cell.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "TovanFixture.h"
#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleManagerSettings.h"
#include "assets/AssetLoader.h"
#include "assets/ResourcesMgr.h"
#include "assets/patch/AssetBundleInfo.h"
#include "assets/patch/UpdateGame.h"
#include "camera/EffectController.h"
#include "features/companions/window/TovanHeadInfo.h"
#include "features/companions/window/album/TovanSkillInfo.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Application.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "ui/pointer/PointerClickListener.h"

namespace {

namespace fs = std::filesystem;
using AssetBundles::Manager::AssetLoader;

// Adds to the companion fixture an asset package in the test's folder with one effect bundle in
// it, so the lock effect is loaded through the asset classes from a real file.
class TovanHeadInfoTest : public TovanTest {
protected:
    void SetUp() override {
        TovanTest::SetUp();
        package = folder_ / "package";
        fs::create_directories(package / "b");
        host::Application::SetDataPath(package);
        host::Application::SetPersistentDataPath(folder_ / "data");
        AssetBundleManagerSettings::ResetForTests();
        AssetBundleManagerSettings::GetSettings()->m_LoadMode = AssetBundleLoadMode::StreamingAssets;
        UpdateGame::Ensure();
        // The lock effect, as the effect bundles hold it.
        host::BundleWriter writer;
        writer.Add("Assets/Kelvast/Effect/other/CW_suoding.json", R"({"name": "CW_suoding"})");
        std::string error;
        // A fatal failure here makes the test body be skipped while TearDown still runs, so no
        // test goes on without the bundle.
        ASSERT_TRUE(writer.Write(package / "b" / "effect_bundle_cw_suoding.bundle", error)) << error;
        AssetBundleInfo info;
        info.name = "effect_bundle_cw_suoding.bundle";
        info.directory = "b";
        info.crc = 7;
        // The same record goes into both version lists, so they agree on name, folder and crc. The
        // name and the folder b have to match where the file was written above; 7 is not computed
        // from the file.
        UpdateGame::Instance()->_netVersionDict.Add(info);
        UpdateGame::Instance()->_localVersionDict.Add(info);
        host::GameObject::Create("Effects").AddComponent<EffectController>();
    }
    void TearDown() override {
        // Resets the loaders before the version lists and the settings, which SetUp had set in the
        // opposite order, and before the base takes the proxies away.
        AssetLoader::ResetForTests();
        AssetBundleManager::ResetForTests();
        ResourcesMgr::ResetForTests();
        UpdateGame::ResetForTests();
        AssetBundleManagerSettings::ResetForTests();
        TovanTest::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }
    static TovanHeadInfo& Cell() {
        TovanHeadInfo& cell = host::GameObject::Create("Head").AddComponent<TovanHeadInfo>();
        // Bound by hand, so a test can draw the cell at once without stepping a frame first.
        cell.Bind();
        return cell;
    }
    static void Draw(TovanHeadInfo& cell, const TovanProxy::Tovan& vo) { cell.SetData(ListRecord(vo)); }
    // Relies on gb_have having no child of its own, which the lock test checks with 0 before it
    // locks.
    static std::size_t Effects(const TovanHeadInfo& cell) { return cell.gb_have->ChildCount(); }

    fs::path package;
};

TEST_F(TovanHeadInfoTest, AnOwnedCompanionShowsItsFrameAndMarksAndOneNotOwnedThePlainFrame) {
    const auto vo = Add(7, 1002, 0, 1);
    // One level below the cap of 60 for rebirth 0 at quality 4, so the companion can still use the
    // item put in the bag below and the red point is lit.
    vo->lv = 59;
    vo->isSelected = true;
    Put(106002, 1);  // an experience item: the level red point
    TovanHeadInfo& cell = Cell();
    Draw(cell, vo);
    EXPECT_EQ(cell.id, 7);
    EXPECT_EQ(cell.template_id, 1002);
    EXPECT_TRUE(cell.gb_have->ActiveSelf());
    EXPECT_FALSE(cell.gb_noHave->ActiveSelf());
    EXPECT_TRUE(cell.selected->ActiveSelf());
    EXPECT_TRUE(cell.redPoint->ActiveSelf());
    EXPECT_TRUE(cell.fightState->ActiveSelf());
    EXPECT_FALSE(cell.locked->ActiveSelf());
    EXPECT_EQ(cell.background->sprite.name, "quality_icon_4");

    // A companion not owned: the plain frame; its not-owned mark only while it is not open.
    auto absent = std::make_shared<TovanVO>();
    absent->templateId = 1001;
    absent->isOpen = false;
    // The same cell is drawn again, as a pool would do, so the marks of the owned companion must
    // be taken back. The id was left at 0 and the record is not in the model's list.
    Draw(cell, absent);
    EXPECT_EQ(cell.id, 0);
    EXPECT_FALSE(cell.gb_have->ActiveSelf());
    EXPECT_TRUE(cell.gb_noHave->ActiveSelf());
    EXPECT_FALSE(cell.redPoint->ActiveSelf());
    // Template 1001 has quality 3, but one not owned gets frame 1.
    EXPECT_EQ(cell.background->sprite.name, "quality_icon_1");
    absent->isOpen = true;
    Draw(cell, absent);
    EXPECT_FALSE(cell.gb_noHave->ActiveSelf());
}

TEST_F(TovanHeadInfoTest, TheLockEffectPlaysWhenTheCompanionBecomesLockedAndNotWhileItStaysSo) {
    const auto vo = Add(3, 1001);
    TovanHeadInfo& cell = Cell();
    // The first draw sets the unlocked state that the later draw is compared with; the effect
    // comes from the change, not from the mark.
    Draw(cell, vo);
    EXPECT_FALSE(cell.locked->ActiveSelf());
    Frames(5);
    EXPECT_EQ(Effects(cell), 0u);
    vo->isLock = 1;
    Draw(cell, vo);
    EXPECT_TRUE(cell.locked->ActiveSelf());
    Frames(5);
    ASSERT_EQ(Effects(cell), 1u);
    EXPECT_EQ(cell.gb_have->GetChild(0).Name(), "CW_suoding");
    // Drawn again while locked: no new effect is asked for; the one there stays.
    cell.gb_have->GetChild(0).SetActive(false);
    Draw(cell, vo);
    Frames(5);
    EXPECT_EQ(Effects(cell), 1u);
    // It was hidden by hand, so playing it again would show here even if the same object were
    // reused and the count stayed 1.
    EXPECT_FALSE(cell.gb_have->GetChild(0).ActiveSelf());
}

TEST_F(TovanHeadInfoTest, ATapHandsTheCellToItsList) {
    TovanHeadInfo& cell = Cell();
    DynamicInfinityItem* picked = nullptr;
    cell.OnSelectHandler = [&picked](DynamicInfinityItem* item) { picked = item; };
    Frames(1);  // the cell starts and binds its button
    Draw(cell, Add(3, 1001));
    PointerClickListener::Get(cell.btn_headSelected->GetGameObject()).onClick(nullptr);
    EXPECT_EQ(picked, &cell);
}

TEST_F(TovanHeadInfoTest, TheAlbumsSkillCellHoldsItsOwnRectangleAndStartsWithoutTexts) {
    host::GameObject& object = host::GameObject::Create("Skill");
    TovanSkillInfo& cell = object.AddComponent<TovanSkillInfo>();
    // Without this check two null pointers would pass the comparison below.
    ASSERT_NE(cell.rectTransform, nullptr);
    EXPECT_EQ(cell.rectTransform, object.GetComponent<host::RectTransform>());
    EXPECT_EQ(cell.skillName->text, "");
    EXPECT_EQ(cell.skillDes->text, "");
}

}  // namespace
