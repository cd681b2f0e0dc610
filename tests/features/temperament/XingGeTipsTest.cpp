// The temperament tips on the manual clock: the records a change and a new buff make, value tips
// a pause apart in trait order, the pause measured from the template's clip and run down twice as
// fast once no value tip is on screen, the unlock tip after the value tips with its opening and its
// end, value tips held back while it shows, the queues' limit, and a tip lost without its layer.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "XingGeFixture.h"
#include "features/temperament/xingge/tips/UnlockBuffView.h"
#include "features/temperament/xingge/tips/XingGeValueChangeTipController.h"
#include "features/temperament/xingge/tips/XingGeValueChangeView.h"
#include "host/anim/LegacyAnimation.h"
#include "host/anim/ModelTemplate.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"

namespace {

using namespace xingge_test;
using Tips = XingGeValueChangeTipController;

class XingGeTipsTest : public XingGeTest {
protected:
    // The texts of the value tips on screen, oldest first.
    static std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const Tips::PopObj& tip : Tips::ValueTipsShown())
            if (tip.obj) texts.push_back(tip.obj->GetComponent<XingGeValueChangeView>()->Value->text);
        return texts;
    }
    // Runs that many frames, noting at which frame each waiting tip (a value tip's text or an
    // unlock tip's name) was taken from its queue onto the screen.
    std::vector<std::pair<int, std::string>> Run(int frames) {
        std::vector<std::pair<int, std::string>> started;
        for (int frame = 1; frame <= frames; ++frame) {
            const std::vector<XingGeValueChangeData> values = Tips::WaitingValues();
            const std::vector<XingGeValueChangeData> buffs = Tips::WaitingBuffs();
            Frame();
            if (Tips::WaitingValues().size() < values.size())
                started.emplace_back(frame, values.front().text1);
            if (Tips::WaitingBuffs().size() < buffs.size()) started.emplace_back(frame, buffs.front().text1);
        }
        return started;
    }
};

TEST_F(XingGeTipsTest, AChangeAndANewBuffMakeTheirTipRecords) {
    Feed(Values({-4, 0, 0, 4, 0}, kDelta));
    ASSERT_EQ(Tips::WaitingValues().size(), 2u);
    EXPECT_EQ(Tips::WaitingValues()[0].type, 0);
    EXPECT_EQ(Tips::WaitingValues()[0].text1, "冷漠 + 4");
    EXPECT_EQ(Tips::WaitingValues()[0].icon, "e_l");
    EXPECT_EQ(Tips::WaitingValues()[1].text1, "仁慈 + 4");
    EXPECT_EQ(Tips::WaitingValues()[1].icon, "shan_l");

    Feed(Cat({kAdded, Varint(12)}));
    ASSERT_EQ(Tips::WaitingBuffs().size(), 1u);
    const XingGeValueChangeData& unlock = Tips::WaitingBuffs()[0];
    EXPECT_EQ(unlock.type, 1);
    EXPECT_EQ(unlock.text1, "舍己为人");
    EXPECT_EQ(unlock.text2, "天赋效果：防御+50");
    EXPECT_EQ(unlock.pictureMerge, "xingge");
    EXPECT_EQ(unlock.icon, "buff_12");

    Frame();
    ASSERT_EQ(Shown(), std::vector<std::string>{"冷漠 + 4"});
    const auto* tip = Tips::ValueTipsShown()[0].obj->GetComponent<XingGeValueChangeView>();
    EXPECT_EQ(tip->Icon->sprite.atlas, "SpriteSheet/xingge");
    EXPECT_EQ(tip->Icon->sprite.name, "e_l");
    EXPECT_EQ(tip->GetGameObject().GetTransform().Parent()->GetGameObject().Name(), Tips::kContainerName);
    EXPECT_NE(host::GameObject::Find("UIRoot/CanvasLayers/System/XingGeValueChangeTipController"), nullptr);
}

TEST_F(XingGeTipsTest, ThreeChangesShowThreeTipsAPauseApartThenTheUnlockTip) {
    EXPECT_EQ(Tips::AnimationTime(), 5.0f);
    Feed(Values({2, 0, -3, 0, 4}, kDelta));
    Feed(Cat({kAdded, Varint(12)}));
    // 150 frames a pause (30 frames a second, 5 s a tip); the unlock tip waits for the last value
    // tip to fade and the pause to run out.
    const auto started = Run(600);
    ASSERT_EQ(started.size(), 4u);
    EXPECT_EQ(started[0], (std::pair<int, std::string>{1, "热情 + 2"}));
    EXPECT_EQ(started[1].second, "鲁莽 + 3");
    EXPECT_EQ(started[2].second, "宽容 + 4");
    EXPECT_EQ(started[3].second, "舍己为人");
    EXPECT_EQ(started[1].first - started[0].first, 151);
    EXPECT_EQ(started[2].first - started[1].first, 151);
    EXPECT_GE(started[3].first - started[2].first, 151);
    EXPECT_LE(started[3].first - started[2].first, 153);
    // Faded tips are gone.
    EXPECT_TRUE(Shown().empty());
}

