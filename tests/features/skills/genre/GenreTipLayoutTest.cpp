// The genre page's shipped layout with its skill tip at rest: the tip's buttons stand whole on the
// screen on both faces, where a finger reaches them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "support/FileText.h"

namespace {

// Builds the path from CLIENT_SOURCE_DIR, a build-time macro, so the test finds the fixture
// whatever directory it is started from.
std::string ReadLayout() {
    return test::ReadFile(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui" / "UI" / "SkillUI" /
                          "New" / "SkillGenrePage.json");
}

TEST(GenreTipLayoutTest, TheTipsButtonsStandWholeOnTheScreenWhereTheTipRests) {
    host::ManualClock clock;
    host::Engine engine{clock};
    host::GameObject& canvas = host::GameObject::Create("Canvas");
    auto& screen = canvas.AddComponent<host::RectTransform>();
    // The canvas rect gets the default canvas size and then serves as the screen: its world rect
    // is the frame that the buttons are measured against.
    screen.SetSizeDelta(host::Canvas::kDefaultSize);
    canvas.AddComponent<host::Canvas>();
    host::GameObject& page = host::Template::Parse(ReadLayout())->Instantiate(&canvas);
    host::GameObject* tip = page.FindChild("Unlock/SkillIconTip");
    ASSERT_NE(tip, nullptr);
    tip->SetActive(true);
    // The appear animation leaves the tip's centre 100 units below the screen's.
    glm::vec3 at = tip->GetTransform().Position();
    // The engine is never stepped here, so no animation can move the tip. Its resting place is
    // written by hand, changing y only and keeping the x and z the layout gave it.
    at.y = -100;
    tip->GetTransform().SetPosition(at);
    const host::Rect whole = screen.WorldRect();
    struct Button {
        const char* face;
        const char* path;
    } buttons[] = {{"BG", "BG/MeetCondition/BtnUpgrade"},
                   {"BG", "BG/BtnBreach"},
                   {"BreachBG", "BreachBG/BtnLevel"},
                   {"BreachBG", "BreachBG/Have/BtnAdd"},
                   {"BreachBG", "BreachBG/Have/BtnBreach"}};
    // One face is switched on and the other off before each measurement, so a button is measured
    // with its own face active.
    for (const Button& b : buttons) {
        tip->FindChild("BG")->SetActive(std::string(b.face) == "BG");
        tip->FindChild("BreachBG")->SetActive(std::string(b.face) == "BreachBG");
        host::GameObject* button = tip->FindChild(b.path);
        ASSERT_NE(button, nullptr) << b.path;
        const host::Rect rect = button->GetComponent<host::RectTransform>()->WorldRect();
        // Both corners are compared in world units and the bounds are inclusive: a button flush
        // with the screen's edge passes, one that sticks out on any side fails.
        EXPECT_TRUE(rect.min.x >= whole.min.x && rect.min.y >= whole.min.y && rect.max().x <= whole.max().x &&
                    rect.max().y <= whole.max().y)
            << b.path << " spans (" << rect.min.x << ", " << rect.min.y << ") to (" << rect.max().x << ", "
            << rect.max().y << ")";
    }
}

}  // namespace
