/*
 * Builds server messages byte by byte and feeds them through the real decoders, so that tests can
 * watch the temperament's model, screens and notifications react. Cat, Varint, Text and Values
 * assemble a message, and Feed passes it to the command table that SetUp filled with decoders.
 * What follows can be read from the model, from the facade's heard list through Bodies, or from
 * Changes, where a probe mediator notes the model's values at the moment of each change. Changes
 * outlives a single test, so SetUp empties it.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "features/temperament/xingge/XingGeMessage.h"
#include "features/temperament/xingge/XingGeProxy.h"
#include "features/temperament/xingge/buff/XingGeBuffMediator.h"
#include "features/temperament/xingge/change/XingGeChangeMediator.h"
#include "features/temperament/xingge/screen/XingGeMediator.h"
#include "features/temperament/xingge/tips/XingGeValueChangeMediator.h"
#include "host/mvc/Mediator.h"
#include "host/mvc/Notification.h"
#include "host/widgets/Selectable.h"
#include "role/RoleDecoderFeed.h"
#include "role/screens/RoleScreensFixture.h"

namespace xingge_test {

using Bytes = std::vector<std::uint8_t>;
using N = NotificationConstant;

// Joins the parts in the order given, with no separators or lengths added.
inline Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}
// The base-128 form of the value's 32 bits (a negative one takes five bytes).
inline Bytes Varint(std::int32_t value) {
    // Unsigned, because a negative number would fail the loop's test at once and go out as a
    // single wrong byte.
    auto bits = static_cast<std::uint32_t>(value);
    Bytes out;
    // Seven bits go out at a time, lowest first, and the top bit says that more follow. 300
    // becomes AC 02: its low seven bits are 2C, marked to AC, and 2 is left. -1 becomes FF FF FF
    // FF 0F.
    while (bits >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(bits | 0x80));
        bits >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(bits));
    return out;
}
// The count is in bytes, not characters, and has to fit an int16. A text of 300 bytes starts with
// 2C 01.
inline Bytes Text(const std::string& text) {
    // The int16 byte count, low byte first.
    Bytes out{static_cast<std::uint8_t>(text.size()), static_cast<std::uint8_t>(text.size() >> 8)};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

// These are the two bytes that open a message; Values puts one of them in front of its numbers.
const Bytes kInfo{0xCA, 0x44};
const Bytes kDelta{0xCB, 0x44};
const Bytes kEquipped{0xCC, 0x44};
const Bytes kUnlocked{0xCE, 0x44};
const Bytes kAdded{0xCF, 0x44};

// Suits messages made of numbers alone: Values({5}) is CA 44 05. Use Cat with Text where a string
// is needed.
inline Bytes Values(std::initializer_list<std::int32_t> values, const Bytes& id = kInfo) {
    Bytes out = id;
    for (std::int32_t value : values) out = Cat({out, Varint(value)});
    return out;
}

// Each "CHANGE_XINGE" as it came: its type, its change and the values of traits 2 and 4 then.
struct HeardChange {
    std::string type;
    // Also 0 when the notification had no int32 body, so a 0 does not prove that a change of 0 was
    // sent.
    std::int32_t change = 0;
    std::int32_t trait2 = 0;
    std::int32_t trait4 = 0;
    bool operator==(const HeardChange&) const = default;
};
// One list for the whole test program, since the probe belongs to the facade and tests have no
// other handle on what it heard.
inline std::vector<HeardChange>& Changes() {
    static std::vector<HeardChange> heard;
    return heard;
}
// Registered like a real mediator, so it hears the change through the normal dispatch.
class ChangeProbe : public host::Mediator {
public:
    ChangeProbe() : host::Mediator("ChangeProbe") {}
    std::vector<std::string> ListNotificationInterests() const override { return {N::CHANGE_XINGGE}; }
    void HandleNotification(const host::Notification& n) override {
        const auto* change = n.BodyAs<std::int32_t>();
        // Reading the model inside the handler shows whether it already held the new values when
        // the notification went out; a read after the feed could not tell.
        XingGeProxy& model = *XingGeProxy::Current();
        Changes().push_back(
            {n.Type().value_or(""), change ? *change : 0, model.GetXingGeValue(2), model.GetXingGeValue(4)});
    }
};

// Five traits, three buffs (listed 13, 11, 12 in the table), system parameter 471 (item 103021,
// 3 points an item), the temperament's model and its four mediators on the screens' engine.
class XingGeTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // A negative need points to the left name of a trait: buff 13 asks for 残忍 30, and its need
        // is 4|-30. Buff 12 needs two traits at once.
        WriteTables({{"Character", R"(<R id="1" name="冷漠|热情"/><R id="2" name="自私|无私"/>)"
                                   R"(<R id="3" name="鲁莽|谨慎"/><R id="4" name="残忍|仁慈"/>)"
                                   R"(<R id="5" name="狭隘|宽容"/>)"},
                     {"CharacterEffect",
                      R"(<R id="13" name="心狠手辣" pictureMerge="xingge" icon="buff_13" )"
                      R"(description="残忍达到(color=#ff0000)30(/color)|攻击+80" needCharacter="4|-30"/>)"
                      R"(<R id="11" name="古道热肠" pictureMerge="xingge" icon="buff_11" )"
                      R"(description="热情达到10|气血上限+200" needCharacter="1|10"/>)"
                      R"(<R id="12" name="舍己为人" pictureMerge="xingge" icon="buff_12" )"
                      R"(description="无私达到5|防御+50" needCharacter="2|5,1|-3"/>)"},
                     {"SystemParam", R"(<R id="471" name="性格重置道具" param="103021|3"/>)"},
                     {"NewItem", R"(<R id="103021" name="性格重塑丹" quality="3" icon="item_103021"/>)"}});
        MakeFacade([](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<XingGeProxy>()); },
                   [](login_test::ScreensFacade& f) {
                       f.RegisterMediator(std::make_unique<XingGeMediator>());
                       f.RegisterMediator(std::make_unique<XingGeChangeMediator>());
                       f.RegisterMediator(std::make_unique<XingGeBuffMediator>());
                       f.RegisterMediator(std::make_unique<XingGeValueChangeMediator>());
                       f.RegisterMediator(std::make_unique<ChangeProbe>());
                   },
                   {N::UPDATE_XINGGEINFO, N::UPDATE_XINGGE_VALUE, N::CHANGE_XINGGE, N::UPDATE_XINGGEBUFF,
                    N::UNLOCK_NEW_BUFF, N::START_DO_NOVICE, N::SHOW_GET_WAY_VIEW, N::OPEN_RUMORV2PANEL});
        // Without the decoders the table could not turn the fed bytes into changes of the model.
        Message::XingGeMessage::RegisterDecoders(table);
        Changes().clear();
    }
    static XingGeProxy& Model() { return *XingGeProxy::Current(); }
    // A failed assertion here leaves only Feed, not the calling test, which goes on to its next
    // line.
    void Feed(Bytes bytes) { ASSERT_TRUE(FeedMessage(table, std::move(bytes))); }
    // Feeds a message that must be refused whole.
    void FeedMalformed(Bytes bytes) { EXPECT_ANY_THROW(FeedMessage(table, std::move(bytes))); }
    template <class T>
    T& Mediator(const char* name) {
        // The name must be that of a registered mediator of type T, since the cast's result is
        // used unchecked.
        return *dynamic_cast<T*>(facade->RetrieveMediator(name));
    }
    // Calls the click handlers directly, without a pointer or a hit test.
    static void Tap(host::Button* button) { button->onClick.Invoke(); }
    static bool Shown(const host::Component* widget) { return widget->GetGameObject().ActiveSelf(); }
    // The bodies of the notifications of the name heard so far.
    template <class T>
    std::vector<T> Bodies(const std::string& name) const {
        // Bodies of another type are skipped, so the result can be shorter than the number of
        // notifications heard.
        std::vector<T> bodies;
        for (const auto& h : facade->heard)
            if (h.name == name)
                if (const T* body = std::any_cast<T>(&h.body)) bodies.push_back(*body);
        return bodies;
    }

    // A member, so each test gets a fresh table and SetUp must register the decoders every time.
    CommandManager table;
};

}  // namespace xingge_test
