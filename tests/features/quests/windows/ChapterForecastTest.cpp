/*
 * Drives the chapter forecast from ShowChapterForecastView to the notification that lets a task go
 * on, with title effects read from bundles that SetUp writes under the test's root. Show starts a
 * forecast and waits until it plays; the tests then step game time, read the order of events back
 * through Told and check that the three canvas layers are hidden during the title and shown
 * afterwards. The last test builds the ChapterForecastView_2 and ChapterForecastView_3 pair by
 * hand and holds it to a fixed timeline.
 */
#include <any>
#include <filesystem>
#include <string>
#include <vector>

#include "QuestWindowsFixture.h"
#include "assets/AssetBundleManager.h"
#include "assets/AssetBundleManagerSettings.h"
#include "assets/AssetLoader.h"
#include "assets/ResourcesMgr.h"
#include "assets/patch/UpdateGame.h"
#include "features/quests/windows/ChapterForecastView.h"
#include "features/quests/windows/ChapterForecastView_2.h"
#include "features/quests/windows/ChapterForecastView_3.h"
#include "host/anim/ModelTemplate.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Application.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "ui/screen/UIManager.h"

namespace quest_windows_test {
namespace {

namespace fs = std::filesystem;

// The title effects come from a package of effect bundles: ChapterTitle01 plays its title on the
// animator of its child "02" for two seconds; ChapterTitleBare has no such child.
class ChapterForecastTest : public QuestWindowsTest {
protected:
    static constexpr double kTitleSeconds = 2.0;