TEST_F(XingGeTipsTest, ThePauseComesFromTheTemplatesClipAndRunsDownTwiceAsFastWithoutAValueTip) {
    host::ModelTemplate::RegisterTemplateComponents();
    host::Resources::Instance().Add("UI/XingGeView/XingGeValueChangeView",
                                    R"({"name": "XingGeValueChangeView", "widgets": ["CanvasGroup"],
            "components": [{"type": "XingGeValueChangeView"},
                           {"type": "Animator", "controller": {"states": [
                               {"name": "Idle", "length": 9}, {"name": "XingGeFadeIn", "length": 2, "loop": false}]}}],
            "children": [{"name": "Icon", "widgets": ["Image"]}, {"name": "Value", "widgets": ["Text"]}]})");
    Feed(Values({0, 1, 0, 0, 0}, kDelta));
    Frame();
    EXPECT_EQ(Tips::AnimationTime(), 2.0f);
    EXPECT_EQ(Tips::PopCD(), 60);
    Frames(10);
    EXPECT_EQ(Tips::PopCD(), 50);
    // The tip goes before its fade ends: from the next frame the pause runs down two a frame.
    host::Engine::DestroyImmediate(*Tips::ValueTipsShown()[0].obj);
    Frame();
    EXPECT_TRUE(Tips::ValueTipsShown().empty());
    Frame();
    EXPECT_EQ(Tips::PopCD(), 47);
    Frames(23);
    EXPECT_EQ(Tips::PopCD(), 1);
}

TEST_F(XingGeTipsTest, TheClipIsTheFirstNamedXingGeFadeInOfAnAnimatorOrALegacyAnimation) {
    const struct {
        const char* what;
        const char* clip;
        float length;
        std::optional<float> measured;
    } cases[] = {
        {"a legacy clip of its name", "XingGeFadeIn", 1.5f, 1.5f},
        {"a legacy clip of another name", "FadeOut", 1.5f, std::nullopt},
        {"a legacy clip nobody measured", "XingGeFadeIn", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        host::GameObject& tip = host::GameObject::Create("Tip");
        host::GameObject& inner = host::GameObject::Create("Inner", &tip);
        auto& animation = inner.AddComponent<host::LegacyAnimation>();
        animation.clip = c.clip;
        animation.length = c.length;
        EXPECT_EQ(XingGeValueChangeView::ClipLength(tip), c.measured) << c.what;
        host::Engine::DestroyImmediate(tip);
    }
}

TEST_F(XingGeTipsTest, TheUnlockTipOpensOutEndsAfterThreeSecondsAndHoldsValueTipsBack) {
    Feed(Cat({kAdded, Varint(11)}));
    Frame();
    UnlockBuffView* tip = Tips::UnlockTipShown();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Text_name->text, "古道热肠");
    EXPECT_EQ(tip->Text_content->text, "天赋效果：气血上限+200");
    EXPECT_EQ(tip->Img_icon->sprite.name, "buff_11");
    // A change while it shows waits.
    Feed(Values({1, 0, 0, 0, 0}, kDelta));
    for (int i = 0; i < 27; ++i) Frame();
    EXPECT_NEAR(tip->Img_bg->GetGameObject().GetComponent<host::RectTransform>()->SizeDelta().x, 315, 1e-3);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(tip->Img_finish->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Tips::WaitingValues().size(), 1u);
    ASSERT_TRUE(FramesUntil([] { return Tips::UnlockTipShown() == nullptr; }));
    Frame();
    EXPECT_EQ(Shown(), std::vector<std::string>{"热情 + 1"});
}

TEST_F(XingGeTipsTest, ATwentyFirstWaitingTipIsDroppedAndATipWithoutItsLayerIsLost) {
    for (int i = 0; i < 21; ++i) {
        Tips::ShowValueChange({0, "", "shan_l", "热情 + " + std::to_string(i), ""});
        Tips::ShowNewBuff({1, "xingge", "buff_11", "古道热肠", ""});
    }
    EXPECT_EQ(Tips::WaitingValues().size(), 20u);
    EXPECT_EQ(Tips::WaitingValues().back().text1, "热情 + 19");
    EXPECT_EQ(Tips::WaitingBuffs().size(), 20u);

    Tips::ResetForTests();
    host::Engine::DestroyImmediate(*host::GameObject::Find("UIRoot/CanvasLayers/System"));
    Tips::ShowValueChange({0, "", "shan_l", "热情 + 1", ""});
    Frame();
    EXPECT_TRUE(Tips::WaitingValues().empty());
    EXPECT_TRUE(Tips::ValueTipsShown().empty());
    // The pause started, and ran down once more in the same frame as no value tip is on screen.
    EXPECT_EQ(Tips::PopCD(), 149);
}

}  // namespace
