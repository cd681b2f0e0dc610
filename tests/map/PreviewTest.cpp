/*
 * Checks the rules behind the menu's preview without a facade or a view: cutting text, wording
 * ages, classing signatures and posts, and choosing between the two. The last test feeds the
 * reader of the circle's JSON answers malformed and odd input, since its records are what the
 * choice works on.
 */
#include <gtest/gtest.h>

#include <string>

#include "features/circle/service/CircleAnswers.h"
#include "map/operation/RoleOperationMediator.h"
#include "map/operation/RoleOperationView.h"

namespace {

TEST(PreviewTest, SeventeenCharactersShowSixteenAndAnEllipsis) {
    // Sixteen is the last length shown whole. The ellipsis is a single character added behind the
    // sixteen, not counted in them.
    EXPECT_EQ(RoleOperationView::SetShowCount("一二三四五六七八九十一二三四五六七", 16),
              "一二三四五六七八九十一二三四五六…");
    EXPECT_EQ(RoleOperationView::SetShowCount("一二三四五六七八九十一二三四五六", 16),
              "一二三四五六七八九十一二三四五六");
    EXPECT_EQ(RoleOperationView::SetShowCount("", 16), "");
}

TEST(PreviewTest, AgesAreFieldByFieldDifferences) {
    // 2027-03-15 12:30:30 on the device; entries in server seconds from 1970-01-01 08:00:00.
    const std::int64_t now = 1805113830;
    // Entries lag the device's clock by eight hours, so each case takes this off before its age.
    const std::int64_t offset = 8 * 3600;
    // The largest differing calendar field decides, not the elapsed time: 13 hours back is 23:30
    // on the day before, hence one day. Forty days back is 3 February, one month; 400 days back
    // falls in 2026, one year.
    const std::pair<std::int64_t, const char*> cases[] = {
        {now - offset - 20, "1分钟内"},       {now - offset - 5 * 60, "5分钟前"},
        {now - offset - 3 * 3600, "3小时前"}, {now - offset - 13 * 3600, "1天前"},
        {now - offset - 40 * 86400, "1月前"}, {now - offset - 400 * 86400, "1年前"},
    };
    for (const auto& [entry, text] : cases) EXPECT_EQ(RoleOperationView::GenerateShowTime(entry, now), text);
}

TEST(PreviewTest, KindsOfSignaturesAndPosts) {
    SignInfoVO sign;
    EXPECT_EQ(RoleOperationMediator::SignKind(std::nullopt), 0);
    EXPECT_EQ(RoleOperationMediator::SignKind(sign), 0);
    sign.words = "hi";
    EXPECT_EQ(RoleOperationMediator::SignKind(sign), 1);
    sign.sighAddr = "k";
    EXPECT_EQ(RoleOperationMediator::SignKind(sign), 3);
    CircleContentVO post;
    // "0" stands for no photos, so it adds nothing to the kind.
    post.sayInfoVo.photos = "0";
    EXPECT_EQ(RoleOperationMediator::SayKind(post), 0);
    post.sayInfoVo.photos = "g|1,k|2";
    EXPECT_EQ(RoleOperationMediator::SayKind(post), 2);
    post.sayInfoVo.voice = "v";
    post.sayInfoVo.words = "w";
    // The parts add up: photos alone gave 2, voice and words bring the other 5.
    EXPECT_EQ(RoleOperationMediator::SayKind(post), 7);
}

TEST(PreviewTest, TheNewerOneShowsAndTheSignatureWinsATie) {
    RoleOperationMediator menu;
    SignInfoVO sign;
    sign.words = "签名";
    sign.dateTime = 100;
    CircleContentVO post;
    post.sayInfoVo.words = "说说";
    // The signature is dated 100. A post at 100 or 99 loses to it, and one at 101 wins; a post of
    // words alone shows as type 4.
    const std::pair<std::int64_t, int> cases[] = {{100, 1}, {99, 1}, {101, 4}};
    for (const auto& [postTime, shown] : cases) {
        post.sayInfoVo.time = postTime;
        // Cleared before every pair, so the answers of the round before do not count into this
        // one.
        menu.m_count = 0;
        menu.GetSignWords(sign);
        menu.GetSayContent(post);
        EXPECT_EQ(menu.m_showType, shown) << postTime;
    }
    menu.m_count = 0;
    // The answers come in the opposite order here, and with both empty no preview is chosen.
    menu.GetSayContent(std::nullopt);
    menu.GetSignWords(std::nullopt);
    EXPECT_EQ(menu.m_showType, 0);
}

TEST(PreviewTest, CircleAnswersReadWithoutThrowing) {
    EXPECT_FALSE(CircleAnswers::ReadSignInfo("not json"));
    EXPECT_FALSE(CircleAnswers::ReadSignInfo("[1,2]"));
    EXPECT_FALSE(CircleAnswers::ReadSignInfo(std::string(CircleAnswers::kMaxBody + 1, ' ')));
    // A refused request is still a readable answer: a record comes back, but its words are left
    // empty.
    EXPECT_EQ(CircleAnswers::ReadSignInfo(R"({"success":"false","words":"x"})")->words, "");
    const auto sign = CircleAnswers::ReadSignInfo(
        R"({"success":"true","words":"好","time":"7","dateTime":99,"roleId":[1]})");
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->words, "好");
    EXPECT_EQ(sign->time, 7);
    EXPECT_EQ(sign->dateTime, 99);
    EXPECT_EQ(sign->roleId, 0);
    EXPECT_EQ(CircleAnswers::ReadLastSay(R"({"say":"blank"})")->sayInfoVo.words, "");
    EXPECT_EQ(
        CircleAnswers::ReadLastSay(R"({"say":{"words":"w","time":"99999999999999999999"}})")->sayInfoVo.time,
        0);
}

}  // namespace
