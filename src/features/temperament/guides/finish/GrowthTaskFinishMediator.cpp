/*
 * Shows the popup for a finished growth task and closes it by itself. The finish notification
 * opens the screen with the task id carried along in the callback; once loaded, OnLoaded binds the
 * close button, fills in the texts and icon, and starts the motion. The motion is a set of tweens
 * that run side by side, two of which only serve as timers for the stamp and for closing. Button
 * and timer share Close, which uses the m_myPanle handle to tell whether the popup is still open.
 */
#include "features/temperament/guides/finish/GrowthTaskFinishMediator.h"

#include <optional>
#include <string>

#include "base/sprite/SpriteLoader.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/GrowTaskPo.h"
#include "features/temperament/TemperamentUIPaths.h"
#include "features/temperament/guides/finish/GrowthTaskFinishView.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/tween/Sequence.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/tween/ValueTween.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

// Passes null through, so a widget that did not bind simply gets no tween.
host::RectTransform* RectOf(host::Graphic* widget) {
    return widget ? widget->GetGameObject().GetComponent<host::RectTransform>() : nullptr;
}

// A tween of the rectangle's size towards the given one.
std::shared_ptr<host::Tween> SizeTo(host::RectTransform& rect, glm::vec2 size, float seconds) {
    // The tween can outlive the popup, so its callbacks hold a handle and test it instead of
    // keeping the raw reference.
    host::Handle<host::RectTransform> handle(&rect);
    auto tween = host::MakeTween<glm::vec2>([handle] { return handle ? handle->SizeDelta() : glm::vec2(0); },
                                            [handle](const glm::vec2& value) {
                                                if (handle) handle->SetSizeDelta(value);
                                            },
                                            size, seconds);
    // The link condition turns false once the rectangle is gone, which ties the tween to the
    // rectangle's life.
    tween->SetLink([handle] { return static_cast<bool>(handle); });
    return tween;
}

}  // namespace

GrowthTaskFinishMediator::GrowthTaskFinishMediator()
    : TableMediator(NAME), self_(std::make_shared<GrowthTaskFinishMediator*>(this)) {
    UIViewLoader::RegisterView<GrowthTaskFinishView>("GrowthTaskFinishView",
                                                     {GrowthTaskFinishView::kAssetName});
}

// Click and timer callbacks test the pointer behind self_, so nulling it turns late ones into
// no-ops.
GrowthTaskFinishMediator::~GrowthTaskFinishMediator() { *self_ = nullptr; }

host::InterestTable<GrowthTaskFinishMediator> GrowthTaskFinishMediator::Interests() {
    return {{N::GROWTHTASK_FINISH, &GrowthTaskFinishMediator::OnFinish}};
}

const char* GrowthTaskFinishMediator::assetPath() { return UIType::PATH_GROWTH_TASK_FINISH; }

void GrowthTaskFinishMediator::OnFinish(std::int32_t taskId) {
    // A second finish while the popup still loads is dropped by the screen manager.
    OpenScreenFor<GrowthTaskFinishView>(
        self_, assetPath(), {CanvasLayerOption::Game, false, false, false},
        [taskId](GrowthTaskFinishMediator& me, GrowthTaskFinishView& view) { me.OnLoaded(view, taskId); });
}

void GrowthTaskFinishMediator::OnLoaded(GrowthTaskFinishView& view, std::int32_t taskId) {
    view.DeclareWidgets();
    // Compared before the handle is overwritten. A second finish that reuses the open popup must
    // not bind the close button again; after Close the handle is empty, so the next opening binds
    // anew.
    const bool bound = m_myPanle.Get() == &view;
    m_myPanle = host::Handle<GrowthTaskFinishView>(&view);
    if (!bound) {
        std::weak_ptr<GrowthTaskFinishMediator*> weak = self_;
        BindClick(view.Btn_close, weak, &GrowthTaskFinishMediator::Close);
    }
    Fill(view, taskId);
    StartMotion(view);
}

// Without a table row only the log line is written, and the texts and icon stay as the view has
// them. The motion and the timed close still run.
void GrowthTaskFinishMediator::Fill(GrowthTaskFinishView& view, std::int32_t taskId) {
    const GrowTaskPo* row = StaticDataManager::Instance().GetStaticData<GrowTaskPo>(taskId);
    if (!row) {
        host::UserLines::Say("growth: task " + std::to_string(taskId) + " finished");
        return;
    }
    if (view.Text_name) view.Text_name->text = row->name;
    if (view.Text_content) view.Text_content->text = row->description;
    // An icon that cannot be loaded leaves the current sprite in place.
    if (view.Img_icon)
        if (const std::optional<host::Sprite> icon = SpriteLoader::LoadSprite("SpriteSheet/icon", row->icon))
            view.Img_icon->sprite = *icon;
    host::UserLines::Say("growth: task " + std::to_string(taskId) + " finished: " + row->name);
}

// The background widens to 315 in 0.8 s while the content grows for 1 s and the stamp then scales
// to full size for another second. The stamp's object is switched on after 1 s, just as its
// scaling begins, and the popup closes at 3 s, one second after the scaling ends.
void GrowthTaskFinishMediator::StartMotion(GrowthTaskFinishView& view) {
    host::TweenManager& tweens = host::TweenManager::Instance();
    host::RectTransform* bg = RectOf(view.Img_bg);
    // Only the width changes; the current height is passed as its own target.
    if (bg) tweens.Start(SizeTo(*bg, {kWidth, bg->SizeDelta().y}, kBgSeconds));
    if (host::RectTransform* content = RectOf(view.content)) {
        auto grow = std::make_shared<host::Sequence>();
        // The content takes the background's height, or keeps its own when there is no background.
        grow->Append(
            SizeTo(*content, {kWidth, bg ? bg->SizeDelta().y : content->SizeDelta().y}, kContentSeconds));
        if (view.Img_finish)
            grow->Append(host::Tweens::Scale(view.Img_finish->GetGameObject().GetTransform(),
                                             glm::vec3(1, 1, 1), kStampSeconds));
        tweens.Start(std::move(grow));
    }
    // The two delays: tweens of the popup to where it already stands, ending in their actions.
    host::Transform& self = view.GetGameObject().GetTransform();
    // Moving to the current position changes nothing on screen, so only the duration of these
    // tweens matters.
    const glm::vec3 here = self.Position();
    // The stamp is held by handle because the popup may be gone when the timer ends.
    host::Handle<host::GameObject> stamp(view.Img_finish ? &view.Img_finish->GetGameObject() : nullptr);
    auto showStamp = host::Tweens::Move(self, here, kStampAfter);
    showStamp->OnComplete([stamp] {
        if (stamp) stamp->SetActive(true);
    });
    tweens.Start(std::move(showStamp));
    // Held weakly, so the running timer does not keep the mediator's shared pointer alive.
    std::weak_ptr<GrowthTaskFinishMediator*> weak = self_;
    auto close = host::Tweens::Move(self, here, kCloseAfter);
    close->OnComplete([weak] {
        if (const auto m = weak.lock(); m && *m) (*m)->Close();
    });
    tweens.Start(std::move(close));
}

void GrowthTaskFinishMediator::Close() {
    // Whichever of button and timer comes second finds the handle empty and stops here.
    if (!m_myPanle) return;
    m_myPanle = {};
    UIManager::HideUI(GrowthTaskFinishView::kAssetName, true, false);
    host::UserLines::Say("growth: the finish popup closed");
}
