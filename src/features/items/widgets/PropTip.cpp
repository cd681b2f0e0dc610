/*
 * Shows one shared tip for an item row, an owned record, a skill or a buff. Show checks the kind
 * and asks UIManager for the screen; Fill then picks a content handler, lets it write the panes,
 * places them and starts a coroutine that sizes them after layout. Meanwhile the tip sits on a
 * layer removed from the UI camera's mask, and the coroutine moves it to the visible layer last.
 * The instance handle, the handler and the extra-content action are file-level state behind the
 * static methods. Hide clears the actions, so callers set them anew for each tip.
 */
#include "features/items/widgets/PropTip.h"

#include <algorithm>
#include <utility>

#include "base/singleton/TestReset.h"
#include "core/data/StaticDataManager.h"
#include "features/items/equipment/EquipTipContentHandler.h"
#include "features/items/widgets/CharacterBuffTipContentHandler.h"
#include "features/items/widgets/ItemTipContentHandler.h"
#include "features/items/widgets/ItemTipModel.h"
#include "features/items/widgets/ItemTipViews.h"
#include "features/items/widgets/SkillTipContentHandler.h"
#include "features/items/widgets/SoulstoneTipContentHandler.h"
#include "host/input/Input.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RectTransformUtility.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/RichText.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/UIManager.h"
#include "util/sceneobject/SceneObjectUtility.h"

namespace {

// The one tip of the client.
host::Handle<PropTip> propTipInstance;
// Built from a reference to the tip, so it must not outlive it; OnDestroy drops it together with
// the instance handle.
std::unique_ptr<PropTipContentHandler> contentHandler;
// Fill reads this to add content below the right pane, so it has to be set before the fill runs.
PropTip::ExtContentAction extContentAction;

void ResetTipState() {
    propTipInstance = nullptr;
    contentHandler.reset();
    extContentAction = nullptr;
}
// The constant exists for its initialiser, which files the reset during static initialisation.
[[maybe_unused]] const bool kPropTipResetFiled = TestReset::File(&PropTip::ResetForTests);

enum class Kind { None, Item, Equipment, SoulStone, Skill, Buff };

// Types 2 and 3 are the numbers that ItemCellView.cpp and ItemTipContentHandler.cpp call
// kEquipment and kResourceType. A type outside 1 to 4 gives None, and Show then opens nothing.
Kind KindOfItemType(std::int32_t type) {
    switch (type) {
        case 1:
        case 3:
            return Kind::Item;
        case 2:
            return Kind::Equipment;
        case 4:
            return Kind::SoulStone;
        default:
            return Kind::None;
    }
}

Kind KindOf(const PropTipData& shown) {
    if (std::holds_alternative<NewSkillPo>(shown)) return Kind::Skill;
    if (std::holds_alternative<CharacterEffectPo>(shown)) return Kind::Buff;
    if (const auto* row = std::get_if<NewItemPo>(&shown)) return KindOfItemType(row->type);
    // The other three alternatives are ruled out by now; std::get would throw if PropTipData held
    // anything but a record here. A record whose id has no row counts as None.
    const ItemVO& record = std::get<ItemVO>(shown);
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(record.itemId);
    return row ? KindOfItemType(row->type) : Kind::None;
}

// The data is taken by value, so filling in an heirloom's attributes changes the handler's copy
// and not the caller's record.
std::unique_ptr<PropTipContentHandler> MakeHandler(PropTip& tip, Kind kind, PropTipData shown) {
    switch (kind) {
        case Kind::Item:
            return std::make_unique<ItemTipContentHandler>(tip, std::move(shown));
        case Kind::Equipment:
            // An owned heirloom gets its attributes for the player's genre and level first.
            if (auto* record = std::get_if<ItemVO>(&shown)) ItemTipModel::FillHeirloom(*record);
            return std::make_unique<EquipTipContentHandler>(tip, std::move(shown));
        case Kind::SoulStone:
            return std::make_unique<SoulstoneTipContentHandler>(tip, std::move(shown));
        case Kind::Skill:
            return std::make_unique<SkillTipContentHandler>(tip, std::move(shown));
        case Kind::Buff:
            return std::make_unique<CharacterBuffTipContentHandler>(tip, std::move(shown));
        case Kind::None:
            break;
    }
    return nullptr;
}

// A pane's scroll view scrolls its content inside its viewport.
void BindScroll(host::ScrollRect* scroll, host::Transform& content) {
    if (!scroll) return;
    host::GameObject& object = content.GetGameObject();
    // Links that the template already set are kept. A missing viewport is taken to be the
    // content's parent.
    if (!scroll->content) scroll->content = &object.GetOrAddComponent<host::RectTransform>();
    if (host::GameObject* viewport = object.Parent(); viewport && !scroll->viewport)
        scroll->viewport = &viewport->GetOrAddComponent<host::RectTransform>();
}

void Enable(host::Component* component, bool on) {
    if (component) component->SetEnabled(on);
}

// Destroys the children at once, last first, except those the filter keeps.
template <class Keep>
void DestroyChildren(host::GameObject& parent, Keep keep) {
    // Counting down keeps the remaining indices valid while children leave the parent: three
    // children are visited as 2, 1, 0. The test before the decrement also ends the loop at once
    // for no children, without using a wrapped index.
    for (std::size_t i = parent.ChildCount(); i-- > 0;) {
        host::GameObject& child = parent.GetChild(i);
        if (keep(child)) continue;
        child.SetParent(nullptr, true);
        host::Engine::DestroyImmediate(child);
    }
}

}  // namespace

