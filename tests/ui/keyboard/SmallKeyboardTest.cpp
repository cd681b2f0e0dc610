/*
 * Uses the pop-up number pad as a requester would: a notification with a parent object and a tag
 * opens it, keys are clicked, and a recording mediator collects each value sent back with its tag.
 * Both mediators are registered with the same facade and meet only through notifications. Frames
 * are stepped after a request, and again before a test checks that the pad has closed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "ui/keyboard/SmallKeyboard.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UiFixture.h"

namespace {

using host::GameObject;

// Stores each answer as value and tag in order of arrival. The body must hold exactly an int32_t,
// since any_cast throws for another type; an answer without a tag is stored with "?".
class KeySink : public host::Mediator {
public:
    KeySink() : host::Mediator("KeySink") {}
    std::vector<std::pair<int, std::string>> keys;
    std::vector<std::string> ListNotificationInterests() const override { return {"SMALL_KEYBOARD_VIEW_SEND"}; }
    void HandleNotification(const host::Notification& n) override {
        keys.emplace_back(std::any_cast<int32_t>(n.Body()), n.Type().value_or("?"));
    }
};

class SmallKeyboardTest : public UiFixture {
protected:
    KeySink* sink = nullptr;
    SmallKeyboardMediator* pad = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        auto made = std::make_unique<SmallKeyboardMediator>();
        // Taken before the move, because the facade owns the mediator afterwards; this pointer and
        // sink only observe.
        pad = made.get();
        facade.RegisterMediator(std::move(made));
        auto recorder = std::make_unique<KeySink>();
        sink = recorder.get();
        facade.RegisterMediator(std::move(recorder));
    }
    GameObject& Requester(const std::string& name) {
        GameObject& object = GameObject::Create(name);
        object.AddComponent<host::RectTransform>();
        return object;
    }
    void Request(GameObject& parent, const std::string& tag) {
        // The parent travels as a pointer to the object, so it has to be alive while the request
        // is handled.
        facade.SendNotification("SMALL_KEYBOARD_VIEW_SHOW", &parent, tag);
        Frames(10);
    }
    // Null when no pad is registered with the UI manager.
    static SmallKeyboardView* Open() {
        return dynamic_cast<SmallKeyboardView*>(UIManager::GetUI("SmallKeyboardView"));
    }
    // Inactive keys are searched too. The first match is clicked and ends the search; falling out
    // of the loop fails the test, so a missing key cannot go unnoticed.
    static void Press(SmallKeyboardView& view, SmallKeyValue value) {
        for (SmallKeyView* key : view.GetGameObject().GetComponentsInChildren<SmallKeyView>(true)) {
            if (key->m_keyValue != value) continue;
            host::PointerEventData data;
            PointerClickListener::Get(key->GetGameObject()).OnPointerClick(data);
            return;
        }
        FAIL() << "no key " << static_cast<int>(value);
    }
};

TEST_F(SmallKeyboardTest, DigitsAndBackSendOneEachWithTheTagAndKeepThePadOpen) {
    GameObject& shelf = Requester("Shelf");
    Request(shelf, "StallShelvesView");
    SmallKeyboardView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetGameObject().Parent(), &shelf);
    Press(*view, SmallKeyValue::Seven);
    Press(*view, SmallKeyValue::Back);
    // Digits go out as their own value and Back as 10, and neither closes the pad.
    EXPECT_EQ(sink->keys, (std::vector<std::pair<int, std::string>>{{7, "StallShelvesView"}, {10, "StallShelvesView"}}));
    EXPECT_TRUE(view->GetGameObject().ActiveInHierarchy());
}

TEST_F(SmallKeyboardTest, SureSendsThenCloses) {
    GameObject& shelf = Requester("Shelf");
    Request(shelf, "QuickBuy");
    SmallKeyboardView* view = Open();
    ASSERT_NE(view, nullptr);
    Press(*view, SmallKeyValue::Sure);
    Frames(2);
    EXPECT_EQ(sink->keys, (std::vector<std::pair<int, std::string>>{{11, "QuickBuy"}}));
    EXPECT_EQ(Open(), nullptr);
}

// Touching the mask sends 12 before the pad goes, so the requester hears of this way of closing as
// well.
TEST_F(SmallKeyboardTest, TheMaskSendsNullAndCloses) {
    GameObject& shelf = Requester("Shelf");
    Request(shelf, "商会");
    SmallKeyboardView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->m_btnClose, nullptr);
    host::PointerEventData data;
    PointerClickListener::Get(view->m_btnClose->GetGameObject()).OnPointerClick(data);
    Frames(2);
    EXPECT_EQ(sink->keys, (std::vector<std::pair<int, std::string>>{{12, "商会"}}));
    EXPECT_EQ(Open(), nullptr);
}

// The second request comes while the pad is still open under the first parent; answers must then
// carry the newer tag.
TEST_F(SmallKeyboardTest, ANewRequestMovesThePadAndReplacesTheTag) {
    GameObject& first = Requester("First");
    GameObject& second = Requester("Second");
    Request(first, "RED_ENVELOPE_NUM");
    Request(second, "RED_ENVELOPE_VALUE");
    SmallKeyboardView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetGameObject().Parent(), &second);
    Press(*view, SmallKeyValue::One);
    EXPECT_EQ(sink->keys.back().second, "RED_ENVELOPE_VALUE");
}

// Destroying the parent takes the view along without a key being pressed, so the next request must
// build a new pad and not reuse the dead one. Pressing Sure then shows that the new pad is fully
// wired: one answer under the new tag, and it closes.
TEST_F(SmallKeyboardTest, APadWhoseRequesterDiedOpensAfresh) {
    GameObject& first = Requester("First");
    Request(first, "StallBuyView");
    ASSERT_NE(Open(), nullptr);
    host::Engine::Destroy(first);  // the pad goes with its requester
    Frames(2);
    ASSERT_EQ(Open(), nullptr);
    GameObject& second = Requester("Second");
    Request(second, "CurrencyExchange");
    SmallKeyboardView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetGameObject().Parent(), &second);
    Press(*view, SmallKeyValue::Sure);
    Frames(2);
    EXPECT_EQ(sink->keys, (std::vector<std::pair<int, std::string>>{{11, "CurrencyExchange"}}));
    EXPECT_EQ(Open(), nullptr) << "the new pad closes on Sure";
}

}  // namespace
