/*
 * Drives the decoration bar of the photo screen: its tabs, item list, undo buttons and template
 * saving. A tab fills the list with the proxy's records, and a tap on a cell applies that record
 * to the hero, the camera filter or one of the screen's decoration containers. Templates go both
 * ways, imported from a slot's bytes on a tap and exported into a slot on save or rename. Handlers
 * look up the panel and the proxy on each call and return early without them, since callbacks can
 * come after either is gone.
 */
#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "features/circle/photo/DecoratePo.h"
#include "features/circle/photo/TakePhotoMediator.h"
#include "features/circle/photo/TakePhotoNotifiyType.h"
#include "features/circle/photo/TakePhotoPanel.h"
#include "features/circle/photo/TakePhotoProxy.h"
#include "features/circle/photo/bar/PhotoHero.h"
#include "features/circle/photo/bar/TakePhotoActionCtrl.h"
#include "features/circle/photo/bar/TakePhotoInputCtrl.h"
#include "features/circle/photo/decorate/EffectformOperator.h"
#include "features/circle/photo/decorate/ExportPhotoTemplate.h"
#include "features/circle/photo/decorate/RectransformOperator.h"
#include "features/circle/photo/filter/TakePhotoCameraFilterCtrl.h"
#include "features/circle/photo/history/PhotoModificationStep.h"
#include "features/circle/photo/history/PhotoModificationType.h"
#include "features/circle/photo/items/STDecorateData.h"
#include "features/circle/photo/items/TemplateDecorateData.h"
#include "features/circle/photo/items/TpItem.h"
#include "features/circle/photo/items/TpItemDecorateData.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/CodePoints.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/list/DynamicHorizontalListRenderer.h"
#include "ui/list/ListRecord.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Hero.h"

