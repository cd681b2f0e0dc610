#include "ui/keyboard/SmallKeyboard.h"

#include <any>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/registration/UiViews.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"

void SmallKeyView::Awake() {
    m_btnClickKey = GetGameObject().GetComponent<host::Button>();
    const host::Handle<SmallKeyView> self(*this);
    PointerClickListener::Get(GetGameObject()).onClick = [self](host::GameObject*) {
        if (SmallKeyView* key = self.Get()) key->OnClickKey();
    };
}

void SmallKeyView::OnClickKey() {
    if (m_actClickKey) m_actClickKey(m_keyValue);
}

// Without the packaged keypad, its twelve keys are built as the template would hold them.
void SmallKeyboardView::EnsureKeys() {
    if (!GetGameObject().GetComponentsInChildren<SmallKeyView>(true).empty()) return;
    // The closing mask lies behind the keys, over their block: a tap between the keys closes the
    // keypad, a tap on a key is the key's.
    if (m_btnClose) {
        if (auto* mask = m_btnClose->GetGameObject().GetComponent<host::RectTransform>()) {
            mask->SetAnchorMin({0.5f, 0.5f});
            mask->SetAnchorMax({0.5f, 0.5f});
            mask->SetSizeDelta({230, 290});
            mask->SetAnchoredPosition({0, 0});
        }
    }
    for (int32_t value = 0; value <= static_cast<int32_t>(SmallKeyValue::Sure); ++value) {
        const std::string caption = value < 10 ? std::to_string(value) : (value == 10 ? "Back" : "Sure");
        host::GameObject& key = host::GameObject::Create("Key" + caption, &GetGameObject());
        key.SetActive(false);
        host::RectTransform& rect = key.AddComponent<host::RectTransform>();
        rect.SetSizeDelta({60, 60});
        // A phone keypad's grid, 1 2 3 on top and back, 0, sure at the bottom, so that a tap on
        // one key does not land on another.
        const int32_t cell = value == 0 ? 10 : (value < 10 ? value - 1 : (value == 10 ? 9 : 11));
        rect.SetAnchoredPosition(
            {static_cast<float>(cell % 3 - 1) * 70.0f, static_cast<float>(1 - cell / 3) * 70.0f + 35.0f});
        key.AddComponent<host::Image>();
        key.AddComponent<host::Button>();
        auto& view = key.AddComponent<SmallKeyView>();
        view.m_keyValue = static_cast<SmallKeyValue>(value);
        view.m_textKey = &key.AddComponent<host::Text>();
        view.m_textKey->text = caption;
        key.SetActive(true);
    }
}

void SmallKeyboardView::SetShow(bool show) {
    GetGameObject().SetActive(show);
    if (!show) return;
    DeclareWidgets();
    EnsureKeys();
    const host::Handle<SmallKeyboardView> self(*this);
    if (m_btnClose) {
        PointerClickListener::Get(m_btnClose->GetGameObject()).onClick = [self](host::GameObject*) {
            if (SmallKeyboardView* view = self.Get()) view->OnClickBtnClose();
        };
    }
    for (SmallKeyView* key : GetGameObject().GetComponentsInChildren<SmallKeyView>(true)) {
        key->m_actClickKey = [self](SmallKeyValue value) {
            if (SmallKeyboardView* view = self.Get()) view->OnClickKey(value);
        };
    }
}

void SmallKeyboardView::OnClickKey(SmallKeyValue key) {
    if (m_actClickKey) m_actClickKey(key);
}

void SmallKeyboardView::OnClickBtnClose() { OnClickKey(SmallKeyValue::Null); }

// The keypad opens with its default keys where the package has no layout for it.
SmallKeyboardMediator::SmallKeyboardMediator()
    : TableMediator(NAME), self_(std::make_shared<SmallKeyboardMediator*>(this)) {
    RegisterUiViews();
}

SmallKeyboardMediator::~SmallKeyboardMediator() { *self_ = nullptr; }

host::InterestTable<SmallKeyboardMediator> SmallKeyboardMediator::Interests() {
    return {{NotificationConstant::SMALL_KEYBOARD_VIEW_SHOW, &SmallKeyboardMediator::OnShow}};
}

void SmallKeyboardMediator::OnShow(const host::Notification& notification) {
    host::GameObject* parent = nullptr;
    if (const auto* object = std::any_cast<host::GameObject*>(&notification.Body()))
        parent = *object;
    else if (const auto* handle = std::any_cast<host::Handle<host::GameObject>>(&notification.Body()))
        parent = handle->Get();
    ShowKeyboardView(parent, notification.Type().value_or(""));
}

void SmallKeyboardMediator::ShowKeyboardView(host::GameObject* parent, const std::string& tag) {
    m_body = tag;
    const host::Handle<host::GameObject> target(parent);
    OpenScreenFor<SmallKeyboardView>(self_, SmallKeyboardView::kPath,
                                     {CanvasLayerOption::Game, false, false, false},
                                     [target](SmallKeyboardMediator& me, SmallKeyboardView& view) {
                                         // A keypad destroyed since (its requester went) is replaced.
                                         if (!me.view_) me.view_ = &view;
                                         host::GameObject& pad = me.view_->GetGameObject();
                                         if (host::GameObject* under = target.Get())
                                             pad.SetParent(under, true);
                                         pad.GetTransform().SetLocalPosition({0, 0, 0});
                                         me.view_->SetShow(true);
                                         const std::weak_ptr<SmallKeyboardMediator*> self = me.self_;
                                         me.view_->m_actClickKey = [self](SmallKeyValue key) {
                                             if (const auto alive = self.lock(); alive && *alive)
                                                 (*alive)->OnClickKey(key);
                                         };
                                     });
}

void SmallKeyboardMediator::OnClickKey(SmallKeyValue key) {
    NotifyFacade(NotificationConstant::SMALL_KEYBOARD_VIEW_SEND, static_cast<int32_t>(key), m_body);
    if (key == SmallKeyValue::Sure || key == SmallKeyValue::Null) {
        if (SmallKeyboardView* view = view_.Get()) UIManager::HideUI(view->uiAssetName(), true, false);
    }
}
