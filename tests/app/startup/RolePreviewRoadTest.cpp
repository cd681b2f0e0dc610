// The role window's model of the hero, through the client as the executable builds it: once the
// window opens in the world, the preview stands on its stage and runs the career's select-role
// animator, loaded from the realm's animator bundle.

#include "ClientWorldRoad.h"

#include "host/anim/Animator.h"
#include "role/modelview/RoleShowModelView.h"

namespace world_road {
namespace {

constexpr const char* kPanel = "UIRoot/CanvasLayers/Game/RoleTabTemplate/TabParent/RoleAttributePanel";

class RolePreviewRoad : public ClientWorldRoad {
protected:
    static host::Animator* PreviewAnimator() {
        host::GameObject* panel = host::GameObject::Find(kPanel);
        if (!panel) return nullptr;
        for (RoleShowModelView* viewer : panel->GetComponentsInChildren<RoleShowModelView>(true)) {
            if (host::GameObject* model = viewer->RoleModel()) return model->GetComponent<host::Animator>();
        }
        return nullptr;
    }
};

TEST_F(RolePreviewRoad, TheRoleWindowsPreviewRunsTheCareersSelectRoleAnimator) {
    EnterTheWorld();
    ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    // What the role head of the HUD raises: the window on its attribute tab.
    Send(NotificationConstant::ROLE_ATTRIBUTE_TAB_SHOW, std::int32_t{0});
    ASSERT_TRUE(FramesUntil([&] {
        const host::Animator* animator = PreviewAnimator();
        return animator && animator->RuntimeController() &&
               animator->RuntimeController()->name == "SelectRole_" + std::to_string(demo.role.clan);
    })) << "the preview does not run its select-role animator";
    host::Animator& animator = *PreviewAnimator();
    EXPECT_EQ(animator.cullingMode, host::Animator::CullingMode::AlwaysAnimate);
    // It animates: the default state (the override's idle, 3.2 s) moves on with the frames.
    const host::Animator::StateInfo first = animator.GetCurrentAnimatorStateInfo();
    EXPECT_EQ(first.name, "Idle");
    EXPECT_FLOAT_EQ(first.length, 3.2f);
    Frames(15);
    EXPECT_GT(animator.GetCurrentAnimatorStateInfo().normalizedTime, first.normalizedTime);
}

}  // namespace
}  // namespace world_road
