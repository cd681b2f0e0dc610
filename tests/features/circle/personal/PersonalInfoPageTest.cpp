// The personal page over the realm: what it shows of the player's record, the 6102 its save sends
// (pinned with literal bytes), the line of thanks refused by the word filter, and the place lists.

#include <gtest/gtest.h>

#include "PersonalPageFixture.h"
#include "core/net/NetSeams.h"
#include "core/net/TypedRequest.h"
#include "core/seam/SeamOverride.h"
#include "host/log/UserLines.h"
#include "host/widgets/Dropdown.h"
#include "host/widgets/InputFieldLimit.h"
#include "ui/view/InputLimit.h"

namespace personal_test {
namespace {

TEST_F(PersonalPageTest, AnEmptyRecordShowsNowhereAndItsUntouchedSaveSendsTheDefaults) {
    FPersonInfoView* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Caption(page->m_chooseDateView->m_btnShow), "1970年1月1日");
    EXPECT_EQ(page->m_chooseProvince->Caption(), "外太空");
    EXPECT_EQ(page->m_chooseCity->Caption(), "外星球");
    EXPECT_EQ(page->m_chooseHomePro->Caption(), "外太空");
    EXPECT_EQ(page->m_chooseHomeCity->Caption(), "外星球");
    // The captions 外太空 and 外星球 are placeholders outside the option lists; they stand until a place
    // is chosen, and a save sends them as they are.
    EXPECT_EQ(page->m_chooseProvince->Options(), (std::vector<std::string>{"北京", "广东", "浙江", "四川"}));
    EXPECT_EQ(page->m_chooseHomePro->Options(), page->m_chooseProvince->Options());
    EXPECT_TRUE(page->m_sexSecrecy->IsOn());
    EXPECT_TRUE(page->m_btnAddTips->GetGameObject().ActiveSelf()) << "no tag: the add button shows";
    EXPECT_TRUE(Cells(*page->m_tipItemParentNode).empty());

    // Turning off the toggle that was on leaves the request at gender|0, so the save does not
    // depend on the secrecy toggle being on to send 0.
    page->m_sexSecrecy->SetIsOn(false);
    page->m_btnSave->onClick.Invoke();
    const std::vector<Bytes> sent = Sent();
    // This test spells out the whole message, where others build the expected bytes with
    // Request(). A mistake made alike by the page's writer and that helper would still show here.
    ASSERT_EQ(sent.size(), 1u);
    // "birthday|1970-1-1,liveCity|外太空-外星球,homeTown|外太空-外星球,gender|0,tags|", no thanks.
    EXPECT_EQ(sent[0],
              (Bytes{0xD6, 0x17, 0x5A, 0x00, 0x62, 0x69, 0x72, 0x74, 0x68, 0x64, 0x61, 0x79, 0x7C, 0x31,
                     0x39, 0x37, 0x30, 0x2D, 0x31, 0x2D, 0x31, 0x2C, 0x6C, 0x69, 0x76, 0x65, 0x43, 0x69,
                     0x74, 0x79, 0x7C, 0xE5, 0xA4, 0x96, 0xE5, 0xA4, 0xAA, 0xE7, 0xA9, 0xBA, 0x2D, 0xE5,
                     0xA4, 0x96, 0xE6, 0x98, 0x9F, 0xE7, 0x90, 0x83, 0x2C, 0x68, 0x6F, 0x6D, 0x65, 0x54,
                     0x6F, 0x77, 0x6E, 0x7C, 0xE5, 0xA4, 0x96, 0xE5, 0xA4, 0xAA, 0xE7, 0xA9, 0xBA, 0x2D,
                     0xE5, 0xA4, 0x96, 0xE6, 0x98, 0x9F, 0xE7, 0x90, 0x83, 0x2C, 0x67, 0x65, 0x6E, 0x64,
                     0x65, 0x72, 0x7C, 0x30, 0x2C, 0x74, 0x61, 0x67, 0x73, 0x7C, 0x00, 0x00}));
    // The mediator lets go of its view during the click, but the view manager is asked about the
    // page two frames later, once the closing has run through.
    EXPECT_EQ(mediator->view(), nullptr) << "the page closes as the request goes";
    Frames(2);
    EXPECT_FALSE(UIManager::HasView(FPersonInfoView::kAssetName));
}

TEST_F(PersonalPageTest, ARecordFillsTheControlsAndAnUntouchedSaveSendsItBack) {
    Record().birthday = "1990-5-3";
    Record().liveCity = "四川-成都";
    Record().homeTown = "广东-广州";
    // Gender 2 is the women's toggle; 0 goes with secrecy.
    Record().gender = 2;
    Record().thanksWords = "多谢";
    Record().tags = "宅_话痨";
    FPersonInfoView* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Caption(page->m_chooseDateView->m_btnShow), "1990年5月3日");
    EXPECT_EQ(page->m_chooseProvince->Caption(), "四川");
    EXPECT_EQ(page->m_chooseCity->Caption(), "成都");
    EXPECT_EQ(page->m_chooseHomePro->Caption(), "广东");
    EXPECT_EQ(page->m_chooseHomeCity->Caption(), "广州");
    // Filling the page writes the captions and leaves the dropdown's value at 0, which is 北京 in
    // the option list. The save therefore has to read the captions: going by value, it would send
    // 北京 in place of 四川.
    EXPECT_EQ(page->m_chooseProvince->Value(), 0) << "only the captions change";
    EXPECT_TRUE(page->m_sexWomen->IsOn());
    EXPECT_FALSE(page->m_sexSecrecy->IsOn());
    EXPECT_EQ(page->m_msg->GetText(), "多谢");
    EXPECT_EQ(Texts(Cells(*page->m_tipItemParentNode)), (std::vector<std::string>{"宅", "话痨"}));
    EXPECT_FALSE(page->m_btnAddTips->GetGameObject().ActiveSelf());

