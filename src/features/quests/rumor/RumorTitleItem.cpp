/*
 * Drives one title card that slides between a closed and an open position. Bind must come first:
 * it resolves the widgets and stores the card, and the other methods have no effect while that
 * card is missing. SetData fills the texts and pictures, while a click on the card's button
 * toggles OpenDetail and CloseDetail through isOpen. Each slide is a tween handed to TweenManager,
 * and the mask or glow is switched when the tween completes, not when it starts.
 */
#include "features/quests/rumor/RumorTitleItem.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/NewMonsterPo.h"
#include "features/quests/records/HearsayPo.h"
#include "features/quests/rumor/RumorTexts.h"
#include "features/quests/rumor/RumorV2Svo.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/AnchorAxisTweens.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/view/BaseUIView.h"
#include "util/kit/KitLite.h"

namespace {

void SetActive(host::Component* widget, bool shown) {
    if (widget) widget->GetGameObject().SetActive(shown);
}

}  // namespace

void RumorTitleItem::Bind(BaseUIView& view, const std::string& staticParent, const std::string& dynParent,
                          const std::string& card, std::int32_t index) {
    m_ParentStatic = &view.DeclareWidget<host::CanvasGroup>(staticParent);
    m_ParentDyn = &view.DeclareWidget<host::CanvasGroup>(dynParent);
    const std::string at = staticParent + "/" + card;
    m_BtnShow = &view.DeclareWidget<host::Button>(at + "/m_BtnShow");
    // The card has no declared widget of its own; it is taken as the parent of its button, so
    // m_BtnShow must stay a direct child of the card.
    card_ = m_BtnShow->GetGameObject().Parent();
    m_GoMask = &view.DeclareWidget<host::Image>(at + "/m_GoMask");
    m_ImgHead = &view.DeclareWidget<host::Image>(at + "/m_ImgHead");
    m_TxtTitle = &view.DeclareWidget<host::Text>(at + "/m_TxtTitle");
    m_ImgState = &view.DeclareWidget<host::Image>(at + "/m_ImgState");
    m_TxtTarget = &view.DeclareWidget<host::Text>(at + "/m_GoMask/m_TxtTarget");
    m_TxtPlace = &view.DeclareWidget<host::Text>(at + "/m_GoMask/m_TxtPlace");
    m_TxtDesc = &view.DeclareWidget<host::Text>(at + "/m_GoMask/m_TxtDesc");
    m_GoEffectLight = &view.DeclareWidget<host::Image>(at + "/m_GoEffectLight");
    Index = index;
    // Both start hidden; OpenDetail shows the mask and PlayFadeIn the glow once their slides end.
    SetActive(m_GoEffectLight, false);
    SetActive(m_GoMask, false);
    // The card is a part of the view: it answers while the view lives.
    BindClick(m_BtnShow, host::Handle<BaseUIView>(&view), [this](BaseUIView&) {
        if (isOpen)
            CloseDetail();
        else
            OpenDetail();
    });
}

// Null once the card is gone, which lets the slide methods return before they change isOpen or
// start a tween.
host::RectTransform* RumorTitleItem::Rect() const {
    host::GameObject* card = card_.Get();
    return card ? &card->GetOrAddComponent<host::RectTransform>() : nullptr;
}

float RumorTitleItem::AnchoredY() const {
    host::RectTransform* rect = Rect();
    return rect ? rect->AnchoredPosition().y : 0;
}

void RumorTitleItem::SetShown(bool shown) {
    if (host::GameObject* card = card_.Get()) card->SetActive(shown);
}

bool RumorTitleItem::Shown() const {
    const host::GameObject* card = card_.Get();
    return card && card->ActiveSelf();
}

void RumorTitleItem::SetData(const RumorV2Svo& item) {
    // Before Bind the widget pointers below are still null and card_ is empty, so the data is
    // dropped.
    if (!card_) return;
    const HearsayPo* po = item.Po;
    const NewMonsterPo* monster = item.Monster;
    m_TxtTitle->text = po ? po->name : std::string();
    // A picture the atlas lacks leaves the previous one on the card, whereas missing texts are
    // cleared.
    if (po)
        if (const KitLite::Sprite head = KitLite::GetPicByAtlas("NpcHeadIcon_ui", po->headPic))
            m_ImgHead->sprite = *head;
    m_TxtDesc->text = po ? po->cwContent : std::string();
    m_TxtTarget->text = monster ? monster->name : std::string();
    m_TxtPlace->text = RumorTexts::SceneName(monster);
    if (const KitLite::Sprite state = KitLite::GetPicByAtlas("rumorTalk_ui", po ? po->BadgeSprite() : "s"))
        m_ImgState->sprite = *state;
    if (Shown())
        host::UserLines::Say("hearsay card " + std::to_string(Index) + ": " + m_TxtTitle->text + " — find " +
                             m_TxtTarget->text + " in " + m_TxtPlace->text);
}

void RumorTitleItem::OpenDetail() {
    host::RectTransform* rect = Rect();
    if (!rect) return;
    // Set at the start of the slide, so a click during it already takes the closing branch.
    isOpen = true;
    card_->SetParent(&m_ParentDyn->GetGameObject(), true);
    // The slide ends 0.4 seconds later, when the view may be destroyed; the handle then yields
    // null and the mask is left alone.
    host::Handle<host::Image> mask(m_GoMask);
    auto tween = host::Tweens::AnchorPosYSnapped(*rect, kOpenY, kSlideSeconds);
    tween->OnComplete([mask] {
        if (host::Image* shown = mask.Get()) shown->GetGameObject().SetActive(true);
    });
    host::TweenManager::Instance().Start(tween);
}

void RumorTitleItem::CloseDetail() {
    host::RectTransform* rect = Rect();
    if (!rect) return;
    isOpen = false;
    card_->SetParent(&m_ParentStatic->GetGameObject(), true);
    host::Handle<host::Image> mask(m_GoMask);
    auto tween = host::Tweens::AnchorPosYSnapped(*rect, kClosedY, kSlideSeconds);
    // The mask stays visible during the slide up and goes at its end; the notification is sent
    // then even if the mask no longer exists.
    tween->OnComplete([mask] {
        if (host::Image* hidden = mask.Get()) hidden->GetGameObject().SetActive(false);
        NotifyFacade(NotificationConstant::START_DO_NOVICE, kClosedNovice);
    });
    host::TweenManager::Instance().Start(tween);
}

void RumorTitleItem::PlayFadeIn() {
    host::RectTransform* rect = Rect();
    if (!rect) return;
    // Jumps to y 144 with x unchanged, then drops 274 units to the closed height of -130.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, kDropFromY});
    host::Handle<host::Image> glow(m_GoEffectLight);
    auto tween = host::Tweens::AnchorPosYSnapped(*rect, kClosedY, kDropSeconds);
    tween->OnComplete([glow] {
        if (host::Image* light = glow.Get()) light->GetGameObject().SetActive(true);
    });
    host::TweenManager::Instance().Start(tween);
}
