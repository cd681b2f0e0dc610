/*
 * Turns notifications and button clicks into changes on the little interface, and describes the
 * bottom bar that offers pictures for it. ShowView opens the screen, stores its layout and binds
 * its buttons; from then on the handlers reach the view through View() and do nothing when it is
 * null. The picture button sends the bar its tabs, and picked pictures come back as notifications
 * that fill the first two layers. m_eyeShow and the view's m_isOpen together decide what a tap on
 * the eye button does.
 */
#include "features/circle/photo/little/LittleInterMediator.h"

#include <cstdint>

#include "assets/ResourcesMgr.h"
#include "base/sprite/SpriteLoader.h"
#include "camera/CameraController.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "features/circle/photo/bottom/BottomBarContents.h"
#include "features/circle/photo/little/DecorationImage.h"
#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/CellWidget.h"
#include "ui/view/RowWidget.h"

namespace {

using N = NotificationConstant;
constexpr const char* kItemAtlas = "SpriteSheet/item_icon";

// When the loader finds nothing, the result is still a sprite carrying the atlas and name, so
// callers have no empty case to handle.
host::Sprite SpriteOf(const std::string& atlas, const std::string& name) {
    if (auto sprite = SpriteLoader::LoadSprite(atlas, name)) return *sprite;
    return host::Sprite{atlas, name};
}

// A picked picture: atlas, sprite and the template of the object that shows it.
bool IsPicture(const std::vector<std::string>& list, const char* what) {
    // Callers index entries 0 to 2 after this check; entries beyond the third are accepted and
    // ignored.
    if (list.size() >= 3) return true;
    host::Log::Error(std::string(what) + ": a picked picture is atlas, sprite and template");
    return false;
}

// An object of the picture's template in the layer, or a bare one when the package has none.
host::GameObject& MakeFromTemplate(const std::string& path, host::GameObject& layer) {
    if (const auto layout = ResourcesMgr::Load(path)) {
        host::GameObject& made = layout->Instantiate(&layer);
        host::Template::StripClone(made);
        return made;
    }
    host::Log::Error("little interface: no template " + path);
    host::GameObject& made = host::GameObject::Create(UIManager::FileNameOf(path), &layer);
    made.AddComponent<host::RectTransform>();
    return made;
}

// An empty picture list becomes one empty string per cell, so both lists keep the same length: the
// second tab's 4 cells get 4 empty pictures. The filling has to happen before cells is moved into
// the result, because it reads the size.
BottomBarContents::Tab Tab(const char* name, std::vector<std::string> cells,
                           std::vector<std::string> pictures, std::int32_t kind,
                           const char* templatePath = "") {
    if (pictures.empty()) pictures.assign(cells.size(), std::string());
    return {name, "100001", "100002", std::move(cells), std::move(pictures), kind, templatePath};
}

}  // namespace

// self_ is a shared cell holding the plain pointer to this mediator. Callbacks are given the cell
// instead of the pointer, so they can find out that the mediator is gone.
LittleInterMediator::LittleInterMediator()
    : TableMediator(NAME), self_(std::make_shared<LittleInterMediator*>(this)) {
    LitterInterfaceView::Register();
}

// Whoever still holds the cell now reads null instead of a dangling pointer.
LittleInterMediator::~LittleInterMediator() { *self_ = nullptr; }

host::InterestTable<LittleInterMediator> LittleInterMediator::Interests() {
    using M = LittleInterMediator;
    return {
        {N::LITTLEINTERFACE_SHOW, &M::ShowView},    {N::LITTLEINTERFACE_CLOSE, &M::CloseOnClick},
        {N::BOTTOM_HIDE_BUTTON, &M::OnHideButtons}, {N::BOTTOM_SHOW_BUTTON, &M::OnShowButtons},
        {N::BOTTOM_FRAME_INIT, &M::AddFrameItem},   {N::BOTTOM_TIEZHI_INIT, &M::AddTieZhiItem},
    };
}

