/*
 * Tests the kit that keeps preview records under string keys, each with a holder object, a camera
 * and a target from the shared texture pool. Most tests put records straight into the kit's map
 * through Add and then clear, dispose or reconfigure them. The remaining ones step frames to watch
 * the kit's timed work: data updaters, holder rotation, the team report and delayed actions. The
 * pool and DataModelManager are shared by the whole process, so counts of textures and update
 * calls depend on what else is still registered or in use.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/model/DataModelManager.h"
#include "ui/preview/TeamLeaveState.h"
#include "ui/screen/UiFixture.h"

namespace {

// The team proxy as the away-state report sees it.
class FakeTeamProxy : public host::Proxy, public TeamLeaveState {
public:
    // Both bases are needed: the facade takes the object as a Proxy, while the report's calls
    // arrive through the TeamLeaveState overrides.
    FakeTeamProxy() : host::Proxy("TeamProxy") {}
    bool inTeam = false;
    std::vector<int> sent;
    bool HasMyTeam() const override { return inTeam; }
    void RequestTeamRoleLeaveStateSetting(int state) override { sent.push_back(state); }
};

class Updater : public IDataUpdater {
public:
    int calls = 0;
    void Update() override { ++calls; }
};

class RenderTextureKitTest : public UiFixture {
protected:
    // Makes the kit on first use and steps one frame, because the instance is not published before
    // that. A test that measures time must call this first, or the extra frame falls inside its
    // measurement.
    RenderTextureKit& Kit() {
        if (!kit_) {
            host::GameObject& object = host::GameObject::Create("RenderTextureKit");
            kit_ = &object.AddComponent<RenderTextureKit>();
            EXPECT_EQ(RenderTextureKit::GetInstance(), nullptr) << "none before its first frame";
            Frame();
        }
        return *kit_;
    }
    // Builds a record by hand and gives it to the kit's map, which owns it from then on. The
    // returned reference lasts until that key is cleared or overwritten. Each call takes one
    // target from the pool, which goes back when the record is released.
    SceneObjectRenderTexture& Add(const std::string& key, bool withModel, int flag = 0) {
        host::RenderTexture& target = host::RenderTexturePool::Instance().GetTemporary(400, 400);
        std::unique_ptr<SceneObjectRenderTexture> record;
        if (withModel) {
            host::GameObject& model = host::GameObject::Create("Model" + key);
            record = std::make_unique<SceneObjectRenderTexture>(Kit().GetTransform(), model, target);
        } else {
            record = std::make_unique<SceneObjectRenderTexture>(Kit().GetTransform(), target);
        }
        record->clearFlag = flag;
        // Taken before the move. Moving the unique_ptr hands over ownership but leaves the record
        // at its address, so the reference stays valid.
        SceneObjectRenderTexture& made = *record;
        Kit().Records()[key] = std::move(record);
        return made;
    }

    // A handle and not a plain pointer: it tests false once its object has been destroyed.
    host::Handle<RenderTextureKit> kit_;
};

TEST_F(RenderTextureKitTest, HoldersStandApartByARunningCountThatNeverGoesBack) {
    std::vector<SceneObjectRenderTexture*> records;
    for (int i = 0; i < 5; ++i) records.push_back(&Add("NPC_" + std::to_string(i), true));
    EXPECT_EQ(records[0]->m_Parent->GetTransform().LocalPosition(), glm::vec3(0, 0, 0));
    // Holder n stands at (-10n, 10n, 0), which keeps the models out of each other's way: n = 4
    // gives (-40, 40, 0).
    EXPECT_EQ(records[1]->m_Parent->GetTransform().LocalPosition(), glm::vec3(-10, 10, 0));
    EXPECT_EQ(records[4]->m_Parent->GetTransform().LocalPosition(), glm::vec3(-40, 40, 0));
    EXPECT_EQ(records[0]->m_Parent->Name(), "GORT_ModelNPC_0");
    EXPECT_EQ(records[0]->m_Camera->GetGameObject().Name(), "Camera_ModelNPC_0");
    EXPECT_EQ(records[0]->m_Camera->GetGameObject().Parent(), records[0]->m_Parent.Get());
    EXPECT_EQ(records[0]->m_Camera->targetTexture, records[0]->m_RT);
    // Destroys the five records, so the pointers collected above must not be used after this. The
    // count goes on: the next holder is n = 5 and stands at (-50, 50, 0).
    Kit().ClearAll();
    EXPECT_EQ(Add("next", true).m_Parent->GetTransform().LocalPosition(), glm::vec3(-50, 50, 0));
}

TEST_F(RenderTextureKitTest, ClearAllReleasesOneGroupAndTeamModelsOnlyRoleTKeys) {
    Add("NPC_(400.0, 400.0)|1", true);
    Add("ROLE_T(400.0, 400.0)|2|3|4", true);
    Add("ROLE_(400.0, 400.0)|2||4", true);
    Add("TovanRole_(400.0, 400.0)|5", true, 2);
    EXPECT_EQ(host::RenderTexturePool::Instance().InUse(), 4u);

    // The argument selects records by clearFlag. Only the TovanRole_ record was added with 2, so
    // three of the four remain.
    Kit().ClearAll(2);
    EXPECT_EQ(Kit().Records().size(), 3u);
    Kit().ClearAllTeamModel();
    EXPECT_EQ(Kit().Records().count("ROLE_T(400.0, 400.0)|2|3|4"), 0u);
    EXPECT_EQ(Kit().Records().count("ROLE_(400.0, 400.0)|2||4"), 1u);
    // The lookup builds the key from its arguments. The empty second part leaves two bars side by
    // side, as in "|2||4".
    EXPECT_EQ(Kit().GetRoleRenderObject(2, "", {400, 400}, 4),
              Kit().Records()["ROLE_(400.0, 400.0)|2||4"].get());
    // Another height makes another key, so a preview of a different size is not found.
    EXPECT_EQ(Kit().GetRoleRenderObject(2, "", {400, 300}, 4), nullptr);
    // Without an argument the flag is not considered, and the records with flag 0 go too.
    Kit().ClearAll();
    EXPECT_TRUE(Kit().Records().empty());
    EXPECT_EQ(host::RenderTexturePool::Instance().InUse(), 0u) << "every target back in the pool";
}

TEST_F(RenderTextureKitTest, ReleasingARecordWithoutModelKeepsItsHolder) {
    SceneObjectRenderTexture& record = Add("empty", false);
    // A handle of its own, so that the holder can still be checked after the record has let go of
    // its parts.
    host::Handle<host::GameObject> holder = record.m_Parent;
    EXPECT_EQ(holder->Name(), "GORT_");
    record.Dispose();
    // Destroyed objects go away as the frame runs, so the handles are checked after it.
    Frame();
    EXPECT_TRUE(holder);
    EXPECT_FALSE(record.m_Camera);
    EXPECT_EQ(record.m_RT, nullptr);
    record.Dispose();  // twice is harmless: the target is already forgotten
}

TEST_F(RenderTextureKitTest, ReleasingTakesDownOnlyItsOwnHolder) {
    SceneObjectRenderTexture& record = Add("moved", true);
    host::Handle<host::GameObject> elsewhere = &host::GameObject::Create("Elsewhere");
    host::Handle<host::GameObject> holder = record.m_Parent;
    // The model's current parent is now another object. Dispose has to take down the holder it
    // remembers; going by the model's parent would destroy "Elsewhere" instead.
    record.m_GO->SetParent(elsewhere.Get());
    record.Dispose();
    Frame();
    EXPECT_FALSE(holder);
    EXPECT_TRUE(elsewhere) << "the model's new parent stays";
}

TEST_F(RenderTextureKitTest, SettingsPassedAsNoneGiveTheDefaults) {
    SceneObjectRenderTexture& record = Add("a", true);
    CameraSettingParams camera;
    // These values differ from the defaults checked below, so the second update has something to
    // undo.
    camera.mode = 2;
    camera.size = 3;
    camera.FieldOfView = 30;
    ModelObjectSettingParams model("1,2,3", "0,90,0", "2,2,2", ',');
    Kit().UpdateSettings(record, &camera, &model);
    EXPECT_TRUE(record.m_Camera->orthographic);
    EXPECT_EQ(record.m_GO->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    // A null pointer means the defaults, not "leave as it is": the orthographic view and the
    // moved, scaled model of the first update are both undone.
    Kit().UpdateSettings(record, nullptr, nullptr);
    EXPECT_FALSE(record.m_Camera->orthographic);
    EXPECT_FLOAT_EQ(record.m_Camera->fieldOfView, 60);
    EXPECT_EQ(record.m_Camera->GetTransform().LocalPosition(), glm::vec3(0, 1, 2.2f));
    EXPECT_EQ(record.m_GO->GetTransform().LocalPosition(), glm::vec3(0, 0, 0));
    EXPECT_EQ(record.m_GO->GetTransform().LocalScale(), glm::vec3(1, 1, 1));
}

TEST(ModelObjectSettingParamsTest, TextsNeedThreeNumbers) {
    // Two numbers are too few and give out_of_range, while a part that is no number gives
    // invalid_argument. A fourth number is ignored, as the 9 in the last text shows.
    EXPECT_THROW(ModelObjectSettingParams("1,2", "0,0,0", "1,1,1", ','), std::out_of_range);
    EXPECT_THROW(ModelObjectSettingParams("1,x,2", "0,0,0", "1,1,1", ','), std::invalid_argument);
    EXPECT_EQ(ModelObjectSettingParams("1.5|2|3|9", "0|0|0", "1|1|1", '|').LocalPosition,
              glm::vec3(1.5f, 2, 3));
}

TEST_F(RenderTextureKitTest, HoldersTurnWithTheWorldCameraAndUpdatersRunEveryFrame) {
    Updater updater;
    DataModelManager::ResetForTests();
    DataModelManager::RegisterDataUpdater(&updater);
    SceneObjectRenderTexture& record = Add("a", true);
    // Read after Add, which creates the kit and steps a frame on the way, so the updater may
    // already have been called.
    const int calls = updater.calls;
    Frame();
    EXPECT_EQ(updater.calls, calls + 1) << "also without a world camera";
    const glm::quat before = record.m_Parent->GetTransform().Rotation();

    host::GameObject& cameraObject = host::GameObject::Create("Main Camera");
    // The kit is given no camera. It finds the world camera through this tag.
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<host::Camera>();
    cameraObject.GetTransform().SetEulerAngles({20, 30, 0});
    Frame();
    EXPECT_EQ(updater.calls, calls + 2);
    // Only the turn about the vertical axis is taken over, with half a turn added: 30 + 180 = 210.
    // The camera's pitch of 20 is dropped, so the holders stay upright.
    EXPECT_NEAR(record.m_Parent->GetTransform().EulerAngles().y, 210, 1e-3);
    EXPECT_NEAR(record.m_Parent->GetTransform().EulerAngles().x, 0, 1e-3);
    EXPECT_NE(record.m_Parent->GetTransform().Rotation(), before);
    // The updater is a local variable. Left registered, it would be called through a dangling
    // pointer by later frames.
    DataModelManager::UnregisterDataUpdater(&updater);
}

TEST_F(RenderTextureKitTest, TheAwayStateReportSendsOneOneOneThenZeroOnItsSchedule) {
    auto team = std::make_unique<FakeTeamProxy>();
    FakeTeamProxy& proxy = *team;
    facade.RegisterProxy(std::move(team));
    // Creates the kit before time is counted, so its own first frame is not part of the 9.9
    // seconds.
    Kit();
    proxy.inTeam = true;
    // Nothing before the first run at 10 s.
    Frame(9.9);
    EXPECT_EQ(Kit().secTick, 0);
    std::vector<int> closes;
    // Sixty runs of one second make four windows of 15, closing at runs 15, 30, 45 and 60.
    for (int run = 1; run <= 60; ++run) {
        Frame(1.0);
        if (run % 15 == 0) {
            // The total is compared, not just the last value, so an extra send between two closes
            // would fail here as well.
            ASSERT_EQ(proxy.sent.size(), closes.size() + 1) << "one send per window close, run " << run;
            closes.push_back(proxy.sent.back());
        }
    }
    EXPECT_EQ(closes, (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(proxy.ListBlOperate, (std::vector<bool>{false, false, false, false}));

    // An own action: every run of the window sends 1, and the close sends the list result.
    proxy.sent.clear();
    // Set right after run 60 closed a window, so the next 15 runs cover exactly one window.
    proxy.BlSelfOperateIn15sec = true;
    for (int run = 1; run <= 15; ++run) Frame(1.0);
    // Fifteen runs leave fifteen entries, so the total stays at one send per run, the closing run
    // included.
    EXPECT_EQ(proxy.sent, std::vector<int>(15, 1));
    // The list keeps the last four windows, newest at the end: this fifth result pushed out the
    // oldest.
    EXPECT_EQ(proxy.ListBlOperate, (std::vector<bool>{false, false, false, true}));
    // The close clears the flag, so one action counts for a single window.
    EXPECT_FALSE(proxy.BlSelfOperateIn15sec);

    // Without a team the window stops counting.
    proxy.inTeam = false;
    const int tick = Kit().secTick;
    Frame(5.0);
    EXPECT_EQ(Kit().secTick, tick);
}

TEST_F(RenderTextureKitTest, DelayedActionsRunLaterAndSwallowTheirErrors) {
    int ran = 0;
    // Even a delay of 0 waits for the next frame, so a caller can finish its own work before the
    // action runs.
    Kit().StartCoroutine(RenderTextureKit::DoDelayAction([&] { ++ran; }, 0.0f));
    EXPECT_EQ(ran, 0) << "never inside the call that starts it";
    Frame();
    EXPECT_EQ(ran, 1);
    // Neither the thrown error nor the empty function may escape from the frames below. There is
    // no EXPECT for it: an exception leaving Frames would fail the test.
    Kit().StartCoroutine(RenderTextureKit::DoDelayAction([] { throw std::runtime_error("boom"); }, 0.1f));
    Kit().StartCoroutine(RenderTextureKit::DoDelayAction(std::function<void()>{}, 0.1f));
    Frames(5);
    int seen = 0;
    // This form carries its argument along. The action writes to a local variable by reference, so
    // the frames that run it must be stepped before the test returns. Ten frames are too few for
    // the 0.5 delay, and sixteen are enough.
    Kit().StartCoroutine(RenderTextureKit::DoDelayAction<int>([&](int value) { seen = value; }, 7, 0.5f));
    Frames(10);
    EXPECT_EQ(seen, 0);
    Frames(6);
    EXPECT_EQ(seen, 7);
}

TEST_F(RenderTextureKitTest, FetchedBytesAreCachedAndAnsweredAtOnceLater) {
    std::vector<std::string> journal;
    Kit().LoadAliyunRes([&](const RenderTextureKit::Bytes& b) { journal.push_back(b ? "bytes" : "none"); },
                        "photo/1");
    EXPECT_TRUE(journal.empty());
    // The fetch answers from another thread, so the frames go on until it has, within a deadline
    // that a loaded machine still meets.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The deadline turns a missing answer into a failed check below instead of an endless loop.
    while (journal.empty() && std::chrono::steady_clock::now() < deadline) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(journal, std::vector<std::string>{"none"}) << "the object store of this build answers nothing";
    // No frame is stepped between these two calls and the check, so both answers must come from
    // inside the calls. An empty result is remembered as well: the first fetch brought nothing,
    // yet it is not repeated.
    Kit().LoadAliyunRes([&](const RenderTextureKit::Bytes&) { journal.push_back("first"); }, "photo/1");
    Kit().LoadAliyunRes([&](const RenderTextureKit::Bytes&) { journal.push_back("second"); }, "photo/1");
    EXPECT_EQ(journal, (std::vector<std::string>{"none", "first", "second"}));
}

TEST(RenderTextureKitKeysTest, SizesPrintWithOneDecimal) {
    // This text is part of the record keys, so its format decides whether a cached preview is
    // found. A three-part size prints a third number and so cannot share a key with a two-part
    // one.
    EXPECT_EQ(RenderTextureKit::SizeKey(glm::vec2(400, 400)), "(400.0, 400.0)");
    EXPECT_EQ(RenderTextureKit::SizeKey(glm::vec3(1.5f, 2, 3)), "(1.5, 2.0, 3.0)");
}

}  // namespace
