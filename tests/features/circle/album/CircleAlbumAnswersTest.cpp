// The answers of the album, the signatures, the notices, the visitors and the ranking: what each
// stores, what it tells and which tip a failure shows.

#include <gtest/gtest.h>

#include <any>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "core/seam/SeamOverride.h"
#include "features/circle/CircleSeams.h"
#include "features/circle/service/CircleJson.h"
#include "features/circle/service/CircleProxy.h"
#include "host/log/Log.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;

// Feeds literal response bodies straight into the answer handlers of a CircleProxy and compares
// the proxy's public fields, the notifications heard and the tips waiting with what is expected.
// SetUp clears the singletons, hands a fresh proxy to a NotificationCapture built with the names
// of interest, and counts the log messages that report an unreadable answer. Where an answer can
// belong to the player or to somebody else, the proxy's getMyDataOrOtherData flag decides which
// fields are filled, so tests flip it before the call. TearDown undoes the same global state,
// which keeps the tests independent of their order.
class CircleAlbumAnswersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come before the capture and the proxy are built, so that both start on
        // clean singletons.
        TestReset::All();
        DebugUtil::isDebug = true;
        facade = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::UPLOAD_PHOTO_SUC, N::UPDATA_MYSIGN, N::UPDATA_OTHERSIGN, N::DELETE_PHOTOSUC,
            N::CHANGE_AVATORSUC, N::ZAN_HEAD_SUC, N::GTE_PHOTOZANINFO_SUC, N::SEND_SIGNSUC, N::DELETE_SIGNSUC,
            N::UPDATE_MYMESSAGEDATA, N::UPDATE_SEEMEDATA, N::UPDATE_CIRCLE_RANK_DATA});
        facade->RegisterProxy(std::make_unique<CircleProxy>());
        // The proxy was moved into the facade, so this raw pointer owns nothing and is good only
        // while the facade lives.
        proxy = facade->RetrieveProxy<CircleProxy>();
        // The subscriber captures this fixture; TearDown resets the log so that no later message
        // reaches a destroyed fixture.
        host::Log::Subscribe([this](const std::string& message, const std::string&, host::LogType) {
            // With start position 0, rfind can match at index 0 alone, so this is a prefix test: a
            // message that holds the text further in is not counted.
            if (message.rfind("circle: the answer of '", 0) == 0) ++malformed;
        });
    }
    void TearDown() override {
        facade.reset();
        DebugUtil::isDebug = false;
        host::Log::ResetForTests();
        TestReset::All();
    }
    // Names keep the order in which they were heard, so comparing with a list checks the order and
    // the number of notifications as well as their names.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& n : facade->Heard()) names.push_back(n.Name());
        return names;
    }
    // Reads the tips still waiting, oldest state included; a test that compares them per case must
    // reset PopTips between cases.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const auto& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }

    std::unique_ptr<NotificationCapture> facade;
    CircleProxy* proxy = nullptr;
    SeamOverride seams;
    // Runs up over the whole test and is not cleared by ClearHeard, so expectations on it are
    // totals.
    int malformed = 0;
};

