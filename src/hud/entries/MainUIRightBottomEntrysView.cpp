/*
 * Holds the growth buttons' handles and moves their icons; what a click does and most red point
 * decisions are left to the mediator. Create fills the handles once, from Awake or from the
 * mediator, whichever comes first. The icons are parked off to the right at binding, then playAnim
 * lines up the active ones and slides them in, calling delegateAnimFinish at the end. Arrival
 * tweens are kept in listSortAnim, whereas a single fly-in is returned to the caller to track.
 */
#include "hud/entries/MainUIRightBottomEntrysView.h"

#include <algorithm>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/MainUIAddtionType.h"
#include "features/skills/SkillProxy.h"
#include "features/skills/SkillRedTips.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/PlaneTweens.h"
#include "host/tween/Sequence.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "host/widgets/WidgetTweens.h"
#include "hud/entries/EntrysSeams.h"

namespace {

// Gives an empty handle both for a missing object and for one without the component, so users of
// the handles test them before use.
template <class T>
host::Handle<T> At(host::GameObject* object) {
    return host::Handle<T>(object ? object->GetComponent<T>() : nullptr);
}

template <class T>
void Hide(const host::Handle<T>& widget) {
    if (widget) widget->GetGameObject().SetActive(false);
}

}  // namespace

void MainUIRightBottomEntrysView::RegisterComponent() {
    // GetOrAddComponent keeps an object that already carries the view from getting a second one.
    host::Template::RegisterComponent(kType, [](host::GameObject& object, const nlohmann::json&) {
        object.GetOrAddComponent<MainUIRightBottomEntrysView>();
    });
}

host::GameObject* MainUIRightBottomEntrysView::Child(const std::string& path) const {
    return GetGameObject().FindChild(path);
}

host::GameObject* MainUIRightBottomEntrysView::Group() const { return Child("Group"); }

void MainUIRightBottomEntrysView::Awake() { Create(); }

void MainUIRightBottomEntrysView::Create() {
    // Without a group the flag stays unset, so a later call can still succeed; after a success
    // further calls do nothing.
    if (created_ || !Group()) return;
    created_ = true;
    btnRole = At<host::Button>(Child("Group/BtnRole"));
    btnWuxue = At<host::Button>(Child("Group/BtnWuxue"));
    btnModel = At<host::Button>(Child("Group/BtnModel"));
    btnGuild = At<host::Button>(Child("Group/BtnGuild"));
    btnSetting = At<host::Button>(Child("Group/BtnSetting"));
    btnForge = At<host::Button>(Child("Group/BtnForge"));
    btnSoul = At<host::Button>(Child("Group/BtnSoul"));
    btnHero = At<host::Button>(Child("Group/BtnHero"));
    btnHeroRecruit = At<host::Button>(Child("Group/BtnHeroRecruit"));
    btnHolyBook = At<host::Button>(Child("Group/BtnHolyBook"));
    btnCharacter = At<host::Button>(Child("Group/BtnCharacter"));
    imgRoleRedPoint = At<host::Image>(Child("Group/BtnRole/RedPoint"));
    imgGuildRedPoint = At<host::Image>(Child("Group/BtnGuild/RedPoint"));
    imgForgeRedPoint = At<host::Image>(Child("Group/BtnForge/RedPoint"));
    tranSoulRedPoint = Child("Group/BtnSoul/RedPoint");
    imgTovanRedPoint = At<host::Image>(Child("Group/BtnHero/RedPoint"));
    imgRecruitRedPoint = At<host::Image>(Child("Group/BtnHeroRecruit/RedPoint"));
    imgHolyBookRedPoint = At<host::Image>(Child("Group/BtnHolyBook/RedPoint"));
    imgCharacterRedPoint = At<host::Image>(Child("Group/BtnCharacter/RedPoint"));
    // The soul red point stays as the template has it.
    for (const auto* red : {&imgRoleRedPoint, &imgGuildRedPoint, &imgForgeRedPoint, &imgTovanRedPoint,
                            &imgRecruitRedPoint, &imgHolyBookRedPoint, &imgCharacterRedPoint})
        Hide(*red);
    // Sent last, when the handles are filled and the points hidden, so a refresh it triggers is
    // not wiped out again.
    NotifyFacade(NotificationConstant::GANG_VIEW_REFRESH_RED_POINT_DATA);
}

