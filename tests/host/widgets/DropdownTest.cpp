// The drop-down list: its caption follows the selection, the game may write a caption of its own,
// listeners hear changes only, and a copy keeps its own caption.

#include <gtest/gtest.h>

#include <vector>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Dropdown.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"

namespace {

// Keeps one log of the values announced by the lists made here, so a test can tell a silent change
// from an announced one.
class DropdownTest : public ::testing::Test {
protected:
    host::Dropdown& Make(host::GameObject* parent = nullptr) {
        host::GameObject& object = host::GameObject::Create("List", parent);
        object.AddComponent<host::RectTransform>();
        // EXPECT and not ASSERT, because ASSERT returns without a value and this helper must
        // return a list.
        EXPECT_TRUE(host::Template::AddWidget(object, "Dropdown"));
        host::Dropdown& list = *object.GetComponent<host::Dropdown>();
        list.onValueChanged.AddListener([this](int index) { heard.push_back(index); });
        return list;
    }

    host::ManualClock clock;
    host::Engine engine{clock};
    std::vector<int> heard;
};

TEST_F(DropdownTest, TheCaptionShowsTheSelectionAndListenersHearChangesOnly) {
    host::Dropdown& list = Make();
    ASSERT_TRUE(list.captionText.Get());
    EXPECT_EQ(list.captionText->GetGameObject().Name(), "Label");
    EXPECT_EQ(list.Caption(), "");
    list.AddOptions({"a", "b"});
    EXPECT_EQ(list.Caption(), "a") << "an empty list shows its first option";
    list.AddOptions({"c"});
    EXPECT_EQ(list.Options(), (std::vector<std::string>{"a", "b", "c"}));

    // Only the first call changes the value and is heard. The second repeats it, and 9 is clamped
    // to the last index, 2, which is already selected.
    list.SetValue(2);
    list.SetValue(2);
    list.SetValue(9);
    EXPECT_EQ(list.Value(), 2) << "clamped into the list";
    EXPECT_EQ(list.Caption(), "c");
    list.SetValueWithoutNotify(0);
    EXPECT_EQ(heard, std::vector<int>{2});

    // Written straight to the label, past the list, so Caption reads the label and not the
    // selected option.
    list.captionText->text = "外太空";
    EXPECT_EQ(list.Value(), 0) << "a caption of the game's own leaves the selection";
    EXPECT_EQ(list.Caption(), "外太空");

    list.ClearOptions();
    EXPECT_EQ(list.Value(), 0);
    EXPECT_EQ(list.Caption(), "");
    // With no options there is nothing to clamp to but 0, and since the value stays put no
    // listener is called.
    list.SetValue(3);
    EXPECT_EQ(list.Value(), 0);
    EXPECT_EQ(heard, std::vector<int>{2});
}

TEST_F(DropdownTest, ThePlayerChoosesOnlyOptionsOfAListThatCanBeOperated) {
    host::Dropdown& list = Make();
    list.AddOptions({"a", "b"});
    list.Choose(1);
    // Unlike SetValue, Choose does not clamp: an index outside the list is ignored. Clamping would
    // turn -1 into 0 and be heard.
    list.Choose(2);
    list.Choose(-1);
    list.interactable = false;
    list.Choose(0);
    EXPECT_EQ(list.Value(), 1);
    EXPECT_EQ(heard, std::vector<int>{1});
    // The selected index, counted from 0, over the number of options.
    EXPECT_EQ(list.Describe(), "1/2 \"b\"");
}

TEST_F(DropdownTest, ACopyShowsOnItsOwnCaption) {
    host::Dropdown& list = Make();
    list.AddOptions({"a", "b"});
    list.SetValue(1);
    host::GameObject& copy = host::GameObject::Instantiate(list.GetGameObject());
    host::Dropdown& made = *copy.GetComponent<host::Dropdown>();
    EXPECT_EQ(made.Options(), list.Options());
    EXPECT_EQ(made.Value(), 1);
    ASSERT_TRUE(made.captionText.Get());
    // The copied reference must point to the copy's own label. If both lists shared one, the
    // SetValue below would change the original's caption to "a" as well.
    EXPECT_NE(made.captionText.Get(), list.captionText.Get());
    made.SetValue(0);
    EXPECT_EQ(made.Caption(), "a");
    EXPECT_EQ(list.Caption(), "b");
}

}  // namespace
