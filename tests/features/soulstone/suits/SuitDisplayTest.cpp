// The suit widgets: the recommended-suit row (bar, count, lock, part lines two to a line, reused),
// the codex and stage looks of the suit button with its stars, and the square button, each with
// its click.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/soulstone/SoulStoneFixture.h"
#include "features/soulstone/suits/SuitCommponentBtn.h"
#include "features/soulstone/suits/SuitContent.h"
#include "features/soulstone/suits/SuitSquareBtn.h"
#include "host/mvc/Mediator.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"

namespace soulstone_test {
namespace suit_display_test {
namespace {

// The assertion returns from this helper only, so the calling test carries on after a null button.
void Press(host::Button* button) {
    ASSERT_NE(button, nullptr);
    PointerClickListener::Get(button->GetGameObject()).onClick(&button->GetGameObject());
}

// Hears the codex opening the suit row asks for.
class CodexEar : public host::Mediator {
public:
    // The mediator keeps a reference, so the caller's vector must outlive every notification it
    // hears.
    explicit CodexEar(std::vector<std::int32_t>& heard) : host::Mediator("CodexEar"), heard_(heard) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {N::OPEN_SOULSTONE_POKEDEX};
    }
    void HandleNotification(const host::Notification& n) override {
        // A body of another type, or none, gives null and records nothing, so an entry also proves
        // that the suit id was sent as std::int32_t.
        if (const auto* suit = n.BodyAs<std::int32_t>()) heard_.push_back(*suit);
    }

private:
    std::vector<std::int32_t>& heard_;
};

// Makes a suit whose first worn parts are in place and which is unlocked only when all are.
// Suit(301, 4, 2) has affixes 3001 to 3004 with the first two worn, and is locked. The rank is 2
// throughout.
SoulStoneSuitAffixVO Suit(std::int32_t id, int parts, int worn) {
    SoulStoneSuitAffixVO vo;
    vo.Id = id;
    vo.Rank = 2;
    vo.SuitIcon = "suit_" + std::to_string(id);
    vo.SuitName = "青龙";
    vo.SuitInfo = "青龙之力";
    vo.SuitCount = parts;
    vo.HaveSuitPartCount = worn;
    vo.UnLockSuit = worn == parts;
    for (int p = 0; p < parts; ++p)
        vo.SuitAffixList.push_back({3001 + p, "青龙·" + std::to_string(p + 1), p < worn});
    return vo;
}

class SuitDisplayTest : public SoulStoneTest {
protected:
    void SetUp() override {
        SoulStoneTest::SetUp();
        // Drops what the base set-up sent, so a test starts with nothing heard.
        capture->ClearHeard();
    }
};

TEST_F(SuitDisplayTest, ASuitRowShowsItsProgressAndGrowsByItsPartLines) {
    auto& object = host::GameObject::Create("SuitContent");
    auto& rect = object.GetOrAddComponent<host::RectTransform>();
    // The height of 140 is the designed one that the row grows from, and each line of parts adds
    // the 30 set on SuitGroup below.
    rect.SetSizeDelta({340, 140});
    auto& row = object.AddComponent<SuitContent>();
    row.Bind();
    row.SuitGroup->GetOrAddComponent<host::RectTransform>().SetSizeDelta({300, 30});

    row.UpdateSuitContent(Suit(301, 4, 2));
    EXPECT_FLOAT_EQ(row.ProgressBar->Value(), 0.5f);
    EXPECT_EQ(row.SuitCount->text, "2/4");
    EXPECT_TRUE(row.LockIcon->GetGameObject().ActiveSelf());
    EXPECT_EQ(row.SuitNmae->text, "青龙");
    EXPECT_EQ(row.SuitInfo->text, "青龙之力");
    EXPECT_EQ(row.SuitIcon->sprite.name, "suit_301");
    // Four parts at two to a line make two lines: 140 + 2 * 30 = 200.
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(340, 140 + 2 * 30));
    ASSERT_EQ(row.SuitGroup->ChildCount(), 4u);
    host::GameObject& second = row.SuitGroup->GetChild(1);
    ASSERT_GE(second.ChildCount(), 3u);
    EXPECT_EQ(second.GetChild(1).GetComponent<host::Text>()->text, "青龙·2");
    // Child 2 of a part line marks a worn part: on for the second part, off for the third, since
    // two of the four are worn.
    EXPECT_TRUE(second.GetChild(2).ActiveSelf());
    EXPECT_FALSE(row.SuitGroup->GetChild(2).GetChild(2).ActiveSelf());