// The cover index falls to 0 when the stored text holds one address: "k1" turns 4 into 0, while
// "k1,k2" leaves 4. Success must be the text "true"; the JSON boolean true takes the failure path
// and shows the tip. A success without photoAddr and a body that is no JSON change nothing and
// show no tip.
TEST_F(CircleAlbumAnswersTest, AnUploadOfTheFirstPhotoMakesItTheCover) {
    struct Case {
        const char* body;
        const char* photoAddr;
        int avator;
        std::vector<std::string> heard;
        std::vector<std::string> tips;
    } cases[] = {
        {R"({"success":"true","photoAddr":"k1"})", "k1", 0, {N::UPLOAD_PHOTO_SUC}, {}},
        {R"({"success":"true","photoAddr":"k1,k2"})", "k1,k2", 4, {N::UPLOAD_PHOTO_SUC}, {}},
        {R"({"success":"false","photoAddr":"k1"})", "old", 4, {}, {"上传图片失败"}},
        {R"({"success":true,"photoAddr":"k1"})", "old", 4, {}, {"上传图片失败"}},
        {R"({"success":"true"})", "old", 4, {}, {}},
        {"<html>", "old", 4, {}, {}},
    };
    for (const Case& c : cases) {
        PopTips::ResetForTests();
        // Both values are put back for each body, because an earlier success has already
        // overwritten them and "old" and 4 are the signs that nothing was stored.
        proxy->myPhotoInfo.photoAddr = "old";
        proxy->myPhotoInfo.avator = 4;
        facade->ClearHeard();
        proxy->UploadPhotosSuc(c.body);
        EXPECT_EQ(proxy->myPhotoInfo.photoAddr, c.photoAddr) << c.body;
        EXPECT_EQ(proxy->myPhotoInfo.avator, c.avator) << c.body;
        EXPECT_EQ(Names(), c.heard) << c.body;
        EXPECT_EQ(Tips(), c.tips) << c.body;
    }
}