std::vector<std::any> LittleInterMediator::BottomBarBody() {
    BottomBarContents bar;
    bar.tabAtlas = kItemAtlas;
    bar.cellAtlas = kItemAtlas;
    // Where a tab lists pictures, they pair with the cells by position, so both lists must be
    // edited together: four and four in the frame tab, six and six in the sticker tab. Those two
    // tabs also name the template that MakeFromTemplate later loads.
    bar.tabs = {
        Tab("范例",
            {"102001|1", "102002|2", "102201|3", "104005|4", "104009|5", "104018|6", "104029|17",
             "104030|18"},
            {}, 1),
        Tab("滤镜", {"104009|5", "104018|6", "104019|7", "104020|8"}, {}, 2),
        Tab("特效",
            {"104021|9", "104022|10", "104023|11", "104024|12", "120016|26", "120013|27", "120001|23",
             "120010|24", "104029|17", "104030|18"},
            {}, 3),
        Tab("边框", {"104025|13", "104026|14", "104027|15", "104028|16"},
            {"SpriteSheet/activity|avtivity_item_BG_1", "SpriteSheet/activity|avtivity_item_BG_2",
             "SpriteSheet/activity|smallbg1", "SpriteSheet/activity|TIPS"},
            4, "UI/LittleInterface/Camera/Frame/Frame"),
        Tab("贴纸", {"104029|17", "104030|18", "104031|19", "104032|20", "102002|2", "102201|3"},
            {"SpriteSheet/item_icon|104029", "SpriteSheet/item_icon|104030", "SpriteSheet/item_icon|104031",
             "SpriteSheet/item_icon|104032", "SpriteSheet/item_icon|102002", "SpriteSheet/item_icon|102201"},
            5, "UI/LittleInterface/Camera/TieZhi/TieZhi"),
        Tab("水印", {"104033|21", "104034|22", "120001|23", "120010|24"}, {}, 6),
        Tab("模板", {"120011|25", "120016|26", "120013|27", "120014|28", "104022|10"}, {}, 7),
    };
    return bar.ToBody();
}

void LittleInterMediator::ShowView() {
    OpenScreenFor<LitterInterfaceView>(self_, LitterInterfaceView::kPath, {},
                                       [](LittleInterMediator& m, LitterInterfaceView& view) {
                                           // A view that is already held is left alone. Storing
                                           // the layout again could record buttons in the middle
                                           // of their fan-out as their resting places.
                                           if (m.m_view) return;
                                           m.m_view = &view;
                                           // StoreLayout declares the widgets, so it must precede
                                           // Bind, which dereferences the buttons.
                                           view.StoreLayout();
                                           m.Bind(view);
                                       });
}

void LittleInterMediator::Bind(LitterInterfaceView& view) {
    std::weak_ptr<LittleInterMediator*> self = self_;
    // The handler keeps the bare text pointer, which holds because the texts passed below are
    // string literals and live as long as the program.
    auto tip = [](host::Button* button, const char* text) {
        PointerClickListener::Get(button->GetGameObject()).onClick = [text](host::GameObject*) {
            PopTips::ShowPopTips(text);
        };
    };
    BindClick(view.m_closeBtn, self, &LittleInterMediator::CloseOnClick);
    tip(view.m_ARBtn, "点击了AR");
    tip(view.m_appearanceBtn, "点击了外观");
    BindClick(view.m_cameraBtn, self, &LittleInterMediator::OnCamera);
    BindClick(view.m_eyeBtn, self, &LittleInterMediator::OnEye);
    tip(view.m_photoBtn, "点击了拍照");
    tip(view.m_weatherBtn, "点击了天气");
    tip(view.m_poseBtn, "点击了Pose");
    BindClick(view.m_picBtn, self, &LittleInterMediator::OnPicture);
}

