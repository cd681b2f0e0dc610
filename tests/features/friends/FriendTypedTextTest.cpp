// What a player types into the friend window's fields reaches the realm whole up to the field's
// limit and cut past it, never thrown past the request writer: the add-friend search and a new
// group's name, each typed 40,000 characters long through the script driver.

#include "features/friends/FriendSubWindowsFixture.h"

#include "features/friends/addfriend/FAddFriendView.h"
#include "features/friends/group/EditFriendCellView.h"
#include "features/friends/group/EditGroupView.h"
#include "host/widgets/InputFieldLimit.h"
#include "host/widgets/UiDriver.h"
#include "ui/view/InputLimit.h"

namespace {

class FriendTypedTextTest : public FriendSubWindowsTest {
protected:
    void SetUp() override {
        FriendSubWindowsTest::SetUp();
        host::SetDefaultCharacterLimit(kDefaultInputCharacters);
    }
    void TearDown() override {
        host::SetDefaultCharacterLimit(0);
        FriendSubWindowsTest::TearDown();
    }
    // A frame of the request: its length bytes, its id and a text's count, then what follows.
    static Bytes Frame(std::int32_t id, const std::string& text, const Bytes& after = {}) {
        const std::size_t size = 2 + 2 + text.size() + after.size();
        Bytes frame{0,
                    0,
                    static_cast<std::uint8_t>(size >> 8),
                    static_cast<std::uint8_t>(size),
                    static_cast<std::uint8_t>(id),
                    static_cast<std::uint8_t>(id >> 8),
                    static_cast<std::uint8_t>(text.size()),
                    static_cast<std::uint8_t>(text.size() >> 8)};
        frame.insert(frame.end(), text.begin(), text.end());
        frame.insert(frame.end(), after.begin(), after.end());
        return frame;
    }
    const std::string typed = std::string(40000, 'a');
    const std::string kept = std::string(static_cast<std::size_t>(kDefaultInputCharacters), 'a');
};

TEST_F(FriendTypedTextTest, TheAddFriendSearchIsTypedOnTheScreenAndSentCutToItsLimit) {
    OpenWith({Friend(7002)});
    window().view()->m_btnAddFrid->onClick.Invoke();
    Frames();
    FAddFriendView* adding = window().m_addFriendView.Get();
    ASSERT_NE(adding, nullptr);
    SentFrames();
    const host::UiDriver::Outcome outcome =
        host::UiDriver::Type(adding->m_textSearch->GetGameObject().Path(), typed);
    ASSERT_TRUE(outcome.reached) << (outcome.offScreen ? "off the screen" : outcome.hitPath);
    EXPECT_EQ(adding->m_textSearch->GetText(), kept);
    adding->m_btnSearch->onClick.Invoke();
    Frames();
    EXPECT_EQ(SentFrames(), std::vector<Bytes>{Frame(6007, kept)});
}

TEST_F(FriendTypedTextTest, ANewGroupsNameIsTypedOnTheScreenAndSentCutToItsLimit) {
    OpenWith({Friend(7002)});
    window().OnToggleValueChanged(1);
    window()
        .view()
        ->DeclareWidget<host::Button>("FriendView/LinkMan/Group/Viewport/Content/AddNewGroup")
        .onClick.Invoke();
    Frames(1);
    EditGroupView& editor = *window().M_EditGroupView();
    ASSERT_EQ(editor.Rows().size(), 1u);
    editor.Rows()[0]->m_addToGroup->onClick.Invoke();
    SentFrames();
    const host::UiDriver::Outcome outcome =
        host::UiDriver::Type(editor.m_input->GetGameObject().Path(), typed);
    ASSERT_TRUE(outcome.reached) << (outcome.offScreen ? "off the screen" : outcome.hitPath);
    editor.m_buttonSure->onClick.Invoke();
    Frames(1);
    EXPECT_EQ(SentFrames(), std::vector<Bytes>{Frame(6011, kept, {0x04, 0x00, '7', '0', '0', '2'})});
}

}  // namespace
