/*
 * Checks the sizes that content fitters give to text, alone and under a vertical layout group, and
 * the world corners of rectangles. The fixture builds a canvas, and a helper makes lines whose
 * height comes from their own fitter. The sizes are read at the end of a frame by a coroutine, or
 * straight after a direct call to the fitter.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"

namespace {

using host::GameObject;

class ContentFitAndCornersTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    host::Engine engine{clock};
    // Declared after the engine, so the canvas is made once the engine exists.
    GameObject& canvas = MakeCanvas();

    static GameObject& MakeCanvas() {
        GameObject& object = GameObject::Create("Canvas");
        object.AddComponent<host::RectTransform>();
        object.AddComponent<host::Canvas>();
        return object;
    }
    // A line starts with no height and gets it from its fitter: font size * 1.2 * spacing for each
    // row of text, so 20 gives 24 a row, or 36 at spacing 1.5.
    static GameObject& Line(GameObject& parent, const std::string& text, float spacing = 1) {
        GameObject& object = GameObject::Create("Line", &parent);
        object.AddComponent<host::RectTransform>().SetSizeDelta({300, 0});
        auto& label = object.AddComponent<host::Text>();
        label.text = text;
        label.fontSize = 20;
        label.lineSpacing = spacing;
        object.AddComponent<host::ContentSizeFitter>().verticalFit =
            host::ContentSizeFitter::FitMode::PreferredSize;
        return object;
    }
};

// The lines are made after the content's own fitter, so LateUpdate would meet the content first: a
// task at the end of the frame still reads the height of what the frame put in.
TEST_F(ContentFitAndCornersTest, AnEndOfFrameWaitReadsTheContentMeasuredWithItsNewLines) {
    GameObject& content = GameObject::Create("Content", &canvas);
    auto& rect = content.AddComponent<host::RectTransform>();
    rect.SetSizeDelta({300, 0});
    // With no spacing the content's height is just the sum of its lines.
    content.AddComponent<host::VerticalLayoutGroup>().SetSpacing(0);
    content.AddComponent<host::ContentSizeFitter>().verticalFit =
        host::ContentSizeFitter::FitMode::PreferredSize;
    Line(content, "a\nb");     // 2 lines of 24
    Line(content, "c", 1.5f);  // 1 line of 36
    GameObject& hidden = Line(content, "d");
    hidden.SetActive(false);
    // A height cannot be -1, so a coroutine that never got to its reading shows up as such.
    float seen = -1;
    // The lambda captures nothing and takes its targets as parameters, since a coroutine keeps its
    // parameters in its own frame but not the closure's captures. Both references must stay valid
    // until it resumes, which happens within the Step below.
    auto wait = [](float& out, host::RectTransform& measured) -> host::Task {
        co_await host::WaitForEndOfFrame{};
        out = measured.Size().y;
    };
    engine.StartCoroutine(wait(seen, rect));
    clock.Advance(1.0 / 30);
    engine.Step();
    // The hidden line would add another 24 and make it 108.
    EXPECT_FLOAT_EQ(seen, 48 + 36) << "inactive lines take no room";
}

TEST_F(ContentFitAndCornersTest, ATemplateFitterSizesTheAxesItNames) {
    const auto layout = host::Template::Parse(R"({"name": "T", "widgets": ["Text", "ContentSizeFitter"],
        "text": "x", "fontSize": 10, "lineSpacing": 2, "fitHeight": true})");
    GameObject& made = layout->Instantiate(&canvas);
    auto* fitter = made.GetComponent<host::ContentSizeFitter>();
    ASSERT_NE(fitter, nullptr);
    EXPECT_EQ(fitter->verticalFit, host::ContentSizeFitter::FitMode::PreferredSize);
    EXPECT_EQ(fitter->horizontalFit, host::ContentSizeFitter::FitMode::Unconstrained);
    // Called directly, so no frame has to run. One row gives 10 * 1.2 * 2 = 24.
    fitter->Apply();
    EXPECT_FLOAT_EQ(made.GetComponent<host::RectTransform>()->Size().y, 24);
}

TEST_F(ContentFitAndCornersTest, WorldCornersRunFromTheBottomLeftClockwise) {
    GameObject& box = GameObject::Create("Box", &canvas);
    auto& rect = box.AddComponent<host::RectTransform>();
    rect.SetSizeDelta({100, 40});
    // The pivot is the top right corner, so the anchored position (10, 20) is that corner. The
    // left edge is 10 - 100 = -90 and the bottom 20 - 40 = -20.
    rect.SetPivot({1, 1});
    rect.SetAnchoredPosition({10, 20});
    const auto corners = rect.GetWorldCorners();
    EXPECT_EQ(corners[0], glm::vec3(-90, -20, 0));
    EXPECT_EQ(corners[1], glm::vec3(-90, 20, 0));
    EXPECT_EQ(corners[2], glm::vec3(10, 20, 0));
    EXPECT_EQ(corners[3], glm::vec3(10, -20, 0));
    // The canvas is centred on the world's origin, so 1280 by 720 runs from -640 to 640 and from
    // -360 to 360.
    const auto root = canvas.GetComponent<host::RectTransform>()->GetWorldCorners();
    EXPECT_EQ(root[0], glm::vec3(-640, -360, 0)) << "the root canvas spans its reference size";
    EXPECT_EQ(root[2], glm::vec3(640, 360, 0));
}

}  // namespace
