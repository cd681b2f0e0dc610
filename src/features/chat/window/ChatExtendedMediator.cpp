/*
 * Opens the picker panel for one source screen and turns clicks in it into notifications or sent
 * lines. Notifications arrive through Interests, open asks for the screen, and OnViewReady
 * prepares it, wiring the view's events once per view object through Bind. Clicks then come back
 * to the on...Pick handlers, and Pick routes text by sourceType, which OnViewReady must have set
 * from the opening source. view_ is the view currently up, while bound_ remembers the one already
 * wired, so the two are cleared at different times.
 */
#include "features/chat/window/ChatExtendedMediator.h"

#include <charconv>
#include <string>
#include <utility>

#include "base/log/DebugUtil.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/ChatType.h"
#include "core/records/NewItemPo.h"
#include "features/chat/ChatPo.h"
#include "features/chat/ChatProxy.h"
#include "features/chat/window/ChatExtendedView.h"
#include "features/chat/window/ChatWindowSeams.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"
#include "util/kit/KitLite.h"

using N = NotificationConstant;

namespace {

// The path open asks for; its last part equals ChatExtendedView::kAssetName, the name OnHide uses.
constexpr const char* kPath = "UI/Chat/ChatExtendedTemplate";
// The resource id whose balance is compared with the cost of a world line.
constexpr std::int32_t kCopper = 100002;

// Moves a widget by its anchored position; a null widget is skipped.
void Place(host::Component* widget, glm::vec2 at) {
    if (!widget) return;
    widget->GetGameObject().GetOrAddComponent<host::RectTransform>().SetAnchoredPosition(at);
}

}  // namespace

// self_ boxes the raw pointer so that callbacks can hold a weak reference to the box instead of a
// bare this.
ChatExtendedMediator::ChatExtendedMediator()
    : TableMediator(NAME), self_(std::make_shared<ChatExtendedMediator*>(this)) {
    UIViewLoader::RegisterView<ChatExtendedView>(ChatExtendedView::kAssetName,
                                                 {ChatExtendedView::kAssetName});
}

// Nulling the box covers a callback that still shares ownership of it: locking then succeeds, but
// the pointer inside reads null and the call is dropped.
ChatExtendedMediator::~ChatExtendedMediator() { *self_ = nullptr; }

host::InterestTable<ChatExtendedMediator> ChatExtendedMediator::Interests() {
    using M = ChatExtendedMediator;
    // OnHide takes the panel away silently, while OnClose also announces
    // CHAT_CHAT_EXTENDED_HIDDEN. Choose between them by whether the source screen has to hear of
    // it.
    return {
        {N::CHAT_CHAT_EXTENDED_SHOW, &M::OnShow}, {N::CHAT_CHAT_EXTENDED_SHOW_INDEX, &M::OnShowIndex},
        {N::CHAT_HORN_UI_SEND_CLICK, &M::OnHide}, {N::POINTER_ON_NONE_UI, &M::OnClose},
        {N::CHAT_CHAT_EXTEND_CLOSE, &M::OnClose}, {N::OPEN_NPCDIALOGPANEL_STATE, &M::OnHide},
    };
}

// Each source has its own notification, so a pick reaches the input it was opened for. The empty
// string for an unknown source is what Pick tests before sending, so keep it non-null.
const char* ChatExtendedMediator::PickNotification(std::int32_t source) {
    switch (source) {
        case CHAT_UI:
            return N::EXTENDED_CHAT_SET_INPUT_TEXT;
        case HORN_UI:
            return N::EXTENDED_CHAT_HORN_SET_INPUT_TEXT;
        case SEND_GIFT_UI:
            return N::EXTENDED_CHAT_SEND_GIFT_INPUT_TEXT;
        case PRIVATE_CHAT_UI:
            return N::EXTENDED_CHAT_PRIVATE_SET_INPUT_TEXT;
        case PET_ISLAND:
            return N::EXTENDED_CHAT_KNIGHT_SET_INPUT_TEXT;
        case CIRCLE_UI:
            return N::EXTENDED_CHAT_CIRCLE_SET_INPUT_TEXT;
        case EDITORCIRCLE_UI:
            return N::EXTENDED_CHAT_EDITORCIRCLE_SET_INPUT_TEXT;
        case CIRCLEMYMESSAGEINFO:
            return N::EXTENDED_CHAT_MYMESSAGEINFO_SET_INPUT_TEXT;
        case MARRY_UI:
            return N::EXTENDED_CHAT_MARRY_SET_INPUT_TEXT;
        default:
            return "";
    }
}