void PropTip::ResetForTests() { ResetTipState(); }

PropTip* PropTip::Instance() { return propTipInstance.Get(); }

PropTipContentHandler* PropTip::CurrentContentHandler() { return contentHandler.get(); }

void PropTip::SetExtContentAction(ExtContentAction action) { extContentAction = std::move(action); }

// Defines the layer only when its name is unknown and its slot is free, so another layer's slot is
// not overwritten. Repeated calls change nothing further, which lets Show call it every time.
void PropTip::DefineBuildingLayer() {
    if (host::Layers::NameToLayer(kBuildingLayer) < 0 &&
        host::Layers::LayerToName(kBuildingLayerIndex).empty())
        host::Layers::Define(kBuildingLayerIndex, kBuildingLayer);
    const int layer = host::Layers::NameToLayer(kBuildingLayer);
    // Clears just this layer's bit, so the camera keeps drawing its other layers while a tip is
    // being built.
    if (host::Camera* camera = UIManager::uiCamera(); camera && layer >= 0)
        camera->cullingMask &= ~(1u << static_cast<unsigned>(layer));
}

// True already while the tip is being built on the hidden layer; IsShown turns true only after the
// move to the visible one.
bool PropTip::IsActivated() {
    const PropTip* tip = propTipInstance.Get();
    return tip && tip->GetGameObject().ActiveInHierarchy();
}

bool PropTip::IsShown() {
    const PropTip* tip = propTipInstance.Get();
    if (!tip || !tip->GetGameObject().ActiveInHierarchy()) return false;
    const host::Camera* camera = UIManager::uiCamera();
    const int layer = tip->GetGameObject().Layer();
    return layer == host::Layers::NameToLayer(kShownLayer) && (!camera || camera->Renders(layer));
}

void PropTip::Show(const PropTipData& obj, host::RectTransform* tipPosPreset, const ItemVO* comparedItemVO) {
    if (KindOf(obj) == Kind::None) {
        host::Log::Warning("the item tip has nothing to show for this data");
        return;
    }
    DefineBuildingLayer();
    RegisterItemTipViews();
    // The screen arrives through a callback, when the caller's pointers may no longer be valid.
    // The anchor is therefore held as a handle that can go empty, and the compared record is
    // copied.
    host::Handle<host::RectTransform> anchor{tipPosPreset};
    std::optional<ItemVO> compared;
    if (comparedItemVO) compared = *comparedItemVO;
    UIManager::ShowUIAsync(kPath, CanvasLayerOption::Overlay, false, false, false,
                           [obj, anchor, compared](BaseUIView& view) {
                               auto* tip = dynamic_cast<PropTip*>(&view);
                               if (!tip) {
                                   host::Log::Error("the item tip's screen is no PropTip");
                                   return;
                               }
                               tip->Fill(obj, anchor.Get(), compared);
                           });
}

