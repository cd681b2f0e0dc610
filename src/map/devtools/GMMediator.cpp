/*
 * Turns developer keys and the buttons of a command window into calls on GMProxy. One notification
 * both opens and closes the window, and OnLoaded wires its widgets once the screen is there.
 * Typing in an entry field searches the proxy's records and redraws the list; picking a row stores
 * its id in m_id, which the action buttons then pass on. m_currType says which kind of record is
 * being searched, so it has to be set before a search or a pick. Without CLIENT_DEV_TOOLS what
 * remains here is a constructor that fetches the proxy.
 */
#include "map/devtools/GMMediator.h"

#include "host/mvc/Facade.h"
#include "map/devtools/GMProxy.h"

#if CLIENT_DEV_TOOLS

#include <optional>
#include <vector>

#include "base/log/DevSwitch.h"
#include "base/log/KeyboardManager.h"
#include "core/constants/NotificationConstant.h"
#include "features/welfare/RechargeSeams.h"
#include "host/log/Log.h"
#include "host/prefs/Prefs.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "map/devtools/GMRenderer.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;
using LIST_TYPE = GMView::LIST_TYPE;

// Has to hold each key that RegisterKeys binds. The destructor walks this list, and a key left out
// would stay registered, so a later mediator's bind would find it taken and skip it.
constexpr KeyCode kKeys[] = {KeyCode::F1,  KeyCode::F2,  KeyCode::F3,     KeyCode::F4,          KeyCode::F5,
                             KeyCode::F6,  KeyCode::F7,  KeyCode::F8,     KeyCode::F9,          KeyCode::F10,
                             KeyCode::F11, KeyCode::F12, KeyCode::Return, KeyCode::KeypadEnter, KeyCode::X};
constexpr std::int32_t kSceneF6 = 201003;
constexpr std::int32_t kSceneF9 = 201004;
constexpr std::int32_t kRechargeOffer = 3;

// A missing field reads as empty text, so callers need no null check of their own.
std::string TextOf(const host::InputField* field) { return field ? field->GetText() : std::string(); }

// A whole non-negative number, else none: what a number field of the window must hold.
std::optional<std::int32_t> NumberIn(const host::InputField* field) {
    const std::optional<std::int32_t> value = StringUtil::TryParseInt(TextOf(field));
    if (!value || *value < 0) return std::nullopt;
    return value;
}

// The clamp of a date or time field: a number above the bound becomes the bound.
void Clamp(host::InputField* field, std::int32_t bound) {
    // An emptied field is left alone, so the user can clear it and type anew. Just the upper side
    // is held here; negative numbers are refused by NumberIn when a button is clicked.
    if (!field || field->GetText().empty()) return;
    // With bound 23, "45" becomes "23" while "7" stays. If SetText raises the change event again,
    // the value now equals the bound and the second pass changes nothing.
    if (const std::optional<std::int32_t> value = StringUtil::TryParseInt(field->GetText());
        value && *value > bound)
        field->SetText(std::to_string(bound));
}

// The tip asking the user to choose an entry of this kind. The item button also shows it for a bad
// count.
const char* RefusalOf(LIST_TYPE type) {
    switch (type) {
        case LIST_TYPE::ITEM:
            return "请选择道具";
        case LIST_TYPE::TASK:
            return "请选择任务";
        case LIST_TYPE::MONSTER:
            return "请选择怪物";
        case LIST_TYPE::SCENE:
            return "请选择场景";
        case LIST_TYPE::DUNGEON:
            return "请选择副本";
    }
    return "";
}

}  // namespace

// self_ holds this mediator's address for callbacks that may outlive it: they keep weak copies and
// do nothing once it is gone. The proxy may still be null here; Proxy() looks again on use.
GMMediator::GMMediator() : TableMediator(NAME), self_(std::make_shared<GMMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) gmProxy = facade->RetrieveProxy<GMProxy>();
    UIViewLoader::RegisterView<GMView>(GMView::kAssetName, {GMView::kAssetName});
    RegisterKeys();
}