namespace {

// OnSaveTemplate and OnConfirm compare the result of GetRandomTpID with this and refuse to save on
// a match, before anything is exported.
constexpr std::int32_t kNoTemplatePicture = -2147483648;
// Counted in code points, not bytes: four Chinese characters take twelve bytes in UTF-8 and still
// pass.
constexpr std::size_t kTemplateNameLimit = 4;

// The bar's list binds the proxy's own records; the list shares them without owning them.
template <class T>
bool AddAs(ListRecords& list, IIpItemData* item) {
    auto* typed = dynamic_cast<T*>(item);
    if (!typed) return false;
    // The empty deleter leaves the record to the proxy, so dropping the list frees nothing. In
    // return, holding this pointer does not keep the record alive.
    list.emplace_back(std::shared_ptr<T>(typed, [](T*) {}));
    return true;
}

std::shared_ptr<ListRecords> RecordsOf(const std::vector<IIpItemData*>& items) {
    auto list = std::make_shared<ListRecords>();
    // The chain stops at the first type that fits, so a record enters the list once; one of none
    // of the three types is left out.
    for (IIpItemData* item : items)
        AddAs<TpItemDecorateData>(*list, item) || AddAs<STDecorateData>(*list, item) ||
            AddAs<TemplateDecorateData>(*list, item);
    return list;
}

std::string IconOf(std::int32_t id) {
    const DecoratePo* row = DecoratePo::Find(id);
    return row ? row->icon : std::string();
}

// A pose number of a pose row's `trueP`; none for one that is no number.
std::optional<int> PoseOf(const std::string& trueP) {
    int pose = 0;
    const auto [end, error] = std::from_chars(trueP.data(), trueP.data() + trueP.size(), pose);
    // The whole string has to be the number: "12" gives 12, while "12a" stops early and gives
    // none, as do an empty string and a value too large for int.
    if (error != std::errc() || end != trueP.data() + trueP.size()) return std::nullopt;
    return pose;
}

template <class T>
T* FoundUnder(host::GameObject* container) {
    return container ? container->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

void TakePhotoMediator::DeclareSubscriptions(Notify::Subscriptions<TakePhotoMediator> s) {
    s.Subscribe(TakePhotoNotifiyType::ActiveInput, &TakePhotoMediator::OnActiveInputHandler);
    s.Subscribe(StepModify::Update, &TakePhotoMediator::StepModifyUpdater);
}

void TakePhotoMediator::AddBarEvents(TakePhotoPanel& screen) {
    screen.InitBar();
    // The handlers hold the mediator weakly and check both the lock and the pointer inside it, so
    // a widget that outlives the mediator calls nothing.
    const std::weak_ptr<TakePhotoMediator*> self = self_;
    BindButton(screen.m_BtnBack, self, &TakePhotoMediator::OnBack);
    BindButton(screen.m_BtnForward, self, &TakePhotoMediator::OnForward);
    BindButton(screen.m_BtnApply, self, &TakePhotoMediator::OnApply);
    BindButton(screen.m_BtnCloseBar, self, &TakePhotoMediator::OnCloseBar);
    BindButton(screen.m_BtnSaveTemplate, self, &TakePhotoMediator::OnSaveTemplate);
    // Paired with Tabs() by position, so the order here has to follow the order of the tabs, and a
    // new tab needs its kind at the same place.
    const std::array<TakePhotoType, 10> kinds = {TakePhotoType::Weather,     TakePhotoType::SingleAction,
                                                 TakePhotoType::MultiAction, TakePhotoType::Fanli,
                                                 TakePhotoType::Filter,      TakePhotoType::Effect,
                                                 TakePhotoType::Frame,       TakePhotoType::Ticket,
                                                 TakePhotoType::Mark,        TakePhotoType::Template};
    const auto tabs = screen.Tabs();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        tabs[i]->onValueChanged.AddListener([self, kind = kinds[i]](bool on) {
            // Switching tabs turns one off and another on; only the one turned on loads a list.
            if (const auto alive = self.lock(); on && alive && *alive) (**alive).SetDataList(kind);
        });
    }
    screen.m_ToggleEditTemplate->onValueChanged.AddListener([self](bool on) {
        if (const auto alive = self.lock(); alive && *alive) (**alive).OnEditTemplate(on);
    });
    screen.m_DL->InitRendererList([self](DynamicInfinityItem* cell) {
        if (const auto alive = self.lock(); alive && *alive) (**alive).OnSelectTpItemHandler(cell);
    });
    for (DynamicInfinityItem* item : screen.m_DL->Items()) {
        auto* cell = dynamic_cast<TpItem*>(item);
        if (!cell) continue;
        cell->Bind();
        host::Handle<TpItem> held{cell};
        PointerClickListener::Get(cell->m_BtnClose->GetGameObject()).onClick = [self,
                                                                                held](host::GameObject*) {
            const auto alive = self.lock();
            // The item is read at the click, not at wiring, because a cell can be given another
            // record later. A cell showing something other than a template slot asks for no
            // deletion.
            const auto slot = held ? std::dynamic_pointer_cast<TemplateDecorateData>(held->Item()) : nullptr;
            if (alive && *alive && slot && (**alive).photoProxy)
                (**alive).photoProxy->RequestDeleteTemplate(slot->Index);
        };
    }
    screen.m_InputCtrl->OnConfirmHandler = [self](TakePhotoInputCtrl::EditMode mode,
                                                  const std::string& text) {
        if (const auto alive = self.lock(); alive && *alive) (**alive).OnConfirm(mode, text);
    };
    UpdateModifyBtnState();
}

// Fills the bar with one kind and keeps the same record pointers in m_BarItems, which the tap
// handler later walks to mark the selection. The two have to be replaced together, because the
// proxy frees the old records when it builds the next list of that kind.
void TakePhotoMediator::SetDataList(TakePhotoType type) {
    TakePhotoPanel* screen = panel();
    if (!screen || !photoProxy) return;
    screen->m_DL->Locate2Left();
    m_BarItems = photoProxy->GetDecorateListByType(type);
    screen->m_DL->SetDataProvider(RecordsOf(m_BarItems));
    host::GameObject* holder = screen->m_DL->GetGameObject().Parent();
    auto* rect = holder ? holder->GetComponent<host::RectTransform>() : nullptr;
    const bool templates = type == TakePhotoType::Template;
    // Leaving the templates ends the edit mode through the toggle, whose listener runs
    // OnEditTemplate(false) and so hides the input container as well.
    if (!templates) screen->m_ToggleEditTemplate->SetIsOn(false);
    if (rect) {
        // With templates showing, the holder is 71 units narrower and sits 34 further right than
        // for the other kinds, while the save button and the edit toggle are visible.
        rect->SetAnchoredPosition({templates ? -9.0f : -43.0f, -22.2f});
        rect->SetSizeDelta({templates ? 956.0f : 1027.0f, 122});
    }
    screen->m_BtnSaveTemplate->GetGameObject().SetActive(templates);
    screen->m_ToggleEditTemplate->GetGameObject().SetActive(templates);
}

void TakePhotoMediator::OnSelectTpItemHandler(DynamicInfinityItem* cell) {
    TakePhotoPanel* screen = panel();
    auto* tapped = dynamic_cast<TpItem*>(cell);
    if (!screen || !photoProxy || !tapped) return;
    const std::shared_ptr<IIpItemData> shared = tapped->Item();
    IIpItemData* item = shared.get();
    if (!item) return;
    // Any tap puts the playback bar away first, which also gives the hero its normal speed back if
    // the bar was showing. A pose row brings it up again after its delay.
    screen->m_ActionCtrl->SetCurrentAction(nullptr);
    // Selection goes by identity, which works because the list shares the very pointers kept in
    // m_BarItems.
    for (IIpItemData* each : m_BarItems) each->SetIsSelect(each == item);
    screen->m_DL->RefreshDataProvider();

    const std::int32_t id = item->GetID();
    // Kinds without a case, such as Weather and MultiAction, only get selected.
    switch (static_cast<TakePhotoType>(item->GetItemType())) {
        case TakePhotoType::SingleAction: {
            // The hero is asked to dismount and is forced into the plain posture now; the chosen
            // pose follows from the coroutine.
            if (Hero* hero = PhotoHero()) hero->requestDisMountMyHorse();
            PoseHero(CharacterAnimationSubType::NULL_, true);
            const auto* row = dynamic_cast<const TpItemDecorateData*>(item);
            // trueP is passed as a copy, so the coroutine need not read the record after its wait,
            // when the proxy may have replaced it.
            screen->StartCoroutine(_DelayNewAction(host::Handle<TakePhotoPanel>(screen),
                                                   row ? row->po.trueP : std::string(), shared));
            break;
        }
        case TakePhotoType::Fanli:
            if (const auto* example = dynamic_cast<const STDecorateData*>(item)) {
                // Cleared before the import so that the example does not land on top of the
                // present decorations.
                ClearAllDecorate();
                TakePhotoProxy::ImportBytes(*screen->m_GoContent, *screen->m_GoFrameContent,
                                            *screen->m_GoEffectContent, example->GetBytes());
            }
            break;
        case TakePhotoType::Filter:
            // The row's id is used directly as the filter type, so the ids of filter rows have to
            // match the values of TakePhotoFilterType.
            TakePhotoCameraFilterCtrl::SetFilterType(static_cast<TakePhotoFilterType>(id));
            break;
        case TakePhotoType::Effect:
            // An effect is made through an operator already under its container; without one the
            // tap adds nothing. Frames work the same way, while tickets and marks go straight into
            // the content object.
            if (auto* effect = FoundUnder<EffectformOperator>(screen->m_GoEffectContent))
                EffectformOperator::CreateNew(id, *effect);
            break;
        case TakePhotoType::Frame:
            if (auto* frame = FoundUnder<RectransformOperator>(screen->m_GoFrameContent))
                RectransformOperator::CreateNew(id, *frame);
            break;
        case TakePhotoType::Ticket:
        case TakePhotoType::Mark:
            RectransformOperator::CreateNew(id, *screen->m_GoContent);
            break;
        case TakePhotoType::Template: {
            auto* slot = dynamic_cast<TemplateDecorateData*>(item);
            // An empty slot stops here, before the clearing, so the tap leaves the current
            // decorations alone.
            if (!slot || !slot->HoldsTemplate()) {
                PopTips::ShowPopTips("空模板");
                break;
            }
            ClearAllDecorate();
            if (slot->GetBytes())
                TakePhotoProxy::ImportBytes(*screen->m_GoContent, *screen->m_GoFrameContent,
                                            *screen->m_GoEffectContent, *slot->GetBytes());
            // In edit mode the tap also prepares the rename: the template just imported is what
            // OnConfirm exports again under the new name.
            if (photoProxy->GetIsEditTemplateMode()) screen->m_InputCtrl->SetEditTemplateName(*slot);
            break;
        }
        default:
            break;
    }
}

// Enters the chosen pose half a second after the tap. A row "12" plays pose 12 and shows the
// playback bar, an empty one goes quietly to the plain posture, and one such as "a1" does the same
// but logs an error.
host::Task TakePhotoMediator::_DelayNewAction(host::Handle<TakePhotoPanel> screen, std::string trueP,
                                              std::shared_ptr<IIpItemData> record) {
    co_await host::WaitForSeconds{0.5};
    // The screen may have been destroyed during the wait.
    if (!screen) co_return;
    const std::optional<int> pose = trueP.empty() ? std::optional<int>(0) : PoseOf(trueP);
    if (!pose) host::Log::Error("photo pose \"" + trueP + "\" is no pose number");
    if (trueP.empty() || !pose) {
        PoseHero(CharacterAnimationSubType::NULL_, true);
        screen->m_ActionCtrl->SetCurrentAction(nullptr);
        co_return;
    }
    PoseHero(*pose, true);
    // The record serves only as a non-null mark to show the bar; nothing is read from it.
    screen->m_ActionCtrl->SetCurrentAction(record.get());
}

void TakePhotoMediator::ClearAllDecorate() {
    TakePhotoCameraFilterCtrl::SetFilterType(TakePhotoFilterType::None);
    RectransformOperator::ClearAll();
    EffectformOperator::ClearAll();
}

// Has to run after each change of the history, as the buttons do not look at it themselves.
// Besides undo and redo, the StepModify::Update notification brings it here.
void TakePhotoMediator::UpdateModifyBtnState() {
    TakePhotoPanel* screen = panel();
    if (!screen || !photoProxy) return;
    PhotoModificationStep& history = photoProxy->GetModifyStep();
    screen->m_BtnForward->interactable = history.HasNextModify();
    screen->m_BtnBack->interactable = history.HasPrevModify();
}

void TakePhotoMediator::OnBack() {
    // Checked again at the click, since the button's state is only as fresh as the last update.
    if (photoProxy && photoProxy->GetModifyStep().HasPrevModify()) {
        photoProxy->GetModifyStep().Back2StepAndApply();
        host::UserLines::Say("photo: undone");
    }
    UpdateModifyBtnState();
}

void TakePhotoMediator::OnForward() {
    if (photoProxy && photoProxy->GetModifyStep().HasNextModify()) {
        photoProxy->GetModifyStep().Forward2StepAndApply();
        host::UserLines::Say("photo: redone");
    }
    UpdateModifyBtnState();
}

void TakePhotoMediator::OnApply() {
    // Closing through OnCloseBar leaves the history as it is; applying clears it before the bar
    // goes.
    if (photoProxy) photoProxy->GetModifyStep().ClearModifyStep();
    if (TakePhotoPanel* screen = panel()) screen->HideBar();
}

void TakePhotoMediator::OnCloseBar() {
    if (TakePhotoPanel* screen = panel()) screen->HideBar();
}

// Saves the present decorations into a free slot. The slot is looked for first, so with all slots
// taken that tip appears even when there is nothing to save.
void TakePhotoMediator::OnSaveTemplate() {
    TakePhotoPanel* screen = panel();
    if (!screen || !photoProxy) return;
    TemplateDecorateData* slot = photoProxy->GetEmptyTemplateData();
    if (!slot) {
        PopTips::ShowPopTips("没有空模板，请先删除一个模板");
        return;
    }
    const std::int32_t picture = TakePhotoProxy::GetRandomTpID(*screen->m_Export);
    if (picture == kNoTemplatePicture) {
        PopTips::ShowPopTips("无法保存空模板");
        return;
    }
    // The default name carries the slot's index: slot 3 becomes "模板3", three code points and
    // within the limit for typed names.
    SaveTemplateAtTeamplateData(slot, "模板" + std::to_string(slot->Index), IconOf(picture));
}

// Shared by a first save and a rename. The name and the picture go only into the exported bytes,
// so changing either means exporting the whole template again. A null slot saves nothing.
void TakePhotoMediator::SaveTemplateAtTeamplateData(TemplateDecorateData* slot, const std::string& saveAsName,
                                                    const std::string& picName) {
    TakePhotoPanel* screen = panel();
    if (!slot || !screen || !photoProxy) return;
    std::optional<std::vector<std::uint8_t>> bytes =
        TakePhotoProxy::Export2Bytes(*screen->m_Export, "filename", picName, saveAsName);
    // A failed export ends here, with the slot's old bytes kept and nothing sent.
    if (!bytes) return;
    // Has to come before SetBytes, which moves the bytes out of this variable.
    photoProxy->RequestSaveTemplate(slot->Index, *bytes);
    slot->SetBytes(std::move(bytes));
    screen->m_DL->RefreshDataProvider();
}

void TakePhotoMediator::OnEditTemplate(bool on) {
    TakePhotoPanel* screen = panel();
    if (!screen || !photoProxy) return;
    screen->m_GoInputContainer->SetActive(on);
    // Set before the refresh, so that the cells are redrawn under the new mode.
    photoProxy->EnableEditTemplateClose(on);
    screen->m_DL->RefreshDataProvider();
}

void TakePhotoMediator::OnConfirm(TakePhotoInputCtrl::EditMode mode, const std::string& text) {
    TakePhotoPanel* screen = panel();
    // A mark needs nothing on OK, as its words were written while typing.
    if (mode != TakePhotoInputCtrl::EditMode::Template || !screen || !photoProxy) return;
    // A refusal leaves the edit mode on, though the input itself hides after this handler returns.
    if (host::CodePoints::Count(text) > kTemplateNameLimit) {
        PopTips::ShowPopTips("模板名称字数不得超过4个字符");
        return;
    }
    TemplateDecorateData* slot = photoProxy->GetCurrentSelectTempData();
    const std::int32_t picture = TakePhotoProxy::GetRandomTpID(*screen->m_Export);
    if (picture == kNoTemplatePicture) {
        PopTips::ShowPopTips("无法保存空模板");
        return;
    }
    SaveTemplateAtTeamplateData(slot, text, IconOf(picture));
    // Ends the edit mode through the toggle, so OnEditTemplate does the rest as if the player had
    // switched it off.
    screen->m_ToggleEditTemplate->SetIsOn(false);
}

void TakePhotoMediator::OnActiveInputHandler(const Notify::Notification& note) {
    TakePhotoPanel* screen = panel();
    if (!screen || note.Params.empty()) return;
    // The cast matches the exact type host::Text*; a parameter of another type, or a null pointer,
    // is ignored.
    if (auto* const* text = std::any_cast<host::Text*>(&note.Params[0]); text && *text)
        screen->m_InputCtrl->Show(**text);
}

void TakePhotoMediator::StepModifyUpdater(const Notify::Notification&) { UpdateModifyBtnState(); }
