/*
 * Queues temperament tips and shows them one by one from a callback in the main loop.
 * ShowValueChange and ShowNewBuff only append to their lists and make sure Pump is registered;
 * Pump takes entries out, shows them through PopValueChangeTips, sets the pause and clears away
 * faded value tips. Prepare builds the container and the hidden templates the first time a tip is
 * shown. All state is static and shared by both kinds of tip, including the one countdown m_popCD.
 */
#include "features/temperament/xingge/tips/XingGeValueChangeTipController.h"

#include <cmath>
#include <string>

#include "base/singleton/TestReset.h"
#include "core/loop/MainLoop.h"
#include "features/temperament/TemperamentUIPaths.h"
#include "features/temperament/xingge/tips/UnlockBuffView.h"
#include "features/temperament/xingge/tips/XingGeValueChangeView.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

[[maybe_unused]] const bool kXingGeValueChangeTipControllerResetFiled =
    TestReset::File(&XingGeValueChangeTipController::ResetForTests);

// The pump's identity among the main loop's callbacks.
const char kPumpMark = 0;

// Builds an equal target on each call, with the mark's address as identity, so that IsRegistered
// can recognise the pump from an earlier call.
MainLoop::LoopTarget PumpTarget() {
    MainLoop::LoopTarget target;
    target.target = &kPumpMark;
    target.call = &XingGeValueChangeTipController::Pump;
    return target;
}

constexpr int kDefaultFrameRate = 30;

}  // namespace

void XingGeValueChangeTipController::ResetForTests() {
    // The templates and tips are children of the container and go with it; the handles and lists
    // are emptied afterwards.
    if (host::GameObject* container = Controller.Get()) host::Engine::DestroyImmediate(*container);
    Controller = {};
    PopTemplate = {};
    BuffTemplate = {};
    poptipList.clear();
    m_popList.clear();
    nowUnLockBuffTip = {};
    m_buffList.clear();
    m_popCD = 0;
    animationTime = kDefaultAnimationTime;
}

void XingGeValueChangeTipController::RegisterPump() {
    const MainLoop::LoopTarget pump = PumpTarget();
    if (!MainLoop::IsRegistered(pump)) MainLoop::RegisterLoopTarget(pump);
}

void XingGeValueChangeTipController::ShowValueChange(const XingGeValueChangeData& data) {
    RegisterPump();
    // With 20 already waiting the new tip is dropped and the older ones keep their places.
    if (m_popList.size() < kMostWaiting) m_popList.push_back(data);
}

void XingGeValueChangeTipController::ShowNewBuff(const XingGeValueChangeData& data) {
    RegisterPump();
    if (m_buffList.size() < kMostWaiting) m_buffList.push_back(data);
}

// Turns the tip's animation length into a number of pump frames: at 30 frames per second and the
// default 5 s that is 150. Without an engine, or with a target rate of 0 or less, 30 is assumed.
int XingGeValueChangeTipController::PauseFrames() {
    const host::Engine* engine = host::Engine::Current();
    const int rate = engine && engine->TargetFrameRate() > 0 ? engine->TargetFrameRate() : kDefaultFrameRate;
    // Halves to even, as the pause has always been counted.
    return static_cast<int>(std::nearbyint(static_cast<double>(rate) * static_cast<double>(animationTime)));
}

