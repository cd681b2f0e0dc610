// "Locate me" on the personal page against the realm's IP-location service on 127.0.0.1: the
// located province and city select the entries whose first two characters match, in both pairs
// of lists; a failed lookup changes nothing.

#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <thread>

#include "PersonalPageFixture.h"
#include "core/http/HttpUtility.h"
#include "features/sworn/mentorship/AddressTool.h"
#include "host/http/HttpClient.h"
#include "realm/net/TlsServer.h"
#include "realm/sworn/LocationService.h"

namespace personal_test {
namespace {

// Adds a real TLS lookup to the page fixture. The service presents an identity made in SetUp, the
// HTTP client is given that identity's PEM file as its CA, and AddressTool is pointed at the
// service. The place is 四川省, 成都市 until a test sets another.
class PersonalLocateTest : public PersonalPageTest {
protected:
    static constexpr const char* kKey = "0123456789abcdefghijABCDEFGHIJ42";

    void SetUp() override {
        PersonalPageTest::SetUp();
        host::GameObject::Create("Startup").AddComponent<HttpUtility>();
        std::string error;
        identity = realm::TlsIdentity::Make(error);
        ASSERT_TRUE(identity) << error;
        // The process id in the name keeps test processes that run at the same time from
        // overwriting or removing each other's file.
        caFile = std::filesystem::path(testing::TempDir()) /
                 ("personal-ca-" + std::to_string(::getpid()) + ".pem");
        ASSERT_TRUE(identity->WritePem(caFile, error)) << error;
        host::HttpClient::SetDefaultCaFile(caFile.string());
        location.SetKey(kKey);
        location.SetPlace({"四川省", "成都市", 75, "104.06", "30.67"});
        ASSERT_TRUE(location.Start(error, identity)) << error;
        // These are static members, so they are set again for each test, and only after Start has
        // succeeded and the service has an address to give.
        AddressTool::base = location.BaseUrl();
        AddressTool::key = host::Secret(kKey);
    }
    void TearDown() override {
        location.Stop();
        // The CA path is static and outlives the fixture, so it is cleared before the file it
        // names is removed.
        host::HttpClient::SetDefaultCaFile("");
        std::filesystem::remove(caFile);
        PersonalPageTest::TearDown();
    }
    // The answer arrives over a socket in real time, while the page moves only by frames, so each
    // round steps one frame and then sleeps 2 ms. The condition is tested before the first frame;
    // after 20 seconds without it the result is false.
    template <class Done>
    bool FramesUntil(Done done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    std::shared_ptr<const realm::TlsIdentity> identity;
    std::filesystem::path caFile;
    realm::LocationService location;
};

TEST_F(PersonalLocateTest, TheLocatedPlaceSelectsItsEntriesInBothPairsOfLists) {
    FPersonInfoView* page = Open();
    ASSERT_NE(page, nullptr);
    page->m_getLocalPos->onClick.Invoke();
    // The provinces are listed as 北京, 广东, 浙江, 四川, so 四川省 selects index 3, and 成都市 is index 1 of
    // that province's two cities. Waiting for 1 works because the list does not hold that value
    // before the answer.
    ASSERT_TRUE(FramesUntil([&] { return page->m_chooseCity->Value() == 1; }));
    EXPECT_EQ(location.Located(), 1);
    for (host::Dropdown* province : {page->m_chooseProvince, page->m_chooseHomePro}) {
        EXPECT_EQ(province->Value(), 3);
        EXPECT_EQ(province->Caption(), "四川");
    }
    for (host::Dropdown* city : {page->m_chooseCity, page->m_chooseHomeCity}) {
        EXPECT_EQ(city->Options(), (std::vector<std::string>{"绵阳", "成都"}));
        EXPECT_EQ(city->Value(), 1);
        EXPECT_EQ(city->Caption(), "成都");
    }
    page->m_btnSave->onClick.Invoke();
    EXPECT_EQ(Sent(), (std::vector<Bytes>{Request(
                          "birthday|1970-1-1,liveCity|四川-成都,homeTown|四川-成都,gender|0,tags|", "")}));
}

// The first province already selected still fills both city lists.
TEST_F(PersonalLocateTest, AProvinceOnTheFirstEntryFillsTheCities) {
    // Both matches are at index 0, so no selected value moves. The wait therefore watches the home
    // city list fill, which happens only once the answer has been applied.
    location.SetPlace({"北京市", "北京市", 131, "116.4", "39.9"});
    FPersonInfoView* page = Open();
    ASSERT_NE(page, nullptr);
    page->m_getLocalPos->onClick.Invoke();
    ASSERT_TRUE(FramesUntil([&] { return !page->m_chooseHomeCity->Options().empty(); }));
    EXPECT_EQ(page->m_chooseProvince->Caption(), "北京");
    EXPECT_EQ(page->m_chooseCity->Caption(), "北京");
    EXPECT_EQ(page->m_chooseHomeCity->Caption(), "北京");
}

// The first two rows make the service itself misbehave. The others get a proper answer with no
// match: 西藏 is not in the table, and "四" is one character, too short for a two-character match
// although 四川 begins with it.
TEST_F(PersonalLocateTest, AFailedOrUnmatchedLookupChangesNothing) {
    const struct {
        const char* faults;
        realm::LocationService::Place place;
    } cases[] = {
        {"fail", {}},
        {"junk", {}},
        {"ok", {"西藏", "拉萨", 1, "1", "2"}},
        {"ok", {"四", "成都", 1, "1", "2"}},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(location.ScriptFaults(c.faults));
        location.SetPlace(c.place);
        FPersonInfoView* page = Open();
        ASSERT_NE(page, nullptr);
        // The service counts lookups across all rows, so the wait compares with the count taken
        // just before this click.
        const int before = location.Lookups();
        page->m_getLocalPos->onClick.Invoke();
        ASSERT_TRUE(FramesUntil([&] { return location.Lookups() > before; })) << c.faults;
        // Long enough for the answer to have been read had it changed anything.
        for (int i = 0; i < 100; ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
        EXPECT_EQ(page->m_chooseProvince->Caption(), "外太空") << c.faults << " " << c.place.province;
        EXPECT_TRUE(page->m_chooseCity->Options().empty()) << c.faults << " " << c.place.province;
        // Open returns a view that the mediator still holds, so the page is closed and given two
        // frames to go before the next row opens its own.
        page->m_btnClose->onClick.Invoke();
        Frames(2);
    }
}

}  // namespace
}  // namespace personal_test