GMMediator::~GMMediator() {
    *self_ = nullptr;
    // The address is cleared before this loop, so even a callback that has already locked the
    // shared pointer finds null.
    for (const KeyCode key : kKeys) KeyboardManager::unregisterKey(key);
}

host::InterestTable<GMMediator> GMMediator::Interests() {
    using M = GMMediator;
    return {
        {N::UI_GMVIEW_OPEN, &M::OnOpen},
        {N::ACTIVE_GM_ITEM_TEXT, &M::OnActiveItemText},
        {N::SELECT_GM_ITEM, &M::OnSelectItem},
        {N::ROLE_LOGIN_GAME_SERVER_SUCCESS, &M::OnHeroCreated},
    };
}

// Retries the lookup until a proxy exists, then keeps it. Callers still have to handle null.
GMProxy* GMMediator::Proxy() {
    if (!gmProxy) gmProxy = GMProxy::Current();
    return gmProxy;
}

void GMMediator::RegisterKeys() {
    std::weak_ptr<GMMediator*> self = self_;
    // Wraps an action so that it runs only while the mediator lives and a proxy exists. The action
    // is a plain function pointer, so its lambda can capture nothing and gets both objects as
    // arguments.
    const auto with = [self](void (*action)(GMMediator&, GMProxy&)) {
        return [self, action] {
            const auto alive = self.lock();
            if (!alive || !*alive) return;
            if (GMProxy* proxy = (*alive)->Proxy()) action(**alive, *proxy);
        };
    };
    // A key another tool holds already stays with it.
    const auto bind = [](KeyCode key, KeyboardManager::KeyHandler handler) {
        if (KeyboardManager::m_dict().count(key) == 0) KeyboardManager::registerKey(key, std::move(handler));
    };
    bind(KeyCode::F1, with([](GMMediator&, GMProxy& p) { p.levelup(); }));
    bind(KeyCode::F2, with([](GMMediator&, GMProxy& p) { p.addMoney(); }));
    bind(KeyCode::F3, with([](GMMediator&, GMProxy& p) { p.win(); }));
    bind(KeyCode::F4, with([](GMMediator&, GMProxy& p) { p.lose(); }));
    bind(KeyCode::F5, with([](GMMediator&, GMProxy& p) { p.revive(); }));
    bind(KeyCode::F6, with([](GMMediator&, GMProxy& p) { p.switchScene(kSceneF6); }));
    bind(KeyCode::F7, with([](GMMediator&, GMProxy& p) { p.die(); }));
    bind(KeyCode::F8, with([](GMMediator&, GMProxy& p) { p.abilityLevelup(); }));
    bind(KeyCode::F9, with([](GMMediator& m, GMProxy& p) {
             m.SendNotification(N::CANCEL_ALL_NOVICE);
             p.switchScene(kSceneF9);
         }));
    bind(KeyCode::F10, with([](GMMediator&, GMProxy& p) { p.levelup10(); }));
    // The key passes 50, where function 4 of the window passes 20.
    bind(KeyCode::F11, with([](GMMediator&, GMProxy& p) { p.switchCheatSpeed(50); }));
    bind(KeyCode::F12, with([](GMMediator& m, GMProxy&) { m.SendNotification(N::UI_SETMONSTERVIEWC_OPEN); }));
    // Enter bypasses the wrapper above because it must toggle the window even when there is no
    // proxy.
    const auto enter = [self] {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->onPressEnter();
    };
    bind(KeyCode::Return, enter);
    bind(KeyCode::KeypadEnter, enter);
    // Needs no mediator, hence no liveness check. Only a stored "true" is switched to "false"; any
    // other value stays as it is.
    bind(KeyCode::X, [] {
        if (host::Prefs::GetString("ShowChoosePaintingQuality") == "true")
            host::Prefs::SetString("ShowChoosePaintingQuality", "false");
    });
}

