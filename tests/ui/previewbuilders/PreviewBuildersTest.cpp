/*
 * Tests the builders that turn a model request into a rendered preview, with the loading under the
 * test's control. SetUp replaces the model, template, weapon and animator sources, and each
 * request then queues its answer in pending instead of delivering it. A test calls a builder,
 * delivers the answers in an order it chooses, and checks the image, the kit's records and the
 * scene. Objects are destroyed as frames run, so checks for removed ones come after Frame. The
 * kit, the pool and the seams are shared and are reset before each test.
 */
#include "core/seam/SeamOverride.h"
#include "ui/previewbuilders/PreviewBuilders.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "host/anim/Animator.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Template.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/previewbuilders/PreviewSeams.h"
#include "util/kit/KitLiteSeams.h"

namespace {

using host::GameObject;

// Model loads that the test delivers when it wants, in any order.
class PreviewBuildersTest : public ::testing::Test {
protected:
    SeamOverride seams;
    host::ManualClock clock;
    // Built on the clock, which must therefore be declared above it: members are initialised in
    // the order of their declaration.
    host::Engine engine{clock};
    RenderTextureKit* kit = nullptr;
    // Answers not yet delivered, oldest first. Running one can add more, such as the animator load
    // that follows a team model.
    std::vector<std::function<void()>> pending;
    // The resource table as a test fills it. An id that is not in here is answered with nothing.
    std::map<int, PreviewSeams::Resource> resources;
    // Counts model requests only; templates, weapons and animators are queued without being
    // counted.
    int asked = 0;

    void SetUp() override {
        RenderTextureKit::ResetForTests();
        host::RenderTexturePool::ResetForTests();
        PreviewSeams::ResetForTests();
        GameObject& stage = GameObject::Create("RenderTextureKit");
        stage.AddComponent<RenderTextureKit>();
        // The kit publishes its instance during its first frame, so GetInstance would still give
        // null without this.
        Frame();
        kit = RenderTextureKit::GetInstance();
        ASSERT_NE(kit, nullptr);

        PreviewSeams& sources = PreviewSeams::Instance();
        // The model is created when the answer is delivered, not when it is asked for, so until
        // then the scene holds no trace of it. The name is kept as a plain pointer, which is valid
        // because the callers pass string literals. The seams below copy this lambda, since it
        // ends with SetUp.
        const auto later = [this](const char* name, PreviewSeams::ModelArrived arrived) {
            ++asked;
            pending.push_back([name, arrived] { arrived(MakeModel(name)); });
        };
        seams.Set(sources.createUINpc,
                  [later](int, PreviewSeams::ModelArrived arrived) { later("Npc", arrived); });
        seams.Set(sources.createUITovan,
                  [later](int, PreviewSeams::ModelArrived arrived) { later("Tovan", arrived); });
        seams.Set(sources.createUIRole,
                  [later](int, int, int, PreviewSeams::ModelArrived arrived) { later("Role", arrived); });
        seams.Set(sources.getResourcePo, [this](int id) -> std::optional<PreviewSeams::Resource> {
            auto it = resources.find(id);
            if (it == resources.end()) return std::nullopt;
            return it->second;
        });
        // The answer is the same mount for any id. Its nested names form the path "Bip001/Bip001
        // Spine" under which the rider is looked for.
        seams.Set(sources.getTemplateAsync, [this](int,
                                                   std::function<void(std::shared_ptr<const host::Template>)>
                                                       arrived) {
            pending.push_back([arrived] {
                arrived(host::Template::Parse(
                    R"({"name": "Horse", "children": [{"name": "Bip001", "children": [{"name": "Bip001 Spine"}]}]})"));
            });
        });
        // The slot travels with the weapon, so the receiver can tell the weapons apart when they
        // arrive out of order.
        seams.Set(sources.createWeapon,
                  [this](int id, int slot, std::function<void(GameObject&, int)> arrived) {
                      pending.push_back([id, slot, arrived] {
                          arrived(GameObject::Create("Weapon" + std::to_string(id)), slot);
                      });
                  });
        // A role model's animator override arrives when the test delivers it, with no clips of its
        // own: the model keeps its states.
        seams.Set(KitLiteSeams::Instance().loadAnimatorOverride,
                  [this](std::int32_t, KitLiteSeams::OverrideArrived arrived) {
                      pending.push_back([arrived] { arrived(host::ModelTemplate::Override{}); });
                  });
    }