void PropTip::Fill(const PropTipData& shown, host::RectTransform* anchor,
                   const std::optional<ItemVO>& compared) {
    // The widget members must be bound before the scroll views are linked and before a handler
    // writes to them.
    DeclareWidgets();
    BindScroll(scrollRectRight, contentRight());
    BindScroll(scrollRectLeft, contentLeft());
    // Puts the tip on the hidden layer before its content changes, so a reused tip does not show
    // half-written text or old sizes.
    ScriptExtension::SetLayerIncludeChildren(GetGameObject(), kBuildingLayer);
    propTipInstance = this;
    // Both start hidden, so that a skill mark or comparison pane from the previous tip does not
    // stay on; showing them again is left to later code.
    skillEquipedRight().SetActive(false);
    leftPane().SetActive(false);
    comparedItemVo = compared;
    // The handler is stored before it runs, so CurrentContentHandler already returns it while the
    // content is being written.
    contentHandler = MakeHandler(*this, KindOf(shown), shown);
    if (!contentHandler) return;
    contentHandler->ContentHandler();
    // What the player reads at the top of the tip, on standard error in a headless run.
    if (const host::Text* name = RightPane().name; name && !name->text.empty())
        host::UserLines::Say("item tip: " + name->ShownText());
    // Removes the previous tip's extra buttons before the action adds new ones. They go at once
    // because SizePane counts these children.
    DestroyChildren(extBtnRight().GetGameObject(), [](host::GameObject&) { return false; });
    if (extContentAction) extContentAction(extBtnRight().GetTransform());
    Place(anchor);
    if (scrollRectRight) scrollRectRight->SetVerticalNormalizedPosition(1);
    if (host::Engine* engine = host::Engine::Current()) {
        // A sizing still running from an earlier fill is stopped, since it could make the tip
        // visible before the new content has been measured.
        if (sizing_) engine->StopCoroutine(sizing_);
        sizing_ = StartCoroutine(SetTipHeightAfterEndOfCurrentFrame());
    }
}

void PropTip::Place(host::RectTransform* anchor) {
    host::RectTransform& right = rightBgTrans();
    host::RectTransform& left = leftBgTrans();
    if (!anchor) {
        right.GetTransform().SetPosition({0, 0, 0});
        if (host::GameObject* selected = host::EventSystem::CurrentSelected()) {
            // With pivot 1, 1 the top right corner of the pane lies on the selected object, so the
            // tip extends left and down from it. With nothing selected the pane is centred on its
            // anchors.
            right.GetTransform().SetPosition(selected->GetTransform().Position());
            right.SetPivot({1, 1});
        } else {
            right.SetPivot({0.5f, 0.5f});
            right.SetAnchoredPosition({0, 0});
        }
        return;
    }
    const glm::vec3 at = anchor->GetTransform().Position();
    // With a comparison open, the panes stand side by side around the anchor, a full right-pane
    // width apart. For an anchor at x 500 and a width of 300, the left goes to 350 and the right
    // to 650.
    if (left.GetGameObject().ActiveSelf()) {
        const auto corners = right.GetWorldCorners();
        const float width = corners[3].x - corners[0].x;
        left.SetPivot(anchor->Pivot());
        right.SetPivot(anchor->Pivot());
        left.GetTransform().SetPosition({at.x - width / 2, at.y, at.z});
        right.GetTransform().SetPosition({at.x + width / 2, at.y, at.z});
        return;
    }
    right.SetPivot(anchor->Pivot());
    right.GetTransform().SetPosition(at);
}

host::Task PropTip::SetTipHeightAfterEndOfCurrentFrame() {
    // The content's height is known only after layout has run, so measuring waits for the end of
    // the frame.
    co_await host::WaitForEndOfFrame{};
    if (contentRight().GetGameObject().ActiveSelf())
        SizePane(rightBgTrans(), scrollRectRight, maskRight, imgMaskRight, contentRight(), extBtnRight());
    // ActiveSelf reads the content's own flag, not its parent's, so the left pane is sized even
    // while hidden if its content is switched on.
    if (contentLeft().GetGameObject().ActiveSelf())
        SizePane(leftBgTrans(), scrollRectLeft, maskLeft, imgMaskLeft, contentLeft(), extBtnLeft());
    // The new sizes get another frame to settle before the tip becomes visible; moving the layer
    // change up would show the panes jumping.
    co_await host::NextFrame{};
    co_await host::WaitForEndOfFrame{};
    ScriptExtension::SetLayerIncludeChildren(GetGameObject(), kShownLayer);
}

