#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

namespace SmallKeyboardKeyValue {
// The key pressed; Null: the keypad was closed without confirming.
enum class KeyValue : int32_t {
    Zero = 0, One, Two, Three, Four, Five, Six, Seven, Eight, Nine, Back = 10, Sure = 11, Null = 12
};
}  // namespace SmallKeyboardKeyValue

using SmallKeyValue = SmallKeyboardKeyValue::KeyValue;

// One key button of the keypad.
class SmallKeyView : public host::Component {
public:
    host::Handle<host::Button> m_btnClickKey;
    host::Handle<host::Text> m_textKey;
    SmallKeyValue m_keyValue = SmallKeyValue::Zero;
    std::function<void(SmallKeyValue)> m_actClickKey;

    void OnClickKey();

protected:
    void Awake() override;
};

// The numeric keypad a screen attaches under one of its objects.
class SmallKeyboardView : public DeclaredView<SmallKeyboardView> {
public:
    static constexpr const char* kPath = "UI/Common/SmallKeyboard/SmallKeyboardView";

    host::Button* m_btnClose = nullptr;
    std::function<void(SmallKeyValue)> m_actClickKey;

    static auto Widgets() { return std::array{Widget<&SmallKeyboardView::m_btnClose>("Mask")}; }

    void SetShow(bool show);
    void OnClickKey(SmallKeyValue key);
    void OnClickBtnClose();

private:
    void EnsureKeys();
};

// Opens the keypad for a requester's tag and sends every key back with that tag as the type.
class SmallKeyboardMediator : public host::TableMediator<SmallKeyboardMediator> {
public:
    static constexpr const char* NAME = "SmallKeyboardMediator";

    SmallKeyboardMediator();
    ~SmallKeyboardMediator() override;
    static host::InterestTable<SmallKeyboardMediator> Interests();

    void ShowKeyboardView(host::GameObject* parent, const std::string& tag);
    void OnClickKey(SmallKeyValue key);
    const std::string& Tag() const { return m_body; }

private:
    void OnShow(const host::Notification& notification);

    std::string m_body;
    host::Handle<SmallKeyboardView> view_;
    std::shared_ptr<SmallKeyboardMediator*> self_;
};
