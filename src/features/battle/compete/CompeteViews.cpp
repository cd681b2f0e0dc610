/*
 * Fills the duel's three views: the invitation, the result picture and the start count-down. The
 * first two simply set texts and sprites from the data given. The count-down is a chain: setData
 * starts countSec, which waits and then starts playCountAnim; that launches one digit per second,
 * and each digit runs a swell followed by a background pulse. The pulse of the last digit lifts
 * the mask, so breaking the chain would leave the screen covered.
 */
#include <string>

#include "base/sprite/SpriteLoader.h"
#include "base/text/TextFormat.h"
#include "core/records/NewClanType.h"
#include "features/battle/compete/CompeteInviteView.h"
#include "features/battle/compete/CompeteResultView.h"
#include "features/battle/compete/CompeteStartView.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/scene/Object.h"
#include "host/tween/Sequence.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "ui/press/UITransitionAnim.h"
#include "ui/widget/CommonWidget.h"
#include "util/string/StringUtil.h"

namespace {

host::Sprite SpriteOf(const std::string& atlas, const std::string& name) {
    // When the loader finds nothing, a sprite that carries just the atlas and name stands in, so
    // the image still tells which picture was asked for.
    return SpriteLoader::LoadSprite(atlas, name).value_or(host::Sprite{atlas, name});
}

}  // namespace

void CompeteInviteView::setData(const std::optional<Message::CompeteInviteInfo>& vo) {
    DeclareWidgets();
    // Without a challenge the widgets are bound but keep their present content.
    if (!vo) return;
    const std::string clan = NewClanType::GetClanName(vo->clan).value_or("");
    txtInvite->SetMarkup(host::Markup::Own(
        TextFormat::FormatPositional("{0}({1}级{2}职业)玩家向你发起镇江擂台挑战，是否接受挑战？",
                                     {StringUtil::EscapeRichText(vo->name), std::to_string(vo->lv), clan})));
    txtLv->text = std::to_string(vo->lv);
    imgHead->sprite = CommonWidget::GetLittleHeadIcon(vo->clan, 1);
    host::UserLines::Say("compete: " + txtInvite->text);
}

void CompeteResultView::setData(CompeteResultState result) {
    DeclareWidgets();
    const char* name = result == CompeteResultState::WIN    ? "Win"
                       : result == CompeteResultState::LOSE ? "Lose"
                                                            : "Draw";
    img->sprite = SpriteOf(kAtlas, name);
    host::UserLines::Say(std::string("compete: result ") + name);
}

void CompeteStartView::BindParts() {
    DeclareWidgets();
    // A set btnAnim marks the binding as done, so repeated calls neither look up the parts again
    // nor add a second animation.
    if (btnAnim) return;
    countAnchor = countBG->GetGameObject().Parent();
    // The template is never shown itself; playCountSecAnim clones it and activates the copy.
    countSecTemplate->GetGameObject().SetActive(false);
    host::GameObject& button = btnGiveUp->GetGameObject();
    btnAnim = button.GetComponent<UITransitionAnim>();
    if (!btnAnim) btnAnim = &button.AddComponent<UITransitionAnim>();
}

void CompeteStartView::setData(std::int32_t) { startCountSec(); }

void CompeteStartView::startCountSec() {
    BindParts();
    mask->GetGameObject().SetActive(true);
    StartCoroutine(countSec(kCountSeconds));
}

host::Task CompeteStartView::countSec(std::int32_t seconds) {
    // Waits silently down to three: from 5 that is two one-second steps, and a start value of 3 or
    // less goes straight to the digits.
    while (seconds > 3) {
        co_await host::WaitForSeconds{1.0};
        --seconds;
    }
    StartCoroutine(playCountAnim(3));
}

host::Task CompeteStartView::playCountAnim(std::int32_t from) {
    if (countAnchor) countAnchor->SetActive(true);
    // Runs through 0, which is the "start" picture, so from 3 there are four digits, one second
    // apart.
    for (std::int32_t sec = from; sec >= 0; --sec) {
        playCountSecAnim(sec);
        co_await host::WaitForSeconds{1.0};
    }
}

std::string CompeteStartView::getSprite(std::int32_t sec) {
    switch (sec) {
        case 0:
            return "start";
        case 1:
            return "one";
        case 2:
            return "two";
        case 3:
            return "three";
        default:
            return "";
    }
}

void CompeteStartView::playCountSecAnim(std::int32_t sec) {
    host::GameObject& copy =
        host::GameObject::Instantiate(countSecTemplate->GetGameObject(), &countBG->GetGameObject());
    // The name carries the number to playCountBGAnim, which recognises the last digit by "0".
    copy.SetName(std::to_string(sec));
    copy.SetActive(true);
    if (auto* image = copy.GetComponent<host::Image>()) image->sprite = SpriteOf(kAtlas, getSprite(sec));
    if (auto* rect = copy.GetComponent<host::RectTransform>()) rect->SetAnchoredPosition({0, 12.4f});
    // A full count leaves "three two one start".
    shown_ += shown_.empty() ? getSprite(sec) : " " + getSprite(sec);
    host::UserLines::Say("compete: count-down " + getSprite(sec));
    // The tweens outlive this call, and the view or the digit may be destroyed meanwhile; the
    // callbacks hold handles and do nothing once either is gone.
    host::Handle<host::GameObject> digit(&copy);
    auto swell = std::make_shared<host::Sequence>();
    // The swell takes 0.4 seconds and the pulse after it 0.2, so a digit is hidden about 0.6
    // seconds after it appears, before the next one arrives.
    swell->Append(host::Tweens::Scale(copy.GetTransform(), glm::vec3(2), 0.2f));
    swell->Append(host::Tweens::Scale(copy.GetTransform(), glm::vec3(1), 0.2f));
    host::Handle<CompeteStartView> self(this);
    swell->AppendCallback([self, digit] {
        if (CompeteStartView* view = self.Get())
            if (host::GameObject* live = digit.Get()) view->playCountBGAnim(*live);
    });
    swell->SetTarget(&copy.GetTransform());
    host::TweenManager::Instance().Start(swell);
}

void CompeteStartView::playCountBGAnim(host::GameObject& digit) {
    host::Handle<host::GameObject> handle(&digit);
    host::Handle<CompeteStartView> self(this);
    auto pulse = std::make_shared<host::Sequence>();
    pulse->Append(host::Tweens::Scale(countBG->GetTransform(), glm::vec3(1.1f), 0.1f));
    pulse->Append(host::Tweens::Scale(countBG->GetTransform(), glm::vec3(1), 0.1f));
    pulse->AppendCallback([self, handle] {
        host::GameObject* live = handle.Get();
        CompeteStartView* view = self.Get();
        if (!live || !view) return;
        live->SetActive(false);
        // Earlier digits just hide themselves; the mask and the count's anchor stay up until
        // "start" has faded.
        if (live->Name() != "0") return;
        view->mask->GetGameObject().SetActive(false);
        if (view->countAnchor) view->countAnchor->SetActive(false);
    });
    pulse->SetTarget(&countBG->GetTransform());
    host::TweenManager::Instance().Start(pulse);
}
