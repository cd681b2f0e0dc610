/*
 * Fills one row of a rumour list and shows or hides it. Bind has to come first: it finds the
 * widgets SetData writes to and the row object that SetShown and Shown work on.
 */
#include "features/quests/rumor/RumorItem.h"

#include <utility>

#include "core/records/NewMonsterPo.h"
#include "features/quests/records/HearsayPo.h"
#include "features/quests/rumor/IRumor.h"
#include "features/quests/rumor/RumorTexts.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/view/BaseUIView.h"
#include "util/kit/KitLite.h"

void RumorItem::Bind(BaseUIView& view, const std::string& path) {
    m_Title = &view.DeclareWidget<host::Text>(path + "/m_Title");
    m_Value = &view.DeclareWidget<host::Text>(path + "/m_Value");
    m_Img = &view.DeclareWidget<host::Image>(path + "/m_Img");
    // The title's parent is the row itself, so switching it hides title, text and portrait
    // together.
    row_ = m_Title->GetGameObject().Parent();
}

void RumorItem::SetData(std::shared_ptr<const IRumor> rumorSVO) {
    m_RumorSvo = std::move(rumorSVO);
    // A null rumour is stored but leaves the old text and portrait in place; hiding the row is
    // left to SetShown.
    if (!m_RumorSvo || !m_Title) return;
    const HearsayPo* po = m_RumorSvo->GetPo();
    const NewMonsterPo* monster = m_RumorSvo->GetMonster();
    m_Value->text = po ? po->cwContent : std::string();
    m_Title->SetMarkup(host::Markup::Own(KitLite::ParseColorString(RumorTexts::Format(
        "qianwangxunzhao", {RumorTexts::SceneName(monster), monster ? monster->name : std::string()}))));
    // Without a hearsay row or a matching sprite, the previous portrait stays.
    if (po)
        if (const KitLite::Sprite sprite = KitLite::GetPicByAtlas("NpcHeadIcon_ui", po->headPic))
            m_Img->sprite = *sprite;
    host::UserLines::Say("rumour row: " + m_Title->text + " — " + m_Value->text);
}

void RumorItem::SetShown(bool shown) {
    if (host::GameObject* row = row_.Get()) row->SetActive(shown);
}

bool RumorItem::Shown() const {
    const host::GameObject* row = row_.Get();
    return row && row->ActiveSelf();
}
