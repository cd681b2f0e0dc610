// The currency labels: the mediator mirrors the four currencies' notifications into the currency
// model, and a label shows its mirror from its first frame, rewriting it only when it changes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "core/constants/NotificationConstant.h"
#include "features/shops/currency/CurrencyassemblyMediator.h"
#include "features/shops/currency/CurrencyassemblyView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Template.h"
#include "role/ResourcePointProxy.h"
#include "role/screens/RoleScreensFixture.h"

namespace {

using N = NotificationConstant;

// Changes amounts through ResourcePointProxy, or sends a currency notification directly, and reads
// the text that labels end up showing. The change travels from the notification through the
// mediator to a mirror field on the proxy, and each label picks up its own mirror on a frame. A
// test therefore runs a frame between a change and the check of an existing label, while a newly
// created label can be read at once. The last two tests build their labels from templates and must
// register the component first.
class CurrencyassemblyTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        MakeFacade(
            [](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<ResourcePointProxy>()); },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<CurrencyassemblyMediator>());
            },
            {});
        points = ResourcePointProxy::Current();
    }
    // A text label carrying a currency label of the type.
    static host::Text& Label(Currencytype type) {
        host::GameObject& object = host::GameObject::Create("Label");
        // The Text goes on before the currency label, which writes into it as soon as it is added:
        // the first test reads the text without running a frame.
        host::Text& text = object.AddComponent<host::Text>();
        object.AddComponent<CurrencyassemblyView>(type);
        return text;
    }
    ResourcePointProxy* points = nullptr;
};

TEST_F(CurrencyassemblyTest, EachCurrencyNotificationFillsItsMirrorAndALateLabelShowsItAtOnce) {
    points->SetNumById(100002, 29000, 0);
    points->SetNumById(100003, 30, 0);
    points->SetNumById(100004, 7, 0);
    points->SetNumById(100005, 12, 0);
    // The mirror names do not follow the item names used by the exchange window: 100002 fills
    // silverCoin, 100003 goldCoin, 100004 goldBullion and 100005 bindgoldBullion. Four different
    // amounts make a swapped pair visible.
    EXPECT_EQ(points->silverCoin, 29000);
    EXPECT_EQ(points->goldCoin, 30);
    EXPECT_EQ(points->goldBullion, 7);
    EXPECT_EQ(points->bindgoldBullion, 12);
    struct Case {
        Currencytype type;
        const char* shown;
    };
    for (const Case& c : {Case{Currencytype::goldCoin, "30"}, Case{Currencytype::silverCoin, "29000"},
                          Case{Currencytype::goldBullion, "7"}, Case{Currencytype::bindgoldBullion, "12"}})
        EXPECT_EQ(Label(c.type).text, c.shown) << static_cast<int>(c.type);
    // A type outside the four shows nothing.
    EXPECT_EQ(Label(static_cast<Currencytype>(7)).text, "");
}

TEST_F(CurrencyassemblyTest, TwoJadeLabelsFollowOneChangeAndAnUnchangedMirrorIsNotRewritten) {
    host::Text& first = Label(Currencytype::bindgoldBullion);
    host::Text& second = Label(Currencytype::bindgoldBullion);
    // A mirror that has had no notification yet is shown as 0, not as an empty text.
    EXPECT_EQ(first.text, "0");
    points->SetNumById(100005, 40, 0);
    Frame();
    EXPECT_EQ(first.text, "40");
    EXPECT_EQ(second.text, "40");
    // Another currency's change leaves them; so does a frame without a change.
    first.text = "drawn";
    points->SetNumById(100003, 5, 0);
    Frames(2);
    EXPECT_EQ(first.text, "drawn");
    // The per-login reset zeroes the mirrors: the labels show 0 until the next notification.
    points->Reset();
    Frame();
    EXPECT_EQ(first.text, "0");
    EXPECT_EQ(second.text, "0");
}