ChatProxy* ChatExtendedMediator::Chat() const { return ChatProxy::Current(); }

void ChatExtendedMediator::OnShow(std::int32_t source) { open(ChatExtendedView::EMOTION, source); }

// This route names a page but no source, so the picks go to the chat window. ChatMediator uses it
// when its extendIndex asks for a page on opening.
void ChatExtendedMediator::OnShowIndex(std::int32_t page) { open(page, CHAT_UI); }

// bound_ is left alone here: if the same view object comes back, OnViewReady must not add its
// listeners a second time.
void ChatExtendedMediator::OnHide() {
    if (!viewUI()) return;
    UIManager::HideUI(ChatExtendedView::kAssetName, true, false);
    view_ = nullptr;
}

// view_ is already null when the notification goes out, so a listener that leads back here stops
// at the first check.
void ChatExtendedMediator::OnClose() {
    if (!viewUI()) return;
    OnHide();
    SendNotification(N::CHAT_CHAT_EXTENDED_HIDDEN);
}

void ChatExtendedMediator::open(std::int32_t page, std::int32_t source) {
    // The callback gets the mediator as an argument and captures just the two numbers, so it holds
    // no this pointer of its own.
    OpenScreenFor<ChatExtendedView>(self_, kPath, {CanvasLayerOption::Game, false, false, false},
                                    [page, source](ChatExtendedMediator& m, ChatExtendedView& view) {
                                        m.OnViewReady(view, page, source);
                                    });
}

void ChatExtendedMediator::OnViewReady(ChatExtendedView& view, std::int32_t page, std::int32_t source) {
    view.Init();
    // Must be read before bound_ changes below, since it decides both the wiring and the opening
    // notification at the end.
    const bool fresh = bound_.Get() != &view;
    view_ = &view;
    if (fresh) {
        bound_ = &view;
        Bind(view);
    }
    // Pages count from 1 and toggles from 0, so page 4 turns on toggles[3]. A toggle that turns on
    // reaches onPage through the listener from Bind, which fills that page; this is why Bind comes
    // first.
    view.showList(page);
    const auto toggles = view.toggles();
    for (std::size_t i = 0; i < toggles.size(); ++i)
        toggles[i]->SetIsOn(static_cast<std::int32_t>(i) + 1 == page);
    // The small emotions are prepared whatever page was asked for; cells that already exist are
    // skipped, so repeating this on a later opening adds no duplicates.
    view.buildEmotionPage(false);
    sourceType = source;
    const bool circle = source == CIRCLE_UI || source == EDITORCIRCLE_UI || source == CIRCLEMYMESSAGEINFO;
    // Indexes 1 to 3 are the quick message, history and equipment pages. The circle sources lose
    // these and keep both emotion toggles.
    for (std::size_t i = 1; i < 4; ++i) toggles[i]->GetGameObject().SetActive(!circle);
    if (!circle) {
        const bool privateChat = source == PRIVATE_CHAT_UI;
        // A private chat places the panel 135 units further right than the other sources. Both
        // cases set the positions outright, because a reused view may still stand where the last
        // source put it.
        Place(view.bg, privateChat ? glm::vec2{0, -205} : glm::vec2{-135, -205});
        Place(view.btnClose, privateChat ? glm::vec2{380, -100} : glm::vec2{245, -100});
    }
    // ChatMediator answers this by moving its window up.
    if (fresh) SendNotification(N::CHAT_CHAT_EXTENDED_SHOW_OPENED);
}

