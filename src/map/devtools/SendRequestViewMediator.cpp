/*
 * Runs the raw request window: a notification, also sent by the G key, toggles it, and the send
 * button turns the typed fields into values for the proxy. Opening, list filling and the row count
 * arrive through the Interests table. OnLoaded prepares the window before it turns to the proxy,
 * and OnData copies the proxy's requests into the rows. Window callbacks reach the mediator
 * through self_, whose content the destructor clears. Without the developer tools, only the proxy
 * lookup in the constructor remains.
 */
#include "map/devtools/SendRequestViewMediator.h"

#include "host/mvc/Facade.h"
#include "map/devtools/SendRequestViewProxy.h"

#if CLIENT_DEV_TOOLS

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "base/log/DevSwitch.h"
#include "base/log/KeyboardManager.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/wire/ByteArray.h"
#include "host/log/Log.h"
#include "host/widgets/Selectable.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;

// The whole text as an integer of type T, else none.
template <class T>
std::optional<T> Whole(const std::string& text) {
    T value{};
    // from_chars skips no leading spaces, takes no plus sign and reports a value out of T's range
    // as an error. "12a" parses as 12 but stops before the end of the text, so the next test turns
    // it down.
    const auto [end, rc] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (rc != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> Real(const std::string& text) {
    T value{};
    const auto [end, rc] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan" as numbers, hence the extra test for a finite value.
    if (rc != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

SendRequestViewMediator::SendRequestViewMediator()
    : TableMediator(NAME), self_(std::make_shared<SendRequestViewMediator*>(this)) {
    // Without a current facade SRProxy stays null here, and Proxy() looks again on use.
    if (host::Facade* facade = host::Facade::Current())
        SRProxy = facade->RetrieveProxy<SendRequestViewProxy>();
    UIViewLoader::RegisterView<SendRequestView>(SendRequestView::kAssetName, {SendRequestView::kAssetName});
    // A handler already registered for G is left in place.
    if (KeyboardManager::m_dict().count(KeyCode::G) == 0)
        KeyboardManager::registerKey(KeyCode::G, [] { NotifyFacade(N::UI_SENDREQUEST_OPEN); });
}

SendRequestViewMediator::~SendRequestViewMediator() {
    *self_ = nullptr;
    KeyboardManager::unregisterKey(KeyCode::G);
}

host::InterestTable<SendRequestViewMediator> SendRequestViewMediator::Interests() {
    using M = SendRequestViewMediator;
    return {
        {N::UI_SENDREQUEST_OPEN, &M::OnOpen},
        {N::UI_SENDREQUEST_SETDATA, &M::OnData},
        {N::UI_SENDREQUEST_SETINPUTREQUEST, &M::OnSetInputRequest},
        {N::UI_SENDREQUEST_REQUESTRINPUTITEM, &M::OnRequestInputItem},
    };
}

// Retries the lookup until it succeeds, then keeps the pointer. The result can still be null, so
// callers test it.
SendRequestViewProxy* SendRequestViewMediator::Proxy() {
    if (!SRProxy) SRProxy = SendRequestViewProxy::Current();
    return SRProxy;
}

void SendRequestViewMediator::OnOpen() {
    // The open notification also closes, which is how the G key and the close button share one
    // path. This comes before the switch test, so a window can still be closed after the switch
    // has been turned off.
    if (SendRequestView* open = SQView.Get()) {
        UIManager::HideUI(open->uiAssetName(), true, true);
        // Forgotten at once, so the next notification opens a new window even if the old view
        // object still exists.
        SQView = {};
        host::Log::Info("request sender: window closed");
        return;
    }
    if (!DevSwitch::On()) {
        host::Log::Warning("request sender: the developer switch is off; the window stays closed");
        return;
    }
    OpenScreenFor<SendRequestView>(self_, SendRequestView::kPath,
                                   {CanvasLayerOption::System, false, true, false},
                                   &SendRequestViewMediator::OnLoaded);
}

void SendRequestViewMediator::OnLoaded(SendRequestView& view) {
    SQView = &view;
    view.DeclareWidgets();
    view.BindParams();
    host::Log::Info("request sender: window open");
    std::weak_ptr<SendRequestViewMediator*> self = self_;
    BindClick(view.closeBtn, self,
              [](SendRequestViewMediator& m) { m.SendNotification(N::UI_SENDREQUEST_OPEN); });
    BindClick(view.sendBtn, self, &SendRequestViewMediator::SendRequest);
    // BindParams has to run first: it gives paramNumTypeList and typeOptions the same length,
    // which makes index i valid in both.
    for (std::size_t i = 0; i < view.paramNumTypeList.size(); ++i) {
        view.typeOptions[i] = SendRequestView::TypeOptions();
        if (host::InputField* caption = view.paramNumTypeList[i]) caption->SetText("int");
    }
    // Comes last because OnData gives up without a view, so SQView must be set before request data
    // can be shown.
    if (SendRequestViewProxy* proxy = Proxy()) proxy->SetRequestDic();
}

void SendRequestViewMediator::OnData() {
    SendRequestView* view = SQView.Get();
    SendRequestViewProxy* proxy = Proxy();
    if (!view || !proxy) return;
    auto records = std::make_shared<std::vector<std::shared_ptr<void>>>();
    // Each row gets its own copy behind an untyped pointer, the form ScrollCellContent receives.
    // Later changes to SRPoList show only after another OnData.
    for (const SendRequestPo& row : proxy->SRPoList) records->push_back(std::make_shared<SendRequestPo>(row));
    host::LoopScrollRect& rows = view->Rows();
    rows.totalCount = static_cast<std::int32_t>(records->size());
    rows.objectsToFill = records;
    rows.GetGameObject().SetActive(true);
    // The count and the records are both set before the refill, which begins again at the first
    // row.
    rows.RefillCells(0);
}

void SendRequestViewMediator::OnSetInputRequest(const std::string& number) {
    if (SendRequestView* view = SQView.Get(); view && view->requestInputField)
        view->requestInputField->SetText(number);
}

// Changes no rows itself; the notification comes back through Interests to OnRequestInputItem.
void SendRequestViewMediator::numClicik() { SendNotification(N::UI_SENDREQUEST_REQUESTRINPUTITEM); }

void SendRequestViewMediator::OnRequestInputItem() {
    SendRequestView* view = SQView.Get();
    if (!view) return;
    // A missing field counts as empty text, which is no number and ends in the tip. Zero is
    // accepted and gives a list without rows.
    const std::optional<std::int32_t> count =
        Whole<std::int32_t>(view->paramNum ? view->paramNum->GetText() : "");
    if (!count || *count < 0) {
        PopTips::ShowPopTips("参数个数错误");
        return;
    }
    host::LoopScrollRect& rows = view->ParamRows();
    rows.totalCount = *count;
    rows.GetGameObject().SetActive(true);
    rows.RefillCells(0);
}

// The caption decides which type the result holds and so which range applies: "300" is none as
// "byte", which ends at 255, but a value as "short". None means that the text does not fit its
// type.
std::optional<RequestValue> SendRequestViewMediator::ValueOf(const std::string& text,
                                                             const std::string& caption) {
    if (caption == "int") {
        if (const auto v = Whole<std::int32_t>(text)) return RequestValue(*v);
        return std::nullopt;
    }
    if (caption == "string") {
        // size() counts bytes, not characters, so text with multi-byte characters reaches the
        // limit sooner.
        if (text.size() > ByteArray::kMaxStringBytes) return std::nullopt;
        return RequestValue(text);
    }
    if (caption == "long") {
        if (const auto v = Whole<std::int64_t>(text)) return RequestValue(*v);
        return std::nullopt;
    }
    if (caption == "double") {
        if (const auto v = Real<double>(text)) return RequestValue(*v);
        return std::nullopt;
    }
    if (caption == "float") {
        if (const auto v = Real<float>(text)) return RequestValue(*v);
        return std::nullopt;
    }
    if (caption == "byte") {
        if (const auto v = Whole<std::uint8_t>(text)) return RequestValue(*v);
        return std::nullopt;
    }
    if (caption == "short") {
        if (const auto v = Whole<std::int16_t>(text)) return RequestValue(*v);
        return std::nullopt;
    }
    // A caption that matches no known type is sent as a string, under the same length limit.
    if (text.size() > ByteArray::kMaxStringBytes) return std::nullopt;
    return RequestValue(text);
}

void SendRequestViewMediator::SendRequest() {
    SendRequestView* view = SQView.Get();
    SendRequestViewProxy* proxy = Proxy();
    if (!view || !proxy) return;
    RequestList values;
    for (std::size_t i = 0; i < view->paramNumList.size() && i < view->paramNumTypeList.size(); ++i) {
        const host::InputField* field = view->paramNumList[i];
        const host::InputField* type = view->paramNumTypeList[i];
        const std::string text = field ? field->GetText() : std::string();
        const std::string caption = type ? type->GetText() : std::string();
        // An incomplete pair is skipped, not sent as an empty value, so later values move up: with
        // only fields 1 and 3 filled, the request carries two values.
        if (text.empty() || caption.empty()) continue;
        std::optional<RequestValue> value = ValueOf(text, caption);
        // A value that does not read as its type would go out as something else: refused.
        if (!value) {
            // One unreadable value cancels the whole request. Nothing has gone out yet, since the
            // proxy is called only after the loop has converted all the fields.
            PopTips::ShowPopTips("参数错误：" + text + "不是" + caption);
            return;
        }
        values.push_back(std::move(*value));
    }
    const std::string idText = view->requestInputField ? view->requestInputField->GetText() : std::string();
    // An empty id counts as 0, while text that is not a whole 32-bit number becomes none and is
    // refused below.
    std::optional<std::int32_t> id =
        idText.empty() ? std::optional<std::int32_t>(0) : Whole<std::int32_t>(idText);
    if (!id) {
        PopTips::ShowPopTips("请填写协议号");
        return;
    }
    proxy->Request(*id, values);
}

#else

SendRequestViewMediator::SendRequestViewMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current())
        SRProxy = facade->RetrieveProxy<SendRequestViewProxy>();
}

#endif
