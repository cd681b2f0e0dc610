// The declaration and notice editor: its prefill and counter, its refusals, and the request it
// sends before it closes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/guild/GangWindowFixture.h"

namespace {

// Opens the editor by notification with a type as its body, types into it and compares the bytes
// that go out. The type picks which text of the own guild is edited, so SetUp gives the guild both
// a declaration and a notice.
class GangNoticeViewTest : public GangWindowTest {
protected:
    void SetUp() override {
        GangWindowTest::SetUp();
        GangVO own;
        own.id = 5;
        own.declaration = "宣言";
        own.notice = "今晚八点帮战";
        gang().gangVO = std::make_shared<GangVO>(own);
    }
    GangNoticeViewMediator& editor() {
        return *dynamic_cast<GangNoticeViewMediator*>(
            capture->RetrieveMediator(GangNoticeViewMediator::NAME));
    }
    // Null while the editor is closed, so tests ask for it again after each step and do not keep
    // the pointer.
    GangNoticeView* editorView() { return editor().viewUI(); }
};

TEST_F(GangNoticeViewTest, WithoutABodyNothingOpens) {
    Send(N::GANG_VIEW_OPEN_NOTICE_UI);
    EXPECT_EQ(editorView(), nullptr);
}

TEST_F(GangNoticeViewTest, OpeningPrefillsTheTextAndCountsWhatIsLeft) {
    struct Case {
        std::int32_t type;
        std::string text;
        const char* title;
        const char* hint;
    };
    // Type 1 edits the notice and 0 the declaration; an unknown type such as 7 still opens, with
    // no text, title or hint.
    for (const Case& c : {Case{1, "今晚八点帮战", "Gang_bhgg", "Gang_qsrggnr"},
                          Case{0, "宣言", "Gang_zrxy", "Gang_xxzrxygkzdztdhdhb"}, Case{7, "", "", ""}}) {
        Send(N::GANG_VIEW_OPEN_NOTICE_UI, c.type);
        ASSERT_NE(editorView(), nullptr) << c.type;
        EXPECT_EQ(editorView()->input_field->GetText(), c.text) << c.type;
        EXPECT_EQ(editorView()->txt_title->text, c.title) << c.type;
        EXPECT_EQ(editorView()->prompt, c.hint) << c.type;
        EXPECT_EQ(editorView()->txt_btn_ok->text, "Tovan_qd");
        Click(editorView()->btn_close);
        Frames();
        EXPECT_EQ(editorView(), nullptr);
    }
    // Six characters from 30 leave 24, though they take 18 bytes in UTF-8.
    EXPECT_EQ(GangNoticeViewMediator::WordsLeft("今晚八点帮战"), 24);
    EXPECT_EQ(GangNoticeViewMediator::WordsLeft(""), 30);
    // A character beyond the basic plane takes two units.
    EXPECT_EQ(GangNoticeViewMediator::WordsLeft("\xF0\x9F\x98\x80"), 28);
    // The count is not clamped at zero: 31 units give -1.
    EXPECT_EQ(GangNoticeViewMediator::WordsLeft(std::string(31, 'a')), -1);
}

TEST_F(GangNoticeViewTest, AnEmptyTextIsRefusedAndTheEditorStays) {
    Send(N::GANG_VIEW_OPEN_NOTICE_UI, 1);
    ASSERT_NE(editorView(), nullptr);
    // Takes away what was sent so far, so that the later check sees the button's request alone.
    Sent();
    editorView()->input_field->SetText("");
    Click(editorView()->btn_ok);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Gang_xybkywk"}));
    EXPECT_NE(editorView(), nullptr);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(GangNoticeViewTest, ConfirmingSendsTheTextAndClosesBeforeTheAnswer) {
    Send(N::GANG_VIEW_OPEN_NOTICE_UI, 1);
    ASSERT_NE(editorView(), nullptr);
    Sent();
    editorView()->input_field->SetText("集合");
    Click(editorView()->btn_ok);
    EXPECT_EQ(editorView(), nullptr);
    // 22024: the guild id, then the text.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x08, 0x56, 0x05, 0x00, 0x00, 0x00, 0x06, 0x00, 0xE9, 0x9B, 0x86,
                                           0xE5, 0x90, 0x88}}));
    // The model keeps the old notice until the server answers.
    EXPECT_EQ(gang().gangVO->notice, "今晚八点帮战");
    Send(N::GANG_VIEW_OPEN_NOTICE_UI, 0);
    ASSERT_NE(editorView(), nullptr);
    editorView()->input_field->SetText("招人");
    Click(editorView()->btn_ok);
    EXPECT_EQ(IdOf(Sent().at(0)), 22019);
}

// The field takes the 30 characters the counter allows, so a text typed far past what a request's
// string can carry goes out as its first 30.
TEST_F(GangNoticeViewTest, ALongTypedTextGoesOutAsTheThirtyTheFieldTakes) {
    Send(N::GANG_VIEW_OPEN_NOTICE_UI, 1);
    ASSERT_NE(editorView(), nullptr);
    Sent();
    std::string typed;
    // 13000 characters of three bytes make 39000 bytes, above 32767, the largest signed two-byte
    // length.
    for (int i = 0; i < 13000; ++i) typed += "集";
    editorView()->input_field->Type(typed);
    Click(editorView()->btn_ok);
    // 0x5A is 90, the bytes of 30 characters.
    Bytes expected = {0x08, 0x56, 0x05, 0x00, 0x00, 0x00, 0x5A, 0x00};
    for (int i = 0; i < 30; ++i) expected.insert(expected.end(), {0xE9, 0x9B, 0x86});
    EXPECT_EQ(Sent(), std::vector<Bytes>{expected});
}

}  // namespace
