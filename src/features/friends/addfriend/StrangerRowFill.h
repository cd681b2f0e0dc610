#pragma once

#include <cstddef>
#include <vector>

#include "features/circle/tips/CircleTipsView.h"
#include "features/friends/friend/FriendVO.h"
#include "features/friends/group/StrangerRows.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "ui/widget/CommonWidget.h"
#include "util/string/StringUtil.h"

// What the add-friend and the application rows show alike: the sex icon, the name, the camp
// badge, the portrait and the tag bubbles ("no tag" when there is none). The application row
// refills its bubbles; the add-friend row makes them anew.
namespace StrangerRowFill {

template <class Row>
void Fill(Row& row, const FriendVO& fv, bool reuseBubbles) {
    row.m_sexMan->GetGameObject().SetActive(fv.fzGender == 1);
    row.m_sexWomen->GetGameObject().SetActive(fv.fzGender == 2);
    row.m_name->SetMarkup(host::Markup::Escape(fv.name));
    if (fv.camp != 0) {
        row.m_icon->sprite = CommonWidget::LoadFactionSprite(fv.camp);
        row.m_icon->SetNativeSize();
        row.m_icon->GetGameObject().SetActive(true);
    } else {
        row.m_icon->GetGameObject().SetActive(false);
    }
    row.m_head = StrangerRows::ReplaceHead(row.m_head, row.m_headParentNode->GetGameObject(), fv);
    const std::vector<CircleTips> tags = fv.ParseTags();
    row.m_none->GetGameObject().SetActive(tags.empty());
    std::erase_if(row.m_ctvList, [](const host::Handle<host::GameObject>& b) { return !b; });
    if (!reuseBubbles) {
        for (const auto& bubble : row.m_ctvList) host::Engine::Destroy(*bubble);
        row.m_ctvList.clear();
    }
    host::GameObject& parent = row.m_tipsParentNode->GetGameObject();
    std::vector<host::Handle<host::GameObject>> kept;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        host::GameObject* reuse = i < row.m_ctvList.size() ? row.m_ctvList[i].Get() : nullptr;
        CircleTipsView* reused = reuse ? reuse->GetComponent<CircleTipsView>() : nullptr;
        CircleTipsView& bubble = reused ? *reused : CircleTipsView::Create(parent);
        // The bubble sizes itself from unit scale.
        bubble.GetTransform().SetLocalScale(glm::vec3(1));
        bubble.ResetValue(tags[i].tip);
        kept.emplace_back(&bubble.GetGameObject());
    }
    for (std::size_t i = tags.size(); i < row.m_ctvList.size(); ++i) host::Engine::Destroy(*row.m_ctvList[i]);
    row.m_ctvList = std::move(kept);
}

}  // namespace StrangerRowFill
