/*
 * Fills the picker with the characters of a tap and hands the choice on through callbacks.
 * ResetValue prepares the widgets once, then lays out either the animated head button of a lone
 * player or a fresh column of rows copied from a hidden template. A row's click goes through the
 * row's callback to the view, which tells its owner and then closes itself. The row callbacks hold
 * a handle to the view, so a click that comes after the view is gone does nothing.
 */
#include "map/operation/ClickRoleTipsView.h"

#include "base/sprite/SpriteLoader.h"
#include "features/team/model/TeamProxy.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/widget/CommonWidget.h"
#include "util/string/StringUtil.h"
#include "world/characters/CharacterVo.h"

namespace {

// The code points of a UTF-8 text, each as its bytes.
std::vector<std::string> CodePoints(const std::string& text) {
    std::vector<std::string> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte alone gives the length: 0xE5 is below 0xF0, so it takes 3 bytes. The
        // length is at least 1, so the loop ends, and substr cuts a sequence that the text breaks
        // off.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        points.push_back(text.substr(i, length));
        i += length;
    }
    return points;
}

}  // namespace

void RoleButtonView::ResetValue(const std::shared_ptr<CharacterVo>& cv) {
    m_cv = cv;
    host::GameObject& self = GetGameObject();
    m_button = self.GetComponent<host::Button>();
    m_image = self.GetComponent<host::Image>();
    m_name = self.GetComponentInChildren<host::Text>(true);
    // m_cv is already null here, so an empty entry gets no click and the click methods would pass
    // it over too.
    if (!cv) return;
    // The name is escaped because SetMarkup would otherwise read tags that a player put into it.
    if (m_name) m_name->SetMarkup(host::Markup::Escape(cv->name()));
    const bool player = cv->type == ClickRoleTipsView::kPlayerType;
    if (m_image)
        if (const auto sprite = SpriteLoader::LoadSprite(kAtlas, player ? kPlayerSprite : kOtherSprite))
            m_image->sprite = *sprite;
    // An image still without a named sprite after the load gets one made from the atlas and sprite
    // names alone.
    if (m_image && m_image->sprite.name.empty())
        m_image->sprite = host::Sprite{kAtlas, player ? kPlayerSprite : kOtherSprite};
    const host::Handle<RoleButtonView> handle(this);
    BindClick(m_button, handle, player ? &RoleButtonView::OnClickPlayer : &RoleButtonView::OnClickNPC);
}

void RoleButtonView::OnClickPlayer() {
    // The action closes the whole view, so a copy is called: it stays alive even if this button
    // and its member are destroyed meanwhile.
    if (auto action = m_actShowView; action && m_cv) action(m_cv->roleId);
}

void RoleButtonView::OnClickNPC() {
    if (auto action = m_actFindNpc; action && m_cv) action(*m_cv);
}

void ClickRoleTipsView::Prepare() {
    // Later calls end here, so the widgets are declared and the mask's click is bound a single
    // time.
    if (prepared_) return;
    prepared_ = true;
    DeclareWidgets();
    if (m_roleBtnTemplate) {
        host::GameObject& button = m_roleBtnTemplate->GetGameObject();
        // Each row is a copy of the template and looks for its label among its own children, so a
        // template without one gets it before the first copy is made.
        if (!button.GetComponentInChildren<host::Text>(true)) {
            host::GameObject& label = host::GameObject::Create("Text", &button);
            host::Template::AddWidget(label, "Text");
        }
        // The template itself stays hidden; ResetValue switches its copies on one by one.
        button.SetActive(false);
    }
    const host::Handle<ClickRoleTipsView> self(this);
    BindClick(m_buttonMask, self, &ClickRoleTipsView::OnClickBtnClose);
}

std::string ClickRoleTipsView::ShortName(const std::string& name) {
    const std::vector<std::string> points = CodePoints(name);
    // The count is in code points, not bytes: "张三" has 6 bytes and stays whole, while "张三丰"
    // becomes "张三...". A cut by bytes could split a character.
    if (points.size() <= 2) return name;
    return points[0] + points[1] + "...";
}