    page->m_btnSave->onClick.Invoke();
    EXPECT_EQ(Sent(),
              (std::vector<Bytes>{Request(
                  "birthday|1990-5-3,liveCity|四川-成都,homeTown|广东-广州,gender|2,tags|宅_话痨", "多谢")}));
}

// Stored texts that cannot be split as the page reads them, and a gender it has no toggle for.
TEST_F(PersonalPageTest, MalformedStoredTextsReadWithinTheText) {
    // With no dashes there is no month or day, so the whole date falls back to 1970-1-1 and the
    // year 1990 is not kept.
    Record().birthday = "1990";
    // A place without a dash is taken as a province with an empty city. The save puts the dash
    // back, so 四川 is sent as "四川-".
    Record().liveCity = "四川";
    Record().gender = 7;
    FPersonInfoView* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Caption(page->m_chooseDateView->m_btnShow), "1970年1月1日");
    EXPECT_EQ(page->m_chooseProvince->Caption(), "四川");
    EXPECT_EQ(page->m_chooseCity->Caption(), "");
    // No toggle stands for 7, so none is on, and the save then sends gender|0 instead of handing
    // the stored 7 back.
    for (host::Toggle* sex : page->m_chooseSex()) EXPECT_FALSE(sex->IsOn());
    page->m_btnSave->onClick.Invoke();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{Request(
                          "birthday|1970-1-1,liveCity|四川-,homeTown|外太空-外星球,gender|0,tags|", "")}));
}

TEST_F(PersonalPageTest, ASensitiveThanksLineIsClearedAndNothingIsSent) {
    FPersonInfoView* page = Open();
    ASSERT_NE(page, nullptr);
    page->m_msg->SetText("你是坏蛋");
    page->m_btnSave->onClick.Invoke();
    // The filter runs before anything is written: the player gets the tip, the field is emptied
    // and no request leaves.
    EXPECT_EQ(Tips(), std::vector<std::string>{"您输入的感谢语包含非法字符！"});
    EXPECT_EQ(page->m_msg->GetText(), "");
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(mediator->view(), page) << "the page stays open";

    // The second try uses the same page, which shows that a refusal leaves the save button
    // working.
    page->m_msg->SetText("谢谢");
    page->m_btnSave->onClick.Invoke();
    ASSERT_EQ(Sent().size(), 1u);
}