    // The model has two hand bones for weapons to hang on and an animator with a 1.0 s "Idle" and
    // a 0.8 s "atk01" that goes on to "Idle". The greeting tests depend on these lengths.
    static GameObject& MakeModel(const char* name) {
        GameObject& model = GameObject::Create(name);
        GameObject::Create("RightHand", &model);
        GameObject::Create("LeftHand", &model);
        auto controller = std::make_shared<host::AnimatorController>();
        controller->states = {{"Idle", 1.0f, true, "", {}}, {"atk01", 0.8f, false, "Idle", {}}};
        controller->transitions = {{"", "atk01", "atk01"}};
        model.AddComponent<host::Animator>().SetRuntimeController(controller);
        return model;
    }

    host::RawImage& MakeImage() {
        GameObject& object = GameObject::Create("Image");
        // The builders set the image's size through this component, so it has to be there.
        object.AddComponent<host::RectTransform>();
        return object.AddComponent<host::RawImage>();
    }

    // Takes the step out of the queue before running it, because the step may itself append to
    // pending and so move the elements in memory. Later entries shift down by one, so an index
    // holds only until the next delivery.
    void Deliver(std::size_t index) {
        auto step = pending.at(index);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(index));
        step();
    }
    // Goes on until nothing is left, including answers that were queued by earlier deliveries.
    void DeliverAll() {
        while (!pending.empty()) Deliver(0);
    }
    void Frame(double seconds = 0.1) {
        // The clock moves first, so the step already sees the new time.
        clock.Advance(seconds);
        engine.Step();
    }
    // Looks at the object's own flag, which is what the builders switch to hide an image until its
    // preview is ready.
    static bool Shown(host::RawImage& image) { return image.GetGameObject().ActiveSelf(); }
};

TEST_F(PreviewBuildersTest, NpcPreviewIsBuiltOnArrivalAndServedFromTheCache) {
    host::RawImage& image = MakeImage();
    PreviewBuilders::SetNpcRenderTexture(7, {400, 400}, nullptr, nullptr, image);
    EXPECT_FALSE(Shown(image));
    DeliverAll();
    // The key is made of a prefix, the size and the id. A missing key makes at() throw, which
    // fails the test.
    SceneObjectRenderTexture* record = kit->Records().at("NPC_(400.0, 400.0)|7").get();
    EXPECT_TRUE(Shown(image));
    EXPECT_EQ(image.renderTarget, record->m_RT);
    EXPECT_EQ(image.GetGameObject().GetComponent<host::RectTransform>()->SizeDelta(), glm::vec2(400, 400));
    EXPECT_EQ(record->m_GO->Name(), "Npc");
    EXPECT_EQ(record->clearFlag, 0);

    host::RawImage& again = MakeImage();
    PreviewBuilders::SetNpcRenderTexture(7, {400, 400}, nullptr, nullptr, again);
    EXPECT_EQ(asked, 1) << "a cached preview loads nothing";
    // Shown without any delivery: a cached preview is put on the image inside the call.
    EXPECT_TRUE(Shown(again));
    EXPECT_EQ(again.renderTarget, record->m_RT);
}

TEST_F(PreviewBuildersTest, TwoRequestsForOneNewKeyBuildOneRecord) {
    host::RawImage& first = MakeImage();
    host::RawImage& second = MakeImage();
    PreviewBuilders::SetNpcRenderTexture(7, {256, 256}, nullptr, nullptr, first);
    PreviewBuilders::SetNpcRenderTexture(7, {256, 256}, nullptr, nullptr, second);
    // No record exists until a model arrives, so the second request cannot see the first and loads
    // a model of its own. The second arrival then finds the record and uses its target.
    ASSERT_EQ(pending.size(), 2u);
    Deliver(0);
    Deliver(0);
    EXPECT_EQ(kit->Records().size(), 1u);
    EXPECT_EQ(second.renderTarget, first.renderTarget);
    Frame();
    std::size_t models = 0;
    // The model in use hangs under its holder and is no root object. An "Npc" among the roots
    // would be the surplus one left behind.
    for (const GameObject* root : engine.Scenes().GetActiveScene()->GetRootGameObjects()) {
        if (root->Name() == "Npc") ++models;
    }
    EXPECT_EQ(models, 0u) << "the second model is destroyed, the first lives under its holder";
}