// Pointers to members let one loop send the same success and failure bodies through several
// handlers. A null tip marks a handler whose refusal is silent.
TEST_F(CircleAlbumAnswersTest, SuccessAnswersTellTheirNotificationAndFailuresTheirTip) {
    using Handler = void (CircleProxy::*)(const std::string&);
    struct Case {
        Handler handler;
        const char* heard;
        const char* tip;  // on failure; none: silence
    } cases[] = {
        {&CircleProxy::deletePhotosSuc, N::DELETE_PHOTOSUC, "删除失败"},
        {&CircleProxy::ChangeAvatorSuc, N::CHANGE_AVATORSUC, "改变封面"},
        {&CircleProxy::PhotoZanSuc, N::ZAN_HEAD_SUC, nullptr},
        {&CircleProxy::SendSignSuc, N::SEND_SIGNSUC, nullptr},
    };
    for (const Case& c : cases) {
        PopTips::ResetForTests();
        facade->ClearHeard();
        (proxy->*c.handler)(R"({"success":"true"})");
        EXPECT_EQ(Names(), std::vector<std::string>{c.heard});
        EXPECT_TRUE(Tips().empty());
        // Dropping the success notification here lets the next check prove that the refusal itself
        // told nothing.
        facade->ClearHeard();
        (proxy->*c.handler)(R"({"success":"false"})");
        EXPECT_TRUE(Names().empty()) << c.heard;
        // The tips were just found empty after the success, so a tip seen here can come only from
        // the refusal.
        EXPECT_EQ(Tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.heard;
    }
}

TEST_F(CircleAlbumAnswersTest, TheAlbumFillsFieldByFieldAndNullChangesNothing) {
    proxy->myPhotoInfo.zan = "kept";
    // The body is the JSON value null, which is valid JSON and must leave the album as it was
    // instead of resetting it.
    proxy->GetPhotoSuc("null");
    EXPECT_EQ(proxy->myPhotoInfo.zan, "kept");
    // The value types are crossed on purpose: roleId arrives as text and is stored as a number,
    // serverId arrives as a number and is stored as text. 9000000001 does not fit in 32 bits, so a
    // narrower roleId would fail the check below.
    proxy->GetPhotoSuc(R"({"roleId":"9000000001","serverId":3,"addrs":"a,b","avator":"1","number3":2})");
    EXPECT_EQ(proxy->myPhotoInfo.roleId, 9000000001);
    EXPECT_EQ(proxy->myPhotoInfo.serverId, "3");
    EXPECT_EQ(proxy->myPhotoInfo.photoAddr, "a,b");
    EXPECT_EQ(proxy->myPhotoInfo.avator, 1);
    EXPECT_EQ(proxy->myPhotoInfo.number3, 2);
    // The body had no zan, and a field that is absent keeps its earlier value.
    EXPECT_EQ(proxy->myPhotoInfo.zan, "kept");
    // From here answers belong to the other player; the player's own addresses must still read
    // "a,b" after "c" has arrived.
    proxy->getMyDataOrOtherData = false;
    proxy->GetPhotoSuc(R"({"addrs":"c"})");
    EXPECT_EQ(proxy->otherPhotoInfo.photoAddr, "c");
    EXPECT_EQ(proxy->myPhotoInfo.photoAddr, "a,b");
    EXPECT_TRUE(facade->Heard().empty());
}

TEST_F(CircleAlbumAnswersTest, AlbumLikesReplaceTheListAndAHalfwayFaultKeepsThoseBefore) {
    // Three default entries give the blank body something to wipe out; the size of 3 afterwards
    // shows that it was ignored.
    proxy->ZanHeadList.resize(3);
    proxy->getPhotoZanInfoSuc("  ");
    EXPECT_EQ(proxy->ZanHeadList.size(), 3u);
    // Each element of the array is itself JSON text, so the inner quotes are escaped and each
    // entry is parsed a second time.
    proxy->getPhotoZanInfoSuc(
        R"(["{\"roleId\":\"5\",\"name\":\"甲\",\"avator\":\"h\"}","{\"roleId\":6,\"level\":\"30\"}"])");
    // Two entries, not five: the answer takes the place of the earlier three.
    ASSERT_EQ(proxy->ZanHeadList.size(), 2u);
    EXPECT_EQ(proxy->ZanHeadList[0].roleId, 5);
    EXPECT_EQ(proxy->ZanHeadList[0].name, "甲");
    EXPECT_EQ(proxy->ZanHeadList[1].level, 30);
    EXPECT_EQ(Names(), std::vector<std::string>{N::GTE_PHOTOZANINFO_SUC});
    facade->ClearHeard();
    // The second entry's roleId is no number. The list was already emptied and 7 stored when
    // reading stops there, so one entry is left, 9 is not reached and no notification goes out,
    // but the fault is logged once.
    proxy->getPhotoZanInfoSuc(R"(["{\"roleId\":7}","{\"roleId\":\"eight\"}","{\"roleId\":9}"])");
    ASSERT_EQ(proxy->ZanHeadList.size(), 1u);
    EXPECT_EQ(proxy->ZanHeadList[0].roleId, 7);
    EXPECT_TRUE(facade->Heard().empty());
    EXPECT_EQ(malformed, 1);
}

TEST_F(CircleAlbumAnswersTest, ASignatureIsReadWhole) {
    // Numbers come both as texts ("1", "7002", "4") and as plain numbers (3, 1767225600), and both
    // forms must give the same kind of field.
    const SignInfoVO sign = CircleProxy::ReadSignInfo(
        R"({"success":"true","id":"1","roleId":"7002","serverId":3,"words":"签名","sighAddr":"v-1","time":"4",)"
        R"("dateTime":1767225600})");
    EXPECT_EQ(sign.id, 1);
    EXPECT_EQ(sign.roleId, 7002);
    EXPECT_EQ(sign.serverId, 3);
    EXPECT_EQ(sign.words, "签名");
    EXPECT_EQ(sign.sighAddr, "v-1");
    EXPECT_EQ(sign.time, 4);
    EXPECT_EQ(sign.dateTime, 1767225600);
    // A refused answer is an empty signature; a success without its fields is malformed.
    EXPECT_EQ(CircleProxy::ReadSignInfo(R"({"success":"false","words":"x"})").words, "");
    // ReadSignInfo throws to its caller, unlike the handlers, which log the fault and carry on.
    EXPECT_THROW(CircleProxy::ReadSignInfo(R"({"success":"true","id":"1"})"), CircleJson::Fault);
    EXPECT_THROW(CircleProxy::ReadSignInfo(R"({"words":"x"})"), CircleJson::Fault);
}

TEST_F(CircleAlbumAnswersTest, WithNobodyWaitingTheSignatureIsThePlayersOrTheOthersAndIsTold) {
    proxy->mySignVoiceInfo.words = "old";
    // A refused answer reads as an empty signature, and that empty one is still stored over "old"
    // and told.
    proxy->GetSignSuc(R"({"success":"false","words":"x"})");
    EXPECT_EQ(proxy->mySignVoiceInfo.words, "");
    ASSERT_EQ(Names(), std::vector<std::string>{N::UPDATA_MYSIGN});
    proxy->getMyDataOrOtherData = false;
    proxy->GetSignSuc(R"({"success":"true","id":1,"roleId":5,"serverId":1,"words":"签名","sighAddr":"",)"
                      R"("time":0,"dateTime":0})");
    EXPECT_EQ(proxy->otherSignVoiceInfo.words, "签名");
    // The captured names were not cleared in between, so the list shows both calls in order.
    EXPECT_EQ(Names(), (std::vector<std::string>{N::UPDATA_MYSIGN, N::UPDATA_OTHERSIGN}));
    // An unreadable body adds no third notification and raises the malformed count instead.
    proxy->GetSignSuc("<html>");
    EXPECT_EQ(Names().size(), 2u);
    EXPECT_EQ(malformed, 1);
}

TEST_F(CircleAlbumAnswersTest, ADeletedSignatureDropsItsVoice) {
    proxy->mySignVoice = std::vector<float>{0.5f};
    proxy->mySignVoiceInfo.sighAddr = "v";
    proxy->mySignVoiceInfo.words = "w";
    // A refusal must leave the samples in place; checking this first proves that the later loss
    // comes from the success.
    proxy->deleteSignSuc(R"({"success":"false"})");
    EXPECT_TRUE(proxy->mySignVoice);
    EXPECT_TRUE(facade->Heard().empty());
    proxy->deleteSignSuc(R"({"success":"true"})");
    EXPECT_FALSE(proxy->mySignVoice);
    EXPECT_EQ(proxy->mySignVoiceInfo.sighAddr, "");
    // Only the samples and the voice address go; the written words of the signature stay.
    EXPECT_EQ(proxy->mySignVoiceInfo.words, "w");
    EXPECT_EQ(Names(), std::vector<std::string>{N::DELETE_SIGNSUC});
}

TEST_F(CircleAlbumAnswersTest, TheVoiceSignatureBytesBecomeSamplesOfThePlayerOrTheOther) {
    std::vector<std::span<const std::uint8_t>::size_type> asked;
    // Replaces the decoder by one that reads each four bytes as a float and notes how many bytes
    // it was given.
    seams.Set(CircleSeams::Instance().voiceSamples, [&](std::span<const std::uint8_t> bytes) {
        asked.push_back(bytes.size());
        // The division rounds down, so a rest of fewer than four bytes yields no sample.
        std::vector<float> samples(bytes.size() / 4);
        // The guard keeps memcpy from being called with the null pointer that an empty vector may
        // return.
        if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 4);
        return samples;
    });
    const float half = 0.5f;
    // The four bytes are the float's own memory, copied in and out in the same byte order, so 0.5
    // comes back exactly and can be compared with equality.
    std::string body(4, '\0');
    std::memcpy(body.data(), &half, 4);
    proxy->getSignSuc(body);
    ASSERT_TRUE(proxy->mySignVoice);
    EXPECT_EQ(*proxy->mySignVoice, std::vector<float>{0.5f});
    proxy->getMyDataOrOtherData = false;
    proxy->getSignSuc(body);
    ASSERT_TRUE(proxy->otherSignVoice);
    // No bytes are no voice.
    proxy->getSignSuc("");
    EXPECT_FALSE(proxy->otherSignVoice);
    // The final 0 shows that the decoder is asked even for an empty body; its empty result is then
    // kept as no voice.
    EXPECT_EQ(asked, (std::vector<std::span<const std::uint8_t>::size_type>{4, 4, 0}));
}

