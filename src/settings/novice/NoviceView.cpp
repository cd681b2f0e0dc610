/*
 * Plays one guide step on screen: it finds the target by the row's path, covers the rest with a
 * mask, adds message box, effects and voice, and waits for the player to use the target.
 * StartDoNovice prepares the layers and leaves the rest to LoadStep at the end of the frame. The
 * target's event, a skip, the timer and the big mask all finish through ResetLayer, which undoes
 * the step and reports it; a step without a usable target ends in AbandonStep, unreported.
 * Deferred callbacks hold the view by handle and do nothing once it is gone.
 */
#include "settings/novice/NoviceView.h"

#include <algorithm>
#include <string_view>

#include <glm/vec4.hpp>

#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "base/text/IntegerText.h"
#include "host/fx/ParticleSystem.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/SceneQueries.h"
#include "host/scene/Task.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/MoveStartSource.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "settings/novice/GuideHighlightMask.h"
#include "settings/novice/NoviceFocusEffect.h"
#include "ui/pointer/ForwardingListeners.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/sound/SoundUtil.h"
#include "util/timer/TimerController.h"
#include "world/scene/SceneItemRootController.h"

namespace {

// Starting counts of the taps towards a skip: a Force step never gets there.
constexpr std::int32_t kForceCount = -99999;
constexpr std::int32_t kHalfForceCount = 0;
constexpr std::int32_t kOtherCount = 2;
constexpr std::int32_t kAlwaysUpTrigger = 56;
constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseSeconds = 0.15f;
constexpr float kGirlSeconds = 0.25f;
constexpr float kClosedScale = 0.3f;

// A child stretched over its parent.
host::GameObject& StretchedChild(host::GameObject& parent, const std::string& name) {
    host::GameObject& child = host::GameObject::Create(name, &parent);
    auto& rect = child.AddComponent<host::RectTransform>();
    rect.SetAnchorMin(glm::vec2(0, 0));
    rect.SetAnchorMax(glm::vec2(1, 1));
    rect.SetSizeDelta(glm::vec2(0, 0));
    return child;
}

host::GameObject& SizedChild(host::GameObject& parent, const std::string& name, glm::vec2 size) {
    host::GameObject& child = host::GameObject::Create(name, &parent);
    child.AddComponent<host::RectTransform>().SetSizeDelta(size);
    return child;
}

// The world corners of a rectangle, or of a canvas without one (its reference size around its
// position).
std::array<glm::vec3, 4> CornersOf(host::GameObject& object) {
    // Both branches give the corners in one order: bottom left, top left, top right, bottom right.
    if (const auto* rect = object.GetComponent<host::RectTransform>()) return rect->GetWorldCorners();
    glm::vec2 half(0, 0);
    if (const auto* canvas = object.GetComponent<host::Canvas>()) half = canvas->ReferenceSize() * 0.5f;
    const glm::vec3 at = object.GetTransform().Position();
    return {at + glm::vec3(-half.x, -half.y, 0), at + glm::vec3(-half.x, half.y, 0),
            at + glm::vec3(half.x, half.y, 0), at + glm::vec3(half.x, -half.y, 0)};
}

glm::vec2 SizeOf(const std::array<glm::vec3, 4>& corners) {
    // Corner 0 to corner 2 spans the width and corner 0 to corner 1 the height, given that order.
    return {corners[2].x - corners[0].x, corners[1].y - corners[0].y};
}

}  // namespace