TEST_F(PreviewBuildersTest, RiderSitsOnTheMountsSpine) {
    host::RawImage& image = MakeImage();
    PreviewBuilders::SetRoleRenderTexture(101, 0, 0, "30001", 1, 1, {400, 400}, nullptr, nullptr, image, 1);
    // Delivers everything the request leads to, the mount's template and the rider's model
    // included, in the order they were queued.
    DeliverAll();
    SceneObjectRenderTexture* record = kit->Records().at("ROLE_(400.0, 400.0)|101|30001|0").get();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_GO->Name(), "Horse(Clone)");
    GameObject* rider = record->m_GO->FindChild("Bip001/Bip001 Spine/Role");
    ASSERT_NE(rider, nullptr);
    // Measured from the spine bone. The resource table is empty in this test, so this seat is used
    // without any entry for the mount.
    const glm::vec3 seat = rider->GetTransform().LocalPosition();
    EXPECT_NEAR(seat.x, -0.18f, 1e-6f);
    EXPECT_NEAR(seat.y, -0.42f, 1e-6f);
    EXPECT_NEAR(seat.z, 0.0f, 1e-6f);
    EXPECT_TRUE(rider->GetComponent<host::Animator>()->GetBool("RidingIdle"));
    EXPECT_EQ(record->clearFlag, 1);
    // The lookup must build the same key as the builder, or the kit would not find a cached rider
    // again.
    EXPECT_EQ(kit->GetRoleRenderObject(101, "30001", {400, 400}, 0), record);

    // The text holds three numbers between bars, and with fewer the call throws instead of filling
    // in a zero.
    EXPECT_EQ(PreviewBuilders::RiderPosition("0.1|-0.3|0.05"), glm::vec3(0.1f, -0.3f, 0.05f));
    EXPECT_THROW(PreviewBuilders::RiderPosition("0.1|-0.3"), std::out_of_range);
}

TEST_F(PreviewBuildersTest, MountAloneWithoutAnIdChangesNothing) {
    host::RawImage& image = MakeImage();
    PreviewBuilders::SetHorseModelTexture(101, 0, "", {400, 400}, nullptr, nullptr, image, 1);
    // An empty mount id returns before the image is hidden. If it were hidden first, no arrival
    // would ever show it again.
    EXPECT_TRUE(Shown(image));
    EXPECT_TRUE(pending.empty());
    EXPECT_TRUE(kit->Records().empty());
    // A text that is not a number fails inside the call itself, not later when a model arrives.
    EXPECT_THROW(PreviewBuilders::SetHorseModelTexture(101, 0, "x", {400, 400}, nullptr, nullptr, image, 1),
                 std::invalid_argument);
}

TEST_F(PreviewBuildersTest, CompanionGreetsOnlyWhenFreshlyBuilt) {
    int greeted = 0;
    host::RawImage& image = MakeImage();
    PreviewBuilders::SetTovanRoleRenderTexture({300, 300}, 5, nullptr, nullptr, image, [&] { ++greeted; });
    DeliverAll();
    SceneObjectRenderTexture* record = kit->Records().at("TovanRole_(300.0, 300.0)|5").get();
    EXPECT_EQ(record->clearFlag, 2);
    // Half a second is less than either state of the model lasts (0.8 and 1.0), and 0.5 + 0.6 =
    // 1.1 s is more than both.
    Frame(0.5);
    EXPECT_EQ(greeted, 0) << "the greeting lasts the playing state's length";
    Frame(0.6);
    EXPECT_EQ(greeted, 1);
    EXPECT_TRUE(record->m_GO->GetComponent<host::Animator>()->IsInState("Idle"));

    // The preview comes from the cache this time, so the callback is dropped. Two seconds would
    // have been enough for another greeting, and the count stays at 1.
    PreviewBuilders::SetTovanRoleRenderTexture({300, 300}, 5, nullptr, nullptr, MakeImage(),
                                               [&] { ++greeted; });
    Frame(2);
    EXPECT_EQ(greeted, 1);
}