// With the window open, Enter sends the typed command, if there is one, and closes the window;
// with it closed, Enter asks for it to open. The text must be read before the notification goes
// out, because OnOpen drops gmView.
void GMMediator::onPressEnter() {
    GMView* view = gmView.Get();
    if (view && view->commandInputField && !view->commandInputField->GetText().empty())
        if (GMProxy* proxy = Proxy()) proxy->sendCommand(view->commandInputField->GetText());
    SendNotification(N::UI_GMVIEW_OPEN);
}

void GMMediator::OnOpen() {
    // Closing comes before the switch test, so an open window can still be closed after the
    // developer switch is turned off.
    if (GMView* open = gmView.Get()) {
        UIManager::HideUI(open->uiAssetName(), true, true);
        gmView = {};
        host::Log::Info("gm: window closed");
        return;
    }
    if (!DevSwitch::On()) {
        host::Log::Warning("gm: the developer switch is off; the GM window stays closed");
        return;
    }
    // gmView is set in OnLoaded, not here. Until then the handlers that need the window return
    // early.
    OpenScreenFor<GMView>(self_, GMView::kPath, {CanvasLayerOption::System, false, true, false},
                          &GMMediator::OnLoaded);
}

void GMMediator::OnLoaded(GMView& view) {
    gmView = &view;
    // Must come first: the code below reads the widget fields to attach its listeners.
    view.DeclareWidgets();
    view.BindFunctions();
    host::Log::Info("gm: window open");
    // The list starts with no rows; the first search fills it.
    view.Rows().totalCount = 0;
    std::weak_ptr<GMMediator*> self = self_;
    const auto mediator = [self]() -> GMMediator* {
        const auto alive = self.lock();
        return alive && *alive ? *alive : nullptr;
    };
    for (const LIST_TYPE type :
         {LIST_TYPE::ITEM, LIST_TYPE::TASK, LIST_TYPE::MONSTER, LIST_TYPE::SCENE, LIST_TYPE::DUNGEON})
        if (host::InputField* field = view.EntryField(type))
            field->onValueChanged.AddListener([mediator](const std::string& text) {
                // Only the text is passed on. The search takes its kind from m_currType, which
                // OnActiveItemText sets, not from the field that raised the event.
                if (GMMediator* m = mediator()) m->onItemNameChange(text);
            });
    const std::pair<host::InputField*, std::int32_t> clamps[] = {
        {view.hourInputField, 23},   {view.minuteInputField, 59}, {view.secondInputField, 59},
        {view.yearInputField, 2020}, {view.monthInputField, 12},  {view.dayInputField, 31},
    };
    for (const auto& [field, bound] : clamps) {
        host::Handle<host::InputField> held(field);
        // The bound is captured by an initializer because a structured binding cannot be captured
        // directly before C++20. The handle keeps the listener from touching a destroyed field.
        field->onValueChanged.AddListener([held, bound = bound](const std::string&) {
            if (held) Clamp(held.Get(), bound);
        });
    }
    // Sends the same notification that opens the window, so closing goes through OnOpen as well.
    BindClick(view.closeBtn, self, [](GMMediator& m) { m.SendNotification(N::UI_GMVIEW_OPEN); });
    BindClick(view.mask, self, [](GMMediator& m) {
        if (m.View()) m.View()->SetListShown(false);
    });
    BindClick(view.itemBtn, self, [](GMMediator& m) { m.OnActionButton(LIST_TYPE::ITEM, false); });
    BindClick(view.item100Btn, self, [](GMMediator& m) { m.OnActionButton(LIST_TYPE::ITEM, true); });
    BindClick(view.taskBtn, self, [](GMMediator& m) { m.OnActionButton(LIST_TYPE::TASK, false); });
    BindClick(view.monsterBtn, self, [](GMMediator& m) { m.OnActionButton(LIST_TYPE::MONSTER, false); });
    BindClick(view.sceneBtn, self, [](GMMediator& m) { m.OnActionButton(LIST_TYPE::SCENE, false); });
    BindClick(view.dungeonBtn, self, [](GMMediator& m) { m.OnActionButton(LIST_TYPE::DUNGEON, false); });
    BindClick(view.timeBtn, self, [](GMMediator& m) { m.OnTimeButton(); });
    BindClick(view.dateBtn, self, [](GMMediator& m) { m.OnDateButton(); });
    // Functions count from 1 and the array from 0, so function 1 sits at index 0. n is captured by
    // value, which lets each button keep its own number.
    for (int n = 1; n <= GMView::kFunctions; ++n)
        BindClick(view.funcBtns[static_cast<std::size_t>(n - 1)], self,
                  [n](GMMediator& m) { m.OnFunction(n); });
}