// Adds listeners without removing earlier ones, so calling it twice on one view would deliver each
// pick twice; OnViewReady guards that with bound_.
void ChatExtendedMediator::Bind(ChatExtendedView& view) {
    std::weak_ptr<ChatExtendedMediator*> weak = self_;
    // Wraps a member function as a listener that takes whatever arguments the event passes and
    // does nothing once the mediator is gone.
    const auto with = [weak](auto rule) {
        return [weak, rule](auto&&... args) {
            if (const auto m = weak.lock(); m && *m) ((*m)->*rule)(std::forward<decltype(args)>(args)...);
        };
    };
    view.onEmotionClickEvent.AddListener(with(&ChatExtendedMediator::onEmotionPick));
    view.onBigEmotionClickEvent.AddListener(with(&ChatExtendedMediator::onBigEmotionPick));
    view.onTextClickEvent.AddListener(with(&ChatExtendedMediator::onTextPick));
    view.onEquipClickEvent.AddListener(with(&ChatExtendedMediator::onEquipPick));
    view.btnClose->onClick.AddListener(with(&ChatExtendedMediator::onCloseClick));
    const auto toggles = view.toggles();
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        const auto page = static_cast<std::int32_t>(i) + 1;
        toggles[i]->onValueChanged.AddListener([weak, page](bool on) {
            // Switching pages turns one toggle off and another on; acting on the rising side alone
            // avoids loading the page being left.
            if (const auto m = weak.lock(); on && m && *m) (*m)->onPage(page);
        });
    }
}

// Shows the list of a page and fills it from the chat model as it is now. Without a view or model
// nothing changes, not even the visible list.
void ChatExtendedMediator::onPage(std::int32_t page) {
    ChatExtendedView* view = viewUI();
    if (!view || !Chat()) return;
    view->showList(page);
    switch (page) {
        case ChatExtendedView::EMOTION:
            view->buildEmotionPage(false);
            break;
        case ChatExtendedView::BIG_EMOTION:
            view->buildEmotionPage(true);
            break;
        case ChatExtendedView::QUICK_MESSAGE:
            view->fillTextList(Chat()->fastTermList);
            break;
        case ChatExtendedView::HISTORY: {
            std::vector<std::string> sent;
            std::vector<std::string> typed;
            for (const auto& entry : Chat()->listHistory) {
                // The row shows the entry's value, but a click hands back its id. Both vectors
                // grow together, as fillTextList matches them by index.
                sent.push_back(entry.value);
                typed.push_back(entry.id);
            }
            // Newest first: the rows run from the last entry.
            view->fillTextList(sent, typed);
            break;
        }
        case ChatExtendedView::EQUIP: {
            const auto& items = ChatWindowSeams::Instance().chatShowItems;
            // The items are asked for at each visit. A row's index in this list becomes the
            // position that onEquipPick uses as its key.
            view->fillEquipList(items());
            break;
        }
        default:
            break;
    }
}

// Kind 1 is an emotion key and kind 2 is ready text. In the chat window, kind 1 with "12" is
// appended as "#12", while kind 2 with "hello" is appended unchanged. PET_ISLAND takes kind 1
// alone.
void ChatExtendedMediator::Pick(std::int32_t kind, const std::string& text) {
    const std::string name = PickNotification(sourceType);
    if (name.empty()) return;
    if (sourceType == PET_ISLAND && kind != 1) return;
    SendNotification(name, std::pair<std::int32_t, std::string>(kind, text));
}

void ChatExtendedMediator::onEmotionPick(const std::string& key) { Pick(1, key); }

void ChatExtendedMediator::onTextPick(const std::string& text) { Pick(2, text); }