TEST_F(PreviewBuildersTest, TeamMemberShowsOnceItsAnimatorLoaded) {
    host::RawImage& image = MakeImage();
    PreviewBuilders::SetRoleRTWithDressAndWeapon(101, 0, 0, 0, 2, 2, {400, 400}, nullptr, nullptr, image);
    // Unlike the other previews, the record is there before any model has arrived. A second
    // request can thus find it and wait for it.
    SceneObjectRenderTexture* record = kit->Records().at("ROLE_T(400.0, 400.0)|101|0|0").get();
    EXPECT_EQ(image.renderTarget, record->m_RT) << "the record is made at request time";
    EXPECT_FALSE(Shown(image));
    Deliver(0);  // the model: attached at once (dress 0), animator still loading
    EXPECT_EQ(record->m_GO->Name(), "Role");
    EXPECT_FALSE(Shown(image));

    // This request meets a record that exists but is not loaded. Its image stays hidden while a
    // waiting task looks at the record again in later frames.
    host::RawImage& waiting = MakeImage();
    PreviewBuilders::SetRoleRTWithDressAndWeapon(101, 0, 0, 0, 2, 2, {400, 400}, nullptr, nullptr, waiting);
    Frame();
    EXPECT_FALSE(Shown(waiting));
    // The animator's arrival marks the record as loaded and shows the first image at once, while
    // the second image needs one more frame for its waiter to notice.
    Deliver(0);  // the animator
    EXPECT_TRUE(record->IsLoaded);
    EXPECT_TRUE(Shown(image));
    Frame();
    EXPECT_TRUE(Shown(waiting)) << "the waiter shows its image at the next end of frame";
}

TEST_F(PreviewBuildersTest, ClearedTeamPreviewDropsItsLateModelAndEndsItsWaiters) {
    host::RawImage& image = MakeImage();
    PreviewBuilders::SetRoleRTWithDressAndWeapon(101, 0, 0, 0, 2, 2, {400, 400}, nullptr, nullptr, image);
    PreviewBuilders::SetRoleRTWithDressAndWeapon(101, 0, 0, 0, 2, 2, {400, 400}, nullptr, nullptr,
                                                 MakeImage());
    Frame();
    // Taken while the waiter is running. Clearing the previews must end it, or it would go on
    // waiting for a record that no longer exists.
    const std::size_t tasks = engine.Tasks().Count();
    kit->ClearAllTeamModel();
    Frame();
    EXPECT_LT(engine.Tasks().Count(), tasks) << "the waiter ended with its preview";

    // Two requests were made but one model is on its way: the second one relied on the first and
    // loaded nothing.
    ASSERT_EQ(pending.size(), 1u);
    Deliver(0);
    // The late model must not bring the cleared record back. The image is shown all the same, so
    // it does not stay hidden for good.
    EXPECT_TRUE(kit->Records().empty());
    EXPECT_TRUE(Shown(image));
    Frame();
    EXPECT_EQ(GameObject::Find("Role"), nullptr) << "the late model is destroyed";
}

TEST_F(PreviewBuildersTest, TeamWeaponsHangOnTheirOwnBonesInAnyOrder) {
    // Entry 900 names two weapons, and each of these names its own bone: 901 goes to the right
    // hand and 902 to the left.
    resources[900] = {900, "901|902", "", ""};
    resources[901] = {901, "w1", "RightHand", ""};
    resources[902] = {902, "w2", "LeftHand", ""};
    host::RawImage& image = MakeImage();
    PreviewBuilders::SetRoleRTWithDressAndWeapon(101, 0, 900, 0, 1, 1, {400, 400}, nullptr, nullptr, image);
    Deliver(0);  // the model; the animator and the two weapons are now pending
    ASSERT_EQ(pending.size(), 3u);
    Deliver(2);  // the second weapon first
    // Taking out index 2 left the lower ones in place, so 1 is still the first weapon. The
    // animator at index 0 is not delivered at all: the weapons do not wait for it.
    Deliver(1);
    SceneObjectRenderTexture* record = kit->Records().at("ROLE_T(400.0, 400.0)|101|900|0").get();
    EXPECT_NE(record->m_GO->FindChild("RightHand/Weapon901"), nullptr);
    EXPECT_NE(record->m_GO->FindChild("LeftHand/Weapon902"), nullptr);
}

