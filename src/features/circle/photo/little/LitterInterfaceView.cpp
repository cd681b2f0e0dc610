/*
 * Keeps the laid-out places of the three choice buttons, slides the buttons out from the shutter
 * one by one, empties the picture layers and turns a tap outside the controls into a deselect of
 * the stickers. StoreLayout has to run before EnterAnimation, because the fan-out's targets are
 * the places it keeps. EnterAnimation just starts a coroutine, and the moves themselves are left
 * to the tween manager. Update does nothing until m_isHideFrame is set from outside.
 */
#include "features/circle/photo/little/LitterInterfaceView.h"

#include <nlohmann/json.hpp>

#include "features/circle/photo/little/DecorationImage.h"
#include "host/input/Input.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/press/UIHelper.h"
#include "ui/view/UIViewLoader.h"

namespace {

bool PointerWentDown() {
    if (host::Input::GetMouseButtonDown(0)) return true;
    return host::Input::touchCount() > 0 && host::Input::GetTouch(0).phase == host::TouchPhase::Began;
}

// A missing key or a value that is not a number gives the fallback. Register passes the view's
// current value, so such a template keeps the defaults.
float NumberOr(const nlohmann::json& p, const char* key, float fallback) {
    const auto found = p.find(key);
    return found != p.end() && found->is_number() ? found->get<float>() : fallback;
}

}  // namespace

void LitterInterfaceView::Register() {
    UIViewLoader::RegisterView<LitterInterfaceView>("LitterInterfaceView", {kAssetName});
    host::Template::RegisterComponent("LitterInterfaceView",
                                      [](host::GameObject& object, const nlohmann::json& p) {
                                          auto& view = object.AddComponent<LitterInterfaceView>();
                                          view.SetUIAssetName(kAssetName);
                                          view.waitTime = NumberOr(p, "waitTime", view.waitTime);
                                          view.moveTime = NumberOr(p, "moveTime", view.moveTime);
                                      });
}

void LitterInterfaceView::StoreLayout() {
    // This comes first, since the button pointers start out null and are dereferenced right after.
    DeclareWidgets();
    m_WeatherBtnPos = m_weatherBtn->GetTransform().LocalPosition();
    m_poseBtnPos = m_poseBtn->GetTransform().LocalPosition();
    m_picBtnPos = m_picBtn->GetTransform().LocalPosition();
}

void LitterInterfaceView::EnterAnimation(float wait, float move) { StartCoroutine(FanOut(wait, move)); }

host::Task LitterInterfaceView::FanOut(float wait, float move) {
    const glm::vec3 shutter = m_photoBtn->GetTransform().LocalPosition();
    for (host::Button* button : {m_weatherBtn, m_poseBtn, m_picBtn})
        button->GetTransform().SetLocalPosition(shutter);
    host::TweenManager& tweens = host::TweenManager::Instance();
    tweens.Start(host::Tweens::LocalMove(m_weatherBtn->GetTransform(), m_WeatherBtnPos, move));
    // The wait runs from the start of one move to the start of the next, so the moves overlap:
    // with 0.1 and 0.2 they start at about 0, 0.1 and 0.2 seconds and the last ends near 0.4.
    co_await host::WaitForSeconds{wait};
    tweens.Start(host::Tweens::LocalMove(m_poseBtn->GetTransform(), m_poseBtnPos, move));
    co_await host::WaitForSeconds{wait};
    tweens.Start(host::Tweens::LocalMove(m_picBtn->GetTransform(), m_picBtnPos, move));
}

void LitterInterfaceView::Clear(host::GameObject* layer) {
    // The loop relies on DestroyImmediate removing the child at once: a deferred destroy would
    // leave the count unchanged and the loop would not end.
    if (!layer) return;
    while (layer->ChildCount() > 0) host::Engine::DestroyImmediate(layer->GetChild(layer->ChildCount() - 1));
}

void LitterInterfaceView::ClearLayer1() { Clear(m_layer1Tran); }
void LitterInterfaceView::ClearLayer2() { Clear(m_layer2Tran); }
void LitterInterfaceView::ClearLayer3() { Clear(m_layer3Tran); }
void LitterInterfaceView::ClearLayer4() { Clear(m_layer4Tran); }

void LitterInterfaceView::Update() {
    // The raycast is tested last, so it runs just on frames where a press began.
    if (!m_isHideFrame || !m_layer2Tran || !PointerWentDown() || UIHelper::CheckRaycastGuiElements()) return;
    for (std::size_t i = 0; i < m_layer2Tran->ChildCount(); ++i)
        if (auto* sticker = m_layer2Tran->GetChild(i).GetComponent<DecorationImage>()) sticker->Deselect();
}
