/*
 * Checks the request sender of the developer tools at three depths: parsing the table of known
 * requests, judging one typed value, and driving the open window until bytes reach the server. The
 * first two tests call static functions and need no window. The last one fills the view's fields,
 * sends, and compares the frame the server received, then expects a tip instead of bytes for bad
 * input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/input/Input.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "map/devtools/SendRequestView.h"
#include "map/devtools/sendRequestItem.h"
#include "tests/map/devtools/DevToolsFixture.h"

TEST_F(DevToolsTest, RequestRowsComeFromTheTextResource) {
    const std::vector<SendRequestPo> rows =
        SendRequestViewProxy::ParseRows("Login#1002#role login,\r\nMove#1201,,bad,Chat#20000#a#b");
    ASSERT_EQ(rows.size(), 3u);
    // The text gives name before number, so "Login#1002#role login" comes back with number 1002
    // and name Login. The empty entry and "bad", which has no number, yield no row, leaving three
    // of five.
    EXPECT_EQ(rows[0].AgreementNum + " " + rows[0].AgreementName + " " + rows[0].AgreementNotes,
              "1002 Login role login");
    EXPECT_EQ(rows[1].AgreementName, "Move");
    EXPECT_EQ(rows[1].AgreementNotes, "无注释");
    // Four fields do not fit the name, number, notes form, so "a" is not taken as the notes and
    // the default stands.
    EXPECT_EQ(rows[2].AgreementNotes, "无注释");
    // Breaks nested in breaks leave none behind.
    const std::vector<SendRequestPo> nested = SendRequestViewProxy::ParseRows("Lk\r\r\n\n#10\r\r\n\n01");
    ASSERT_EQ(nested.size(), 1u);
    EXPECT_EQ(nested[0].AgreementName, "Lk");
    // Removing the inner "\r\n" of "\r\r\n\n" joins the outer two into a new pair, so one pass
    // would not be enough to join "10" and "01".
    EXPECT_EQ(nested[0].AgreementNum, "1001");
}

TEST_F(DevToolsTest, ParameterValuesReadByTheirTypeOrAreRefused) {
    struct Case {
        const char* text;
        const char* type;
        bool ok;
    };
    // Limits decide as much as spelling: 40000 is above a short's 32767, while 99999999999 passes
    // because long has 64 bits. An unknown type name is accepted like a string.
    const Case cases[] = {{"5", "int", true},      {"5x", "int", false},     {"300", "byte", false},
                          {"255", "byte", true},   {"-1", "byte", false},    {"40000", "short", false},
                          {"1.5", "float", true},  {"nan", "double", false}, {"99999999999", "long", true},
                          {"abc", "string", true}, {"abc", "other", true},   {"", "int", false}};
    for (const Case& c : cases)
        EXPECT_EQ(SendRequestViewMediator::ValueOf(c.text, c.type).has_value(), c.ok)
            << c.text << " " << c.type;
}

// G opens the sender and G again closes it; 5 (int), 7 (byte) and "abc" (string) go out in order.
TEST_F(DevToolsTest, SenderWritesEachParameterByItsType) {
    Press(host::KeyCode::G);
    Seconds(0.5);
    SendRequestView* view = sender().View();
    ASSERT_NE(view, nullptr);
    ASSERT_GE(view->paramNumList.size(), 3u);
    EXPECT_EQ(view->paramNumTypeList[0]->GetText(), "int");
    // The built-in "myText" rows, drawn number first; a row's number fills the request field.
    std::vector<std::string> shown;
    for (host::GameObject* cell : view->Rows().Cells())
        if (auto* item = cell->GetComponent<sendRequestItem>()) shown.push_back(item->nameText->text);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], "1002 Login 角色登录");
    EXPECT_EQ(shown.back(), "7003 BagUnlock 无注释");
    capture->SendNotification(N::UI_SENDREQUEST_SETINPUTREQUEST, std::string("20100"));
    EXPECT_EQ(view->requestInputField->GetText(), "20100");
    view->requestInputField->SetText("1234");
    view->paramNumList[0]->SetText("5");
    view->paramNumList[1]->SetText("7");
    view->paramNumTypeList[1]->SetText("byte");
    view->paramNumList[2]->SetText("abc");
    view->paramNumTypeList[2]->SetText("string");
    sender().SendRequest();
    std::vector<Bytes> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // The id 1234 is 0x04D2, low byte first; 5 takes four bytes, 7 one, and the string a two-byte
    // length of 3 before its letters.
    EXPECT_EQ(realm::Hex(sent[0]),
              realm::Hex(Bytes{0xD2, 0x04, 0x05, 0x00, 0x00, 0x00, 0x07, 0x03, 0x00, 'a', 'b', 'c'}));
    // A value that does not read as its type, a missing id and an id that is no number.
    view->paramNumList[1]->SetText("700");
    sender().SendRequest();
    view->paramNumList[1]->SetText("7");
    view->requestInputField->SetText("");
    sender().SendRequest();
    view->requestInputField->SetText("12a");
    sender().SendRequest();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Tips().size(), 3u);
    Press(host::KeyCode::G);
    Seconds(0.5);
    EXPECT_EQ(sender().View(), nullptr);
}
