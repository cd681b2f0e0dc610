// The guest lists of the confirmation's step 5: online friends and online guild members who reached
// the marriage level, one reused cell per person, the count of the chosen and what step 5 sends.

#include <algorithm>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "base/log/DebugUtil.h"
#include "features/friends/friend/FriendFunctionProxy.h"
#include "features/guild/model/GangProxy.h"
#include "features/marriage/MarryParams.h"
#include "features/marriage/confirm/MarryConfirmMediator.h"
#include "features/marriage/confirm/MarryConfirmPanels.h"
#include "features/marriage/confirm/MarryConfirmProxy.h"
#include "features/marriage/tab/MarryPeopleCellTemplateView.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Template.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/view/UIViewLoader.h"
#include "ui/widget/CommonWidget.h"
#include "ui/widget/CommonWidgetData.h"

namespace {

// The level a guest must have reached; 0 when the parameters are malformed (then nobody is kept
// out for the level).
std::int32_t LevelLimit() {
    const std::optional<MarryParamVO> params = MarryParams::Current(21);
    return params ? params->LevelLimit : 0;
}

void MoveLocal(host::GameObject* object, glm::vec3 by) {
    if (object) object->GetTransform().SetLocalPosition(object->GetTransform().LocalPosition() + by);
}

// The cell's person, its selection reset and a fresh head, unless it shows that person already.
void Fill(MarryPeopleCellTemplateView& cell, const GuestCandidate& person) {
    cell.GetGameObject().SetActive(true);
    cell.Bind();
    if (cell.m_peopleId == person.id) return;
    cell.m_isSelected = false;
    if (cell.m_checkMark) cell.m_checkMark->SetActive(false);
    cell.m_peopleId = person.id;
    if (cell.m_textName) cell.m_textName->SetMarkup(host::Markup::Escape(person.name));
    if (cell.m_head) host::Engine::Destroy(*cell.m_head);
    cell.m_head.Reset();
    if (!cell.m_headParentNode || person.clan < 1 || person.clan > 6) return;
    host::GameObject& head =
        CommonWidget::CreateHeadObj(person.clan, person.sex, person.level, false, false, false, 1);
    head.SetParent(&cell.m_headParentNode->GetGameObject(), false);
    head.GetTransform().SetLocalPosition(glm::vec3(0));
    head.GetTransform().SetLocalScale(glm::vec3(1));
    cell.m_head = &head;
}

}  // namespace

void MarryConfirmMediator::CreateTab() {
    if (!m_mcv5) return;
    if (!m_cwd) {
        m_cwd = std::make_shared<CommonWidgetData>();
        m_cwd->m_nameList = {"我的好友", "帮会成员"};
        m_cwd->m_axis = 0;
        std::weak_ptr<MarryConfirmMediator*> self = self_;
        m_cwd->m_actClickBtn = [self](host::GameObject* tab, std::int32_t index, bool selected) {
            if (const auto m = self.lock(); m && *m) (**m).OnClickTabToggle(tab, index, selected);
        };
        m_cwd->m_hasPreAndLastImage = true;
        m_cwd->m_bgPath = "";
        m_cwd->m_imageSpaceing = glm::vec2(5, 0);
        m_cwd->m_imageSize = glm::vec2(150, 44);
        host::GameObject& bar = CommonWidget::CreateTabTips(m_cwd);
        if (m_mcv5->m_tabNode) bar.SetParent(m_mcv5->m_tabNode, false);
        bar.GetTransform().SetLocalPosition(glm::vec3(0));
        bar.GetTransform().SetLocalScale(glm::vec3(1));
        for (std::size_t i = 0; i < m_cwd->m_tabObjList.size(); ++i) {
            host::GameObject* tab = m_cwd->m_tabObjList[i].Get();
            if (!tab) continue;
            MoveLocal(tab->FindChild("ImageNode/ImageHighLight"), glm::vec3(0, 2, 0));
            if (i < 2) MoveLocal(tab->FindChild("Text"), glm::vec3(i == 0 ? 6.0f : -6.0f, 0, 0));
        }
    }
    CommonWidget::SetSelectedByIndex(m_cwd.get(), 0, true);
}