void XingGeValueChangeTipController::Pump() {
    if (m_popCD > 0) {
        // The unlock tip destroys itself, which empties its handle; that alone lets the queues
        // move on.
        --m_popCD;
    } else if (!m_popList.empty() && !nowUnLockBuffTip) {
        // Copied out, because erasing the front entry would leave a reference to it dangling.
        const XingGeValueChangeData data = m_popList.front();
        m_popList.erase(m_popList.begin());
        PopValueChangeTips(data);
        // Must follow the pop: the first pop runs Prepare, which may replace animationTime with
        // the clip's real length.
        m_popCD = PauseFrames();
    }
    // A value tip started just above is already in poptipList, so an unlock tip cannot start in
    // the same frame.
    if (poptipList.empty()) {
        if (m_popCD > 0) {
            // With no value tip on screen this is a second step in the same frame, so a count of
            // 150 runs out in 75 frames.
            --m_popCD;
        } else if (!m_buffList.empty() && !nowUnLockBuffTip) {
            const XingGeValueChangeData data = m_buffList.front();
            m_buffList.erase(m_buffList.begin());
            PopValueChangeTips(data);
            m_popCD = PauseFrames();
        }
    }
    // Runs from the back so that an erase shifts only entries already visited; testing before the
    // decrement keeps the unsigned index from wrapping when the list is empty.
    for (std::size_t i = poptipList.size(); i-- > 0;) {
        host::GameObject* tip = poptipList[i].obj.Get();
        // The object was destroyed elsewhere, for example along with its container, so only the
        // entry is left to remove.
        if (!tip) {
            poptipList.erase(poptipList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const host::CanvasGroup* group = tip->GetComponent<host::CanvasGroup>();
        // An alpha of 0 is what ends a value tip; its age is not looked at.
        if (group && group->alpha <= 0) {
            poptipList.erase(poptipList.begin() + static_cast<std::ptrdiff_t>(i));
            host::Engine::Destroy(*tip);
        }
    }
}

void XingGeValueChangeTipController::Prepare() {
    // While the container lives the templates are not loaded again; once it is destroyed the
    // handle is empty and the next tip rebuilds everything.
    if (Controller) return;
    host::Canvas* layer = UIManager::GetCanvasLayer(CanvasLayerOption::System);
    // Nothing has been stored yet, so the next tip tries again.
    if (!layer) return;
    host::GameObject& container = host::GameObject::Create(kContainerName, &layer->GetGameObject());
    container.AddComponent<host::RectTransform>();
    Controller = host::Handle<host::GameObject>(&container);
    if (auto* pop =
            UIViewLoader::LoadUIView<XingGeValueChangeView>(UIType::PATH_XINGGE_CHANGE_TIP, &container)) {
        pop->GetGameObject().SetActive(false);
        // The copies carry the tip's own name; the hidden template is found by none.
        pop->GetGameObject().SetName(std::string(XingGeValueChangeView::kAssetName) + "Template");
        PopTemplate = host::Handle<XingGeValueChangeView>(pop);
        if (const std::optional<float> length = XingGeValueChangeView::ClipLength(pop->GetGameObject()))
            animationTime = *length;
    }
    if (auto* buff = UIViewLoader::LoadUIView<UnlockBuffView>(UIType::PATH_UNLOCK_BUFF, &container)) {
        buff->GetGameObject().SetActive(false);
        buff->GetGameObject().SetName(std::string(UnlockBuffView::kAssetName) + "Template");
        BuffTemplate = host::Handle<UnlockBuffView>(buff);
    }
}

void XingGeValueChangeTipController::PopValueChangeTips(const XingGeValueChangeData& data) {
    Prepare();
    host::GameObject* container = Controller.Get();
    if (!container) return;
    // Moved to the end at each tip, so that it draws above whatever joined the layer since.
    container->SetAsLastSibling();
    const glm::vec3 at = container->GetTransform().LocalPosition();
    container->GetTransform().SetLocalPosition(glm::vec3(at.x, at.y, 0));
    if (data.type == 1) {
        UnlockBuffView* shape = BuffTemplate.Get();
        if (!shape) return;
        host::GameObject& copy = host::GameObject::Instantiate(shape->GetGameObject(), container);
        copy.SetName(UnlockBuffView::kAssetName);
        // The template is inactive and so is its copy, which has to be switched on.
        copy.SetActive(true);
        copy.GetTransform().SetLocalPosition(glm::vec3(0));
        copy.GetTransform().SetLocalScale(glm::vec3(1));
        // Components of the game are not copied with their object: the copy gets its own.
        auto* tip = &copy.GetOrAddComponent<UnlockBuffView>();
        // From here until the tip is destroyed, Pump starts no tip of either kind.
        nowUnLockBuffTip = host::Handle<UnlockBuffView>(tip);
        tip->Init(data);
        tip->Enter();
        host::UserLines::Say("temperament: buff unlocked: " + data.text1 + " " + data.text2);
        return;
    }
    if (data.type != 0) return;
    XingGeValueChangeView* shape = PopTemplate.Get();
    if (!shape) return;
    host::GameObject& copy = host::GameObject::Instantiate(shape->GetGameObject(), container);
    copy.SetName(XingGeValueChangeView::kAssetName);
    copy.SetActive(true);
    auto* tip = &copy.GetOrAddComponent<XingGeValueChangeView>();
    tip->UpdateItem(data);
    // The fade gets the same length that PauseFrames turns into the pause, so the two stay
    // matched.
    tip->PlayFadeIn(animationTime);
    const host::Engine* engine = host::Engine::Current();
    poptipList.push_back({host::Handle<host::GameObject>(&copy), engine ? engine->Time().time : 0});
    host::UserLines::Say("temperament: " + data.text1 + " (" + data.icon + ")");
}