void PropTip::SizePane(host::RectTransform& pane, host::ScrollRect* scroll, host::Mask* mask,
                       host::Image* maskImage, host::Transform& content, host::RectTransform& extBtn) {
    const auto* contentRect = content.GetGameObject().GetComponent<host::RectTransform>();
    const float height = contentRect ? contentRect->Size().y : 0;
    // Content of exactly the maximum height already scrolls. Shorter content gets a viewport of
    // its own height, with scrolling and masking off; content without a rectangle counts as height
    // 0.
    const bool scrolls = height >= VIEW_PORT_MAX_HEIGHT;
    const float shown = scrolls ? VIEW_PORT_MAX_HEIGHT : height;
    host::GameObject* viewport = content.GetGameObject().Parent();
    auto* viewRect = viewport ? viewport->GetComponent<host::RectTransform>() : nullptr;
    if (viewRect) viewRect->SetSizeDelta({viewRect->SizeDelta().x, shown});
    pane.SetSizeDelta({pane.SizeDelta().x, shown + TIP_INIT_HEIGHT});
    Enable(scroll, scrolls);
    Enable(mask, scrolls);
    Enable(maskImage, scrolls);
    // Only a single child gets the button strip: the pane grows by one button height, and the
    // strip is centred half a button height below the viewport's bottom edge.
    if (extBtn.GetGameObject().ChildCount() == 1) {
        pane.SetSizeDelta({pane.SizeDelta().x, pane.SizeDelta().y + (TIP_BUTTON_HEIGHT)});
        extBtn.SetSizeDelta({340, TIP_BUTTON_HEIGHT});
        extBtn.GetGameObject().GetChild(0).GetTransform().SetLocalPosition({0, 0, 0});
        if (viewRect) {
            const auto corners = viewRect->GetWorldCorners();
            const float width = corners[3].x - corners[0].x;
            const float z = viewRect->GetTransform().Position().z;
            extBtn.GetTransform().SetPosition(
                {corners[0].x + width / 2, corners[0].y - TIP_BUTTON_HEIGHT / 2, z});
        }
    }
    // Runs after the button strip has been added, so the final height is what must fit. The
    // address comparison works because rightBgTrans returns the same component each time.
    if (&pane == &rightBgTrans()) KeepOnScreen(pane);
}

void PropTip::KeepOnScreen(host::RectTransform& pane) {
    const host::Canvas* canvas = UIManager::rootCanvas();
    const auto* canvasRect = canvas ? canvas->GetGameObject().GetComponent<host::RectTransform>() : nullptr;
    if (!canvasRect) return;
    // Corner 0 is the bottom left and corner 2 the top right. Both sets are read once, and each
    // crossed edge moves the pane back by its overshoot: a right edge at 6 on a canvas ending at 5
    // moves it by -1.
    const auto own = pane.GetWorldCorners();
    const auto bounds = canvasRect->GetWorldCorners();
    host::Transform& moved = pane.GetTransform();
    if (own[0].y <= bounds[0].y) moved.Translate({0, bounds[0].y - own[0].y, 0});
    if (own[0].x <= bounds[0].x) moved.Translate({bounds[0].x - own[0].x, 0, 0});
    if (own[2].x >= bounds[2].x) moved.Translate({bounds[2].x - own[2].x, 0, 0});
    if (own[2].y >= bounds[2].y) moved.Translate({0, bounds[2].y - own[2].y, 0});
}

void PropTip::Hide() {
    if (!propTipInstance) return;
    // The extra-content actions belong to the tip being closed; left in place, the next tip would
    // show its buttons too.
    extContentAction = nullptr;
    EquipTipContentHandler::compareTipExtContentAction = nullptr;
    SoulstoneTipContentHandler::compareTipExtContentAction = nullptr;
    if (host::Canvas* overlay = UIManager::GetCanvasLayer(CanvasLayerOption::Overlay))
        overlay->sortingOrder = 5;
    UIManager::HideUI(propTipInstance->uiAssetName(), false, false);
}