void MarryConfirmMediator::OnClickTabToggle(host::GameObject*, std::int32_t index, bool isSelected) {
    if (!isSelected || !m_mcv5) return;
    m_curIndex = index;
    if (index == 1) {
        GetGangData();
        if (m_mcv5->m_showGangGroup) m_mcv5->m_showGangGroup->SetActive(true);
        if (m_mcv5->m_showFriendGroup) m_mcv5->m_showFriendGroup->SetActive(false);
    } else if (index == 0) {
        GetFriendData();
        if (m_mcv5->m_showFriendGroup) m_mcv5->m_showFriendGroup->SetActive(true);
        if (m_mcv5->m_showGangGroup) m_mcv5->m_showGangGroup->SetActive(false);
    } else {
        DebugUtil::log("wrong type of index!!!!!!", DebugUtil::WARNING);
    }
}

void MarryConfirmMediator::GetFriendData() {
    if (!m_ffp) m_ffp = FriendFunctionProxy::Current();
    if (!m_ffp) {
        DebugUtil::log("the online friend is none !!!!", DebugUtil::WARNING);
        return;
    }
    if (m_mpcTemplate) {
        MarryPeopleTemplateCallBack(m_mpcTemplate);
        return;
    }
    std::weak_ptr<MarryConfirmMediator*> self = self_;
    UIViewLoader::LoadUIViewAsync(kPeopleTemplatePath, [self](std::shared_ptr<const host::Template> loaded) {
        if (const auto m = self.lock(); m && *m) (**m).MarryPeopleTemplateCallBack(std::move(loaded));
    });
}

void MarryConfirmMediator::GetGangData() {
    if (!dynamic_cast<GangProxy*>(m_gp)) {
        DebugUtil::log("the online friend is none !!!!", DebugUtil::WARNING);
        return;
    }
    if (m_mpcTemplate) {
        MarryPeopleTemplateCallBack(m_mpcTemplate);
        return;
    }
    std::weak_ptr<MarryConfirmMediator*> self = self_;
    UIViewLoader::LoadUIViewAsync(kPeopleTemplatePath, [self](std::shared_ptr<const host::Template> loaded) {
        if (const auto m = self.lock(); m && *m) (**m).MarryPeopleTemplateCallBack(std::move(loaded));
    });
}

void MarryConfirmMediator::MarryPeopleTemplateCallBack(std::shared_ptr<const host::Template> obj) {
    if (!m_mpcTemplate) m_mpcTemplate = std::move(obj);
    if (!m_mpcTemplate) {
        DebugUtil::log(std::string(kPeopleTemplatePath) + " does not load", DebugUtil::ERROR);
        return;
    }
    if (m_curIndex == 1)
        GetOnLineGangMemberList();
    else if (m_curIndex == 0)
        ResetFriendData();
    else
        DebugUtil::log("wrong type of m_curIndex !!!!", DebugUtil::WARNING);
}

void MarryConfirmMediator::ResetFriendData() {
    if (!m_ffp || !m_mcv5) return;
    const std::int32_t level = LevelLimit();
    const MarryListVO couple = m_mcp && m_mcp->m_mlv ? *m_mcp->m_mlv : MarryListVO{};
    std::vector<GuestCandidate> candidates;
    for (const FriendRef& friendVo : m_ffp->m_onLineFriend) {
        if (!friendVo || friendVo->id == couple.HusbandId || friendVo->id == couple.WifeId) continue;
        if (friendVo->lv < level) continue;
        const bool listed = std::any_of(candidates.begin(), candidates.end(),
                                        [&](const GuestCandidate& c) { return c.id == friendVo->id; });
        if (listed) continue;
        candidates.push_back({friendVo->id, friendVo->name, friendVo->clan, friendVo->sex, friendVo->lv});
    }
    FillCells(m_mpcpvFriendList, m_mcv5->m_friendNode, candidates);
}