bool NoviceView::IsPlainFileName(const std::string& name) {
    // Two dots are refused anywhere, so a name such as "a..b" fails too, as does an empty one.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

// Bad parts are skipped with a warning and do not stop the rest: "12|x|7" gives 12 and 7.
std::vector<std::int32_t> NoviceView::ParseEffectIdList(const std::string& effResId) {
    std::vector<std::int32_t> ids;
    std::string_view rest(effResId);
    while (true) {
        const std::size_t bar = rest.find('|');
        // Without a further bar the length is npos, which makes this part the whole remainder.
        const std::string_view part = rest.substr(0, bar);
        if (const std::optional<std::int32_t> id = IntegerText::TryParseInt(part, IntegerText::Form::Strict)) {
            ids.push_back(*id);
        } else {
            host::Log::Warning("NoviceView: effect id \"" + std::string(part) + "\" is not a resource id");
        }
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    return ids;
}

// The two NoneForce kinds leave the screen uncovered. With no mask to tap they have no way to
// skip, so LoadStep gives them the auto-finish timer instead.
bool NoviceView::MaskShownFor(const NewbiePo& np) const {
    return np.type != NoviceType::NoneForce && np.type != NoviceType::NoneForce1;
}

bool NoviceView::TimerRunning() const { return m_timerCounter && m_timerCounter->isRuning; }

// Finds or builds the two full-screen layers on the first step and wires their clicks; later steps
// reuse them, and the mask is then just made transparent again and shown or hidden for the new
// row.
void NoviceView::FindMasks() {
    host::GameObject& self = GetGameObject();
    if (!m_mask) {
        host::GameObject* mask = self.FindChild("Mask");
        if (!mask) mask = &StretchedChild(self, "Mask");
        m_mask = mask;
        GuideHighlightMask* ghm = mask->GetComponent<GuideHighlightMask>();
        if (!ghm) ghm = &mask->AddComponent<GuideHighlightMask>();
        m_ghm = ghm;
        NoviceFocusEffect* focus = mask->GetComponent<NoviceFocusEffect>();
        if (!focus) focus = &mask->AddComponent<NoviceFocusEffect>();
        // The focus effect works on this highlight mask, so the two have to be paired before
        // GenerateClickedCount uses the focus.
        focus->m_Mask = ghm;
        m_focus = focus;
        host::Handle<NoviceView> view(this);
        EventTriggerListener::Get(*mask).onClick = [view](host::GameObject*) {
            if (NoviceView* live = view.Get()) live->OnClickBtnMask();
        };
    } else if (GuideHighlightMask* ghm = m_ghm.Get()) {
        ghm->color = glm::vec4(0, 0, 0, 0);
        m_mask->SetActive(m_showMask);
    }
    if (!m_bigMask) {
        host::GameObject* big = self.FindChild("BigMask");
        if (!big) {
            big = &StretchedChild(self, "BigMask");
            big->AddComponent<host::Image>().color = glm::vec4(0, 0, 0, 0);
        }
        m_bigMask = big;
        host::Handle<NoviceView> view(this);
        EventTriggerListener::Get(*big).onClick = [view](host::GameObject*) {
            if (NoviceView* live = view.Get()) live->ResetLayer();
        };
    }
    // Off at the start of each step. CreateTargetListener turns it on for a masked step whose
    // target has no event it knows, and a tap on it then finishes the step.
    m_bigMask->SetActive(false);
}

void NoviceView::StartDoNovice(const NewbiePo& np) {
    if (m_isDoing) return;
    // Measures the canvas first: the placing of the message box reads the bands and corners set
    // here.
    ResetValue();
    // ResetLayer leaves m_selectedObj set, so this can run a second time for the same target;
    // removeListener_ is empty by then and nothing is removed twice.
    if (m_selectedObj) RemoveListener();
    if (m_messageBox) m_messageBox->SetActive(false);
    m_showMask = MaskShownFor(np);
    FindMasks();
    host::Handle<NoviceView> view(this);
    // View and row are parameters, not captures: a coroutine keeps its parameters in its own
    // frame, while captures would die with this lambda when StartDoNovice returns. The row is
    // copied for the same reason, as the caller's reference may not last until the end of the
    // frame.
    auto load = [](host::Handle<NoviceView> owner, NewbiePo row) -> host::Task {
        co_await host::WaitForEndOfFrame{};
        if (NoviceView* live = owner.Get()) live->LoadStep(row);
    };
    host::Engine::Require().StartCoroutine(load(view, np), host::Handle<host::Object>(&GetGameObject()));
}

// Ends a step that cannot be shown. m_actClicked is not called, so the step is not reported as
// finished, and clearing m_isDoing lets a later StartDoNovice through.
void NoviceView::AbandonStep(const std::string& why) {
    if (m_mask) m_mask->SetActive(false);
    m_isDoing = false;
    if (m_isDoingAct) m_isDoingAct(false);
    host::Log::Warning(std::to_string(m_np ? m_np->triggering : 0) + why + m_path);
}

void NoviceView::LoadStep(const NewbiePo& np) {
    m_np = np;
    m_path = np.click_coordinate;
    m_selectedObj = host::FindActiveByPath(m_path);
    if (!np.dubbing.empty()) PlayDubbing(np.dubbing);
    host::GameObject* target = m_selectedObj.Get();
    if (!target) {
        AbandonStep(" 无法得到当前引导目标:");
        return;
    }
    // The highlight mask takes the target's RectTransform as its arrow, so an object without one
    // cannot be guided to.
    if (!target->GetComponent<host::RectTransform>()) {
        AbandonStep(" 引导目标没有RectTransform组件:");
        return;
    }
    // From here until ResetLayer clears it, StartDoNovice refuses other steps.
    m_isDoing = true;
    if (m_isDoingAct) m_isDoingAct(true);
    host::UserLines::Say("guide: group " + std::to_string(np.newbie_group) + " step " +
                         std::to_string(np.newbie_step) + " on " + target->Name());
    ResetMask();
    if (!np.desc_txt.empty()) {
        // CreateMessageBox places the box itself once it has built the parts, so just an existing
        // box needs placing here.
        if (!m_messageBox) {
            CreateMessageBox();
        } else {
            SetMessagePos();
        }
        DoBgTweener(true);
    } else if (m_messageBox) {
        m_messageBox->SetActive(false);
    }
    // A text of a single character counts as no effect, so "0" loads nothing.
    if (np.effResId.size() > 1) ParseEffectIds(np.effResId);
    if (!m_showMask) DoTimeCounter();
    CreateTargetListener();
    // The starting count has to be set before GenerateClickedCount, which adds one to it straight
    // away and also aims the focus at the target.
    SetClickCount();
    GenerateClickedCount();
}

void NoviceView::PlayDubbing(const std::string& dubbing) {
    // The name comes from the step table: anything but a plain file name would reach outside the
    // voice folder.
    if (!IsPlainFileName(dubbing)) {
        host::Log::Warning("NoviceView: voice \"" + dubbing + "\" is not a plain file name; nothing plays");
        return;
    }
    if (!SceneItemRootController::getRootByType(SceneItemRootType::NpcSpeeker)) return;
    // Stops lines still being spoken so that two voices do not overlap.
    SoundUtil::stopAllNpcSpeek();
    SoundUtil::playNpcSpeak(std::string(kVoiceFolder) + dubbing);
}

void NoviceView::ResetMask() {
    host::GameObject* target = m_selectedObj.Get();
    if (GuideHighlightMask* ghm = m_ghm.Get()) {
        // Cleared when the target is gone, so the mask does not keep the previous step's
        // rectangle.
        ghm->arrow = target ? target->GetComponent<host::RectTransform>() : nullptr;
        ghm->color = glm::vec4(0, 0, 0, 0);
    }
    if (m_np) m_showMask = MaskShownFor(*m_np);
    if (m_mask) m_mask->SetActive(m_showMask);
}

void NoviceView::ResetValue() {
    host::Canvas* root = UIManager::rootCanvas();
    if (root) {
        rootCanvasWorld4Corner = CornersOf(root->GetGameObject());
    } else {
        // Without a root canvas the default size centred on the origin stands in, so the bands
        // below still have sensible values.
        const glm::vec2 half = host::Canvas::kDefaultSize * 0.5f;
        rootCanvasWorld4Corner = {glm::vec3(-half.x, -half.y, 0), glm::vec3(-half.x, half.y, 0),
                                  glm::vec3(half.x, half.y, 0), glm::vec3(half.x, -half.y, 0)};
    }
    const float left = rootCanvasWorld4Corner[0].x;
    const float right = rootCanvasWorld4Corner[2].x;
    const float bottom = rootCanvasWorld4Corner[0].y;
    const float top = rootCanvasWorld4Corner[1].y;
    // Cuts the canvas into two halves across and three bands up, a quarter, a half and a quarter
    // high. For corners (-640, -360) and (640, 360), H0 to H2 are -640, 0 and 640, and V0 to V3
    // are -360, -180, 180 and 360.
    const float h = top - bottom;
    newPos = glm::vec3(left + (right - left) / 2, bottom + h / 2, rootCanvasWorld4Corner[0].z);
    H0 = left;
    H1 = newPos.x;
    H2 = right;
    V0 = bottom;
    V1 = bottom + h / 4;
    V2 = bottom + 3 * h / 4;
    V3 = top;
}

// Answers on which side of the target the message goes, which is the side with more room: up for
// the bottom band, down for the top band, and towards the centre for the middle one. On a canvas
// from (-640, -360) to (640, 360), a target at (500, 0) gives Left and one at (500, -300) gives
// Up. A target centred off the canvas gives Default.
NoviceDirection NoviceView::CheckTargetArea() {
    host::GameObject* target = m_selectedObj.Get();
    if (!target) return NoviceDirection::Default;
    const std::array<glm::vec3, 4> corners = CornersOf(*target);
    const glm::vec2 size = SizeOf(corners);
    const float x = corners[0].x + size.x / 2;
    const float y = corners[0].y + size.y / 2;
    // SetMessagePos reads this centre after the call, so it is part of the result.
    m_targetPos = glm::vec2(x, y);
    const bool across = H0 <= x && x <= H2;
    // The outer bands are tested first and the limits are inclusive, so a centre exactly on V1
    // counts as the bottom band and one exactly on V2 as the top.
    if (across && V0 <= y && y <= V1) return NoviceDirection::Up;
    if (across && V2 <= y && y <= V3) return NoviceDirection::Down;
    if (H0 <= x && x <= H1 && V1 <= y && y <= V2) return NoviceDirection::Right;
    if (H1 <= x && x <= H2 && V1 <= y && y <= V2) return NoviceDirection::Left;
    return NoviceDirection::Default;
}

void NoviceView::CreateMessageBox() {
    host::GameObject* box = nullptr;
    if (std::shared_ptr<const host::Template> shape = UIViewLoader::FindTemplate(kMessageBoxPath)) {
        box = &shape->Instantiate(&GetGameObject());
        host::Template::StripClone(*box);
    } else {
        // Without its art the box still has the parts the guide moves.
        box = &SizedChild(GetGameObject(), "NoviceMessageBox", glm::vec2(0, 0));
    }
    // Hidden while it is put together; SetMessagePos decides at the end whether it shows.
    box->SetActive(false);
    // Each part is looked up by name and built when the art lacks it, because SetMessagePos uses
    // the arrow, the background and the girl without checking them.
    host::GameObject* arrow = box->FindChild("Direction");
    if (!arrow) arrow = &SizedChild(*box, "Direction", glm::vec2(40, 30));
    host::GameObject* bg = box->FindChild("Bg");
    if (!bg) bg = &SizedChild(*box, "Bg", glm::vec2(360, 120));
    host::GameObject* text = bg->FindChild("Text");
    if (!text) {
        text = &SizedChild(*bg, "Text", glm::vec2(240, 100));
        text->AddComponent<host::Text>();
    }
    host::GameObject* girl = bg->FindChild("Girl");
    if (!girl) girl = &SizedChild(*bg, "Girl", glm::vec2(120, 160));
    m_messageBox = box;
    m_jiantou = arrow;
    m_messageBg = bg;
    // Stays null when the art's Text child has no text component, which is why users of m_msgText
    // test it.
    m_msgText = text->GetComponent<host::Text>();
    m_girl = girl;
    box->GetTransform().SetLocalPosition(glm::vec3(0, 0, 0));
    box->GetTransform().SetLocalScale(glm::vec3(1, 1, 1));
    // Needs the part handles stored above, so it comes last.
    SetMessagePos();
}

// Returns the shift that brings a box centred at pos back onto the canvas, not a new position. A
// box 360 wide at x 550 reaches 730; on a canvas ending at 640 the shift is -90. It is zero when
// the box already fits.
glm::vec3 NoviceView::CheckMsgIsOutScreen(const glm::vec3& pos) {
    if (!m_messageBg) return glm::vec3(0);
    const glm::vec2 size = SizeOf(CornersOf(*m_messageBg));
    const float left = pos.x - size.x / 2;
    const float right = pos.x + size.x / 2;
    const float bottom = pos.y - size.y / 2;
    const float top = pos.y + size.y / 2;
    const float canvasLeft = rootCanvasWorld4Corner[0].x;
    const float canvasRight = rootCanvasWorld4Corner[2].x;
    const float canvasBottom = rootCanvasWorld4Corner[0].y;
    const float canvasTop = rootCanvasWorld4Corner[1].y;
    glm::vec3 shift(0);
    if (left < canvasLeft) shift.x += canvasLeft - left;
    if (right > canvasRight) shift.x -= right - canvasRight;
    if (top > canvasTop) shift.y -= top - canvasTop;
    if (bottom < canvasBottom) shift.y += canvasBottom - bottom;
    return shift;
}

void NoviceView::SetMessagePos() {
    host::GameObject* target = m_selectedObj.Get();
    if (!target || !m_messageBox || !m_np) return;
    // Called even when the next line overrides the direction, since it also refreshes m_targetPos.
    NoviceDirection dir = CheckTargetArea();
    if (m_np->triggering == kAlwaysUpTrigger) dir = NoviceDirection::Up;
    const glm::vec2 targetSize = SizeOf(CornersOf(*target));
    const glm::vec2 arrowSize = SizeOf(CornersOf(*m_jiantou));
    const float a = std::min(arrowSize.x, arrowSize.y);
    const glm::vec2 bgSize = SizeOf(CornersOf(*m_messageBg));
    glm::vec3 arrowOffset(0), bgOffset(0), arrowRotation(0);
    switch (dir) {
        case NoviceDirection::Up:
            // Half of each size added together makes the edges touch. With a at 30, a target 100
            // high and a box 120 high, the arrow sits 65 above the target's centre and the box
            // another 75 above the arrow.
            arrowOffset = glm::vec3(0, (a + targetSize.y) / 2, 0);
            bgOffset = glm::vec3(0, (a + bgSize.y) / 2, 0);
            break;
        case NoviceDirection::Down:
            arrowOffset = glm::vec3(0, -(a + targetSize.y) / 2, 0);
            bgOffset = glm::vec3(0, -(a + bgSize.y) / 2, 0);
            arrowRotation = glm::vec3(180, 0, 0);
            break;
        case NoviceDirection::Left:
            arrowOffset = glm::vec3(-(a + targetSize.x) / 2, 0, 0);
            bgOffset = glm::vec3(-(a + bgSize.x) / 2, 0, 0);
            arrowRotation = glm::vec3(0, 0, 90);
            break;
        case NoviceDirection::Right:
            arrowOffset = glm::vec3((a + targetSize.x) / 2, 0, 0);
            bgOffset = glm::vec3((a + bgSize.x) / 2, 0, 0);
            arrowRotation = glm::vec3(0, 0, -90);
            break;
        // No offsets: arrow and box both start on the target's last known centre.
        case NoviceDirection::Default:
            break;
    }
    const glm::vec3 centre(m_targetPos, 0);
    const glm::vec3 arrowPos = centre + arrowOffset;
    glm::vec3 bgPos = arrowPos + bgOffset;
    // The box alone is pushed back onto the canvas; the arrow stays at the target so that it keeps
    // pointing there.
    bgPos += CheckMsgIsOutScreen(bgPos);
    host::GameObject* text = m_msgText ? &m_msgText->GetGameObject() : nullptr;
    // Splits at the centre of the canvas, and a target exactly on it counts as right. Text and
    // girl swap sides with the half the target is in.
    if (m_targetPos.x >= newPos.x) {
        if (text) text->GetTransform().SetLocalPosition(m_textLeftPos);
        m_girl->GetTransform().SetLocalPosition(m_girlRightPos);
        m_girl->GetTransform().SetLocalEulerAngles(m_girlRightEula);
    } else {
        if (text) text->GetTransform().SetLocalPosition(m_textRightPos);
        m_girl->GetTransform().SetLocalPosition(m_girlLeftPos);
        m_girl->GetTransform().SetLocalEulerAngles(m_girlLeftEula);
    }
    // These two triggers use the left text position whichever half the target is in; the girl
    // keeps the place chosen above.
    if ((m_np->triggering == 261 || m_np->triggering == 391) && text)
        text->GetTransform().SetLocalPosition(m_textLeftPos);
    m_messageBg->GetTransform().SetPosition(glm::vec3(bgPos.x, bgPos.y, 0));
    m_jiantou->GetTransform().SetPosition(glm::vec3(arrowPos.x, arrowPos.y, 0));
    m_jiantou->GetTransform().SetLocalEulerAngles(arrowRotation);
    // The row has the last word: any isshow_effect other than 1 hides the box. FixedUpdate skips a
    // hidden box, so it then stops following the target.
    m_messageBox->SetActive(m_np->isshow_effect == 1);
}

// Stretches the background open or shrinks it closed along x. Text and girl are taken away first,
// so they are not seen squeezed, and come back when the opening ends.
void NoviceView::DoBgTweener(bool open) {
    if (!m_messageBg) return;
    // An earlier open or close may still be running, and two tweens must not drive the same scale.
    m_bgT.Kill();
    m_messageBg->GetTransform().SetLocalScale(open ? glm::vec3(kClosedScale, 1, 1) : glm::vec3(1, 1, 1));
    if (m_msgText) m_msgText->text.clear();
    if (m_girl) m_girl->SetActive(false);
    auto tween = host::Tweens::ScaleX(m_messageBg->GetTransform(), open ? 1.0f : kClosedScale,
                                      open ? kOpenSeconds : kCloseSeconds);
    host::Handle<NoviceView> view(this);
    tween->OnComplete([view, open] {
        NoviceView* live = view.Get();
        if (!live) return;
        if (open) {
            if (live->m_msgText && live->m_np) live->m_msgText->text = live->m_np->desc_txt;
            if (live->m_girl) live->m_girl->SetActive(true);
            if (live->m_bigMask) live->m_bigMask->SetActive(false);
        } else if (live->m_messageBox) {
            live->m_messageBox->SetActive(false);
        }
    });
    m_bgT = host::TweenManager::Instance().Start(tween);
    m_girlT.Kill();
    if (!open && m_girl) {
        m_girlT = host::TweenManager::Instance().Start(
            host::Tweens::LocalMove(m_girl->GetTransform(), m_girlRightPos, kGirlSeconds));
    }
}

void NoviceView::ParseEffectIds(const std::string& effResId) {
    // Effects of an earlier step go first, because the list below is shared by whatever is on
    // screen.
    DestroyEffects();
    host::Handle<NoviceView> view(this);
    for (const std::int32_t id : ParseEffectIdList(effResId)) {
        ResourcesMgr::getInstance().getTemplateAsync(
            id,
            [view, id](AssetObject asset) {
                // The asset may arrive after the view was destroyed, hence the handle instead of
                // this.
                NoviceView* live = view.Get();
                if (!live || !asset) return;
                std::shared_ptr<const host::Template> shape;
                try {
                    shape = host::Template::Parse(asset->text);
                } catch (const host::TemplateError& error) {
                    host::Log::Warning("NoviceView: effect " + std::to_string(id) + " " + error.what());
                    return;
                }
                host::GameObject& effect = shape->Instantiate(&live->GetGameObject());
                // Kept inactive until it stands on the target, so it does not flash up at its
                // starting place.
                effect.SetActive(false);
                for (host::ParticleSystem* system :
                     effect.GetComponentsInChildren<host::ParticleSystem>(true))
                    system->Play();
                if (host::GameObject* target = live->m_selectedObj.Get()) {
                    const std::array<glm::vec3, 4> corners = CornersOf(*target);
                    // The midpoint of two opposite corners is the centre of the target.
                    effect.GetTransform().SetPosition((corners[0] + corners[2]) * 0.5f);
                }
                effect.SetActive(true);
                // Recorded so that DestroyEffects can take it down with the step.
                live->m_effctsDic.emplace_back(&effect);
            },
            AssetType::Prefab, true, true);
    }
}

void NoviceView::DestroyEffects() {
    for (const host::Handle<host::GameObject>& effect : m_effctsDic) {
        if (host::GameObject* live = effect.Get()) host::Engine::Destroy(*live);
    }
    m_effctsDic.clear();
}

void NoviceView::DoTimeCounter() {
    // An old timer has to be stopped before its pointer is overwritten, or nothing here could stop
    // it any more.
    StopTimeCounter();
    m_timerCounter = TimerController::getInstance().createTimer(1, NoviceTime);
    host::Handle<NoviceView> view(this);
    m_timerCounter->addTimerCompleteEventListener([view](Timer&) {
        // Finishes like a use of the target: m_jumpOver is not set, so this is not reported as a
        // skip.
        if (NoviceView* live = view.Get()) live->ResetLayer();
    });
    m_timerCounter->start();
}

void NoviceView::StopTimeCounter() {
    if (!m_timerCounter) return;
    m_timerCounter->stop();
    TimerController::getInstance().deleteTimer(m_timerCounter);
    m_timerCounter.reset();
}

// Hooks the guide onto one event of the target and stores the matching undo in removeListener_.
// The first match wins: a move-start source that precedes clicks, a pointer click, a button, a
// toggle, another move-start source, an input field, an event trigger. The order matters because a
// target may carry several of them, and one use must finish the step once.
void NoviceView::CreateTargetListener() {
    removeListener_ = {};
    m_targetType = 0;
    host::GameObject* target = m_selectedObj.Get();
    if (!target) return;
    host::Handle<NoviceView> view(this);
    const auto finish = [view] {
        if (NoviceView* live = view.Get()) live->ResetLayer();
    };
    host::IMoveStartSource* stick = nullptr;
    host::IMoveStartSource* dragButton = nullptr;
    for (const auto& component : target->Components()) {
        if (auto* source = dynamic_cast<host::IMoveStartSource*>(component.get())) {
            (source->MoveStartBeforeClicks() ? stick : dragButton) = source;
        }
    }
    // The click delegates of the pointer listeners hold one handler: the guide's runs after the
    // one in place, and is taken off by putting that one back.
    const auto chainClick = [&](auto& delegate, std::int32_t kind) {
        auto previous = delegate;
        // Shared with the undo, which clears it: a copy of this handler that is still running or
        // held elsewhere then no longer finishes a step.
        auto armed = std::make_shared<bool>(true);
        delegate = [previous, armed, finish](host::GameObject* object) {
            // Copied to locals because either call can lead to RemoveListener, which reassigns the
            // delegate and destroys this closure while it runs. After that the captures are gone,
            // but the locals still work.
            const auto before = previous;
            const auto on = armed;
            const auto done = finish;
            if (before) before(object);
            if (*on) done();
        };
        m_targetType = kind;
        return std::pair{previous, armed};
    };
    if (stick) {
        m_targetType = 1;
        const std::size_t token = stick->MoveStartEvent().AddListener(finish);
        host::Handle<host::Component> owner(dynamic_cast<host::Component*>(stick));
        removeListener_ = [owner, stick, token] {
            // The raw pointer is usable just while its component lives, so the handle is tested
            // first.
            if (owner) stick->MoveStartEvent().RemoveListener(token);
        };
    } else if (auto* click = target->GetComponent<PointerClickListener>()) {
        auto [previous, armed] = chainClick(click->onClick, 4);
        host::Handle<PointerClickListener> owner(click);
        removeListener_ = [owner, previous = previous, armed = armed] {
            *armed = false;
            if (PointerClickListener* live = owner.Get()) live->onClick = previous;
        };
    } else if (auto* button = target->GetComponent<host::Button>()) {
        m_targetType = 2;
        const std::size_t token = button->onClick.AddListener(finish);
        host::Handle<host::Button> owner(button);
        removeListener_ = [owner, token] {
            if (host::Button* live = owner.Get()) live->onClick.RemoveListener(token);
        };
    } else if (auto* toggle = target->GetComponent<host::Toggle>()) {
        m_targetType = 3;
        const std::size_t token = toggle->onValueChanged.AddListener([finish](bool on) {
            // Switching the toggle off does not finish the step.
            if (on) finish();
        });
        host::Handle<host::Toggle> owner(toggle);
        removeListener_ = [owner, token] {
            if (host::Toggle* live = owner.Get()) live->onValueChanged.RemoveListener(token);
        };
    } else if (dragButton) {
        m_targetType = 5;
        const std::size_t token = dragButton->MoveStartEvent().AddListener(finish);
        host::Handle<host::Component> owner(dynamic_cast<host::Component*>(dragButton));
        removeListener_ = [owner, dragButton, token] {
            if (owner) dragButton->MoveStartEvent().RemoveListener(token);
        };
    } else if (target->GetComponent<host::InputField>()) {
        m_targetType = 6;
        // The branch for an existing click listener was not taken, so this one is added for the
        // guide, and the undo may destroy it whole instead of restoring a handler.
        PointerClickListener& added = PointerClickListener::Get(*target);
        added.isPlayUISound = false;
        added.onClick = [finish](host::GameObject*) {
            // Copied for the same reason as in chainClick: finishing removes this very listener.
            const auto done = finish;
            done();
        };
        host::Handle<PointerClickListener> owner(&added);
        removeListener_ = [owner] {
            if (PointerClickListener* live = owner.Get()) host::Engine::Destroy(*live);
        };
    } else if (auto* trigger = target->GetComponent<EventTriggerListener>()) {
        auto [previous, armed] = chainClick(trigger->onClick, 7);
        host::Handle<EventTriggerListener> owner(trigger);
        removeListener_ = [owner, previous = previous, armed = armed] {
            *armed = false;
            if (EventTriggerListener* live = owner.Get()) live->onClick = previous;
        };
    } else {
        m_targetType = 0;
        // With no event to wait for, a tap anywhere on the big mask finishes a masked step. An
        // unmasked one relies on its timer.
        if (m_np && MaskShownFor(*m_np) && m_bigMask) m_bigMask->SetActive(true);
    }
}

void NoviceView::RemoveListener() {
    if (m_targetType == 0) {
        DebugUtil::log("目标" + m_path + "身上没有已知事件！");
    }
    // Taken out first: the removal may run inside the very handler it removes.
    const std::function<void()> remove = std::move(removeListener_);
    removeListener_ = {};
    if (remove) remove();
}

void NoviceView::SetClickCount() {
    if (!m_np) return;
    if (m_np->type == NoviceType::Force) {
        ClickCount = kForceCount;
    } else if (m_np->type == NoviceType::HalfForce) {
        ClickCount = kHalfForceCount;
    } else {
        // The other kinds start where the skip tip is due, so a masked one shows the tip as soon
        // as it loads.
        ClickCount = kOtherCount;
    }
}

// Runs once when the step loads and again for each tap on the mask. A HalfForce step starts at 0,
// so loading makes it 1 and the first tap 2; the second tap finds 2 and shows the skip tip,
// provided ClickMax was not passed before. A later count that passes ClickMax skips the step.
void NoviceView::GenerateClickedCount() {
    if (!m_showMask) return;
    const std::int32_t previous = ClickCount;
    ClickCount += 1;
    if (previous == 2) {
        PopTips::ShowPopTips(kSkipTip);
    } else if (previous + 1 > ClickMax) {
        // Has to be set before ResetLayer, which reports it and then puts it back to 0.
        m_jumpOver = 1;
        ResetLayer();
        return;
    }
    if (m_mask) m_mask->SetActive(true);
    if (NoviceFocusEffect* focus = m_focus.Get()) {
        // Aims the focus at the target again, so a stray tap draws the eye back to it.
        if (host::GameObject* target = m_selectedObj.Get()) focus->ResetValue(*target);
    }
    SetMessagePos();
}

// A tap beside a live target counts towards the skip. When the target has been destroyed the step
// is finished instead, since nothing would be left to use and the mask would stay up.
void NoviceView::OnClickBtnMask() {
    if (GetGameObject().ActiveInHierarchy() && m_selectedObj) {
        if (m_showMask) GenerateClickedCount();
        return;
    }
    if (!m_selectedObj && !m_path.empty()) {
        host::Log::Warning("引导目标神奇丢失" + m_path);
        if (m_showMask && m_timerCounter) StopTimeCounter();
        ResetLayer();
    }
}

// The common end of a step. It takes down everything LoadStep put up before it reports the step,
// so the receiver finds the target unhooked and the masks off.
void NoviceView::ResetLayer() {
    // Every finish stops the auto-finish timer: left running it would finish, 3 s after its
    // start, whatever step the overlay holds by then.
    StopTimeCounter();
    DoBgTweener(false);
    RemoveListener();
    DestroyEffects();
    if (m_mask) m_mask->SetActive(false);
    if (m_bigMask) m_bigMask->SetActive(false);
    // Runs while m_isDoing is still true, so a StartDoNovice made directly from this callback
    // returns without starting anything.
    if (m_actClicked && m_np)
        m_actClicked(m_np->newbie_group, m_np->newbie_step, m_np->buriedPointId, m_jumpOver);
    m_jumpOver = 0;
    m_isDoing = false;
    if (m_isDoingAct) m_isDoingAct(false);
}

void NoviceView::FixedUpdate() {
    // Places the box again on each fixed tick so that it follows a moving target; while either of
    // them is inactive the box is left where it is.
    if (m_messageBox && m_messageBox->ActiveInHierarchy() && m_selectedObj &&
        m_selectedObj->ActiveInHierarchy())
        SetMessagePos();
}

// The timer is held by the TimerController as well, so it has to be given back when the view goes.
void NoviceView::OnDestroy() { StopTimeCounter(); }