// The callback is empty until the mediator binds the view.
void MainUIRightBottomEntrysView::Update() {
    if (OnUpdateFunction) OnUpdateFunction();
}

// Brings the skill point up to date each time the column is enabled; before Create the button
// handle is empty and nothing is painted.
void MainUIRightBottomEntrysView::OnEnable() { ShowSkillRedPoint(); }

void MainUIRightBottomEntrysView::SetSkillRedPoint(bool shown) {
    if (host::GameObject* red = btnWuxue ? btnWuxue->GetGameObject().FindChild("RedPoint") : nullptr)
        red->SetActive(shown);
}

// The check writes its finding into the skill model, so it has to run before the flag is read.
bool MainUIRightBottomEntrysView::SlotUpgradeTip() {
    SkillProxy* skills = SkillProxy::Current();
    if (!skills) return false;
    SkillRedTips::CheckSoltUpgradeRedTip(*skills);
    return skills->slotUpgradeRedTipVisible;
}

// One check fills both lists, for raising and for breaking through; an entry in either is enough.
bool MainUIRightBottomEntrysView::GenreSkillTip() {
    SkillProxy* skills = SkillProxy::Current();
    if (!skills) return false;
    SkillRedTips::CheckGenreUpgradeRedTip(*skills);
    return !skills->redTipGenreSkillList.empty() || !skills->redTipGenreSkillBreakList.empty();
}

void MainUIRightBottomEntrysView::ShowSkillRedPoint() {
    SetSkillRedPoint(SlotUpgradeTip() || GenreSkillTip());
}

// Takes the changed tip from the caller and recomputes the other, since both share one point:
// visible false still leaves it lit while a genre skill can be raised.
void MainUIRightBottomEntrysView::OnSlotUpgradeRedTipVisibleChanged(bool visible) {
    SetSkillRedPoint(visible || GenreSkillTip());
}

void MainUIRightBottomEntrysView::OnGenreSkillRedTipVisibleChanged(bool visible) {
    SetSkillRedPoint(visible || SlotUpgradeTip());
}

void MainUIRightBottomEntrysView::showModeRedPoint(bool shown) {
    if (host::GameObject* red = btnModel ? btnModel->GetGameObject().FindChild("RedPoint") : nullptr)
        red->SetActive(shown);
}

// Parks every icon at x 300 and keeps its y. They stay active there until playAnim puts them into
// their slots.
void MainUIRightBottomEntrysView::moveRight() {
    host::GameObject* group = Group();
    if (!group) return;
    for (std::size_t i = 0; i < group->ChildCount(); ++i)
        if (auto* rect = group->GetChild(i).GetComponent<host::RectTransform>())
            rect->SetAnchoredPosition(glm::vec2(kParkedX, rect->AnchoredPosition().y));
}

// Matches by name, and switches the named icon on as well as the others off.
void MainUIRightBottomEntrysView::showOneIcon(const host::GameObject& icon) {
    host::GameObject* group = Group();
    if (!group) return;
    for (std::size_t i = 0; i < group->ChildCount(); ++i) {
        host::GameObject& child = group->GetChild(i);
        child.SetActive(child.Name() == icon.Name());
    }
}

void MainUIRightBottomEntrysView::setAllIconState(bool shown) {
    host::GameObject* group = Group();
    if (!group) return;
    for (std::size_t i = 0; i < group->ChildCount(); ++i) group->GetChild(i).SetActive(shown);
}

// The killed entries remain listed until the next playAnim clears them, which is why IsAnimating
// also asks whether the tween is playing.
void MainUIRightBottomEntrysView::stopAllSortAnim() {
    for (const Anim& anim : listSortAnim) anim.tween.Kill();
}

bool MainUIRightBottomEntrysView::IsAnimating(const host::GameObject& object) const {
    return std::any_of(listSortAnim.begin(), listSortAnim.end(), [&](const Anim& anim) {
        return anim.target.Get() == &object && anim.tween.IsPlaying();
    });
}

// Fills the right column downwards, then the left. Icon 0 sits at (-33, 67), icon 5 at (-33,
// -263), and icon 6 starts the left column at (-96, 67).
glm::vec2 MainUIRightBottomEntrysView::ArrivalSlot(int k) {
    if (k < kColumnSize) return glm::vec2(kColumnRight, kTopY - kStep * static_cast<float>(k));
    return glm::vec2(kColumnLeft, kTopY - kStep * static_cast<float>(k - kColumnSize));
}