// Sends the emotion at once instead of passing through Pick, so it has to repeat the checks of
// ChatMediator::sendInput: cooldown, copper on the world channel, channel row and level. Keep the
// two in step when a rule changes.
void ChatExtendedMediator::onBigEmotionPick(const std::string& key) {
    if (sourceType != CHAT_UI) {
        PopTips::ShowPopTips("萌萌哒只能在普通聊天中使用");
        return;
    }
    if (!Chat()) return;
    const std::int32_t channel = Chat()->sendChannel;
    if (Chat()->isInChatCD(channel)) return;
    const std::int32_t cost = ChatProxy::getWorldChatCost();
    const ResourcePointProxy* points = ResourcePointProxy::Current();
    // A missing resource model counts as a balance of 0, so any positive cost refuses the line. A
    // balance equal to the cost is enough.
    if (channel == ChatType::CHAT_TYPE_CHANNEL_WORLD && (points ? points->getPoint(kCopper) : 0) < cost) {
        PopTips::ShowPopTips("世界聊天需要铜钱" + std::to_string(cost));
        return;
    }
    const ChatPo* row = StaticDataManager::Instance().GetStaticData<ChatPo>(channel);
    if (!row) {
        DebugUtil::log("聊天配置数据未找到", DebugUtil::ERROR);
        return;
    }
    RoleInfoProxy* role = RoleInfoProxy::Current();
    if ((role ? role->roleBaseInfo().level : 0) < row->lv) {
        PopTips::ShowPopTips(row->chatName + "频道聊天需达到" + std::to_string(row->lv) + "级");
        return;
    }
    Chat()->sendChat("#" + key, channel, false, 0, false);
    // Started after the sending, so a refused pick costs no cooldown.
    Chat()->startChatCD(channel);
}

void ChatExtendedMediator::onEquipPick(const ItemVOPtr& item, std::int32_t position) {
    // A position already in dicInputEquip is ignored, so clicking the same row again adds no
    // second label.
    if (!item || !Chat() || Chat()->dicInputEquip.count(position)) return;
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(item->itemId);
    const std::string name = KitLite::GetItemName(row, item.get());
    const std::int32_t n = Chat()->addDicInputEquip(position, name);
    // The number from addDicInputEquip tells labels apart: 0 gives "[name]" and 1 gives "[name1]".
    const std::string label = n == 0 ? "[" + name + "]" : "[" + name + std::to_string(n) + "]";
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // The digits of the user id and of seven times the index are joined as text, not added: user
    // 12 and index 3 give "12" and "21", so "1221". The cast makes the product 64 bits wide.
    const std::string keyText = std::to_string(role ? role->roleBaseInfo().userId : 0) +
                                std::to_string(static_cast<std::int64_t>(item->index) * 7);
    std::int64_t key = 0;
    // If the digits do not fit 64 bits, from_chars leaves key at 0, while keyText keeps them all.
    std::from_chars(keyText.data(), keyText.data() + keyText.size(), key);
    if (Chat()->dicInputEquip.size() > 1) {
        PopTips::ShowPopTips("一次最多发送1件装备");
        return;
    }
    // The label is registered with its show string, and the item with its key text, before Pick
    // puts the label into the input.
    Chat()->addShowItemString(label, ChatProxy::buildShowEquipString(item->itemId, key));
    Chat()->addSendItemVoJasonStr(keyText, *item);
    Pick(2, label);
}

// Unlike OnClose, this announces the hiding for three sources only, but sends the position reset
// for whichever source was open; sourceType survives OnHide, so it can still be read here.
void ChatExtendedMediator::onCloseClick() {
    if (!viewUI()) return;
    OnHide();
    if (sourceType == CHAT_UI || sourceType == HORN_UI || sourceType == PRIVATE_CHAT_UI)
        SendNotification(N::CHAT_CHAT_EXTENDED_HIDDEN);
    SendNotification(N::CHAT_RESET_CHAT_VIEW_POSITION);
}