TEST_F(PreviewBuildersTest, CompanionsAndMountsAloneAreMultisampledTheOthersAreNot) {
    PreviewBuilders::SetNpcRenderTexture(7, {400, 400}, nullptr, nullptr, MakeImage());
    PreviewBuilders::SetRoleRenderTexture(101, 0, 0, "", 1, 1, {400, 400}, nullptr, nullptr, MakeImage(), 1);
    PreviewBuilders::SetHorseModelTexture(102, 0, "30001", {400, 400}, nullptr, nullptr, MakeImage(), 1);
    PreviewBuilders::SetTovanRoleRenderTexture({400, 400}, 5, nullptr, nullptr, MakeImage(), {});
    PreviewBuilders::SetRoleRTWithDressAndWeapon(101, 0, 0, 0, 1, 1, {400, 400}, nullptr, nullptr,
                                                 MakeImage());
    DeliverAll();
    // The prefix does not decide the sampling: a mount alone and a role both have keys beginning
    // with "ROLE_", yet they get 4 samples and 1.
    const std::map<std::string, int> samples = {
        {"NPC_(400.0, 400.0)|7", 1},
        {"ROLE_(400.0, 400.0)|101||0", 1},
        {"ROLE_(400.0, 400.0)|102|30001|0", 4},
        {"TovanRole_(400.0, 400.0)|5", 4},
        {"ROLE_T(400.0, 400.0)|101|0|0", 1},
    };
    ASSERT_EQ(kit->Records().size(), samples.size());
    for (const auto& [key, count] : samples) {
        // Adds the key to the message of a failed check, since the same lines run for all five
        // previews.
        SCOPED_TRACE(key);
        const SceneObjectRenderTexture* record = kit->Records().at(key).get();
        ASSERT_NE(record->m_RT, nullptr);
        EXPECT_EQ(record->m_RT->AntiAliasing(), count);
        EXPECT_EQ(record->m_RT->Depth(), 16);
        EXPECT_EQ(record->m_RT->Width(), 400);
    }
}

TEST_F(PreviewBuildersTest, TheSelfRoleIsCopiedOncePerSizeAndFramedByEveryCall) {
    // Nothing supplies a copy yet. The builder then returns null and leaves no half-made record
    // behind that a later call would take for a cached one.
    EXPECT_EQ(PreviewBuilders::GetSelfRoleRenderTexture({300, 400, 0}, nullptr, nullptr), nullptr)
        << "no hero to copy";
    EXPECT_TRUE(kit->Records().empty());

    int copies = 0;
    seams.Set(PreviewSeams::Instance().copySelfRole, [&copies]() -> GameObject* {
        ++copies;
        GameObject& copy = GameObject::Create("Hero(Clone)");
        auto controller = std::make_shared<host::AnimatorController>();
        // "Run" comes first in the list, so being in "idle" later shows that the builder switched
        // the state itself.
        controller->states = {{"Run", 0.8f, true, "", {}}, {"idle", 1.0f, true, "", {}}};
        copy.AddComponent<host::Animator>().SetRuntimeController(controller);
        return &copy;
    });
    CameraSettingParams wide;
    wide.FieldOfView = 40;
    // This builder answers at once with the target, without using pending. The first two numbers
    // of the size are width and height in pixels.
    host::RenderTexture* target = PreviewBuilders::GetSelfRoleRenderTexture({300, 400, 0}, &wide, nullptr);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Width(), 300);
    EXPECT_EQ(target->Height(), 400);
    EXPECT_EQ(target->AntiAliasing(), 1);
    SceneObjectRenderTexture* record = kit->Records().at("SelfRole_(300.0, 400.0, 0.0)").get();
    EXPECT_EQ(record->m_RT, target);
    EXPECT_EQ(record->clearFlag, 0);
    ASSERT_TRUE(record->m_GO);
    EXPECT_EQ(record->m_GO->Name(), "Hero(Clone)");
    EXPECT_TRUE(record->m_GO->GetComponent<host::Animator>()->IsInState("idle"));
    EXPECT_FLOAT_EQ(record->m_Camera->fieldOfView, 40);

    // The same size again: the same copy, framed by the new settings (none: the defaults).
    EXPECT_EQ(PreviewBuilders::GetSelfRoleRenderTexture({300, 400, 0}, nullptr, nullptr), target);
    EXPECT_EQ(copies, 1);
    // The settings are applied on a cached call too. None were passed this time, so the angle goes
    // from 40 back to the default 60.
    EXPECT_FLOAT_EQ(record->m_Camera->fieldOfView, 60);

    // The pixel size is unchanged, but the third number is part of the key, so this counts as
    // another size and gets its own copy and target.
    EXPECT_NE(PreviewBuilders::GetSelfRoleRenderTexture({300, 400, 1}, nullptr, nullptr), target);
    EXPECT_EQ(copies, 2);
    EXPECT_EQ(kit->Records().size(), 2u);
}