TEST_F(CircleAlbumAnswersTest, NoticesAndVisitorsReplaceTheirListsAndTellThem) {
    // The second notice carries nothing but an id, which is enough: missing fields are not a fault
    // here.
    proxy->GetMyMessageSuc(
        R"([{"id":1,"oppositeName":"乙","oppositeRoleId":"9000000002","type":2,"words":"赞"},{"id":"2"}])");
    ASSERT_EQ(proxy->myCircleMessageList.size(), 2u);
    EXPECT_EQ(proxy->myCircleMessageList[0].oppositeRoleId, 9000000002);
    EXPECT_EQ(proxy->myCircleMessageList[0].words, "赞");
    EXPECT_EQ(proxy->myCircleMessageList[1].id, 2);
    proxy->getSeeMeSuc(R"([{"oppositeRoleId":5,"stepNumber":"3","oppositeName":"丙"}])");
    ASSERT_EQ(proxy->myCircleSeeMeList.size(), 1u);
    EXPECT_EQ(proxy->myCircleSeeMeList[0].stepNumber, 3);
    ASSERT_EQ(facade->Heard().size(), 2u);
    // any_cast to a reference needs the exact stored type and throws otherwise, so these lines
    // also pin down the type that listeners receive.
    EXPECT_EQ(std::any_cast<const std::vector<NoticesInfo>&>(facade->Heard()[0].Body()).size(), 2u);
    EXPECT_EQ(std::any_cast<const std::vector<LookInfo>&>(facade->Heard()[1].Body())[0].oppositeName, "丙");
    // Another shape keeps the lists.
    facade->ClearHeard();
    proxy->GetMyMessageSuc(R"({"id":1})");
    // The bad stepNumber leaves the old visitor list whole, whereas the list of album likes is
    // left partly filled by a bad entry.
    proxy->getSeeMeSuc(R"([{"stepNumber":"many"}])");
    EXPECT_EQ(proxy->myCircleMessageList.size(), 2u);
    EXPECT_EQ(proxy->myCircleSeeMeList.size(), 1u);
    EXPECT_TRUE(facade->Heard().empty());
}

