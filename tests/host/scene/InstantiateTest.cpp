// Copies of objects: the tree with its state, the components that copy themselves and their
// references, and when the copy wakes.

#include <algorithm>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "host/scene/ObjectCopies.h"

namespace {

using host::GameObject;

// A component that copies itself: a number, a reference to another object, and what it saw of
// that reference when it woke.
class Marker : public host::Component {
public:
    // Without a journal the component wakes silently. The list is not owned, so it must still
    // exist when the component or a copy of it wakes.
    explicit Marker(std::vector<std::string>* journal = nullptr) : journal_(journal) {}

    int number = 0;
    host::Handle<GameObject> other;

protected:
    // Writes down what the reference gives at this moment, so the journal shows whether it was
    // followed to the copy before the wake.
    void Awake() override {
        if (journal_)
            journal_->push_back(GetGameObject().Path() + " woke seeing " + (other ? other->Path() : "none"));
    }
    // Adds a twin to the new object and passes the same journal on. The reference is copied as it
    // stands, still naming the original's object; RetargetCopy changes it afterwards.
    Component* CopyTo(GameObject& object) const override {
        Marker& copy = object.AddComponent<Marker>(journal_);
        copy.number = number;
        copy.other = other;
        return &copy;
    }
    // Follow turns an object inside the copied tree into its copy and gives back a reference to
    // anything else unchanged, so it can be applied without first asking which kind it is.
    void RetargetCopy(const host::ObjectCopies& copies) override { other = copies.Follow(other); }

private:
    std::vector<std::string>* journal_;
};

// A component that has no copy.
class Unique : public host::Component {};

}  // namespace

TEST_F(SceneTest, ACopyTakesTheTreeItsStateAndTheComponentsThatCopyThemselves) {
    GameObject& outside = GameObject::Create("Outside");
    GameObject& original = GameObject::Create("Button");
    original.SetLayer(5);
    original.SetTag("Qte");
    original.GetTransform().SetLocalPosition({1, 2, 3});
    original.GetTransform().SetLocalScale({2, 2, 2});
    GameObject& caption = GameObject::Create("Text", &original);
    caption.SetActive(false);
    GameObject& ring = GameObject::Create("CD", &original);
    GameObject::Create("Spark", &ring);
    Marker& own = original.AddComponent<Marker>();
    own.number = 7;
    own.other = &ring;
    original.AddComponent<Unique>();
    caption.AddComponent<Marker>().other = &outside;
    GameObject& parent = GameObject::Create("View");

    GameObject& copy = GameObject::Instantiate(original, &parent);

    EXPECT_EQ(copy.Path(), "View/Button(Clone)");
    EXPECT_EQ(copy.Layer(), 5);
    EXPECT_EQ(copy.Tag(), "Qte");
    EXPECT_EQ(copy.GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(copy.GetTransform().LocalScale(), glm::vec3(2, 2, 2));
    ASSERT_EQ(copy.ChildCount(), 2u);
    EXPECT_EQ(copy.GetChild(0).Name(), "Text");
    EXPECT_FALSE(copy.GetChild(0).ActiveSelf());
    ASSERT_NE(copy.FindChild("CD/Spark"), nullptr);
    const Marker* copied = copy.GetComponent<Marker>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->number, 7);
    EXPECT_EQ(copied->other.Get(), copy.FindChild("CD")) << "a reference inside the tree follows to the copy";
    EXPECT_EQ(copy.GetChild(0).GetComponent<Marker>()->other.Get(), &outside)
        << "a reference outside the tree stays";
    // Unique does not override CopyTo, so the copy goes without it and one line is logged, while
    // the rest of the tree is still copied.
    EXPECT_EQ(copy.GetComponent<Unique>(), nullptr);
    EXPECT_EQ(std::count_if(
                  logged.begin(), logged.end(),
                  [](const std::string& line) { return line.find("is not copied") != std::string::npos; }),
              1);
    // The original is left as it was.
    EXPECT_EQ(original.ChildCount(), 2u);
    EXPECT_EQ(own.other.Get(), &ring);
    EXPECT_EQ(original.Name(), "Button");
}

TEST_F(SceneTest, ACopyWakesWhenWholeAndAnInactiveOriginalGivesAnInactiveCopy) {
    GameObject& original = GameObject::Create("Cell");
    GameObject& icon = GameObject::Create("Icon", &original);
    original.AddComponent<Marker>(&journal).other = &icon;
    // Drops the line the original wrote when it woke, so that only the copy's entry is left to
    // compare.
    journal.clear();

    GameObject::Instantiate(original);
    EXPECT_EQ(journal, std::vector<std::string>{"Cell(Clone) woke seeing Cell(Clone)/Icon"})
        << "references are followed before anything wakes";

    journal.clear();
    original.SetActive(false);
    GameObject& sleeping = GameObject::Instantiate(original);
    EXPECT_FALSE(sleeping.ActiveSelf());
    EXPECT_TRUE(journal.empty());
    // The wake that was held back happens inside this call, with no frame needed, and exactly
    // once.
    sleeping.SetActive(true);
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(SceneTest, ACopyMadeUnderItsOwnOriginalDoesNotCopyItself) {
    GameObject& original = GameObject::Create("Panel");
    GameObject& child = GameObject::Create("Row", &original);

    // The copy becomes a child of the object it is made from. It must hold only what was there
    // before it joined, which is Row, or it would contain itself.
    GameObject& underItself = GameObject::Instantiate(original, &original);
    GameObject& underChild = GameObject::Instantiate(original, &child);

    EXPECT_EQ(underItself.ChildCount(), 1u);
    EXPECT_EQ(underItself.Parent(), &original);
    // The first copy had become a child of the original before the second was made.
    EXPECT_EQ(underChild.ChildCount(), 2u);
    EXPECT_EQ(underChild.Path(), "Panel/Row/Panel(Clone)");
    // The new copy sits under the original Row, yet the Row inside it is empty, because the copy
    // did not take itself in.
    EXPECT_EQ(underChild.FindChild("Row")->ChildCount(), 0u);
}
