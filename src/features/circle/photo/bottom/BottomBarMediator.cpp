/*
 * Turns show, hide and close notifications into calls on one bottom bar view. OnShow parses the
 * description, opens the screen and, the first time for that view, has Build make a tab and a
 * strip of cells per entry; later shows only slide the same view in again. Picked cells leave
 * through PickItem as notifications, the close and save buttons go through OnLeave. The mediator
 * keeps its view until OnClose drops it, and the next show then builds afresh.
 */
#include "features/circle/photo/bottom/BottomBarMediator.h"

#include "assets/ResourcesMgr.h"
#include "base/sprite/SpriteLoader.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/circle/photo/bottom/BottomBarContents.h"
#include "features/circle/photo/bottom/BottomItemView.h"
#include "features/circle/photo/bottom/BottomSliderBarView.h"
#include "features/circle/photo/bottom/BottomToggleView.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "host/widgets/Template.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

// When the loader finds nothing, the result still carries the atlas and name asked for, so callers
// need not handle a miss.
host::Sprite SpriteOf(const std::string& atlas, const std::string& name) {
    if (auto sprite = SpriteLoader::LoadSprite(atlas, name)) return *sprite;
    return host::Sprite{atlas, name};
}

// A part made from its packaged template under the parent, or built bare when the package has
// none: the part then builds the widgets it declares.
template <class Part>
Part& MakePart(const std::string& name, host::GameObject& parent) {
    host::GameObject* made = nullptr;
    if (const auto layout = ResourcesMgr::Load(Part::kTemplate)) {
        made = &layout->Instantiate(&parent);
    } else {
        made = &host::GameObject::Create(name, &parent);
        made->AddComponent<host::RectTransform>();
    }
    // Parts made from a template take the caller's name too; Build relies on this when it looks up
    // "SliderBar1".
    made->SetName(name);
    made->SetActive(true);
    // Binding comes before the return because Build writes through the part's widget pointers
    // straight away.
    auto& part = made->GetOrAddComponent<Part>();
    part.Bind();
    return part;
}

}  // namespace

BottomBarMediator::BottomBarMediator()
    : TableMediator(NAME), self_(std::make_shared<BottomBarMediator*>(this)) {
    BottomBarView::Register();
}

// Callbacks are given self_, not `this`. Blanking the slot lets one that runs after destruction
// find null rather than a dead mediator.
BottomBarMediator::~BottomBarMediator() { *self_ = nullptr; }

host::InterestTable<BottomBarMediator> BottomBarMediator::Interests() {
    using M = BottomBarMediator;
    return {
        {N::BOTTOM_BAR_SHOW, &M::OnShow},
        {N::BOTTOM_BAR_CLOSE, &M::OnClose},
        {N::BOTTOM_BAR_HIDE, &M::OnHide},
        {N::BOTTOM_BAR_HSHOW, &M::OnShowAgain},
    };
}

void BottomBarMediator::OnShow(const std::vector<std::any>& body) {
    std::string error;
    std::optional<BottomBarContents> contents = BottomBarContents::From(body, error);
    if (!contents) {
        host::Log::Error("BOTTOM_BAR_SHOW: " + error);
        return;
    }
    OpenScreenFor<BottomBarView>(self_, BottomBarView::kPath, {CanvasLayerOption::Game, false, false, false},
                                 [bar = std::move(*contents)](BottomBarMediator& m, BottomBarView& view) {
                                     // m_view is empty before the first show and after OnClose.
                                     // Without this test a second show would add a second set of
                                     // tabs to the same view; with it, a description sent while
                                     // the view is kept is parsed but not built.
                                     if (!m.m_view) {
                                         m.m_view = &view;
                                         m.Build(view, bar);
                                     }
                                     NotifyFacade(N::BOTTOM_HIDE_BUTTON);
                                     view.EnterAnimation(view.m_moveTime);
                                 });
}