// Serves both the close notification and the close button.
void LittleInterMediator::CloseOnClick() {
    UIManager::HideUI(LitterInterfaceView::kAssetName, true, false);
    // With the handle empty, the handlers that check View() do nothing, and the next ShowView
    // stores and binds afresh.
    m_view = nullptr;
    if (CameraController* camera = CameraController::instance())
        camera->setCameraDistanceState(CameraDistanceType::far);
    NotifyFacade(N::BOTTOM_BAR_CLOSE);
    NotifyFacade(N::MAIN_UI_TRANSPARENT, false);
}

void LittleInterMediator::OnCamera() {
    LitterInterfaceView* view = View();
    if (!view) return;
    view->m_littleInterfaceTran->SetActive(false);
    view->m_cameraTran->SetActive(true);
    // The camera group is already active here, so the buttons are seen moving out from the
    // shutter.
    view->EnterAnimation(view->waitTime, view->moveTime);
    view->m_isHideFrame = true;
}

// m_isOpen says what the next tap does: false hides, true shows. On a fresh view the first tap
// therefore passes false to SetActive and hides the choice buttons, and the second passes true and
// brings them back. While m_eyeShow is false, the same flag picks between the bar's hide and show
// notifications.
void LittleInterMediator::OnEye() {
    LitterInterfaceView* view = View();
    if (!view) return;
    if (m_eyeShow)
        view->m_chooseTran->SetActive(view->m_isOpen);
    else
        NotifyFacade(view->m_isOpen ? N::BOTTOM_BAR_HSHOW : N::BOTTOM_BAR_HIDE);
    view->m_isOpen = !view->m_isOpen;
}

void LittleInterMediator::OnPicture() {
    NotifyFacade(N::BOTTOM_BAR_SHOW, BottomBarBody());
    // From here the eye button drives the bar, until OnShowButtons hands it back to the choice
    // buttons. Setting the flag after the notification means it ends false even if a handler
    // changed it meanwhile.
    m_eyeShow = false;
}

// The eye button is left visible, so it can still be tapped while the others are hidden.
void LittleInterMediator::OnHideButtons() {
    LitterInterfaceView* view = View();
    if (!view) return;
    view->m_chooseTran->SetActive(false);
    SetShown(view->m_photoBtn, false);
    SetShown(view->m_closeBtn, false);
}

void LittleInterMediator::OnShowButtons() {
    LitterInterfaceView* view = View();
    if (!view) return;
    view->m_chooseTran->SetActive(true);
    SetShown(view->m_photoBtn, true);
    SetShown(view->m_closeBtn, true);
    m_eyeShow = true;
}

void LittleInterMediator::AddFrameItem(const std::vector<std::string>& list) {
    LitterInterfaceView* view = View();
    if (!view || !IsPicture(list, "BOTTOM_FRAME_INIT")) return;
    // The layer is emptied only after both checks, so a malformed pick leaves the current frame in
    // place. Clearing before adding keeps the layer to a single frame.
    view->ClearLayer1();
    host::GameObject& frame = MakeFromTemplate(list[2], *view->m_layer1Tran);
    WidgetOn<host::Image>(frame).sprite = SpriteOf(list[0], list[1]);
}

void LittleInterMediator::AddTieZhiItem(const std::vector<std::string>& list) {
    LitterInterfaceView* view = View();
    if (!view || !IsPicture(list, "BOTTOM_TIEZHI_INIT")) return;
    // Unlike the frame, a sticker is added without clearing its layer, so stickers pile up in the
    // order they were picked.
    host::GameObject& made = MakeFromTemplate(list[2], *view->m_layer2Tran);
    // The template may already carry the component, while the bare object made for a missing
    // template does not.
    auto& sticker = made.GetOrAddComponent<DecorationImage>();
    sticker.Bind();
    const host::Sprite sprite = SpriteOf(list[0], list[1]);
    // Both images show the same picture. The sprite is assigned first because the native size is
    // taken from it.
    for (host::Image* image : {sticker.m_itemImage, sticker.m_overturnImage}) {
        image->sprite = sprite;
        image->SetNativeSize();
    }
}
