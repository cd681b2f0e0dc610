/*
 * Fills the class badges of a team row from a member list. Entry i goes to badge i, and each badge
 * looks up its parts once, then sets its sprites and level text from the entry.
 */
#include "features/team/select/OccLevel5.h"

#include <string>

#include "features/team/TeamUiKit.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "role/screens/ScreenParts.h"

void OccLevelItem::Bind(bool withLevel) {
    // m_ImgOcc doubles as the bound mark, so the first call decides whether a level text is built.
    // Awake binds with withLevel true; Bind(false) has an effect only before that.
    if (m_ImgOcc) return;
    host::GameObject& root = GetGameObject();
    if (withLevel || root.FindChild("m_TxtLv")) m_TxtLv = &screen_parts::Part<host::Text>(root, "m_TxtLv");
    m_ImgOcc = &screen_parts::Part<host::Image>(root, "m_ImgOcc");
    m_ImgBg = &screen_parts::Part<host::Image>(root, "Image");
}

void OccLevelItem::SetData(const OccLevelData& data) {
    Bind();
    if (m_TxtLv) {
        m_TxtLv->GetGameObject().SetActive(true);
        m_TxtLv->text = KitLite::GetLevelString(data.m_Lv, false);
        SetTeamSprite(*m_ImgBg,
                      KitLite::GetPicByAtlas("team_ui",
                                             KitLite::IsLevelOver(data.m_Lv) ? "levelcbg" : "levelcirclebg"));
        m_ImgBg->SetNativeSize();
    }
    m_ImgOcc->GetGameObject().SetActive(true);
    SetTeamSprite(*m_ImgOcc, KitLite::GetCareerSmallIcon(data.m_Occ));
    m_ImgOcc->SetNativeSize();
}

void OccLevelItem::Clear() {
    Bind();
    // The background image stays as it was; SetData switches the icon back on.
    if (m_TxtLv) m_TxtLv->text.clear();
    m_ImgOcc->GetGameObject().SetActive(false);
}

void OccLevel5::SetDatas(const std::vector<OccLevelData>& list) {
    Bind();
    // A list of three fills badges 0 to 2 and clears 3 and 4; entries past the fifth are ignored.
    for (std::size_t i = 0; i < kCount; ++i) {
        if (list.size() > i)
            m_Occs[i]->SetData(list[i]);
        else
            m_Occs[i]->Clear();
    }
}