void ClickRoleTipsView::ResetValue(const std::vector<std::shared_ptr<CharacterVo>>& list) {
    Prepare();
    const host::Handle<ClickRoleTipsView> self(this);
    if (list.size() == 1 && list.front() && list.front()->type == kPlayerType) {
        const CharacterVo& cv = *list.front();
        m_selId = cv.roleId;
        // A clan outside 1 to 6 keeps the picture already in place.
        if (m_roleHeadImage && cv.clanId >= 1 && cv.clanId <= 6) {
            m_roleHeadImage->sprite = CommonWidget::LoadHeadSprite(cv.clanId, 0);
            m_roleHeadImage->SetNativeSize();
            m_roleHeadImage->GetTransform().SetLocalScale(glm::vec3(0.8f));
        }
        if (m_oneRoleButton) {
            // Each show starts again at -50, from where TipsDoMove carries the button to -100.
            m_oneRoleButton->GetTransform().SetLocalPosition(glm::vec3(0, -50, 0));
            m_oneRoleButton->GetGameObject().SetActive(true);
            BindClick(m_oneRoleButton, self, &ClickRoleTipsView::OnClickOneShow);
        }
        if (m_moreView) m_moreView->GetGameObject().SetActive(false);
        if (m_oneName) m_oneName->SetMarkup(host::Markup::Escape(ShortName(cv.name())));
        TipsDoMove();
        // Asked for before any click; RoleOperationMediator::CheckTeam later looks up the same
        // role with QueryRoleTeamID.
        if (TeamProxy* teams = TeamProxy::Current()) teams->RequestQueryRoleTeamID(cv.roleId);
        return;
    }
    if (list.size() == 1) return;
    if (m_oneRoleButton) m_oneRoleButton->GetGameObject().SetActive(false);
    if (m_moreView) m_moreView->GetGameObject().SetActive(true);
    // The old rows go before the new ones are made. A handle whose row is already gone gives null
    // and is passed over.
    for (const auto& button : m_roleBtnList)
        if (RoleButtonView* view = button.Get()) host::Engine::DestroyImmediate(view->GetGameObject());
    m_roleBtnList.clear();
    if (!m_roleBtnTemplate || !m_parentNode) return;
    for (const auto& cv : list) {
        host::GameObject& object =
            host::GameObject::Instantiate(m_roleBtnTemplate->GetGameObject(), &m_parentNode->GetGameObject());
        object.SetName("RoleButton" + std::to_string(m_roleBtnList.size()));
        // The list's size is the index of the row being made: the first sits at 0, the third at
        // -120.
        object.GetTransform().SetLocalPosition(
            glm::vec3(0, -60.0f * static_cast<float>(m_roleBtnList.size()), 0));
        object.GetTransform().SetLocalScale(glm::vec3(1));
        object.SetActive(true);
        RoleButtonView& button = object.GetOrAddComponent<RoleButtonView>();
        button.m_actShowView = [self](std::int64_t id) {
            if (ClickRoleTipsView* view = self.Get()) view->OnClickMoreShow(id);
        };
        button.m_actFindNpc = [self](const CharacterVo& picked) {
            if (ClickRoleTipsView* view = self.Get()) view->OnClickNpc(picked);
        };
        button.ResetValue(cv);
        m_roleBtnList.emplace_back(&button);
    }
}

void ClickRoleTipsView::TipsDoMove() {
    if (!m_oneRoleButton) return;
    host::GameObject& button = m_oneRoleButton->GetGameObject();
    host::CanvasGroup& group = button.GetOrAddComponent<host::CanvasGroup>();
    group.alpha = 0;
    // The tween may outlast the button, so it works through a handle: once the group is gone it
    // reads 0 and writes nothing.
    const host::Handle<host::CanvasGroup> handle(&group);
    fade = host::TweenManager::Instance().Start(
        host::Tweens::Fade([handle] { return handle ? handle->alpha : 0.0f; },
                           [handle](float a) {
                               if (host::CanvasGroup* g = handle.Get()) g->alpha = a;
                           },
                           1, 0.3f, host::Handle<host::Object>(&button)));
    auto move = host::Tweens::LocalMove(button.GetTransform(), glm::vec3(0, -100, 0), 0.5f);
    move->SetEase(host::Ease::OutBack);
    rise = host::TweenManager::Instance().Start(move);
}

void ClickRoleTipsView::OnClickOneShow() {
    if (auto action = m_actShowRoleView) action(m_selId, "Scene");
    Close();
}

void ClickRoleTipsView::OnClickMoreShow(std::int64_t id) {
    if (auto action = m_actShowRoleView) action(id, "Scene");
    Close();
}

void ClickRoleTipsView::OnClickNpc(const CharacterVo& cv) {
    if (auto action = m_actFindNpc) action(cv);
    Close();
}

void ClickRoleTipsView::Close() { UIManager::HideUI(uiAssetName(), true, false); }