// A point inside the right pane, or inside the left one while it is open, keeps the tip; any other
// point closes it. Being inactive ends the check before any rectangle is read.
void PropTip::PointerPressedOverPropTip(const glm::vec2& screenPoint) {
    if (!IsActivated()) return;
    const host::Camera* camera = UIManager::uiCamera();
    if (host::RectTransformUtility::RectangleContainsScreenPoint(rightBgTrans(), screenPoint, camera)) return;
    if (leftPane().ActiveSelf() &&
        host::RectTransformUtility::RectangleContainsScreenPoint(leftBgTrans(), screenPoint, camera))
        return;
    Hide();
}

void PropTip::Update() {
    if (host::Input::touchCount() <= 0) return;
    const host::Touch first = host::Input::GetTouch(0);
    // Only the first touch counts, and only the place where it ends, so a drag that starts in the
    // tip and ends outside closes it.
    if (first.phase == host::TouchPhase::Ended) PointerPressedOverPropTip(first.position);
}

void PropTip::OnDestroy() {
    // A tip that has been replaced must not clear the state of its successor. An empty handle is
    // accepted too, so the handler is still dropped when the handle has already lost its object.
    if (propTipInstance.Get() == this || !propTipInstance) {
        propTipInstance = nullptr;
        contentHandler.reset();
    }
    DeclaredView<PropTip>::OnDestroy();
}

host::GameObject& PropTip::Part(const char* path) {
    // Returning a reference means callers need no null check, which is why missing objects are
    // created below.
    if (host::GameObject* found = GetGameObject().FindChild(path)) return *found;
    // Build the missing objects of the path, each with a rectangle, as a default widget would.
    host::GameObject* at = &GetGameObject();
    std::string_view rest = path;
    // Takes one name per round and reuses what exists. For "Scroll View-Right/Viewport/Content"
    // with only the first part present, Viewport is created under it and Content under Viewport.
    while (!rest.empty()) {
        const auto slash = rest.find('/');
        const std::string name(rest.substr(0, slash));
        host::GameObject* next = at->FindChild(name);
        if (!next) {
            next = &host::GameObject::Create(name, at);
            next->AddComponent<host::RectTransform>();
        }
        at = next;
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    }
    return *at;
}

host::RectTransform& PropTip::rightBgTrans() {
    return Part("Scroll View-Right").GetOrAddComponent<host::RectTransform>();
}
host::RectTransform& PropTip::leftBgTrans() {
    return Part("Scroll View-Left").GetOrAddComponent<host::RectTransform>();
}
host::GameObject& PropTip::leftPane() { return Part("Scroll View-Left"); }
host::Transform& PropTip::contentRight() { return Part("Scroll View-Right/Viewport/Content").GetTransform(); }
host::Transform& PropTip::contentLeft() { return Part("Scroll View-Left/Viewport/Content").GetTransform(); }
host::VerticalLayoutGroup& PropTip::propDescVerLayoutRight() {
    return Part("Scroll View-Right/PropQualityBG/PropIconBG/PropDescLayout")
        .GetOrAddComponent<host::VerticalLayoutGroup>();
}
host::VerticalLayoutGroup& PropTip::propDescVerLayoutLeft() {
    return Part("Scroll View-Left/PropQualityBG/PropIconBG/PropDescLayout")
        .GetOrAddComponent<host::VerticalLayoutGroup>();
}
host::RectTransform& PropTip::extBtnRight() {
    return Part("Scroll View-Right/ExtBtn").GetOrAddComponent<host::RectTransform>();
}
host::RectTransform& PropTip::extBtnLeft() {
    return Part("Scroll View-Left/ExtBtn").GetOrAddComponent<host::RectTransform>();
}
host::GameObject& PropTip::skillEquipedRight() {
    return Part("Scroll View-Right/PropQualityBG/PropIconBG/SkillEquiped");
}

// The pane object and the content come from Part and therefore exist, but the widget pointers can
// be null, so a user of the Pane has to check them as Fill does with the name.
PropTip::Pane PropTip::RightPane() {
    DeclareWidgets();
    return {&Part("Scroll View-Right"), imgRightPropQualityBG,  imgRightPropQualityIcon, iconRight,
            txtPropNameRight,           txtPropDescLine02Right, txtPropDescLine03Right,  &contentRight()};
}

PropTip::Pane PropTip::LeftPane() {
    DeclareWidgets();
    return {&leftPane(),     imgLeftPropQualityBG,  imgLeftPropQualityIcon, iconLeft,
            txtPropNameLeft, txtPropDescLine02Left, txtPropDescLine03Left,  &contentLeft()};
}
