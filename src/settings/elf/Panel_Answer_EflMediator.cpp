/*
 * Keeps the conversation in List_Data and rebuilds the panel's lines from it. An open notification
 * brings the panel's object and, optionally, a question; OnOpen appends the question and the
 * proxy's reply, then calls Redraw. The line objects are disposable, while List_Data outlives
 * them, so a new panel shows the whole conversation again.
 */
#include "settings/elf/Panel_Answer_EflMediator.h"

#include <any>
#include <cmath>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "role/RoleInfoProxy.h"
#include "settings/ElfProxy.h"
#include "settings/personal/Setting_PersonageMediator.h"
#include "util/string/StringUtil.h"

Panel_Answer_EflMediator::Panel_Answer_EflMediator() : TableMediator(NAME) {}

host::InterestTable<Panel_Answer_EflMediator> Panel_Answer_EflMediator::Interests() {
    return {{NotificationConstant::ELFVIEW_ANSWER_OPEN, &Panel_Answer_EflMediator::OnOpen}};
}

void Panel_Answer_EflMediator::OnOpen(const host::Notification& notification) {
    if (!mProxy) mProxy = ElfProxy::Current();
    if (mProxy) mProxy->Init();
    // The body is a list: the panel's object first, then the question's text. The pointer form of
    // any_cast gives null on another type, so a wrong entry is skipped without throwing.
    const auto* body = notification.BodyAs<std::vector<std::any>>();
    if (!body || body->empty() || !mProxy) return;
    if (!mView) {
        const auto* object = std::any_cast<host::GameObject*>(&body->front());
        if (object && *object) mView = (*object)->GetComponent<Panel_Answer_Elf>();
    }
    // Without a question, or with an empty one, nothing is appended, but the existing conversation
    // is still redrawn.
    if (body->size() > 1)
        if (const auto* key = std::any_cast<std::string>(&(*body)[1]); key && !key->empty()) {
            RoleInfoProxy* role = RoleInfoProxy::Current();
            const HeadDataElf question(role ? role->roleBaseInfo().name() : std::string(),
                                       Setting_PersonageMediator::GetHeadIconByClanAndSex(), *key, true);
            List_Data.push_back(question);
            List_Data.push_back(mProxy->Reply(question));
            host::UserLines::Say("assistant: " + StringUtil::buildOriginalString(List_Data.back().des));
        }
    Redraw();
}

void Panel_Answer_EflMediator::Redraw() {
    Panel_Answer_Elf* panel = mView.Get();
    if (!panel) return;
    panel->DeclareWidgets();
    for (const auto& old : List_Item_Dialoge_)
        if (host::GameObject* line = old.Get()) host::Engine::Destroy(*line);
    List_Item_Dialoge_.clear();
    host::GameObject& mine = panel->Template_P1->GetGameObject();
    host::GameObject& elf = panel->Template_P2->GetGameObject();
    // Returns before the scroll position is touched, with both templates hidden.
    if (List_Data.empty()) {
        mine.SetActive(false);
        elf.SetActive(false);
        return;
    }
    mine.SetActive(true);
    elf.SetActive(true);
    // y is the next line's position and runs downwards. Two lines returning 106 and 166 take it
    // from -50 to -161 and then -332, so the grid becomes 282 high.
    float y = -50;
    float last = 0;
    for (const HeadDataElf& data : List_Data) {
        host::GameObject& line =
            host::GameObject::Create(data.bP1 ? "Item_P1" : "Item_P2", &panel->Grid->GetGameObject());
        const glm::vec3 at = (data.bP1 ? mine : elf).GetTransform().LocalPosition();
        line.GetTransform().SetLocalPosition({at.x, y, at.z});
        Item_Dialoge_Elf& item = line.AddComponent<Item_Dialoge_Elf>();
        last = item.UpdateUI(data.name, data.icon, data.des);
        y -= last + heightInterval;
        List_Item_Dialoge_.emplace_back(&line);
    }
    panel->Grid->GetGameObject().GetOrAddComponent<host::RectTransform>().SetSizeDelta({kGridWidth, -50 - y});
    mine.SetActive(false);
    elf.SetActive(false);
    // A first question with its answer rests at the top. Later, a last line under kViewHeight
    // rests at the bottom, and a taller one is raised by its excess: 767 in a grid of 1500 gives
    // 300 / 1500 = 0.2.
    if (List_Data.size() == 2)
        panel->verticalPosition = 1;
    else if (last < kViewHeight)
        panel->verticalPosition = 0;
    else
        panel->verticalPosition = (last - kViewHeight) / std::fabs(-50 - y);
    panel->mScrollRect->SetVerticalNormalizedPosition(panel->verticalPosition);
}
