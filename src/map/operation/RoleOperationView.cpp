#include "map/operation/RoleOperationView.h"

#include <cmath>
#include <stdexcept>

#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/widget/CommonWidget.h"

void OperationCellView::ResetValue(const OperaContent& ov) {
    m_ov = ov;
    if (m_text) m_text->text = m_ov.OperaName();
    if (!m_button) return;
    m_button->onClick.RemoveAllListeners();
    const host::Handle<OperationCellView> self(this);
    PointerClickListener::Bind(host::Handle<host::Button>(m_button), nullptr, [self] {
        if (OperationCellView* cell = self.Get()) cell->OnClickButton();
    });
}

void OperationCellView::OnClickButton() {
    if (auto action = m_actOnClickBtn) action(m_ov);
}

void RoleOperationView::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    DeclareWidgets();
    if (m_cellTemplate) {
        host::GameObject& cell = m_cellTemplate->GetGameObject();
        if (!cell.FindChild("Text")) {
            host::GameObject& label = host::GameObject::Create("Text", &cell);
            host::Template::AddWidget(label, "Text");
        }
        if (host::GameObject* holder = cell.Parent()) holder->SetActive(false);
    }
    if (m_bgSize)
        if (auto* rect = m_bgSize->GetGameObject().GetComponent<host::RectTransform>())
            bgHeight_ = rect->SizeDelta().y;
    if (m_operaParentNode) gridY_ = m_operaParentNode->GetTransform().LocalPosition().y;
}

void RoleOperationView::ResetValue(const FriendVO& fv, const std::vector<OperaContent>& ovList) {
    Prepare();
    GetGameObject().SetActive(true);
    m_fv = fv;
    m_ovList = ovList;
    if (m_textName) m_textName->text = fv.name;
    if (m_textId) m_textId->text = "编号：" + std::to_string(fv.id);
    if (m_textCamp) m_textCamp->text = "帮会：" + fv.team;
    if (m_headParentNode && fv.clan >= 1 && fv.clan <= 6) {
        host::GameObject& head = CommonWidget::CreateHeadObj(fv.clan, fv.sex, fv.lv, false, false, false, 1);
        head.SetParent(&m_headParentNode->GetGameObject(), false);
        head.GetTransform().SetLocalPosition(glm::vec3(0));
        head.GetTransform().SetLocalScale(glm::vec3(1));
    }
    if (m_icon) {
        if (fv.camp != 0) {
            m_icon->sprite = CommonWidget::LoadFactionSprite(fv.camp);
            m_icon->SetNativeSize();
            m_icon->GetTransform().SetLocalScale(glm::vec3(1));
            m_icon->GetGameObject().SetActive(true);
        } else {
            m_icon->GetGameObject().SetActive(false);
        }
    }
    CreateItemCell();
}

void RoleOperationView::CreateItemCell() {
    const std::size_t n = m_ovList.size();
    std::vector<host::Handle<OperationCellView>> live;
    for (const auto& cell : m_ocvList)
        if (cell) live.push_back(cell);
    m_ocvList = live;
    const std::size_t reused = std::min(n, m_ocvList.size());
    for (std::size_t i = 0; i < reused; ++i) m_ocvList[i]->ResetValue(m_ovList[i]);
    const host::Handle<RoleOperationView> self(this);
    for (std::size_t i = m_ocvList.size(); i < n; ++i) {
        if (!m_cellTemplate || !m_operaParentNode) break;
        host::GameObject& object = host::GameObject::Instantiate(m_cellTemplate->GetGameObject(),
                                                                 &m_operaParentNode->GetGameObject());
        object.SetName("OperationCell" + std::to_string(i));
        object.SetActive(true);
        object.GetTransform().SetLocalScale(glm::vec3(1));
        object.GetTransform().SetLocalPosition(glm::vec3(static_cast<float>(i % kColumns) * 160.0f,
                                                         -static_cast<float>(i / kColumns) * kCellHeight, 0));
        OperationCellView& cell = object.GetOrAddComponent<OperationCellView>();
        cell.m_button = object.GetComponent<host::Button>();
        host::GameObject* label = object.FindChild("Text");
        cell.m_text = label ? label->GetComponent<host::Text>() : nullptr;
        cell.m_actOnClickBtn = [self](const OperaContent& ov) {
            if (RoleOperationView* view = self.Get()) view->OnClickOperaBtn(ov);
        };
        cell.ResetValue(m_ovList[i]);
        m_ocvList.emplace_back(&cell);
    }
    while (m_ocvList.size() > n) {
        if (OperationCellView* cell = m_ocvList.back().Get())
            host::Engine::DestroyImmediate(cell->GetGameObject());
        m_ocvList.pop_back();
    }
    const int rows = static_cast<int>((m_ocvList.size() + kColumns - 1) / kColumns);
    m_sizeItem = static_cast<float>(rows) * kCellHeight;
    if (m_operaParentNode) {
        glm::vec3 at = m_operaParentNode->GetTransform().LocalPosition();
        at.y = gridY_ - 10;
        m_operaParentNode->GetTransform().SetLocalPosition(at);
    }
    if (m_bgSize)
        if (auto* rect = m_bgSize->GetGameObject().GetComponent<host::RectTransform>())
            rect->SetSizeDelta(glm::vec2(rect->SizeDelta().x, bgHeight_ + m_sizeMessage + m_sizeItem + 20));
}

void RoleOperationView::OnClickOperaBtn(const OperaContent& ov) {
    if (auto action = m_actOnClickOpera) action(ov, m_fv.id, m_fv.isOnline == 1);
}

void RoleOperationView::OnClickBtnClose() {
    if (auto action = m_actClose) action();
}

std::vector<std::string> RoleOperationView::Labels() const {
    std::vector<std::string> labels;
    for (const auto& cell : m_ocvList)
        if (cell && cell->m_text) labels.push_back(cell->m_text->text);
    return labels;
}
