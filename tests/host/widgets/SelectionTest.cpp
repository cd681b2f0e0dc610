/*
 * Checks who becomes the selected object after clicks, explicit sets and moves, and which objects
 * hear about it. The fixture puts widgets under one canvas, and the journals attached to some of
 * them append to one shared vector, so the order of its entries is the order of events across
 * objects. Clicks and sets are checked at once, without a step of the engine, while the repeated
 * update event needs Frame, which moves the clock and then steps. A widget without a journal can
 * still hold or clear the selection, but leaves no entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"

namespace {

using host::GameObject;

// Writes every selection event it hears into a shared journal, prefixed by its object's name.
class SelectionJournal : public host::Component,
                         public host::ISelectHandler,
                         public host::IDeselectHandler,
                         public host::IUpdateSelectedHandler,
                         public host::IMoveHandler {
public:
    // Must point at a live vector before the first event arrives, because Note dereferences it
    // unchecked. SelectionTest::Journal sets it right after adding the component.
    std::vector<std::string>* journal = nullptr;

    void OnSelect(host::BaseEventData&) override { Note("select"); }
    void OnDeselect(host::BaseEventData&) override { Note("deselect"); }
    void OnUpdateSelected(host::BaseEventData&) override { Note("update"); }
    void OnMove(host::AxisEventData& data) override {
        // Only the horizontal part is recorded, cut to a whole number, so a move to the left reads
        // "move -1". The vertical part leaves no trace in the journal.
        Note("move " + std::to_string(static_cast<int>(data.moveVector.x)));
    }

private:
    void Note(const std::string& what) { journal->push_back(GetGameObject().Name() + " " + what); }
};

class SelectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<host::RectTransform>();
        canvas->AddComponent<host::Canvas>();
    }
    // Makes a 100 by 100 widget centred on the given canvas point. One at {0, 0} spans -50 to 50
    // and one at {300, 0} spans 250 to 350 across, so the two places used in these tests never
    // overlap.
    GameObject& MakeWidget(const std::string& name, glm::vec2 at) {
        GameObject& object = GameObject::Create(name, canvas);
        auto& rect = object.AddComponent<host::RectTransform>();
        rect.SetSizeDelta({100, 100});
        rect.SetAnchoredPosition(at);
        object.AddComponent<host::Image>();
        return object;
    }
    SelectionJournal& Journal(GameObject& object) {
        auto& journal = object.AddComponent<SelectionJournal>();
        // The vector belongs to the fixture, so journals on several objects write into one list.
        journal.journal = &heard;
        return journal;
    }
    void Frame() {
        // The clock moves first, so that the step runs with a thirtieth of a second gone by.
        clock.Advance(1.0 / 30);
        engine.Step();
    }

    host::ManualClock clock;
    // Declared after the clock because it is built from it, and members are constructed in the
    // order of their declaration.
    host::Engine engine{clock};
    GameObject* canvas = nullptr;
    std::vector<std::string> heard;
};

TEST_F(SelectionTest, APressSelectsTheHandlerAndAPressElsewhereDeselectsIt) {
    GameObject& tip = MakeWidget("Tip", {0, 0});
    Journal(tip);
    GameObject& child = MakeWidget("Icon", {0, 0});
    child.SetParent(&tip, false);
    GameObject& plain = MakeWidget("Plain", {300, 0});

    // The hit lands on the child; its parent is the handler that becomes selected.
    host::EventSystem::Click({0, 0});
    EXPECT_EQ(host::EventSystem::CurrentSelected(), &tip);
    host::EventSystem::Click({0, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"Tip select"})) << "selecting the selected is no event";

    Frame();
    Frame();
    // One select, plus one update for each of the two frames, makes three.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard.back(), "Tip update");

    host::EventSystem::Click({300, 0});
    // Plain takes the hit but neither it nor its parents handle selection, so the click clears the
    // selection instead of leaving it on Tip.
    EXPECT_EQ(host::EventSystem::CurrentSelected(), nullptr);
    EXPECT_EQ(heard.back(), "Tip deselect");
    Frame();
    EXPECT_EQ(heard.back(), "Tip deselect") << "no update once deselected";
    (void)plain;
}

// Ok carries no journal: its Button alone makes it able to take the selection. Tip's journal shows
// the other side of the change, the deselection.
TEST_F(SelectionTest, ButtonsTakeTheSelectionOnlyWhileTheyCanBeOperated) {
    GameObject& tip = MakeWidget("Tip", {0, 0});
    Journal(tip);
    GameObject& ok = MakeWidget("Ok", {300, 0});
    auto& button = ok.AddComponent<host::Button>();

    host::EventSystem::Click({0, 0});
    host::EventSystem::Click({300, 0});
    EXPECT_EQ(host::EventSystem::CurrentSelected(), &ok);
    EXPECT_EQ(heard.back(), "Tip deselect");

    button.interactable = false;
    host::EventSystem::Click({300, 0});
    // The hit still lands on Ok, which is the selected object at this point. Since it can no
    // longer be operated, the click ends its selection.
    EXPECT_EQ(host::EventSystem::CurrentSelected(), nullptr);
    host::EventSystem::Click({900, 900});  // nothing there
    EXPECT_EQ(host::EventSystem::CurrentSelected(), nullptr);
}

TEST_F(SelectionTest, MovesGoToTheSelectedAndADestroyedSelectionReadsAsNone) {
    GameObject& tip = MakeWidget("Tip", {0, 0});
    Journal(tip);
    host::EventSystem::Move(host::AxisEventData::MoveDirection::Left);
    // With nothing selected a move has no receiver, even though Tip has a handler for it.
    EXPECT_TRUE(heard.empty());

    host::EventSystem::SetSelectedGameObject(&tip);
    host::EventSystem::Move(host::AxisEventData::MoveDirection::Left);
    EXPECT_EQ(heard.back(), "Tip move -1");

    // The object goes at once, while it is still selected. The next line expects null, not a
    // pointer to the destroyed object.
    host::Engine::DestroyImmediate(tip);
    EXPECT_EQ(host::EventSystem::CurrentSelected(), nullptr);
    Frame();  // the per-frame update went with its object
    GameObject& next = MakeWidget("Next", {0, 0});
    Journal(next);
    host::EventSystem::SetSelectedGameObject(&next);
    // Selecting after the destruction works as usual, and the newest entry comes from the new
    // object.
    EXPECT_EQ(heard.back(), "Next select");
}

TEST_F(SelectionTest, ASelectionHiddenUnderAPanelTakesItsDeselectionAloneNotThePanel) {
    // A panel that closes when it loses the selection, with two buttons on it: the first is hidden
    // by its own click, as a face of a tip swaps for another.
    GameObject& panel = MakeWidget("Panel", {0, 0});
    Journal(panel);
    GameObject& face = MakeWidget("Face", {0, 0});
    face.SetParent(&panel, false);
    face.AddComponent<host::Button>();
    GameObject& other = MakeWidget("Other", {0, 0});
    other.SetParent(&panel, false);
    other.AddComponent<host::Button>();
    // Starts hidden, so the first click can only land on Face although both buttons fill the same
    // rectangle.
    other.SetActive(false);

    host::EventSystem::Click({0, 0});
    // An assertion that stops the test, since the steps below mean nothing unless Face holds the
    // selection when it is hidden.
    ASSERT_EQ(host::EventSystem::CurrentSelected(), &face);
    face.SetActive(false);
    other.SetActive(true);
    host::EventSystem::Click({0, 0});
    EXPECT_EQ(host::EventSystem::CurrentSelected(), &other);
    // The journal is on the panel alone, so an entry here would mean that an event for Face or
    // Other had climbed to their parent. The front of the list is read only when the expectation
    // fails, that is, when the list has an entry.
    EXPECT_TRUE(heard.empty()) << "the panel heard " << heard.front();

    // Its own loss of the selection still reaches it.
    host::EventSystem::SetSelectedGameObject(&panel);
    host::EventSystem::SetSelectedGameObject(&other);
    // The earlier clicks added nothing, so the whole journal is the panel's own gain and loss.
    EXPECT_EQ(heard, (std::vector<std::string>{"Panel select", "Panel deselect"}));
}

}  // namespace
