/*
 * Runs the window that lists weddings and lets the player go to one of them. Opening the window
 * requests the list through the wedding proxy; when the loaded notification arrives, all cells are
 * rebuilt from the proxy's list. Choosing a wedding closes the window and sends its id. Window and
 * cells are held by handles, and callbacks reach the mediator through a weak reference to self_.
 */
#include "features/marriage/weddinglist/MarryWeddingMediator.h"

#include "assets/ResourcesMgr.h"
#include "core/constants/NotificationConstant.h"
#include "features/marriage/parade/MarryWeddingProxy.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Template.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

// Falls back to a bare object with a RectTransform when the template cannot be loaded, so each
// wedding still gets an object to carry its cell component.
host::GameObject& MakeCell(host::GameObject& parent) {
    if (const std::shared_ptr<const host::Template> made = ResourcesMgr::Load(WeddingCellView::kTemplate)) {
        host::GameObject& object = made->Instantiate(&parent);
        host::Template::StripClone(object);
        return object;
    }
    host::GameObject& object = host::GameObject::Create("WeddingCell", &parent);
    object.AddComponent<host::RectTransform>();
    return object;
}

}  // namespace

MarryWeddingMediator::MarryWeddingMediator()
    : TableMediator(NAME), self_(std::make_shared<MarryWeddingMediator*>(this)) {
    UIViewLoader::RegisterView<MarryWeddingView>(MarryWeddingView::kAssetName,
                                                 {MarryWeddingView::kAssetName});
}

// Callbacks that have already locked self_ still hold the shared pointer, so the address inside is
// cleared for them to test.
MarryWeddingMediator::~MarryWeddingMediator() { *self_ = nullptr; }

host::InterestTable<MarryWeddingMediator> MarryWeddingMediator::Interests() {
    using M = MarryWeddingMediator;
    return {
        {N::MARRY_WEDDING_VIEW_SHOW, &M::ShowMarryWeddingView},
        {N::MARRY_WEDDING_LIST_LOADED, &M::LoadWeddingList},
    };
}

MarryWeddingProxy* MarryWeddingMediator::Model() {
    // Looked up on first use and retried while it is not found, so callers must accept null.
    if (!m_mwp)
        if (host::Facade* facade = host::Facade::Current())
            m_mwp = facade->RetrieveProxy<MarryWeddingProxy>(MarryWeddingProxy::NAME);
    return m_mwp;
}

std::vector<WeddingCellView*> MarryWeddingMediator::Cells() const {
    std::vector<WeddingCellView*> cells;
    // A handle can be empty once its object is destroyed; such cells are left out.
    for (const host::Handle<WeddingCellView>& cell : m_wcvList)
        if (cell) cells.push_back(cell.Get());
    return cells;
}

void MarryWeddingMediator::ShowMarryWeddingView() {
    OpenScreenFor<MarryWeddingView>(self_, MarryWeddingView::kPath,
                                    {CanvasLayerOption::Game, true, true, false},
                                    &MarryWeddingMediator::OnLoaded);
}

void MarryWeddingMediator::OnLoaded(MarryWeddingView& loaded) {
    // Binds only for a window not seen before; the same one shown again keeps its click handler
    // and just asks for a new list.
    if (view_.Get() != &loaded) {
        view_ = host::Handle<MarryWeddingView>(&loaded);
        Bind();
    }
    if (MarryWeddingProxy* model = Model()) model->SendToGetMarryingList();
}

void MarryWeddingMediator::Bind() {
    MarryWeddingView& v = *view_;
    v.DeclareWidgets();
    const std::weak_ptr<MarryWeddingMediator*> self = self_;
    BindClick(v.m_btnClose, self, &MarryWeddingMediator::ButtonClickClose);
    if (MarryWeddingProxy* model = Model()) model->SendToGetMarryingList();
}

void MarryWeddingMediator::LoadWeddingList() {
    MarryWeddingProxy* model = Model();
    if (!model || !model->m_wlvList) return;
    // The old cells go before the window is checked, so a list that arrives with no window open
    // leaves none behind.
    for (host::Handle<WeddingCellView>& cell : m_wcvList)
        if (cell) host::Engine::Destroy(cell->GetGameObject());
    m_wcvList.clear();
    MarryWeddingView* v = view();
    if (!v) return;
    v->DeclareWidgets();
    if (!v->m_weddingParentNode) return;
    const std::weak_ptr<MarryWeddingMediator*> self = self_;
    for (const WeddingListVO& wedding : *model->m_wlvList) {
        host::GameObject& object = MakeCell(v->m_weddingParentNode->GetGameObject());
        WeddingCellView& cell = object.GetOrAddComponent<WeddingCellView>();
        cell.ResetValue(wedding);
        // The click comes later, when the proxy's list may have been replaced, so the id is copied
        // and no reference to the entry is kept.
        const std::int32_t id = wedding.WeddingId;
        BindClick(cell.m_btnGoTo, self, [id](MarryWeddingMediator& m) { m.ButtonClickGoTo(id); });
        object.GetTransform().SetLocalScale(glm::vec3(1));
        m_wcvList.emplace_back(&cell);
    }
}

void MarryWeddingMediator::ButtonClickGoTo(std::int32_t weddingId) {
    ButtonClickClose();
    if (MarryWeddingProxy* model = Model()) model->SendToGoIntoScene(weddingId);
}

void MarryWeddingMediator::ButtonClickClose() {
    UIManager::HideUI(MarryWeddingView::kAssetName, false, true);
}
