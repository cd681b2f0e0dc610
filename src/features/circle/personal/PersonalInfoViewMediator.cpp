/*
 * Connects the personal page and its tag chooser to the proxy that talks to the server. One
 * notification asks for the record; another brings it and opens the page. OnLoaded wires the
 * page's callbacks to this object and fills it. Saving runs the thanks through the word filter
 * before the proxy sends them, and the chooser's result returns to the page through UpdateTips.
 * Pages may vanish at any time, so they are held by handles that are checked at each use.
 */
#include "features/circle/personal/PersonalInfoViewMediator.h"

#include "base/sprite/SpriteLoader.h"
#include "core/constants/NotificationConstant.h"
#include "features/circle/messages/PersonalInfoVO.h"
#include "features/circle/personal/AddPerTipsView.h"
#include "features/circle/personal/FPersonInfoView.h"
#include "features/circle/personal/PersonalInfoSeams.h"
#include "features/circle/personal/PersonalInfoViewProxy.h"
#include "features/circle/personal/TipCellView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/CellWidget.h"
#include "ui/view/UIViewLoader.h"

namespace {
using N = NotificationConstant;
}

// The shared cell holds a pointer back to this object. Callbacks keep a weak reference to the
// cell, so they neither extend its life nor call into a destroyed mediator.
PersonalInfoViewMediator::PersonalInfoViewMediator()
    : TableMediator(NAME), self_(std::make_shared<PersonalInfoViewMediator*>(this)) {
    RegisterViews();
}

// Code that still shares the cell finds null in it from here on, which is why callbacks test both
// the lock and the pointer inside.
PersonalInfoViewMediator::~PersonalInfoViewMediator() { *self_ = nullptr; }

void PersonalInfoViewMediator::RegisterViews() {
    UIViewLoader::RegisterView<FPersonInfoView>(FPersonInfoView::kAssetName);
    UIViewLoader::RegisterView<AddPerTipsView>(AddPerTipsView::kAssetName);
    UIViewLoader::RegisterView<TipCellView>(TipCellView::kAssetName);
}

host::InterestTable<PersonalInfoViewMediator> PersonalInfoViewMediator::Interests() {
    using M = PersonalInfoViewMediator;
    return {
        {N::FRIEND_PERINFO_LOAD, &M::OnLoad},
        {N::SHOW_PERINFO_VIEW, &M::OnShow},
    };
}

PersonalInfoViewProxy* PersonalInfoViewMediator::Model() {
    // A proxy that is not there yet is looked up again on the next call; once found, it is kept.
    if (!m_pivp) m_pivp = PersonalInfoViewProxy::Current();
    return m_pivp;
}

void PersonalInfoViewMediator::OnLoad() {
    if (PersonalInfoViewProxy* model = Model()) model->SendToLoadPerInfo();
}

void PersonalInfoViewMediator::OnShow(const PersonalInfoVO& record) {
    Model();
    // The record is captured by value, because the page may finish loading after the
    // notification's own record is gone.
    OpenScreenFor<FPersonInfoView>(
        self_, FPersonInfoView::kPath, {CanvasLayerOption::Game, false, false, false},
        [record](PersonalInfoViewMediator& m, FPersonInfoView& page) { m.OnLoaded(page, record); });
}

void PersonalInfoViewMediator::OnLoaded(FPersonInfoView& loaded, const PersonalInfoVO& record) {
    if (!view_) {
        view_ = host::Handle<FPersonInfoView>(&loaded);
        // The widget pointers must be set before the switch button is used below.
        loaded.DeclareWidgets();
        const std::weak_ptr<PersonalInfoViewMediator*> self = self_;
        loaded.m_actSaveInfo = [self](const std::string& info, const std::string& thanks) {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->Save(info, thanks);
        };
        loaded.m_actShowTipView = [self](const PersonalInfoVO& shown) {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->OpenTipsChooser(shown);
        };
        loaded.m_switchToggle->onClick.AddListener([self] {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->ToggleSwitch();
        });
    }
    PersonalInfoViewProxy* model = Model();
    // An empty table stands in when the proxy or its table is missing. It is static so that the
    // reference taken to it stays valid.
    static const PersonalInfoViewProxy::CityDic kNoCities;
    const PersonalInfoViewProxy::CityDic& cities = model && model->cityDic() ? *model->cityDic() : kNoCities;
    loaded.SetShow(record, cities);
    // Must follow SetShow, which fills the date strings and the tags read here.
    host::UserLines::Say("personal info: the page shows " + loaded.year + "年" + loaded.mon + "月" +
                         loaded.day + "日, " + std::to_string(loaded.m_selectedTips.size()) + " tags");
}