    // Five parts: three lines from the designed height; then three parts reuse the lines.
    row.UpdateSuitContent(Suit(302, 5, 5));
    EXPECT_FALSE(row.LockIcon->GetGameObject().ActiveSelf());
    // The growth starts again from 140 and not from the 200 left by the last update, which would
    // give 290 instead of 230.
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(340, 140 + 3 * 30));
    row.UpdateSuitContent(Suit(303, 3, 0));
    // The five part objects made earlier are kept and the two spare ones hidden, so repeated
    // updates do not pile up children.
    EXPECT_EQ(row.SuitGroup->ChildCount(), 5u);
    std::vector<bool> shown;
    for (std::size_t i = 0; i < row.SuitGroup->ChildCount(); ++i)
        shown.push_back(row.SuitGroup->GetChild(i).ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_FLOAT_EQ(row.ProgressBar->Value(), 0.0f);

    // A tap opens the codex on the suit.
    std::vector<std::int32_t> codex;
    capture->RegisterMediator(std::make_unique<CodexEar>(codex));
    Press(row.SuitBtn);
    // The row was last filled with 303, so the tap must send that suit and not one shown before.
    EXPECT_EQ(codex, (std::vector<std::int32_t>{303}));
}

TEST_F(SuitDisplayTest, ASuitButtonInTheStageLookLightsAStarPerStage) {
    auto& button = host::GameObject::Create("SuitCommponentBtn").AddComponent<SuitCommponentBtn>();
    // Each pair holds a stage and the number of stars it should light.
    for (const auto& [stage, lit] : {std::pair{0, 0}, {2, 2}, {3, 3}}) {
        SCOPED_TRACE(stage);
        // The stage comes from the model's record and not from the suit passed in, so it must be
        // set before the button is updated.
        model->StageRecordOf(301)->Stage = stage;
        // The last argument picks the look: 2 for the stage look, 1 for the codex look used
        // further down.
        button.UpdateSuitCommponent(Suit(301, 3, 1), 2);
        int count = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            // All three star objects stay visible in this look; the stage shows only in how many
            // of their lit images are active.
            EXPECT_TRUE(button.StarList[k]->ActiveSelf());
            ASSERT_NE(button.LitStar(k), nullptr);
            count += button.LitStar(k)->ActiveSelf();
        }
        EXPECT_EQ(count, lit);
        // The suit has one part of three and is still locked, so the lock is hidden because of the
        // look and not because of the suit's state.
        EXPECT_FALSE(button.Lock->ActiveSelf());
        EXPECT_FALSE(button.SuitNum->GetGameObject().ActiveSelf());
        EXPECT_FALSE(button.Recommend->ActiveSelf());
    }
    // The codex look: the lock and the worn count, no stars.
    button.UpdateSuitCommponent(Suit(301, 3, 1), 1);
    EXPECT_TRUE(button.Lock->ActiveSelf());
    EXPECT_TRUE(button.SuitNum->GetGameObject().ActiveSelf());
    EXPECT_EQ(button.SuitNum->text, "1/3");
    // The same button last showed three lit stars, so the switch of look has to hide them again.
    for (host::GameObject* star : button.StarList) EXPECT_FALSE(star->ActiveSelf());
    EXPECT_EQ(button.SuitId, 301);
    EXPECT_EQ(button.Rank, 2);
    button.UpdateSelect(true);
    EXPECT_TRUE(button.Select->ActiveSelf());

    // Without a callback a click does nothing; with one it gets the suit.
    Press(button.ChooseBtn);
    std::vector<std::int32_t> chosen;
    button.ChooseBtnCallBack = [&](std::int32_t id) { chosen.push_back(id); };
    Press(button.ChooseBtn);
    EXPECT_EQ(chosen, (std::vector<std::int32_t>{301}));
}

TEST_F(SuitDisplayTest, TheSquareButtonShowsTheSuitAndCallsBack) {
    auto& square = host::GameObject::Create("SuitSquareBtn").AddComponent<SuitSquareBtn>();
    square.UpdateSuitBtn(Suit(302, 1, 0));
    EXPECT_EQ(square.SuitId, 302);
    EXPECT_EQ(square.Rank, 2);
    EXPECT_EQ(square.Name->text, "青龙");
    EXPECT_EQ(square.Icon->sprite.atlas, "SpriteSheet/icon");
    EXPECT_EQ(square.Icon->sprite.name, "suit_302");
    square.UpdateSelect(true);
    EXPECT_TRUE(square.Select->ActiveSelf());
    square.UpdateSelect(false);
    // Selecting is undone by the same call, so a list can move its mark from one button to
    // another.
    EXPECT_FALSE(square.Select->ActiveSelf());
    // No callback is set yet, so this press must pass without effect; the single entry below comes
    // from the second press.
    Press(square.SuitBtn);
    std::vector<std::int32_t> chosen;
    square.SuitBtnCallBack = [&](std::int32_t id) { chosen.push_back(id); };
    Press(square.SuitBtn);
    EXPECT_EQ(chosen, (std::vector<std::int32_t>{302}));
}

}  // namespace
}  // namespace suit_display_test
}  // namespace soulstone_test