// Thanks typed 40,000 characters long: the field keeps what its request carries, and the save sends
// that much and closes the page.
TEST_F(PersonalPageTest, ThanksTypedPastTheLimitAreCutAndSentWhole) {
    // The default limit is shared by all input fields, so it is set before the page and its field
    // are created.
    host::SetDefaultCharacterLimit(kDefaultInputCharacters);
    FPersonInfoView* page = Open();
    ASSERT_NE(page, nullptr);
    page->m_msg->Type(std::string(40000, 'x'));
    // The typed text is plain ASCII, one byte for each character, so the character limit can also
    // serve as a byte count in the checks below.
    const std::string kept(static_cast<std::size_t>(kDefaultInputCharacters), 'x');
    EXPECT_EQ(page->m_msg->GetText(), kept);
    page->m_btnSave->onClick.Invoke();
    const std::vector<Bytes> sent = Sent();
    // The limit goes back to 0 ahead of the assertions that follow, because a failing ASSERT
    // returns at once and would leave it set for later tests.
    host::SetDefaultCharacterLimit(0);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& request = sent.front();
    // The iterators below step back from the end by the text's size plus two, so a shorter request
    // would put them before its beginning.
    ASSERT_GE(request.size(), kept.size() + 2);
    // The two bytes before the text are its length, low byte first: FF 1F reads as 0x1FFF, or
    // 8191.
    EXPECT_EQ(Bytes(request.end() - static_cast<std::ptrdiff_t>(kept.size() + 2),
                    request.end() - static_cast<std::ptrdiff_t>(kept.size())),
              (Bytes{0xFF, 0x1F}));
    EXPECT_EQ(std::string(request.end() - static_cast<std::ptrdiff_t>(kept.size()), request.end()), kept);
    EXPECT_NE(mediator->view(), page) << "the page closed";
}

// A request the writer refuses (thanks the wire cannot carry, from a field with no limit) is never
// reported as sent: the player sees why, the log names the request, and the page stays open.
TEST_F(PersonalPageTest, ThanksTheRequestCannotCarryAreRefusedWithATipAndThePageStays) {
    SeamOverride seams;
    // The network layer reports a refused request through this seam. Routing it to PopTips puts
    // the text where Tips() can find it.
    seams.Set(NetSeams::Instance().showRefusal, [](const std::string& text) { PopTips::ShowPopTips(text); });
    std::vector<std::string> lines;
    // SetSink returns the sink it replaces, which is kept so that it can be put back. The new one
    // holds a reference to lines and must not outlive this test.
    const host::UserLines::Sink before =
        host::UserLines::SetSink([&lines](const std::string& line) { lines.push_back(line); });
    FPersonInfoView* page = Open();
    ASSERT_NE(page, nullptr);
    // No limit is set in this test, so all 40,000 characters reach the request writer, which has
    // to refuse them itself.
    page->m_msg->SetText(std::string(40000, 'x'));
    page->m_btnSave->onClick.Invoke();
    host::UserLines::SetSink(before);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Tips(), std::vector<std::string>{kRefusedRequestTip});
    EXPECT_EQ(mediator->view(), page) << "the page stays open";
    // Both lines are looked for, since a save that logged the refusal and then went on to report
    // success would pass the first check alone.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "personal info: 6102 not sent"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "personal info: 6102 sent"), lines.end());
}

TEST_F(PersonalPageTest, AProvinceChosenFillsItsOwnCityList) {
    FPersonInfoView* page = Open();
    ASSERT_NE(page, nullptr);
    // The city list stays empty until a province is chosen, even though the city caption already
    // shows a placeholder.
    EXPECT_TRUE(page->m_chooseCity->Options().empty());
    // Index 1 is 广东. Choosing it fills the city list and moves the caption to the first city, so
    // the save below sends 广东-广州 with no city picked by hand.
    page->m_chooseProvince->Choose(1);
    EXPECT_EQ(page->m_chooseCity->Options(), (std::vector<std::string>{"广州", "深圳"}));
    EXPECT_EQ(page->m_chooseCity->Caption(), "广州");
    EXPECT_TRUE(page->m_chooseHomeCity->Options().empty()) << "the home town's list is its own";
    // Index 3 is 四川, whose first city is 绵阳. Choosing city 1 afterwards gives 成都, and the order
    // matters because the city list does not exist before the province is chosen.
    page->m_chooseHomePro->Choose(3);
    EXPECT_EQ(page->m_chooseHomeCity->Options(), (std::vector<std::string>{"绵阳", "成都"}));
    page->m_chooseHomeCity->Choose(1);

    page->m_btnSave->onClick.Invoke();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{Request(
                          "birthday|1970-1-1,liveCity|广东-广州,homeTown|四川-成都,gender|0,tags|", "")}));
}

