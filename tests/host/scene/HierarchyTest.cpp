/*
 * Checks the object tree: lookups, parents and sibling order, transforms and headings, and the
 * answers that are kept between changes. Several tests run a table of changes in order on the same
 * objects, so a row starts from the state the row before it left, and moving or removing a row can
 * change what later rows expect. Where an answer is kept (activity, generation, stamps), it is
 * read before the change and again after it, which brings a stale value to light. Positions follow
 * one convention throughout: a yaw of 90 degrees turns +z towards +x.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/gtc/epsilon.hpp>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "host/scene/Heading.h"
#include "host/scene/Hierarchy.h"
#include "host/scene/Owned.h"

namespace {

// Compares each component within 1e-4, because combined rotations and scales do not give exact
// floats. The message prints both vectors, since the line a failure reports is the one in here and
// not the caller's.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

}  // namespace

TEST_F(SceneTest, ObjectsAreFoundByNameAndByPath) {
    auto& ui = host::GameObject::Create("UI");
    auto& panel = host::GameObject::Create("Panel", &ui);
    auto& button = host::GameObject::Create("Button", &panel);
    auto& hidden = host::GameObject::Create("Hidden", &panel);
    hidden.SetActive(false);

    // A child path starts below the object asked, so it leaves out "UI" itself. An empty path
    // finds nothing rather than the object it is asked of.
    EXPECT_EQ(ui.FindChild("Panel/Button"), &button);
    EXPECT_EQ(ui.FindChild("Panel/Hidden"), &hidden);  // a child lookup sees inactive objects
    EXPECT_EQ(ui.FindChild("Panel/Nothing"), nullptr);
    EXPECT_EQ(ui.FindChild(""), nullptr);
    EXPECT_EQ(button.Path(), "UI/Panel/Button");

    // The global lookup takes a bare name at any depth, or a full path from a root with or without
    // a leading slash.
    EXPECT_EQ(host::GameObject::Find("Button"), &button);
    EXPECT_EQ(host::GameObject::Find("UI/Panel/Button"), &button);
    EXPECT_EQ(host::GameObject::Find("/UI/Panel"), &panel);
    EXPECT_EQ(host::GameObject::Find("Hidden"), nullptr);  // a global lookup sees active ones only
    EXPECT_EQ(host::GameObject::Find("UI/Panel/Hidden"), nullptr);
    EXPECT_EQ(engine.Scenes().GetActiveScene()->Find("UI/Panel/Button"), &button);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlaceAndRefusesCycles) {
    auto& a = host::GameObject::Create("a");
    auto& b = host::GameObject::Create("b");
    a.GetTransform().SetLocalPosition({1, 0, 0});
    a.GetTransform().SetLocalEulerAngles({0, 90, 0});
    a.GetTransform().SetLocalScale({2, 2, 2});
    b.GetTransform().SetLocalPosition({0, 0, 5});

    // The world pose is kept by default, so the local values are worked out anew. The offset from
    // a is (-1, 0, 5); undoing the yaw of 90 gives (-5, 0, -1), and dividing by the scale of 2
    // gives (-2.5, 0, -0.5). The local scale becomes 0.5, which keeps the world scale at 1.
    b.SetParent(&a);
    ExpectNear(b.GetTransform().Position(), {0, 0, 5});
    ExpectNear(b.GetTransform().LocalPosition(), {-2.5f, 0, -0.5f});
    ExpectNear(b.GetTransform().LossyScale(), {1, 1, 1});
    EXPECT_EQ(a.ChildCount(), 1u);
    EXPECT_EQ(engine.Scenes().GetActiveScene()->RootCount(), 1u);

    // b already lies below a, so this would close a loop: both would be cut off from the roots,
    // and a walk up the parents would never end.
    EXPECT_THROW(a.SetParent(&b), std::invalid_argument);
    EXPECT_THROW(a.SetParent(&a), std::invalid_argument);

    // With false the local values stay instead of the world pose, so the old local position now
    // reads as the world position.
    b.SetParent(nullptr, false);
    ExpectNear(b.GetTransform().Position(), {-2.5f, 0, -0.5f});
    EXPECT_EQ(engine.Scenes().GetActiveScene()->RootCount(), 2u);
}

TEST_F(SceneTest, ARiderSeatedOnATurnedMountKeepsItsPoseAndFollowsTheMount) {
    // A mount facing east with a seat bone 1.2 m up, tipped forward; the rider faces north.
    auto& mount = host::GameObject::Create("mount");
    mount.GetTransform().SetPosition({4, 0, -2});
    mount.GetTransform().SetRotation(host::HeadingToRotation(90));
    auto& seat = host::GameObject::Create("seat", &mount);
    seat.GetTransform().SetLocalPosition({0, 1.2f, 0.3f});
    seat.GetTransform().SetLocalEulerAngles({10, 0, 0});
    auto& rider = host::GameObject::Create("rider");
    rider.GetTransform().SetPosition({3, 0.5f, -1});
    rider.GetTransform().SetRotation(host::HeadingToRotation(0));
    const glm::quat riderRotation = rider.GetTransform().Rotation();

    rider.SetParent(&seat);
    ExpectNear(rider.GetTransform().Position(), {3, 0.5f, -1});
    // A quaternion and its negative stand for the same rotation, so it is the absolute value of
    // the dot product that must be close to 1.
    EXPECT_GT(std::abs(glm::dot(rider.GetTransform().Rotation(), riderRotation)), 1 - 1e-5f)
        << "world rotation kept";
    EXPECT_NEAR(host::RotationToHeading(rider.GetTransform().Rotation()), 0, 1e-2);

    // Placed on the seat, then the mount turns to face south: the rider goes with it.
    rider.GetTransform().SetLocalPosition({0, 0, 0});
    rider.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    // The seat's offset (0, 1.2, 0.3) under a yaw of 90 becomes (0.3, 1.2, 0), and adding the
    // mount's (4, 0, -2) gives (4.3, 1.2, -2). At a yaw of 180 the 0.3 points along -z instead,
    // giving (4, 1.2, -2.3). The seat's own tilt has no effect on the position, because the rider
    // sits at the seat's origin.
    ExpectNear(rider.GetTransform().Position(), {4.3f, 1.2f, -2});
    mount.GetTransform().SetRotation(host::HeadingToRotation(180));
    ExpectNear(rider.GetTransform().Position(), {4, 1.2f, -2.3f});

    // Dismounted back to the root where it sits now; a weapon bound at a bone's local zero.
    const glm::vec3 seated = rider.GetTransform().Position();
    const glm::quat seatedRotation = rider.GetTransform().Rotation();
    rider.SetParent(nullptr);
    ExpectNear(rider.GetTransform().Position(), seated);
    ExpectNear(rider.GetTransform().LocalPosition(), seated);
    EXPECT_GT(std::abs(glm::dot(rider.GetTransform().Rotation(), seatedRotation)), 1 - 1e-5f);
    auto& weapon = host::GameObject::Create("weapon");
    weapon.GetTransform().SetPosition({50, 50, 50});
    weapon.SetParent(&seat, false);
    ExpectNear(weapon.GetTransform().LocalPosition(), {50, 50, 50});
    weapon.GetTransform().SetLocalPosition({0, 0, 0});
    ExpectNear(weapon.GetTransform().Position(), seat.GetTransform().Position());
}

TEST_F(SceneTest, SiblingOrderCanBeChanged) {
    auto& parent = host::GameObject::Create("p");
    auto& first = host::GameObject::Create("1", &parent);
    auto& second = host::GameObject::Create("2", &parent);
    auto& third = host::GameObject::Create("3", &parent);
    // The order goes from 1, 2, 3 to 3, 1, 2 and then, with the first child sent to the end, to 3,
    // 2, 1. Indexes count from 0, so 2 is the last valid one and 3 throws.
    third.SetAsFirstSibling();
    first.SetAsLastSibling();
    EXPECT_EQ(&parent.GetChild(0), &third);
    EXPECT_EQ(&parent.GetChild(1), &second);
    EXPECT_EQ(&parent.GetChild(2), &first);
    EXPECT_EQ(first.GetSiblingIndex(), 2);
    EXPECT_THROW(parent.GetChild(3), std::out_of_range);
}

// Whatever place the item holds (either end, the middle, the only one), it is taken out and the
// others keep their order; an item the list does not own takes nothing.
TEST(TakeOwnedTest, TakesTheItemFromAnyPlaceAndKeepsTheOrder) {
    for (const std::size_t size : {1u, 2u, 5u, 6u}) {
        for (std::size_t place = 0; place < size; ++place) {
            std::vector<std::unique_ptr<int>> list;
            for (std::size_t i = 0; i < size; ++i) list.push_back(std::make_unique<int>(static_cast<int>(i)));
            // The item is named by its address, which stays the same when ownership moves out of
            // the list. Holding the result in taken keeps the item alive while the rest is
            // compared.
            const int* item = list[place].get();
            const std::unique_ptr<int> taken = host::TakeOwned(list, item);
            ASSERT_EQ(taken.get(), item) << size << " items, place " << place;
            std::vector<int> left;
            for (const auto& kept : list) left.push_back(*kept);
            std::vector<int> expected;
            for (std::size_t i = 0; i < size; ++i)
                if (i != place) expected.push_back(static_cast<int>(i));
            EXPECT_EQ(left, expected) << size << " items, place " << place;
        }
    }
    std::vector<std::unique_ptr<int>> list;
    list.push_back(std::make_unique<int>(1));
    // Equal in value to the item in the list but at another address: items are matched by pointer,
    // so nothing is taken.
    const int stranger = 1;
    EXPECT_EQ(host::TakeOwned(list, &stranger), nullptr);
    EXPECT_EQ(list.size(), 1u);
    std::vector<std::unique_ptr<int>> empty;
    EXPECT_EQ(host::TakeOwned(empty, &stranger), nullptr);
}

TEST_F(SceneTest, ComponentsAreFoundOnTheObjectItsChildrenAndItsParents) {
    struct Marker : host::Component {};
    auto& root = host::GameObject::Create("root");
    auto& child = host::GameObject::Create("child", &root);
    auto& leaf = host::GameObject::Create("leaf", &child);
    auto& marker = child.AddComponent<Marker>();
    // GetComponent looks at the object alone, while the other two lookups search down or up the
    // tree. GetOrAddComponent hands back the component already there instead of adding a second
    // one.
    EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &marker);
    EXPECT_EQ(leaf.GetComponentInParent<Marker>(), &marker);
    EXPECT_EQ(&child.GetOrAddComponent<Marker>(), &marker);
    child.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &marker);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 1u);
    // A component has no name of its own: reading it and setting it both go through to its object.
    EXPECT_EQ(marker.Name(), "child");
    child.SetName("renamed");
    EXPECT_EQ(marker.Name(), "renamed");
    marker.SetName("again");
    EXPECT_EQ(child.Name(), "again");
}

TEST(HeadingTest, HeadingsTurnClockwiseFromPlusZSeenFromAbove) {
    struct Case {
        float heading;
        glm::vec3 direction;
    };
    // A heading h points to (sin h, 0, cos h), so 90 gives +x and 45 gives 0.7071 on both axes.
    // Each case goes there and back through a direction and through a rotation, so the two
    // conversions must agree with each other.
    for (const Case& c : {Case{0, {0, 0, 1}}, Case{90, {1, 0, 0}}, Case{180, {0, 0, -1}},
                          Case{270, {-1, 0, 0}}, Case{45, {0.70710678f, 0, 0.70710678f}}}) {
        SCOPED_TRACE(c.heading);
        ExpectNear(host::HeadingToDirection(c.heading), c.direction);
        EXPECT_NEAR(host::DirectionToHeading(c.direction), c.heading, 1e-3f);
        ExpectNear(host::HeadingToRotation(c.heading) * glm::vec3(0, 0, 1), c.direction);
        EXPECT_NEAR(host::RotationToHeading(host::HeadingToRotation(c.heading)), c.heading, 1e-3f);
    }
    // Headings are wrapped into the range from 0 up to, but not including, 360: -90 + 360 = 270,
    // and 720 loses two full turns.
    EXPECT_FLOAT_EQ(host::NormalizeHeading(-90), 270);
    EXPECT_FLOAT_EQ(host::NormalizeHeading(720), 0);
    EXPECT_FLOAT_EQ(host::DirectionToHeading({0, 1, 0}), 0);  // straight up has no heading
}

TEST_F(SceneTest, EulerAnglesUseTheYawAsHeadingAndReadBackInRange) {
    auto& object = host::GameObject::Create("o");
    host::Transform& transform = object.GetTransform();
    transform.SetEulerAngles({0, 90, 0});
    ExpectNear(transform.Forward(), {1, 0, 0});
    ExpectNear(transform.Right(), {0, 0, -1});
    EXPECT_NEAR(host::RotationToHeading(transform.Rotation()), 90, 1e-3f);

    // The pitch stays within 90 degrees of level in these cases (350 is the same as -10), so the
    // same three angles can be read back. A steeper pitch describes the same rotation as another
    // triple, with yaw and roll half a turn away, and could not be compared this way.
    for (const glm::vec3 angles : {glm::vec3(30, 200, 10), glm::vec3(350, 45, 300), glm::vec3(0, 0, 0)}) {
        transform.SetLocalEulerAngles(angles);
        ExpectNear(transform.LocalEulerAngles(), angles);
    }
    transform.SetLocalEulerAngles({0, -90, 0});
    ExpectNear(transform.LocalEulerAngles(), {0, 270, 0});
    // Pitching by +x tips the forward axis downwards.
    transform.SetLocalEulerAngles({90, 0, 0});
    ExpectNear(transform.Forward(), {0, -1, 0});
}

TEST_F(SceneTest, PointsAndLookAtFollowTheHierarchy) {
    auto& parent = host::GameObject::Create("p");
    auto& child = host::GameObject::Create("c", &parent);
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetEulerAngles({0, 90, 0});
    child.GetTransform().SetLocalPosition({0, 0, 1});
    // The parent's yaw turns local +z into world +x, so one unit ahead lies at 10 + 1 = 11 and two
    // units ahead at 12.
    ExpectNear(child.GetTransform().Position(), {11, 0, 0});
    ExpectNear(parent.GetTransform().TransformPoint({0, 0, 2}), {12, 0, 0});
    ExpectNear(parent.GetTransform().InverseTransformPoint({12, 0, 0}), {0, 0, 2});

    // The target is a point in the world: from (11, 0, 0) to (11, 0, -5) the direction is -z,
    // whatever the parent's yaw.
    child.GetTransform().LookAt({11, 0, -5});
    ExpectNear(child.GetTransform().Forward(), {0, 0, -1});
    child.GetTransform().LookAt({11, 10, 0});  // straight up: still a proper rotation
    ExpectNear(child.GetTransform().Forward(), {0, 1, 0});
    // The step does not follow the child's own axes. The child faces straight up here, so its own
    // y axis lies flat, and yet it rises by 1.
    child.GetTransform().Translate({0, 1, 0});
    ExpectNear(child.GetTransform().Position(), {11, 1, 0});
}

// Each transform set, or whose object took another parent, is handed over once; one below another
// that is handed over is not (it moved with it); a transform that goes is dropped from the list.
TEST_F(SceneTest, MovedTransformsAreHandedOverOnceAndTopmostOnly) {
    std::vector<host::Transform*> moved;
    host::Transform::TakeMoved(moved);  // whatever the fixture moved
    auto& root = host::GameObject::Create("root");
    auto& child = host::GameObject::Create("child", &root);
    auto& leaf = host::GameObject::Create("leaf", &child);
    auto& other = host::GameObject::Create("other");
    auto& gone = host::GameObject::Create("gone");
    host::Transform::TakeMoved(moved);
    EXPECT_TRUE(moved.empty()) << "made, not moved";

    // Taking the moved transforms also empties the list, so each case below sees only its own
    // changes. The set leaves the order of the hand-over out of the comparison.
    const auto taken = [&moved] {
        host::Transform::TakeMoved(moved);
        return std::set<host::Transform*>(moved.begin(), moved.end());
    };
    const auto set = [](host::GameObject& object) { return &object.GetTransform(); };
    const struct {
        const char* what;
        std::function<void()> change;
        std::set<host::Transform*> handed;
    } cases[] = {
        {"a position, set twice",
         [&] {
             leaf.GetTransform().SetLocalPosition({1, 0, 0});
             leaf.GetTransform().SetPosition({2, 0, 0});
         },
         {set(leaf)}},
        {"each setter",
         [&] {
             child.GetTransform().SetLocalScale({2, 2, 2});
             other.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
         },
         {set(child), set(other)}},
        {"turns",
         [&] {
             child.GetTransform().Rotate({0, 10, 0});
             other.GetTransform().LookAt({5, 0, 5});
         },
         {set(child), set(other)}},
        {"an ancestor and a descendant",
         [&] {
             // The leaf is set first and its ancestor afterwards, so the leaf is already noted
             // when the root's move comes to cover it. Only the root is handed over, although
             // child lies between them.
             leaf.GetTransform().SetPosition({3, 0, 0});
             root.GetTransform().SetPosition({0, 1, 0});
         },
         {set(root)}},
        {"another parent, the world place kept or not",
         [&] {
             // A new parent counts as a move even where the world place stays the same. Afterwards
             // the leaf is under other and child is a root, so neither covers the other and both
             // are handed over.
             leaf.SetParent(&other);
             child.SetParent(nullptr, false);
         },
         {set(leaf), set(child)}},
        {"a moved object that goes",
         [&] {
             // The list holds plain pointers, so the transform of a destroyed object has to leave
             // it, or the taker would get a dangling one. The move of other still comes through.
             gone.GetTransform().SetPosition({1, 1, 1});
             other.GetTransform().SetPosition({4, 0, 0});
             host::Engine::DestroyImmediate(gone);
         },
         {set(other)}},
        {"nothing", [] {}, {}},
    };
    for (const auto& c : cases) {
        c.change();
        EXPECT_EQ(taken(), c.handed) << c.what;
    }
}

// Activity is asked of every object many times a frame and kept between changes: each step below
// first reads every object, so a stale answer from before the change would show.
TEST_F(SceneTest, ActivityInTheHierarchyFollowsEveryChangeOfAFlagOrParentAfterItWasRead) {
    auto& top = host::GameObject::Create("top");
    auto& mid = host::GameObject::Create("mid", &top);
    auto& leaf = host::GameObject::Create("leaf", &mid);
    auto& other = host::GameObject::Create("other");
    auto& otherChild = host::GameObject::Create("otherChild", &other);
    auto readAll = [&] {
        return std::vector<bool>{top.ActiveInHierarchy(), mid.ActiveInHierarchy(), leaf.ActiveInHierarchy(),
                                 other.ActiveInHierarchy(), otherChild.ActiveInHierarchy()};
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<bool> expected;  // top, mid, leaf, other, otherChild
    };
    const std::vector<Step> steps{
        {"all active", [] {}, {true, true, true, true, true}},
        {"a grandparent off", [&] { top.SetActive(false); }, {false, false, false, true, true}},
        {"the leaf moved under an active root",
         [&] { leaf.SetParent(&other); },
         {false, false, true, true, true}},
        {"the leaf's new parent off", [&] { other.SetActive(false); }, {false, false, false, false, false}},
        {"the leaf back under the inactive top",
         [&] { leaf.SetParent(&mid); },
         {false, false, false, false, false}},
        {"the grandparent on again", [&] { top.SetActive(true); }, {true, true, true, false, false}},
        {"the middle one off", [&] { mid.SetActive(false); }, {true, false, false, false, false}},
        {"the middle one to the roots", [&] { mid.SetParent(nullptr); }, {true, false, false, false, false}},
        {"the middle one on at the roots", [&] { mid.SetActive(true); }, {true, true, true, false, false}},
        {"a child under the inactive other", [&] { other.SetActive(true); }, {true, true, true, true, true}},
    };
    // An object is active only while its own flag and those of all its ancestors are on. The
    // leaf's own flag is never touched: it goes off with top, comes on under other, goes off with
    // other, and is on again once it is back under mid and top is on. The flag of mid is its own,
    // so mid stays off when it moves to the roots and needs a SetActive there.
    for (const Step& step : steps) {
        readAll();
        step.change();
        EXPECT_EQ(readAll(), step.expected) << step.what;
    }
}

TEST_F(SceneTest, AComponentUnderAnAncestorSwitchedOffStopsUpdatingAndANewChildOfItIsInactive) {
    auto& top = host::GameObject::Create("top");
    auto& mid = host::GameObject::Create("mid", &top);
    auto& leaf = host::GameObject::Create("leaf", &mid);
    leaf.AddComponent<Recorder>(journal, "leaf");
    Frame();
    journal.clear();

    // OnDisable is called from within SetActive: the journal is read before another frame has run.
    top.SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"leaf.OnDisable"}));
    journal.clear();
    Frame();
    EXPECT_TRUE(journal.empty());
    auto& late = host::GameObject::Create("late", &leaf);
    late.AddComponent<Recorder>(journal, "late");
    EXPECT_FALSE(late.ActiveInHierarchy());
    Frame();
    EXPECT_TRUE(journal.empty());

    // Destroying the switched-off branch's middle leaves the top's own answer alone.
    host::Engine::Destroy(mid);
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"leaf.OnDestroy"}));  // "late" never woke
    journal.clear();
    top.SetActive(true);
    EXPECT_TRUE(top.ActiveInHierarchy());
    auto& fresh = host::GameObject::Create("fresh", &top);
    fresh.AddComponent<Recorder>(journal, "fresh");
    Frame();
    EXPECT_TRUE(fresh.ActiveInHierarchy());
    EXPECT_EQ(journal, (std::vector<std::string>{"fresh.Awake", "fresh.OnEnable", "fresh.Start",
                                                 "fresh.Update", "fresh.LateUpdate"}));
}

// The frame looks for components to start only after something changed; each way a component
// becomes ready still starts it on the next frame, several quiet frames later.
TEST_F(SceneTest, AComponentStartsOnTheFrameAfterItBecomesReadyHoweverLongItWaited) {
    auto& hidden = host::GameObject::Create("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>(journal, "hidden");
    auto& shown = host::GameObject::Create("shown");
    auto& off = shown.AddComponent<Recorder>(journal, "off");
    off.SetEnabled(false);
    auto& parent = host::GameObject::Create("parent");
    parent.SetActive(false);
    auto& moved = host::GameObject::Create("moved");
    auto& child = host::GameObject::Create("child", &parent);
    child.AddComponent<Recorder>(journal, "child");
    moved.SetParent(&parent);
    // These frames use up whatever the set-up itself marked as changed. A later start can then
    // come only from the change made in the step.
    for (int i = 0; i < 3; ++i) Frame();
    journal.clear();

    struct Step {
        const char* what;
        std::function<void()> change;
        std::string started;
    };
    const std::vector<Step> steps{
        {"an object switched on", [&] { hidden.SetActive(true); }, "hidden.Start"},
        {"a component enabled", [&] { off.SetEnabled(true); }, "off.Start"},
        {"moved out from under an inactive parent", [&] { child.SetParent(nullptr); }, "child.Start"},
    };
    for (const Step& step : steps) {
        for (int i = 0; i < 3; ++i) Frame();
        journal.clear();
        step.change();
        Frame();
        EXPECT_NE(std::find(journal.begin(), journal.end(), step.started), journal.end()) << step.what;
    }
}

// A kept answer read from an object's children holds exactly while the generation does: every
// change of a child list moves it, even of children that carry no component.
TEST_F(SceneTest, TheHierarchyGenerationMovesWithEveryChangeOfAChildList) {
    auto& parent = host::GameObject::Create("Parent");
    auto& first = host::GameObject::Create("First", &parent);
    auto& second = host::GameObject::Create("Second", &parent);
    auto& other = host::GameObject::Create("Other");
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The rows build on one another. Third joins First and Second; moving Second to the front and
    // then to the back changes the order each time. First then goes under Other, so its
    // destruction in the last row changes Other's list and not Parent's.
    const std::vector<Change> changes = {
        {"a child made", [&] { host::GameObject::Create("Third", &parent); }},
        {"a child moved first", [&] { second.SetAsFirstSibling(); }},
        {"a child moved last", [&] { second.SetAsLastSibling(); }},
        {"a child taken elsewhere", [&] { first.SetParent(&other); }},
        {"a child destroyed at once", [&] { host::Engine::DestroyImmediate(second); }},
        {"a child destroyed at the frame's end",
         [&] {
             // The object leaves its parent's list only in the frame, so Frame is part of the
             // change; without it the generation would be compared too early.
             host::Engine::Destroy(first);
             Frame();
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const unsigned long long before = host::HierarchyGeneration();
        change.apply();
        EXPECT_NE(host::HierarchyGeneration(), before);
    }
    const unsigned long long still = host::HierarchyGeneration();
    Frame();
    parent.SetActive(false);
    parent.GetTransform().SetLocalPosition({1, 2, 3});
    EXPECT_EQ(host::HierarchyGeneration(), still) << "nothing in a child list changed";
}

// The turn stamp moves with a set rotation or scale and with a new parent, never with a move alone:
// what a transform's box keeps of its turn may be kept while it stays.
TEST_F(SceneTest, TheTurnStampMovesWithATurnAScaleOrAParentButNotWithAMove) {
    // The mount stays at the origin, unturned and unscaled, so taking it as parent or leaving it
    // does not alter the body's world pose. The turn stamp must move all the same, as it does for
    // any new parent.
    auto& mount = host::GameObject::Create("mount");
    auto& body = host::GameObject::Create("body");
    host::Transform& at = body.GetTransform();
    struct Case {
        const char* name;
        std::function<void()> change;
        bool turns;
    };
    // clang-format off
    const Case cases[] = {
        {"local move", [&] { at.SetLocalPosition({1, 2, 3}); }, false},
        {"world move", [&] { at.SetPosition({4, 0, 1}); }, false},
        {"translate", [&] { at.Translate({0, 1, 0}); }, false},
        {"rotation", [&] { at.SetLocalRotation(glm::angleAxis(0.5f, glm::vec3(0, 1, 0))); }, true},
        {"euler angles", [&] { at.SetEulerAngles({0, 30, 0}); }, true},
        {"look at", [&] { at.LookAt({10, 0, 10}); }, true},
        {"scale", [&] { at.SetLocalScale({2, 2, 2}); }, true},
        {"a parent, world place kept", [&] { body.SetParent(&mount, true); }, true},
        {"no parent, local values kept", [&] { body.SetParent(nullptr, false); }, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint64_t turn = at.TurnStamp();
        const std::uint64_t change = at.ChangeStamp();
        c.change();
        // ChangeStamp rises with every change, moves included, and TurnStamp never runs ahead of
        // it. What depends on position must therefore be compared with ChangeStamp, while what
        // depends only on rotation and scale can be kept as long as TurnStamp stays the same.
        EXPECT_GT(at.ChangeStamp(), change);
        EXPECT_EQ(at.TurnStamp() != turn, c.turns);
        EXPECT_LE(at.TurnStamp(), at.ChangeStamp());
    }
}
