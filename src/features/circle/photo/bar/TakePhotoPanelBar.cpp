/*
 * Sets up the photo panel's tab bar once and switches the panel between its main view and that
 * bar. InitBar attaches the controllers, hands the exporter its containers, makes sure a frame and
 * an effect operator exist and prepares the cell list. SetToggleTabMode opens the bar for one menu
 * with that menu's tabs, one of them on, and HideBar goes back to the main view.
 */
#include <algorithm>
#include <initializer_list>

#include <glm/glm.hpp>

#include "assets/ResourcesMgr.h"
#include "features/circle/photo/TakePhotoPanel.h"
#include "features/circle/photo/bar/TakePhotoActionCtrl.h"
#include "features/circle/photo/bar/TakePhotoInputCtrl.h"
#include "features/circle/photo/decorate/EffectformOperator.h"
#include "features/circle/photo/decorate/ExportPhotoTemplate.h"
#include "features/circle/photo/decorate/RectransformOperator.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/list/DynamicHorizontalListRenderer.h"
#include "ui/view/CellWidget.h"
#include "ui/view/RowWidget.h"

namespace {

constexpr const char* kItemTemplate = "UI/TakePhoto/TpItem";
// The cell as the bar draws it when the package has no layout of its own.
constexpr const char* kPlainItem = R"({"name": "TpItem", "rect": {"size": [110, 110], "pivot": [0, 0]},
    "components": [{"type": "TpItem"}], "widgets": ["Image"],
    "children": [{"name": "Bg", "widgets": ["Image"], "active": false}, {"name": "Img", "widgets": ["Image"]},
                 {"name": "TxtDesc", "widgets": ["Text"]}, {"name": "BtnClose", "widgets": ["Image", "Button"]}]})";

// The list holder's place and size for every kind but the templates.
constexpr glm::vec2 kListAt{-43.0f, -22.2f};
// At the fallback cell width of 110, a width of 1027 has room for nine whole cells (990), spacing
// left aside.
constexpr glm::vec2 kListSize{1027.0f, 122.0f};

}  // namespace

void TakePhotoPanel::InitBar() {
    // m_DL doubles as the mark that setup is done: it is set only near the end, so a later call
    // returns here and does not bind the input control again.
    if (m_DL) return;
    m_ActionCtrl = &m_GoAction->GetOrAddComponent<TakePhotoActionCtrl>();
    m_GoAction->SetActive(false);
    m_InputCtrl = &m_GoInputContainer->GetOrAddComponent<TakePhotoInputCtrl>();
    m_InputCtrl->Bind();
    m_GoInputContainer->SetActive(false);
    m_ToggleEditTemplate->SetIsOnWithoutNotify(false);
    m_Export = &GetGameObject().GetOrAddComponent<ExportPhotoTemplate>();
    // GetEffectformOper returns null without its container, and an export would then leave the
    // effect out.
    m_Export->m_GoTicketContainer = m_GoContent;
    m_Export->m_GoFrameContainer = m_GoFrameContent;
    m_Export->m_GoEffectContainer = m_GoEffectContent;
    // The one frame and the one effect decoration are reused, never made per choice.
    if (!m_GoFrameContent->GetComponentInChildren<RectransformOperator>(true)) {
        host::GameObject& frame = host::GameObject::Create("Frame", m_GoFrameContent);
        frame.AddComponent<host::RectTransform>();
        frame.AddComponent<RectransformOperator>();
        // Off until a frame is chosen. The lookup above and the one in ImportBytes pass `true` so
        // that an inactive operator is still found.
        frame.SetActive(false);
    }
    if (!m_GoEffectContent->GetComponentInChildren<EffectformOperator>(true)) {
        host::GameObject& effect = host::GameObject::Create("Effect", m_GoEffectContent);
        effect.AddComponent<host::RectTransform>();
        effect.AddComponent<EffectformOperator>();
        effect.SetActive(false);
    }

    host::GameObject& content = CellObject(GetGameObject(), "PhotoRoot/Bar/List/Content");
    // The list counts its cells by its holder's width when it is set up; the holder takes its
    // place and size by tab only later, and a default-built one would leave room for two cells.
    if (host::GameObject* holder = content.Parent()) {
        auto& rect = holder->GetOrAddComponent<host::RectTransform>();
        rect.SetAnchoredPosition(kListAt);
        rect.SetSizeDelta(kListSize);
    }
    m_DL = &content.GetOrAddComponent<DynamicHorizontalListRenderer>();
    // A cell size given by the layout is kept; only a width of zero or less is replaced, by the
    // size kPlainItem has.
    if (m_DL->CellSize.x <= 0) m_DL->CellSize = {110, 110};
    m_DL->RenderTemplate = ResourcesMgr::Load(kItemTemplate);
    if (!m_DL->RenderTemplate) m_DL->RenderTemplate = host::Template::Parse(kPlainItem);
}

// Switches every tab off; nothing is enabled here.
void TakePhotoPanel::EnableAllTogg() {
    for (host::Toggle* tab : Tabs()) tab->SetIsOn(false);
}

void TakePhotoPanel::SetToggleTabMode(TakePhotoMenu menu) {
    SetShown(m_GoMain, false);
    SetShown(m_GoBar, true);
    SetShown(m_GoDecorate, false);
    SetShown(m_GoFinish, false);
    // All tabs go off first, so the SetIsOn(true) below is a change from off to on even when the
    // same tab was on at the last opening.
    EnableAllTogg();
    // Sets each tab either way, so one left visible by another menu disappears: for Action only
    // m_TogDr stays.
    const auto only = [this](std::initializer_list<host::Toggle*> shown) {
        for (host::Toggle* tab : Tabs())
            SetShown(tab, std::find(shown.begin(), shown.end(), tab) != shown.end());
    };
    switch (menu) {
        case TakePhotoMenu::Decorate:
            SetShown(m_BtnBack, true);
            SetShown(m_BtnForward, true);
            SetShown(m_GoDecorate, true);
            only({m_TogFl, m_TogLj, m_TogTx, m_TogBk, m_TogMb});
            m_TogFl->SetIsOn(true);
            break;
        case TakePhotoMenu::Action:
            only({m_TogDr});
            m_TogDr->SetIsOn(true);
            break;
        case TakePhotoMenu::Weather:
            only({m_TogTq});
            m_TogTq->SetIsOn(true);
            break;
    }
}

// The tabs keep their on state here; the next SetToggleTabMode clears it.
void TakePhotoPanel::HideBar() {
    SetShown(m_GoBar, false);
    SetShown(m_GoMain, true);
    SetShown(m_BtnBack, false);
    SetShown(m_BtnForward, false);
    SetShown(m_GoAction, false);
}