TEST_F(CurrencyassemblyTest, TheCurrencyBarsShippedLabelsEachFollowTheirCurrency) {
    // Registered before the template is parsed and instantiated, so that the component named in
    // the JSON can be created.
    CurrencyassemblyView::RegisterComponent();
    std::ifstream in(std::filesystem::path(CLIENT_SOURCE_DIR) /
                     "fixtures/ui/UI/Navigation/NavigationView.json");
    // Stops the test if the fixture cannot be opened; otherwise an empty text would go to the
    // parser and hide the cause.
    ASSERT_TRUE(in) << "the currency bar's template";
    std::stringstream text;
    text << in.rdbuf();
    host::GameObject& bar = host::Template::Parse(text.str())->Instantiate(nullptr);
    // The text of the label beside a currency's icon; none when the template carries no label there.
    const auto label = [&bar](const char* icon) -> host::Text* {
        host::GameObject* object = bar.FindChild(std::string(icon) + "/Num");
        return object && object->GetComponent<CurrencyassemblyView>() ? object->GetComponent<host::Text>()
                                                                      : nullptr;
    };
    host::Text* bound = label("Icon10005");
    ASSERT_NE(bound, nullptr) << "the bound ingots' label";
    EXPECT_EQ(bound->text, "0");
    // Sent directly, without setting an amount on the proxy, so this checks the way from the
    // notification to the label alone.
    Say(N::CURRENCY_BINDGOLDBULLION_UPDATE, std::int32_t{4321});
    Frame();
    EXPECT_EQ(bound->text, "4321");
    // The other three show silver, gold coin and gold ingot.
    points->SetNumById(100002, 29000, 0);
    points->SetNumById(100003, 30, 0);
    points->SetNumById(100004, 7, 0);
    Frame();
    for (const auto& [icon, shown] :
         {std::pair{"Icon10002", "29000"}, std::pair{"Icon10003", "30"}, std::pair{"Icon10004", "7"}}) {
        const host::Text* text = label(icon);
        ASSERT_NE(text, nullptr) << icon;
        EXPECT_EQ(text->text, shown) << icon;
    }
    // The three updates above must leave the bound ingots' label at its own amount.
    EXPECT_EQ(bound->text, "4321");
}

TEST_F(CurrencyassemblyTest, TheTemplatesTypeComesFromTheElementAndAnUnreadableOneShowsNothing) {
    CurrencyassemblyView::RegisterComponent();
    // Builds a one-label template around the given component text. The view is used after the
    // temporary template is gone, so it belongs to the instantiated object and not to the
    // template.
    const auto made = [](const char* component) {
        const std::string text =
            std::string(R"({"name": "Label", "widgets": ["Text"], "components": [)") + component + "]}";
        return host::Template::Parse(text)->Instantiate(nullptr).GetComponent<CurrencyassemblyView>();
    };
    // A missing element gives 0, and a number outside the four currencies, such as 9, is kept as
    // it is. A string, even "3", gives -1, and so does 99999999999, which is above the 32-bit
    // maximum of 2147483647 and must not wrap round to some other type.
    struct Case {
        const char* component;
        std::int32_t type;
    } cases[] = {
        {R"({"type": "CurrencyassemblyView", "currencyType": 3})", 3},
        {R"({"type": "CurrencyassemblyView"})", 0},
        {R"({"type": "CurrencyassemblyView", "currencyType": 9})", 9},
        {R"({"type": "CurrencyassemblyView", "currencyType": "3"})", -1},
        {R"({"type": "CurrencyassemblyView", "currencyType": 99999999999})", -1},
    };
    for (const Case& c : cases) {
        const CurrencyassemblyView* view = made(c.component);
        ASSERT_NE(view, nullptr) << c.component;
        EXPECT_EQ(static_cast<std::int32_t>(view->currencyType), c.type) << c.component;
    }
}

}  // namespace