TEST_F(CircleAlbumAnswersTest, TheRankingReadsItsRowsFromTextAndABlankOneIsEmpty) {
    // rankData is an array written as text inside the object, so it needs a parse of its own; the
    // player's numbers beside it may be texts or numbers.
    proxy->getRankSuc(
        R"({"rankData":"[{\"roleId\":5,\"name\":\"甲\",\"score\":\"90\",\"voiceSeconds\":3}]","myRank":"2","myWeekHits":4,"myAllHits":"40"})");
    proxy->getRankSuc(R"({"rankData":"","myRank":0,"myWeekHits":0,"myAllHits":0})");
    // This body differs from the one before by the missing myRank, which makes it malformed: two
    // notifications for three answers, and one fault logged.
    proxy->getRankSuc(R"({"rankData":"","myWeekHits":0,"myAllHits":0})");
    ASSERT_EQ(facade->Heard().size(), 2u);
    // The reference points into the captured notification, so the capture must not be cleared
    // while it is in use.
    const auto& first = std::any_cast<const RankDataVO&>(facade->Heard()[0].Body());
    ASSERT_EQ(first.rankDataList.size(), 1u);
    EXPECT_EQ(first.rankDataList[0].score, 90);
    EXPECT_EQ(first.rankDataList[0].voiceSeconds, 3);
    EXPECT_EQ(first.myRank, 2);
    EXPECT_EQ(first.myAllHits, 40);
    EXPECT_TRUE(std::any_cast<const RankDataVO&>(facade->Heard()[1].Body()).rankDataList.empty());
    EXPECT_EQ(malformed, 1);
}

}  // namespace
