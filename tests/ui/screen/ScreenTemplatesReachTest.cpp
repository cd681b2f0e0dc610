// Every screen template the demo package ships, laid out as it opens: a tap at the centre of each
// interactable widget lands on it, not on a widget drawn over it. A keypad a screen opens under
// one of its objects is laid over the screen there, as the screen opens it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "support/FileText.h"
#include "ui/keyboard/SmallKeyboard.h"
#include "ui/screen/TapReach.h"

namespace {

namespace fs = std::filesystem;

// The objects a screen opens the numeric keypad under.
const std::map<std::string, std::string> kKeypadAnchors{{"QuickBuyView", "BG/SmallKeyboardPos"}};

// Every object below the root, inactive ones too.
void Collect(host::GameObject& object, std::vector<host::GameObject*>& out) {
    out.push_back(&object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.GetChild(i), out);
}

class ScreenTemplatesReachTest : public ::testing::Test {
protected:
    host::ManualClock clock;
    host::Engine engine{clock};
};

TEST_F(ScreenTemplatesReachTest, ATapAtTheCentreOfEveryInteractableWidgetOfEveryShippedScreenReachesIt) {
    host::GameObject& canvas = host::GameObject::Create("Canvas");
    canvas.AddComponent<host::RectTransform>().SetSizeDelta(host::Canvas::kDefaultSize);
    canvas.AddComponent<host::Canvas>();
    int screens = 0;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui")) {
        if (entry.path().extension() != ".json") continue;
        std::shared_ptr<const host::Template> layout;
        try {
            layout = host::Template::Parse(test::ReadFile(entry.path()));
        } catch (const host::TemplateError&) {
            continue;  // a data file beside the templates (actions, timelines)
        }
        ++screens;
        SCOPED_TRACE(entry.path().string());
        host::GameObject& screen = layout->Instantiate(&canvas);
        if (const auto anchor = kKeypadAnchors.find(layout->Name()); anchor != kKeypadAnchors.end()) {
            host::GameObject* under = screen.FindChild(anchor->second);
            ASSERT_NE(under, nullptr) << anchor->second;
            host::GameObject& pad = host::GameObject::Create("SmallKeyboardView", under);
            pad.AddComponent<host::RectTransform>();
            pad.AddComponent<SmallKeyboardView>().SetShow(true);
        }
        for (const std::string& widget : test::UnreachableWidgets(screen))
            ADD_FAILURE() << widget << " is not reached by a tap at its centre";
        // A part the template ships hidden, shown as its screen shows it.
        std::vector<host::GameObject*> objects;
        Collect(screen, objects);
        for (host::GameObject* object : objects) {
            if (object->ActiveSelf() || !object->Parent() || !object->Parent()->ActiveInHierarchy()) continue;
            object->SetActive(true);
            for (const std::string& widget : test::UnreachableWidgets(screen, object))
                ADD_FAILURE() << widget << " is not reached by a tap at its centre once " << object->Path()
                              << " shows";
            object->SetActive(false);
        }
        host::Engine::DestroyImmediate(screen);
    }
    EXPECT_GT(screens, 100);
}

}  // namespace