void BottomBarMediator::Build(BottomBarView& view, const BottomBarContents& contents) {
    view.DeclareWidgets();
    std::weak_ptr<BottomBarMediator*> self = self_;
    BindClick(view.m_closeBtn, self, &BottomBarMediator::OnLeave);
    BindClick(view.m_saveBtn, self, &BottomBarMediator::OnLeave);

    host::Handle<host::ToggleGroup> group{view.m_toggleGroup};
    for (std::size_t i = 0; i < contents.tabs.size(); ++i) {
        const BottomBarContents::Tab& tab = contents.tabs[i];
        // Indexes count from 0 and names from 1: tab 0 becomes Toggle1 with SliderBar1.
        const std::string number = std::to_string(i + 1);
        auto& toggle = MakePart<BottomToggleView>("Toggle" + number, *view.m_toggleGroupTran);
        toggle.m_itemToggle->group = group;
        view.m_toggleGroup->Register(*toggle.m_itemToggle);
        toggle.m_itemToggle->SetIsOnWithoutNotify(false);
        toggle.m_nameText->text = tab.name;
        toggle.m_bgImg->sprite = SpriteOf(contents.tabAtlas, tab.bgSprite);
        toggle.m_fgImg->sprite = SpriteOf(contents.tabAtlas, tab.fgSprite);

        auto& strip = MakePart<BottomSliderBarView>("SliderBar" + number, view.GetGameObject());
        strip.GetGameObject().SetActive(false);
        strip.SetContentWidth(static_cast<float>(tab.cells.size()));
        for (std::size_t c = 0; c < tab.cells.size(); ++c) {
            const std::vector<std::string> parts = StringUtil::Split(tab.cells[c], '|');
            auto& cell = MakePart<BottomItemView>("LittleInterfaceItem", *strip.m_contentTran);
            cell.m_bgImg->sprite = SpriteOf(contents.cellAtlas, parts[0]);
            cell.m_nameText->text = parts.size() > 1 ? parts[1] : std::string();
            // The handler keeps its own copies of kind, path and picture, since `contents` need
            // not outlive this call. From has made sure that `pictures` has an entry for every c.
            PointerClickListener::Get(cell.GetGameObject()).onClick =
                [kind = tab.kind, path = tab.templatePath, picture = tab.pictures[c]](host::GameObject*) {
                    PickItem(kind, path, picture);
                };
        }
        // The listener sits in the toggle and may outlast the strip, so it holds a handle and
        // tests it before use.
        host::Handle<host::GameObject> stripObject{&strip.GetGameObject()};
        toggle.m_itemToggle->onValueChanged.AddListener([stripObject](bool on) {
            if (stripObject) stripObject->SetActive(on);
        });
    }
    host::GameObject& close = view.m_closeBtn->GetGameObject();
    close.SetParent(view.m_toggleGroupTran, false);
    // As the last child of the toggle group the close button comes after the tabs added above.
    close.SetAsLastSibling();
    if (host::GameObject* first = view.GetGameObject().FindChild("SliderBar1")) first->SetActive(true);
}

void BottomBarMediator::PickItem(std::int32_t kind, const std::string& templatePath,
                                 const std::string& picture) {
    // Kind 4 announces a frame and kind 5 a sticker; for other kinds a pick ends here without a
    // message.
    const char* name = kind == BottomBarContents::kFrame     ? N::BOTTOM_FRAME_INIT
                       : kind == BottomBarContents::kSticker ? N::BOTTOM_TIEZHI_INIT
                                                             : nullptr;
    if (!name) return;
    const std::vector<std::string> parts = StringUtil::Split(picture, '|');
    // "frames|gold" with template path "T" is sent as {"frames", "gold", "T"}. A picture without
    // the separator is logged and nothing is sent.
    if (parts.size() < 2) {
        host::Log::Error("bottom bar picture \"" + picture + "\" names no atlas and sprite");
        return;
    }
    NotifyFacade(name, std::vector<std::string>{parts[0], parts[1], templatePath});
}

// Only slides the bar out; m_view is kept, so the next show reuses the built bar.
void BottomBarMediator::OnLeave() {
    BottomBarView* view = View();
    NotifyFacade(N::BOTTOM_SHOW_BUTTON);
    if (view) view->CloseAnimation(view->m_moveTime);
}

void BottomBarMediator::OnClose() {
    if (!View()) return;
    UIManager::HideUI(BottomBarView::kAssetName, true, false);
    m_view = nullptr;
}

// Switches the object off without touching m_view or the tabs, so OnShowAgain brings back the same
// bar, with no slide.
void BottomBarMediator::OnHide() {
    if (BottomBarView* view = View()) view->GetGameObject().SetActive(false);
}

void BottomBarMediator::OnShowAgain() {
    if (BottomBarView* view = View()) view->GetGameObject().SetActive(true);
}