void GMMediator::OnActiveItemText(GMView::LIST_TYPE type) {
    // Set before the field is cleared, since clearing may raise the change event and start a
    // search that reads it.
    m_currType = type;
    if (GMView* view = gmView.Get())
        if (host::InputField* field = view->EntryField(type)) field->SetText("");
    // -1 means nothing is picked; OnActionButton refuses to act until OnSelectItem stores an id.
    m_id = -1;
    // Called directly so that the list is refilled for the new kind even if the field was empty
    // already and clearing it raised no event.
    onItemNameChange("");
    if (GMView* view = gmView.Get()) view->SetListShown(true);
}

void GMMediator::OnSelectItem(std::int32_t id) {
    m_id = id;
    GMView* view = gmView.Get();
    if (!view) return;
    if (host::InputField* field = view->EntryField(m_currType))
        field->SetText(GMProxy::getWholeName(GMRecord{m_currType, id}, false));
    // Must stay last: setting the field's text may run the search listener, and Redraw shows the
    // list again.
    view->SetListShown(false);
}

void GMMediator::OnHeroCreated() {
    if (GMProxy* proxy = Proxy()) proxy->OnHeroCreated();
}

void GMMediator::onItemNameChange(const std::string& text) {
    GMProxy* proxy = Proxy();
    if (!proxy) return;
    // Search leaves its matches in the proxy's poList, which Redraw then reads.
    proxy->Search(m_currType, text);
    Redraw();
}

void GMMediator::Redraw() {
    GMView* view = gmView.Get();
    GMProxy* proxy = Proxy();
    if (!view || !proxy) return;
    auto records = std::make_shared<std::vector<std::shared_ptr<void>>>();
    // Each record is copied into its own shared pointer, so the rows do not depend on poList,
    // which the next search may change.
    for (const GMRecord& record : proxy->poList) records->push_back(std::make_shared<GMRecord>(record));
    host::LoopScrollRect& rows = view->Rows();
    rows.totalCount = static_cast<std::int32_t>(records->size());
    rows.objectsToFill = records;
    view->SetListShown(true);
    // Refills from the first row, after the count and the records are in place. An empty result
    // still shows the list, with no rows.
    rows.RefillCells(0);
}

void GMMediator::OnActionButton(GMView::LIST_TYPE type, bool hundred) {
    GMProxy* proxy = Proxy();
    GMView* view = gmView.Get();
    if (!proxy || !view) return;
    // No pick yet: the tip names the kind of the button clicked, and nothing is sent.
    if (m_id == -1) {
        PopTips::ShowPopTips(RefusalOf(type));
        return;
    }
    switch (type) {
        case LIST_TYPE::ITEM: {
            const bool bound = view->bindToggle && view->bindToggle->IsOn();
            // The hundred button ignores the count field, but it still honours the bound toggle.
            if (hundred) {
                proxy->addItem(m_id, 100, bound);
                return;
            }
            host::InputField* field = view->itemNumInputField;
            // An empty field or a zero becomes 1, and the user sees the change. Text that does not
            // parse gives none, which never equals 0, so it is left for NumberIn to refuse.
            if (field && (field->GetText().empty() || StringUtil::TryParseInt(field->GetText()) == 0))
                field->SetText("1");
            const std::optional<std::int32_t> count = NumberIn(field);
            // A count that is no whole number is refused, never sent as something else.
            if (!count) {
                PopTips::ShowPopTips(RefusalOf(type));
                return;
            }
            m_itemNum = *count;
            proxy->addItem(m_id, m_itemNum, bound);
            return;
        }
        case LIST_TYPE::TASK:
            proxy->switchTask(m_id);
            return;
        case LIST_TYPE::MONSTER:
            proxy->addMonster(m_id);
            return;
        case LIST_TYPE::SCENE:
            proxy->switchScene(m_id);
            return;
        case LIST_TYPE::DUNGEON:
            proxy->enterDungeon(m_id);
            return;
    }
}

