/*
 * Connects the bullet-comment bar to its notifications and buttons. OnShow opens the bar, binds
 * its buttons once and starts it in voice mode. Picks from the extension panel go through Append,
 * which changes the input only if the result fits the limit, and send passes the input to
 * BulletWordsProxy and empties it.
 */
#include "features/chat/bullet/BulletWordsMediator.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "features/chat/bullet/BulletWordsProxy.h"
#include "features/chat/bullet/BulletWordsView.h"
#include "host/scene/GameObject.h"
#include "host/system/Gb2312.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"

using N = NotificationConstant;

BulletWordsMediator::BulletWordsMediator()
    : TableMediator(NAME), self_(std::make_shared<BulletWordsMediator*>(this)) {
    UIViewLoader::RegisterView<BulletWordsView>(BulletWordsView::kAssetName, {BulletWordsView::kAssetName});
}

// Button callbacks share this slot, and after this they find null in it instead of a destroyed
// mediator.
BulletWordsMediator::~BulletWordsMediator() { *self_ = nullptr; }

host::InterestTable<BulletWordsMediator> BulletWordsMediator::Interests() {
    using M = BulletWordsMediator;
    return {
        {N::BULLET_WORDS_VIEW_SHOW, &M::OnShow},
        {N::BULLET_WORDS_VIEW_CLOSE, &M::OnClose},
        {N::EXTENDED_CHAT_MARRY_SET_INPUT_TEXT, &M::OnPick},
    };
}

bool BulletWordsMediator::Acceptable(const std::string& text) {
    const std::size_t bytes = host::Gb2312::ByteLength(text).value_or(text.size());
    // Rounds half the bytes up. Sixty two-byte characters are 120 bytes and give 60, which passes;
    // one more ASCII letter makes 121 bytes and 61, which is refused.
    if ((bytes + 1) / 2 <= MAX_NUM) return true;
    PopTips::ShowPopTips("最多输入" + std::to_string(MAX_NUM) + "个字");
    return false;
}

void BulletWordsMediator::OnShow() {
    OpenScreenFor<BulletWordsView>(self_, kPath, {}, [](BulletWordsMediator& m, BulletWordsView& view) {
        view.DeclareWidgets();
        m.view_ = &view;
        // OnShow runs at each opening, possibly with a view that is already wired. The flag lives
        // on the view, so a newly created one is bound afresh while a reused one does not get its
        // listeners twice.
        if (!view.bound) {
            view.bound = true;
            m.Bind(view);
        }
        view.showVoiceMode();
    });
}

void BulletWordsMediator::Bind(BulletWordsView& view) {
    // Clicks handled by the mediator hold it weakly and those handled by the bar hold a handle, so
    // neither kind of listener keeps its target alive.
    std::weak_ptr<BulletWordsMediator*> weak = self_;
    host::Handle<BulletWordsView> bar(&view);
    BindClick(view.m_btnClose, weak, &BulletWordsMediator::OnClose);
    BindClick(view.m_btnFace, weak,
              [](BulletWordsMediator& m) { m.SendNotification(N::CHAT_CHAT_EXTENDED_SHOW, kMarryUi); });
    BindClick(view.m_btnSend, weak, &BulletWordsMediator::send);
    BindClick(view.m_btnShowKey, bar, &BulletWordsView::showKeyboardMode);
    BindClick(view.m_btnShowSpeek, bar, &BulletWordsView::showVoiceMode);
    PointerClickListener::Bind(host::Handle<host::Button>(view.m_btnSpeek), nullptr,
                               [] { PopTips::ShowPopTips("弹幕语音功能暂未开放~"); });
}

void BulletWordsMediator::OnClose() {
    if (BulletWordsView* shown = view()) UIManager::HideUI(shown->uiAssetName(), false, false);
}

void BulletWordsMediator::OnPick(const std::pair<std::int32_t, std::string>& pick) {
    // Source 1 gets a "#" in front and source 2 goes in unchanged; other sources are ignored.
    if (pick.first == 1)
        Append("#" + pick.second);
    else if (pick.first == 2)
        Append(pick.second);
}

void BulletWordsMediator::Append(const std::string& piece) {
    BulletWordsView* shown = view();
    if (!shown || !shown->m_input) return;
    const std::string current = shown->m_input->GetText();
    // An input already over the limit stops here, so the tip appears once and not again for the
    // longer candidate.
    if (!Acceptable(current)) return;
    const std::string candidate = current + piece;
    // A piece is taken whole or not at all. With 59 two-byte characters in the field, a pick
    // adding three ASCII bytes makes 121 bytes, measures 61 and leaves the input as it was.
    if (!Acceptable(candidate)) return;
    shown->m_input->SetText(candidate);
}

void BulletWordsMediator::send() {
    BulletWordsView* shown = view();
    if (!shown || !shown->m_input) return;
    const std::string text = shown->m_input->GetText();
    if (text.empty()) {
        PopTips::ShowPopTips("弹幕不得为空！");
        return;
    }
    if (BulletWordsProxy* proxy = BulletWordsProxy::Current()) proxy->SendBulletWords(text);
    // The field is emptied whatever the proxy did, as SendBulletWords returns no result.
    shown->m_input->SetText("");
}