// Sends nothing if the filter flags the thanks: the input is emptied, a tip explains, and the page
// stays open with its other edits. The page may already be gone, so it is checked before each use.
void PersonalInfoViewMediator::Save(const std::string& info, const std::string& thanks) {
    FPersonInfoView* page = view_.Get();
    if (PersonalInfoSeams::Instance().BlMaskWords(thanks)) {
        if (page) page->m_msg->SetText("");
        PopTips::ShowPopTips(kIllegalThanks);
        return;
    }
    PersonalInfoViewProxy* model = Model();
    // A page whose words were refused stays open with them, the tip saying why.
    if (!model || !model->SendToUpdatePerInfo(info, thanks)) {
        host::UserLines::Say("personal info: 6102 not sent");
        return;
    }
    host::UserLines::Say("personal info: 6102 sent");
    // Only a request that was sent closes the page; after a failed one the player still has the
    // edits and can save again.
    if (page) UIManager::HideUI(page->uiAssetName(), true, false);
    view_ = {};
    m_perTipsView = {};
}

// The record passed in is not needed: OnTipsLoaded takes the starting tags from the page itself.
void PersonalInfoViewMediator::OpenTipsChooser(const PersonalInfoVO&) {
    OpenScreenFor<AddPerTipsView>(self_, AddPerTipsView::kPath,
                                  {CanvasLayerOption::Game, false, false, false},
                                  &PersonalInfoViewMediator::OnTipsLoaded);
}

void PersonalInfoViewMediator::OnTipsLoaded(AddPerTipsView& loaded) {
    FPersonInfoView* page = view_.Get();
    if (!m_perTipsView) {
        m_perTipsView = host::Handle<AddPerTipsView>(&loaded);
        loaded.DeclareWidgets();
        // The chooser becomes a child of the page, if there still is one.
        if (page) loaded.GetGameObject().SetParent(&page->GetGameObject(), false);
        const std::weak_ptr<PersonalInfoViewMediator*> self = self_;
        loaded.m_actUpdateTips = [self](const std::vector<CircleTips>& list) {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->UpdateTips(list);
        };
    }
    // Runs on every opening, not just the first, so the chooser starts from the page's current
    // selected tags, or from none without a page.
    loaded.ShowTipsView(page ? page->m_selectedTips : std::vector<CircleTips>{});
}

// The list becomes the page's pending tags and goes out with the next save.
void PersonalInfoViewMediator::UpdateTips(const std::vector<CircleTips>& list) {
    if (FPersonInfoView* page = view_.Get()) page->UpdateTips(list);
}

void PersonalInfoViewMediator::ToggleSwitch() {
    FPersonInfoView* page = view_.Get();
    m_isOn = !m_isOn;
    if (!page) return;
    host::GameObject& knob = page->m_switchToggle->GetGameObject();
    const std::string sprite = m_isOn ? "switchOpenBg" : "switchCloseBg";
    // If the sprite cannot be loaded, one is built from the atlas and the name, so the image
    // always gets a value. The mark moves along with it, to x = 23 for on and x = -6 for off.
    WidgetOn<host::Image>(CellObject(knob, "Background")).sprite =
        SpriteLoader::LoadSprite(kAtlas, sprite).value_or(host::Sprite{kAtlas, sprite});
    CellObject(knob, "Checkmark")
        .GetTransform()
        .SetLocalPosition(m_isOn ? glm::vec3(23, 0, 0) : glm::vec3(-6, 0, 0));
}
