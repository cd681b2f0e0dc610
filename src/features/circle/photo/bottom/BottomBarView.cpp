/*
 * Registers the bar with the screens and the templates, and slides it vertically between its
 * resting place at local zero and an offset taken from its background.
 */
#include "features/circle/photo/bottom/BottomBarView.h"

#include <nlohmann/json.hpp>

#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/view/UIViewLoader.h"

void BottomBarView::Register() {
    UIViewLoader::RegisterView<BottomBarView>("BottomBarView", {kAssetName});
    host::Template::RegisterComponent("BottomBarView", [](host::GameObject& object, const nlohmann::json& p) {
        auto& view = object.AddComponent<BottomBarView>();
        view.SetUIAssetName(kAssetName);
        // A missing or non-numeric moveTime leaves the default of 0.3 seconds.
        if (auto time = p.find("moveTime"); time != p.end() && time->is_number())
            view.m_moveTime = time->get<float>();
    });
}

float BottomBarView::SlideY() {
    // Declaring the widgets sets m_BGTran, so it has to happen before the read below.
    DeclareWidgets();
    return m_BGTran->GetTransform().LocalPosition().y;
}

void BottomBarView::EnterAnimation(float moveTime) {
    host::Transform& bar = GetTransform();
    // With the background at y = -200 the bar jumps to -200 and travels up to 0; CloseAnimation
    // goes back from wherever the bar is, without a jump.
    bar.SetLocalPosition({0, SlideY(), 0});
    host::TweenManager::Instance().Start(host::Tweens::LocalMove(bar, {0, 0, 0}, moveTime));
}

void BottomBarView::CloseAnimation(float moveTime) {
    host::TweenManager::Instance().Start(host::Tweens::LocalMove(GetTransform(), {0, SlideY(), 0}, moveTime));
}