// Sends the time only when all three fields hold whole non-negative numbers; 0 counts, so 0, 0, 0
// is midnight. The upper bounds were applied during typing by the listeners from OnLoaded.
void GMMediator::OnTimeButton() {
    GMProxy* proxy = Proxy();
    GMView* view = gmView.Get();
    if (!proxy || !view) return;
    const std::optional<std::int32_t> h = NumberIn(view->hourInputField);
    const std::optional<std::int32_t> m = NumberIn(view->minuteInputField);
    const std::optional<std::int32_t> s = NumberIn(view->secondInputField);
    if (!h || !m || !s) {
        PopTips::ShowPopTips("时间错误");
        return;
    }
    proxy->changeTime(*h, *m, *s);
}

// Works like the time button: one unreadable field stops the whole date, and a tip is shown
// instead.
void GMMediator::OnDateButton() {
    GMProxy* proxy = Proxy();
    GMView* view = gmView.Get();
    if (!proxy || !view) return;
    const std::optional<std::int32_t> y = NumberIn(view->yearInputField);
    const std::optional<std::int32_t> m = NumberIn(view->monthInputField);
    const std::optional<std::int32_t> d = NumberIn(view->dayInputField);
    if (!y || !m || !d) {
        PopTips::ShowPopTips("日期错误");
        return;
    }
    proxy->changeDate(*y, *m, *d);
}

// The numbers are those given to the buttons in OnLoaded. Without a proxy no function runs, not
// even 10 and 11, which do not use it.
void GMMediator::OnFunction(int n) {
    GMProxy* proxy = Proxy();
    if (!proxy) return;
    switch (n) {
        case 1:
            proxy->levelup();
            return;
        case 2:
            proxy->levelup10();
            return;
        case 3:
            proxy->addMoney();
            return;
        case 4:
            proxy->switchCheatSpeed(20);
            return;
        case 5:
            proxy->sendCommand("-liveness 50");
            return;
        case 6:
            proxy->abilityLevelup();
            return;
        case 7:
            proxy->win();
            return;
        case 8:
            proxy->unlockBag();
            return;
        case 9:
            proxy->changeLogSwitch();
            return;
        case 10:
            if (const SystemOpenProxy* open = SystemOpenProxy::Current()) open->openAllSystem();
            return;
        case 11: {
            // The result says whether a store channel took the order. If none did, a tip with the
            // offer's number shows that the click arrived.
            const bool ordered = RechargeSeams::Instance().getOrder(kRechargeOffer);
            host::Log::Info(std::string("gm: store order of offer 3 ") +
                            (ordered ? "handed to the store channel" : "has no store channel"));
            if (!ordered) PopTips::ShowPopTips("点击了购买：" + std::to_string(kRechargeOffer));
            return;
        }
        case 12:
            proxy->revertDateTime();
            return;
        // A button whose number has no case does nothing.
        default:
            return;
    }
}

#else

// Registers neither keys nor the view, and leaves gmProxy null when no facade is current.
GMMediator::GMMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current()) gmProxy = facade->RetrieveProxy<GMProxy>();
}

#endif
