/*
 * Prepares what the item tip and item cell tests share: sprite atlases, a facade with role, power
 * and item proxies, and helpers that wait for a tip and read it back. A derived SetUp calls this
 * one first, writes its own tables and then calls Facade(). Tests then show a tip, wait with
 * Opened() and inspect it through Tip() and Lines(), while ScreenOf() and TouchEndsAt() turn a
 * world position into a finger lifted there.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/sprite/SpriteLoader.h"
#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemTipViews.h"
#include "features/items/widgets/PropTip.h"
#include "features/items/widgets/PropTipCenterMediator.h"
#include "host/input/Input.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RectTransformUtility.h"
#include "host/widgets/Resources.h"
#include "role/PowerProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/screen/UIManager.h"

namespace item_tips_test {

// The screens' engine and root with the tip's layouts, a facade of the item, role and power
// models and the centred tip, and tables of the test's own.
class ItemTipsTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        RegisterItemTipViews();
        // The sprites the tips and cells ask for, so that a sprite name can be read back.
        std::vector<std::string> icons{"quality_icon_0",
                                       "quality_icon_1",
                                       "quality_icon_2",
                                       "quality_icon_3",
                                       "quality_icon_4",
                                       "quality_icon_5",
                                       "i1",
                                       "i2",
                                       "big1",
                                       "0",
                                       "1",
                                       "2",
                                       "3",
                                       "4",
                                       "5",
                                       "6",
                                       "7",
                                       "8",
                                       "9"};
        // A sprite a test expects by name has to be listed in one of these atlases. The quality
        // icons stand in both the icon and the common_ui atlas.
        host::Resources::Instance().AddAtlas("SpriteSheet/icon", icons);
        host::Resources::Instance().AddAtlas(
            "SpriteSheet/common_ui",
            {"quality_bg_0", "quality_bg_1", "quality_bg_2", "quality_bg_3", "quality_bg_4", "quality_bg_5",
             "quality_icon_0", "quality_icon_1", "quality_icon_2", "quality_icon_3", "quality_icon_4",
             "quality_icon_5", "Tip-img_tip_small_box_gray"});
        host::Resources::Instance().AddAtlas("SpriteSheet/buff", {"b1"});
        // Comes after the atlases are registered, so that sprites requested during the test are
        // looked up with them in place.
        SpriteLoader::UnloadAtlas();
    }
    // Not part of SetUp, because each derived class writes its tables first and then calls this.
    void Facade() {
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<PowerProxy>());
                f.RegisterProxy(std::make_unique<ItemProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<PropTipCenterMediator>());
            },
            {});
        // Set after the proxies are registered, since Current() is dereferenced here. Tests rely
        // on both values: clan 1 clashes with career 2, and level 40 gives 10 + 40 × 5 = 210 in
        // the skill texts.
        RoleInfoProxy::Current()->roleBaseInfo().clan = 1;
        RoleInfoProxy::Current()->roleBaseInfo().level = 40;
    }
    // Call this only once a tip exists, normally after Opened(): the expectation reports a null
    // instance but does not stop the function, which returns a reference.
    static PropTip& Tip() {
        PropTip* tip = PropTip::Instance();
        EXPECT_NE(tip, nullptr);
        return *tip;
    }
    // Frames until a tip is open (it loads on a later frame the first time).
    bool Opened() {
        // The instance is tested first because it is null until the first load; after that it
        // stays, and activation alone tells open from closed.
        return FramesUntil([] { return PropTip::Instance() && PropTip::IsActivated(); });
    }
    // The texts of the right or left content's lines, in order.
    static std::vector<std::string> Lines(host::Transform& content) {
        std::vector<std::string> lines;
        host::GameObject& object = content.GetGameObject();
        // A child with a text of its own gives that text, one with a "Desc" child gives "[gem] "
        // and the text of that child, and anything else its name in brackets, such as "[Divider]".
        // The order of children is kept, so one comparison checks both content and layout order.
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            host::GameObject& child = object.GetChild(i);
            if (auto* text = child.GetComponent<host::Text>())
                lines.push_back(text->text);
            else if (child.FindChild("Desc"))
                lines.push_back("[gem] " + child.FindChild("Desc")->GetComponent<host::Text>()->text);
            else
                lines.push_back("[" + child.Name() + "]");
        }
        return lines;
    }
    static glm::vec2 ScreenOf(const glm::vec3& world) {
        return host::RectTransformUtility::WorldToScreenPoint(UIManager::uiCamera(), world);
    }
    // The touch lasts for exactly one frame. Clearing it afterwards keeps later frames from seeing
    // the same finger lift again.
    void TouchEndsAt(const glm::vec2& screen) {
        host::Input::SetTouches({host::Touch{0, screen, host::TouchPhase::Ended}});
        Frame();
        host::Input::SetTouches({});
    }
};

}  // namespace item_tips_test
