/*
 * Draws one team member's row and runs the timer of its chat bubble. Bind() fetches the widgets
 * once and is called first by the other public methods. SetData() stores the member and redraws
 * the whole row, while Clear() hides the row and forgets him. The bubble works apart from the
 * member data: ShowChat() opens it and starts HideChatLater(), keeping the coroutine and the
 * component it runs on so that the next line can stop it.
 */
#include "features/team/mini/TeamMiniItem.h"

#include <string>

#include "core/records/BuffPo.h"
#include "features/team/TeamUiKit.h"
#include "features/team/model/TeamMemberSVO.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RichText.h"
#include "role/screens/ScreenParts.h"
#include "ui/preview/RenderTextureKit.h"
#include "util/kit/KitLite.h"

void TeamMiniItem::Bind() {
    // Besides saving the lookups, this keeps later calls from reaching the end of the method,
    // which would hide the selection mark and an open chat bubble.
    if (m_TxtNameLv) return;
    host::GameObject& root = GetGameObject();
    m_ImgOcc = &screen_parts::Part<host::Image>(root, "m_ImgOcc");
    m_TxtNameLv = &screen_parts::Part<host::Text>(root, "m_VerGroup/m_TxtNameLv");
    m_ImgBar = &screen_parts::Part<host::Image>(root, "m_VerGroup/m_ImgBar");
    m_ImgCamp = &screen_parts::Part<host::Image>(root, "m_ImgCamp");
    m_GoLeader = &screen_parts::Object(root, "m_GoLeader");
    m_GoLeaveState = &screen_parts::Object(root, "m_GoLeaveState");
    m_GoFollowing = &screen_parts::Object(root, "m_GoFollowing");
    m_GoSelect = &screen_parts::Object(root, "m_GoSelect");
    m_CanvasGroup = &root.GetOrAddComponent<host::CanvasGroup>();
    for (std::size_t i = 0; i < kBuffTexts; ++i)
        m_TxtBuff[i] =
            &screen_parts::Part<host::Text>(root, "m_VerGroup/Buffs/m_TxtBuff" + std::to_string(i));
    m_GoChatBG = &screen_parts::Object(root, "m_GoChatBG");
    m_TxtChat = &screen_parts::Part<host::Text>(*m_GoChatBG, "m_TxtChat");
    m_VerGroup = &screen_parts::Object(root, "m_VerGroup").GetOrAddComponent<host::VerticalLayoutGroup>();
    m_GoSelect->SetActive(false);
    m_GoChatBG->SetActive(false);
}

void TeamMiniItem::SetData(const TeamMiniItemVO& data, std::int32_t selfSceneID) {
    Bind();
    m_Data = data;
    const TeamMemberSVO* member = data.m_Source.get();
    GetGameObject().SetActive(true);
    if (!member) return;
    m_ImgBar->fillAmount = member->GetHpPercent();
    // Another player's name is shown as typed, never as markup.
    KitLite::SetShortText(*m_TxtNameLv, host::RichText::Escape(member->Name), kNameWidth);
    // Reads back the name that the line before wrote and puts the coloured level in front, so the
    // two steps cannot change places. The name is already escaped at this point, which lets the
    // whole text be set as markup.
    m_TxtNameLv->SetMarkup(
        host::Markup::Own(KitLite::GetLevelStringWithColor(member->Lv, "") + m_TxtNameLv->text));
    SetTeamSprite(*m_ImgOcc, KitLite::GetCareerSmallIcon(member->Clan));
    m_ImgOcc->SetNativeSize();
    m_GoLeader->SetActive(member->IsCaptain);
    // The marks depend on the role: following shows only on members who are not the captain, the
    // away mark only on the captain.
    m_GoFollowing->SetActive(!member->IsCaptain && member->IsFollow);
    m_GoLeaveState->SetActive(member->IsCaptain && member->IsLeave);
    m_VerGroup->GetGameObject().SetActive(member->IsOnLine);
    // Both branches set alpha and grey, because a row is reused for different members and would
    // otherwise keep the last one's look. Online in the player's scene gives 1, online elsewhere
    // 0.5, and offline is full alpha but grey.
    if (member->IsOnLine) {
        KitLite::SetImagesGray(GetGameObject(), false);
        m_CanvasGroup->alpha = member->SceneID == selfSceneID ? 1.0f : 0.5f;
    } else {
        m_CanvasGroup->alpha = 1;
        KitLite::SetImagesGray(GetGameObject(), true);
    }
    KitLite::SetCampIcon(*m_ImgCamp, member->Camp);
    const std::vector<const BuffPo*> buffs = member->GetBuffShortList();
    // Two listed buffs fill texts 0 and 1 and switch text 2 off; buffs past kBuffTexts are left
    // out, so the lowest shortType values win.
    for (std::size_t i = 0; i < kBuffTexts; ++i) {
        const bool shown = i < buffs.size() && buffs[i];
        m_TxtBuff[i]->GetGameObject().SetActive(shown);
        if (shown) m_TxtBuff[i]->text = KitLite::GetBuffShortName(*buffs[i]);
    }
    // Switched off and on, the group lays its children out anew.
    if (member->IsOnLine) {
        m_VerGroup->GetGameObject().SetActive(false);
        m_VerGroup->GetGameObject().SetActive(true);
    }
}

// Resetting m_Data matters as much as hiding: the panel looks members up through it for chat lines
// and taps.
void TeamMiniItem::Clear() {
    Bind();
    GetGameObject().SetActive(false);
    m_Data.reset();
}

void TeamMiniItem::SetSelect(bool selected) {
    Bind();
    m_GoSelect->SetActive(selected);
}

void TeamMiniItem::ShowChat(const std::string& message) {
    Bind();
    m_GoChatBG->SetActive(true);
    // A team-channel line is another player's text: it shows as typed.
    KitLite::SetTextAndResize(*m_TxtChat, host::RichText::Escape(message));
    // The background follows the text with a fixed margin: a text of 100 by 20 gives 130 by 34.
    // The text must therefore be set first.
    if (auto* rect = m_GoChatBG->GetComponent<host::RectTransform>())
        rect->SetSizeDelta({m_TxtChat->PreferredWidth() + 30, m_TxtChat->PreferredHeight() + 14});
    // Stops the earlier timer on the component that started it. Left running, a line shown at 0 s
    // would hide one shown at 1.5 s already at 2 s.
    if (host::Component* running = bubbleHost_.Get(); running && bubble_) running->StopCoroutine(bubble_);
    // The wait runs on the client-wide routine host where there is one, so that hiding the panel
    // does not leave a bubble up for ever.
    host::Component* runner = RenderTextureKit::GetInstance();
    if (!runner) runner = this;
    bubbleHost_ = host::Handle<host::Component>(*runner);
    bubble_ = runner->StartCoroutine(HideChatLater());
}

// The routine may run on another component and outlive this row, so the handle is taken before the
// wait and asked again after it.
host::Task TeamMiniItem::HideChatLater() {
    const host::Handle<TeamMiniItem> self(*this);
    co_await host::WaitForSeconds{kBubbleSeconds};
    if (TeamMiniItem* row = self.Get()) row->m_GoChatBG->SetActive(false);
}