    void SetUp() override {
        QuestWindowsTest::SetUp();
        package = root / "package";
        fs::create_directories(package / "b");
        host::Application::SetDataPath(package);
        AssetBundleManagerSettings::ResetForTests();
        AssetBundleManagerSettings::GetSettings()->m_LoadMode = AssetBundleLoadMode::StreamingAssets;
        // EffectBundle adds to the version dictionaries through UpdateGame::Instance(), so the
        // instance has to exist before the first bundle is written.
        UpdateGame::Ensure();
        ChapterForecastView::Register();
        host::ModelTemplate::RegisterTemplateComponents();
        EffectBundle(
            "ChapterTitle01",
            R"({"name": "ChapterTitle01", "children": [{"name": "02", "components": [{"type": "Animator",
                        "controller": {"name": "Title", "states": [{"name": "Play", "length": 2, "loop": false}]}}]}]})");
        EffectBundle("ChapterTitleBare", R"({"name": "ChapterTitleBare", "children": [{"name": "01"}]})");
        EffectBundle("words_appear", Words("words_appear", 1.5));
        EffectBundle("words_disappear", Words("words_disappear", 1.0));
    }
    void TearDown() override {
        AssetBundles::Manager::AssetLoader::ResetForTests();
        AssetBundleManager::ResetForTests();
        ResourcesMgr::ResetForTests();
        UpdateGame::ResetForTests();
        AssetBundleManagerSettings::ResetForTests();
        QuestWindowsTest::TearDown();
    }
    // Only the file name is lowercased, the entry inside keeps its case: ChapterTitle01 becomes
    // effect_bundle_chaptertitle01.bundle with an entry ending in ChapterTitle01.json. A failed
    // write returns before either version dictionary gets the bundle.
    void EffectBundle(const std::string& name, const std::string& json) {
        std::string file = "effect_bundle_" + name + ".bundle";
        for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        host::BundleWriter writer;
        writer.Add("Assets/Kelvast/Effect/other/" + name + ".json", json);
        std::string error;
        ASSERT_TRUE(writer.Write(package / "b" / file, error)) << error;
        AssetBundleInfo info;
        info.name = file;
        info.directory = "b";
        info.crc = 7;
        // The same info, crc included, goes into both dictionaries, so the net and local versions
        // of the bundle agree.
        UpdateGame::Instance()->_netVersionDict.Add(info);
        UpdateGame::Instance()->_localVersionDict.Add(info);
    }

    // A word effect whose clip lasts that long.
    static std::string Words(const std::string& name, double seconds) {
        return R"({"name": ")" + name +
               R"(", "children": [{"name": "Text", "components": [{"type": "Animator",
            "controller": {"name": "Words", "states": [{"name": "Play", "length": )" +
               std::to_string(seconds) + R"(, "loop": false}]}}]}]})";
    }

    static ChapterForecastView* View() {
        // Looked up anew on each call, because the view's object goes away some frames after
        // closing and a pointer kept across frames could dangle.
        host::GameObject* object = ChapterForecastView::go.Get();
        return object ? object->GetComponent<ChapterForecastView>() : nullptr;
    }
    static bool LayersShown() {
        for (const CanvasLayerOption layer :
             {CanvasLayerOption::Dynamic, CanvasLayerOption::Game, CanvasLayerOption::System})
            if (!UIManager::GetCanvasLayer(layer)->IsEnabled()) return false;
        return true;
    }
    // Not the negation of LayersShown: with one layer on and two off both return false, so a
    // half-switched set fails whichever of the two is expected.
    static bool LayersHidden() {
        for (const CanvasLayerOption layer :
             {CanvasLayerOption::Dynamic, CanvasLayerOption::Game, CanvasLayerOption::System})
            if (UIManager::GetCanvasLayer(layer)->IsEnabled()) return false;
        return true;
    }
    // The forecast of the task's chapter is up.
    void Show(std::int32_t task) {
        Walking(task);
        ChapterForecastView::ShowChapterForecastView(Row(task).noticeId, task);
        ASSERT_TRUE(FramesUntil([] { return View() && View()->Playing(); }));
    }
    // What the forecast told, in order: "STATE true", "STATE false", "LOADED" and "CLOSE <task>".
    std::vector<std::string> Told() const {
        std::vector<std::string> told;
        for (const auto& h : facade->heard) {
            if (h.name == N::OPEN_NPCDIALOGPANEL_STATE) {
                // The pointer form of any_cast gives null on a type mismatch instead of throwing,
                // so a body of another type reads as "STATE false" here and as "CLOSE ?" below.
                const bool* on = std::any_cast<bool>(&h.body);
                told.push_back(std::string("STATE ") + (on && *on ? "true" : "false"));
            } else if (h.name == N::CHAPTER_FORCAST_LOADED) {
                told.push_back("LOADED");
            } else if (h.name == N::CLOSE_CHAPTER_PANEL_FROMTASKEND) {
                const auto* id = std::any_cast<std::int32_t>(&h.body);
                told.push_back("CLOSE " + (id ? std::to_string(*id) : std::string("?")));
            }
        }
        return told;
    }
    bool Closed() const { return !View() || !View()->Playing(); }

    fs::path package;
};

TEST_F(ChapterForecastTest, ATaskThatWaitsGoesOnOnlyAfterTheTitleHasRunToItsEndAndTheLayersAreBack) {
    Show(kChapterTask);
    // Show returns once Playing() holds, which does not say that the animator is found; waiting
    // for ani starts the two-second count at the right moment.
    ASSERT_TRUE(FramesUntil([] { return View() && View()->ani.Get() != nullptr; }));
    EXPECT_TRUE(LayersHidden());
    EXPECT_EQ(Told(), (std::vector<std::string>{"STATE true", "LOADED"}));
    // 1.8 seconds are 54 frames and the 0.4 below another 12, which pins the close between 1.8 and
    // 2.2 seconds for a clip of 2.
    StepFor(kTitleSeconds - 0.2);
    EXPECT_FALSE(Closed());
    EXPECT_TRUE(LayersHidden());
    StepFor(0.4);
    EXPECT_TRUE(Closed());
    EXPECT_TRUE(LayersShown());
    EXPECT_EQ(Told(), (std::vector<std::string>{"STATE true", "LOADED", "STATE false", "CLOSE 48220"}));
    EXPECT_TRUE(FramesUntil([] { return !View(); }));
}

TEST_F(ChapterForecastTest, ATaskThatGoesOnAtOnceIsToldBeforeTheForecastIsUpAndNotAgainAtTheEnd) {
    Show(kChapterAutoTask);
    // Row 48221 has isNoticeAuto 1, so CLOSE comes first. The list after the title still holds a
    // single CLOSE; a second would tell the task to go on twice.
    EXPECT_EQ(Told(), (std::vector<std::string>{"CLOSE 48221", "STATE true", "LOADED"}));
    StepFor(kTitleSeconds + 0.3);
    EXPECT_TRUE(Closed());
    EXPECT_EQ(Told(), (std::vector<std::string>{"CLOSE 48221", "STATE true", "LOADED", "STATE false"}));
    EXPECT_TRUE(LayersShown());
}

TEST_F(ChapterForecastTest, AForecastDeactivatedWhilePlayingClosesOnTheNextFrame) {
    Show(kChapterTask);
    ASSERT_TRUE(FramesUntil([] { return View() && View()->ani.Get() != nullptr; }));
    View()->GetGameObject().SetActive(false);
    Frame();
    EXPECT_TRUE(Closed());
    EXPECT_TRUE(LayersShown());
    EXPECT_EQ(Told().back(), "CLOSE 48220");
}

TEST_F(ChapterForecastTest, AForecastThatCannotPlayClosesAtOnceRestoresTheLayersAndLetsTheTaskGoOn) {
    struct Case {
        std::int32_t task;
        const char* logged;
    };
    // Each row breaks another link between task and title: 48222 points at notice 48239, which has
    // no subtitle row; notice 48231 has an empty Effect; the effect of 48232 has only a child
    // "01"; 48233 names an effect for which SetUp writes no bundle.
    const Case cases[] = {
        {48222, "notice 48239 has no subtitle row"},
        {48223, "subtitle 48231 names no title effect"},
        {48224, "has no animator on its child \"02\""},
        {48225, "title effect ChapterTitleGone did not load"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        // Told reads everything heard so far, so the record is emptied to compare each case on its
        // own.
        facade->heard.clear();
        Walking(c.task);
        ChapterForecastView::ShowChapterForecastView(Row(c.task).noticeId, c.task);
        ASSERT_TRUE(FramesUntil([&] { return Heard(N::CLOSE_CHAPTER_PANEL_FROMTASKEND) == 1; }));
        EXPECT_EQ(Told(), (std::vector<std::string>{"STATE true", "LOADED", "STATE false",
                                                    "CLOSE " + std::to_string(c.task)}));
        EXPECT_TRUE(LayersShown());
        EXPECT_TRUE(Logged(c.logged));
        ASSERT_TRUE(FramesUntil([] { return !View(); }));
    }
}

TEST_F(ChapterForecastTest, TheFixedTimingPairClearsItsMaskPlaysTheWordsAndFadesOutOnTime) {
    host::GameObject& outer = host::GameObject::Create("ChapterPair");
    // The tree is built inactive so that activation finds both components and Sprite_Mask in
    // place. As the mask's alpha is set to 0 beforehand, the 1 read after SetActive(true) has to
    // come from the activation.
    outer.SetActive(false);
    host::GameObject& inner = host::GameObject::Create("Words", &outer);
    host::GameObject& sprite = host::GameObject::Create(ChapterForecastView_2::kHiddenSprite, &inner);
    host::Image& mask = host::GameObject::Create("Sprite_Mask", &outer).AddComponent<host::Image>();
    mask.color.a = 0;
    auto& words = inner.AddComponent<ChapterForecastView_3>();
    auto& pair = outer.AddComponent<ChapterForecastView_2>();
    pair.Sprite_Mask = &mask;
    // The handle turns false once the pair is destroyed, while the plain reference would dangle,
    // so the last checks use the handle.
    const host::Handle<ChapterForecastView_2> alive(&pair);
    outer.SetActive(true);
    EXPECT_EQ(words.parent.Get(), &pair);
    EXPECT_FLOAT_EQ(mask.color.a, 1);
    StepFor(1.9);
    EXPECT_GT(mask.color.a, 0);
    EXPECT_FALSE(words.Effect_Appear);
    StepFor(0.2);
    EXPECT_FLOAT_EQ(mask.color.a, 0);
    // The effects load over some frames, so the times below count from here and not from the
    // activation.
    ASSERT_TRUE(FramesUntil([&] { return words.Effect_Appear.Get() != nullptr; }));
    host::GameObject& appear = *words.Effect_Appear.Get();
    host::GameObject& disappear = *words.Effect_Disappear.Get();
    EXPECT_TRUE(appear.ActiveSelf());
    EXPECT_FALSE(disappear.ActiveSelf());
    // The appearing words stay up for 4.4 to 4.6 seconds, well beyond their 1.5-second clip,
    // before the disappearing ones replace them.
    StepFor(4.4);
    EXPECT_TRUE(appear.ActiveSelf());
    StepFor(0.2);
    EXPECT_FALSE(appear.ActiveSelf());
    EXPECT_TRUE(disappear.ActiveSelf());
    StepFor(0.8);
    EXPECT_FLOAT_EQ(mask.color.a, 0);
    StepFor(0.2);
    EXPECT_GT(mask.color.a, 0);
    EXPECT_TRUE(sprite.ActiveSelf());
    // Counted from the loaded effects, the sprite is off by 7.6 seconds (4.4 + 0.2 + 0.8 + 0.2 +
    // 2.0), and the pair still lives at 9.3 seconds and is gone by 9.7.
    StepFor(2.0);
    EXPECT_FALSE(sprite.ActiveSelf());
    StepFor(1.7);
    EXPECT_TRUE(alive);
    StepFor(0.4);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace quest_windows_test