// Slides the active icons into their slots one after another. The caller must have settled which
// icons are active, as the slots are handed out here.
void MainUIRightBottomEntrysView::playAnim() {
    dicBtnAnim.clear();
    listSortAnim.clear();
    host::GameObject* group = Group();
    if (!group) return;
    int k = 0;
    for (std::size_t i = 0; i < group->ChildCount(); ++i) {
        host::GameObject& icon = group->GetChild(i);
        // Hidden icons take no slot, so the column has no gaps: if the second child is hidden, the
        // third gets slot 1.
        if (!icon.ActiveSelf()) continue;
        // The anchored position has to be set before the local position is read, because that
        // reading becomes the tween's end point.
        if (auto* rect = icon.GetComponent<host::RectTransform>()) rect->SetAnchoredPosition(ArrivalSlot(k));
        ++k;
        dicBtnAnim.emplace_back(host::Handle<host::GameObject>(&icon), icon.GetTransform().LocalPosition());
    }
    // Starts each icon 150 to the right of its recorded place; the record itself keeps the end
    // point.
    for (const auto& [icon, at] : dicBtnAnim)
        icon->GetTransform().SetLocalPosition(at + glm::vec3(kEnterFrom, 0, 0));

    // The tweens can outlive the view, so the end callback holds a handle it can test, not a bare
    // pointer.
    host::Handle<MainUIRightBottomEntrysView> self(this);
    int overshoot = 0;
    std::vector<std::shared_ptr<host::Sequence>> sequences;
    for (std::size_t i = 0; i < dicBtnAnim.size(); ++i) {
        host::Transform& icon = dicBtnAnim[i].first->GetTransform();
        const float x = dicBtnAnim[i].second.x;
        auto sequence = std::make_shared<host::Sequence>();
        // The first leg runs past the slot by the overshoot and the second comes back to it.
        sequence->Append(host::Tweens::LocalMoveX(icon, x - static_cast<float>(overshoot), kLegSeconds));
        sequence->Append(host::Tweens::LocalMoveX(icon, x, kLegSeconds));
        // Delays grow by 0.05 seconds: the first icon waits 0.05, the sixth 0.3.
        sequence->SetDelay(kStagger * static_cast<float>(i + 1));
        // Integer division makes the series 0, 10, 10 and so on: 10 / 60 is 0, so the 10 is all
        // that remains.
        overshoot = overshoot / 60 * 50 + 10;
        sequences.push_back(std::move(sequence));
    }
    auto finish = [self] {
        if (!self) return;
        if (self->delegateAnimFinish) self->delegateAnimFinish();
        MainUIAddtionType::mainUIRightBottomToggleState = MainUIRightBottomToggleState::IN_GROWTH;
    };
    // With no button to bring in, the arrival is over at once: the HUD's input mask must not stay
    // on and the group must not stay blocked until some later unfold.
    if (sequences.empty()) {
        finish();
        return;
    }
    // The legs last equally long and the last icon waits longest, so its end is the end of the
    // arrival.
    sequences.back()->AppendCallback(finish);
    for (std::size_t i = 0; i < sequences.size(); ++i)
        listSortAnim.push_back({dicBtnAnim[i].first, host::TweenManager::Instance().Start(sequences[i])});
}

// Moves the icon to the fixed target in one second and then hides it. Without a RectTransform
// there is no flight, only the hiding. The returned handle lets the caller stop it or append to
// it.
MainUIRightBottomEntrysView::Anim MainUIRightBottomEntrysView::playFly(host::GameObject& icon) {
    auto sequence = std::make_shared<host::Sequence>();
    if (auto* rect = icon.GetComponent<host::RectTransform>())
        sequence->Append(host::Tweens::AnchorPos(*rect, kFlyTarget, kFlySeconds));
    host::Handle<host::GameObject> target(&icon);
    sequence->AppendCallback([target] {
        // The icon may have been destroyed while it was flying.
        if (!target) return;
        target->SetActive(false);
        host::Log::Info("隐藏按钮" + target->Name());
    });
    return Anim{target, host::TweenManager::Instance().Start(sequence)};
}