TEST_F(PreviewBuildersTest, ACompanionModelGoesStraightIntoTheScreenObjectAttacksThenIdles) {
    host::Layers::ResetForTests();
    int voidEvents = 0;
    seams.Set(PreviewSeams::Instance().AddAniVoidEvent, [&](GameObject&) { ++voidEvents; });
    GameObject& slot = GameObject::Create("Slot");
    int greeted = 0;
    // No kit record or render target is involved here: the model becomes a direct child of the
    // given transform.
    PreviewBuilders::CreateModelOnUI(slot.GetTransform(), 301, {1, 2, 3}, [&] { ++greeted; });
    ASSERT_EQ(pending.size(), 1u);
    Deliver(0);
    ASSERT_EQ(slot.ChildCount(), 1u);
    GameObject& model = slot.GetChild(0);
    EXPECT_EQ(model.Layer(), 5);
    // Checked on a child as well, because setting the layer on the top object alone would leave
    // the bones below it on their old one.
    EXPECT_EQ(model.GetChild(0).Layer(), 5) << "descendants too";
    EXPECT_EQ(model.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(model.GetTransform().LocalScale(), glm::vec3(200, 200, 200));
    EXPECT_NEAR(model.GetTransform().LocalEulerAngles().y, 180, 1e-3);
    EXPECT_EQ(voidEvents, 1);
    EXPECT_TRUE(model.GetComponent<host::Animator>()->IsInState("atk01"));
    // One frame's delay, then the attack's 0.8 s.
    int frames = 0;
    // One frame of delay and eight frames of 0.1 s give 9. The limits below allow up to 11, since
    // adding up 0.1 is not exact, and the bound of 50 ends the loop if the callback does not come.
    while (greeted == 0 && frames < 50) {
        Frame(0.1);
        ++frames;
    }
    EXPECT_EQ(greeted, 1);
    EXPECT_GE(frames, 9);
    EXPECT_LE(frames, 11);
    EXPECT_TRUE(model.GetComponent<host::Animator>()->IsInState("Idle"));
}

TEST_F(PreviewBuildersTest, ACompanionModelArrivingAfterItsScreenObjectWentIsDestroyed) {
    GameObject& slot = GameObject::Create("Slot");
    bool called = false;
    PreviewBuilders::CreateModelOnUI(slot.GetTransform(), 301, {0, 0, 0}, [&] { called = true; });
    host::Engine::Destroy(slot);
    // Completes the destruction, so the model really arrives after its parent is gone.
    Frame();
    Deliver(0);
    Frame();
    EXPECT_EQ(GameObject::Find("Tovan"), nullptr);
    // Longer than the delay and the 0.8 s attack together, so a greeting that had been started in
    // spite of the missing parent would have called back by now.
    Frame(2);
    EXPECT_FALSE(called);
}

}  // namespace