void MarryConfirmMediator::GetOnLineGangMemberList() {
    auto* gang = dynamic_cast<GangProxy*>(m_gp);
    if (!m_mcv5) return;
    if (!gang) {
        DebugUtil::log("没有帮会成员！", DebugUtil::WARNING);
        FillCells(m_mpcpvGangList, m_mcv5->m_gangNode, {});
        return;
    }
    const std::int32_t level = LevelLimit();
    const MarryListVO couple = m_mcp && m_mcp->m_mlv ? *m_mcp->m_mlv : MarryListVO{};
    std::vector<GuestCandidate> candidates;
    for (const GangProxy::Member& member : gang->gangMemberList) {
        if (!member || member->roleId == couple.HusbandId || member->roleId == couple.WifeId) continue;
        if (member->level < level || member->lastLoginDttm < member->lastLogoffDttm) continue;
        candidates.push_back({member->roleId, member->name, member->clan, member->gender, member->level});
    }
    FillCells(m_mpcpvGangList, m_mcv5->m_gangNode, candidates);
}

void MarryConfirmMediator::FillCells(std::vector<host::Handle<MarryPeopleCellTemplateView>>& cells,
                                     host::GameObject* content,
                                     const std::vector<GuestCandidate>& candidates) {
    // Cells destroyed with their layout are dropped first.
    cells.erase(std::remove_if(cells.begin(), cells.end(), [](const auto& cell) { return !cell; }),
                cells.end());
    std::size_t i = 0;
    for (; i < cells.size() && i < candidates.size(); ++i) Fill(*cells[i], candidates[i]);
    for (std::size_t hidden = i; hidden < cells.size(); ++hidden)
        cells[hidden]->GetGameObject().SetActive(false);
    if (!content || !m_mpcTemplate) return;
    std::weak_ptr<MarryConfirmMediator*> self = self_;
    for (; i < candidates.size(); ++i) {
        MarryPeopleCellTemplateView* cell = UIViewLoader::LoadUITemplate<MarryPeopleCellTemplateView>(
            *m_mpcTemplate, content->GetTransform());
        if (!cell) {
            DebugUtil::log("the person template carries no person cell", DebugUtil::ERROR);
            return;
        }
        cell->Bind();
        host::Handle<MarryPeopleCellTemplateView> handle(cell);
        if (cell->m_btnSelected)
            PointerClickListener::Bind(host::Handle<host::Button>(cell->m_btnSelected), nullptr,
                                       [self, handle] {
                                           const auto m = self.lock();
                                           if (m && *m && handle) (**m).OnClickBtnSelect(*handle, false);
                                       });
        Fill(*cell, candidates[i]);
        cell->GetGameObject().GetTransform().SetLocalScale(glm::vec3(1));
        cells.push_back(handle);
    }
}

void MarryConfirmMediator::OnClickBtnSelect(MarryPeopleCellTemplateView& mpcpv, bool isSelected) {
    mpcpv.m_isSelected = isSelected ? true : !mpcpv.m_isSelected;
    UpdateInviteCount();
    if (mpcpv.m_checkMark) mpcpv.m_checkMark->SetActive(mpcpv.m_isSelected);
}

void MarryConfirmMediator::UpdateInviteCount() {
    std::size_t count = 0;
    for (const auto* list : {&m_mpcpvFriendList, &m_mpcpvGangList})
        for (const auto& cell : *list)
            if (cell && cell->m_isSelected) ++count;
    if (m_mcv5 && m_mcv5->m_textNum) m_mcv5->m_textNum->text = "已邀请：" + std::to_string(count);
}

void MarryConfirmMediator::OnClickBtnInviteAll() {
    for (auto* list : {&m_mpcpvFriendList, &m_mpcpvGangList})
        for (const auto& cell : *list)
            if (cell) OnClickBtnSelect(*cell, true);
}

void MarryConfirmMediator::OnClickBtnSureView5() {
    if (m_mcv5) {
        if (m_mcv5->m_btnInviteAll) m_mcv5->m_btnInviteAll->GetGameObject().SetActive(false);
        if (m_mcv5->m_btnSure) m_mcv5->m_btnSure->GetGameObject().SetActive(false);
        if (m_mcv5->m_textPromt) m_mcv5->m_textPromt->GetGameObject().SetActive(true);
    }
    std::vector<std::int64_t> ids;
    for (const auto* list : {&m_mpcpvGangList, &m_mpcpvFriendList})
        for (const auto& cell : *list)
            if (cell && cell->m_isSelected &&
                std::find(ids.begin(), ids.end(), cell->m_peopleId) == ids.end())
                ids.push_back(cell->m_peopleId);
    if (m_mcp) m_mcp->SendAgree(5, 2, MarryConfirmProxy::GuestText(ids));
}