TEST_F(PersonalPageTest, CloseSendsNothingAndTheNextOpeningIsAFreshPage) {
    Record().liveCity = "四川-成都";
    FPersonInfoView* page = Open();
    ASSERT_NE(page, nullptr);
    // This choice of 浙江 is never saved. The next page shows 四川 again, as it is filled from the
    // record and not from the closed page.
    page->m_chooseProvince->Choose(2);
    // The tag chooser open over the page goes with it.
    const host::Handle<AddPerTipsView> chooser(OpenChooser(*page));
    ASSERT_TRUE(chooser.Get());
    page->m_btnClose->onClick.Invoke();
    Frames(2);
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(UIManager::HasView(FPersonInfoView::kAssetName));
    // The chooser is a child of the page, so destroying the page takes it along without its own
    // close button being used.
    EXPECT_FALSE(chooser.Get());

    FPersonInfoView* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_chooseProvince->Caption(), "四川");
    EXPECT_EQ(again->m_chooseProvince->Value(), 0);
    AddPerTipsView* next = OpenChooser(*again);
    ASSERT_NE(next, nullptr);
    // The new chooser must sit under the new page; a parent remembered from the first opening
    // would already be destroyed.
    EXPECT_EQ(&next->GetGameObject().GetTransform().Parent()->GetGameObject(), &again->GetGameObject());
    EXPECT_EQ(Cells(*next->m_tipParentNode).size(), 25u);
}

TEST_F(PersonalPageTest, TheSwitchFlipsItsLookOnly) {
    FPersonInfoView* page = Open();
    ASSERT_NE(page, nullptr);
    host::GameObject& knob = page->m_switchToggle->GetGameObject();
    page->m_switchToggle->onClick.Invoke();
    // The state lives in the mediator and starts off, so the first click turns it on. The look
    // follows it: the checkmark moves to x 23 when on and to -6 when off, and the background
    // sprite changes with it.
    EXPECT_TRUE(mediator->m_isOn);
    EXPECT_EQ(knob.FindChild("Background")->GetComponent<host::Image>()->sprite.name, "switchOpenBg");
    EXPECT_EQ(knob.FindChild("Checkmark")->GetTransform().LocalPosition(), glm::vec3(23, 0, 0));
    page->m_switchToggle->onClick.Invoke();
    EXPECT_EQ(knob.FindChild("Background")->GetComponent<host::Image>()->sprite.name, "switchCloseBg");
    EXPECT_EQ(knob.FindChild("Checkmark")->GetTransform().LocalPosition(), glm::vec3(-6, 0, 0));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PersonalPageTest, TheCityMapKeepsTheOrderOfFirstRowsAndIsBuiltOnce) {
    // Province P appears in rows 1 and 3 with Q between them. Its cities are gathered under one
    // entry at the place of row 1, giving P with a and c, then Q with b.
    WriteTables({{"CitysPo", Records(R"(<R id="1" province="P" city="a"/><R id="2" province="Q" city="b"/>)"
                                     R"(<R id="3" province="P" city="c"/>)")}});
    // The map is tested on the model itself, with no page opened, so each call that builds or
    // drops it is made here.
    PersonalInfoViewProxy& model = *capture->RetrieveProxy<PersonalInfoViewProxy>();
    model.CreateMapping();
    ASSERT_TRUE(model.cityDic());
    const PersonalInfoViewProxy::CityDic expected{{"P", {"a", "c"}}, {"Q", {"b"}}};
    EXPECT_EQ(*model.cityDic(), expected);

    WriteTables({{"CitysPo", Records(R"(<R id="1" province="Z" city="z"/>)")}});
    // Loaded tables are dropped so that a rebuild would read the new row. Without this, cached
    // rows could produce the old map and hide a second build.
    StaticDataManager::ResetForTests();
    model.CreateMapping();
    EXPECT_EQ(*model.cityDic(), expected) << "a second load keeps the map";
    // Reset is what discards the map; until then CreateMapping leaves the existing one as it is,
    // even when the tables have changed.
    model.Reset();
    EXPECT_FALSE(model.cityDic());
}

}  // namespace
}  // namespace personal_test
