/*
 * Fills one grade row of the school challenge from a fixed table of names, time limits and icons,
 * and later from the challenge's progress. SetItem has to come first: it stores the grade by which
 * SetMedalTime picks its limits, and the pass total that ShowProgress writes. The mediator reads
 * back title and holdsGold to fill its headings and unlock the next grade.
 */
#include "features/dungeons/school/SchoolChallengeGradeItemView.h"

#include "features/dungeons/school/SchoolChallengeItemView.h"
#include "features/dungeons/school/SchoolChallengeVO.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "ui/screen/ScreenFor.h"

namespace {

struct GradeLook {
    const char* name;
    const char* gold;
    const char* silver;
    std::int32_t passes;
    const char* title;
    const char* icon;
    std::int32_t silverLimit;
    std::int32_t goldLimit;
};

// Limits are in seconds and must match the times in the texts: 30:00 is 1800 and 50:00 is 3000.
// Any grade other than 3 or 2 gets the grand master's row.
GradeLook LookOf(std::int32_t grade) {
    switch (grade) {
        case 3:
            return {"师门首席", "金牌 挑战耗时30:00以内", "银牌 挑战耗时50:00以内", 4, "战胜全部首席可获得铜牌",
                    "firstIcon", 3000, 1800};
        case 2:
            return {"师门导师", "金牌 挑战耗时15:00以内", "银牌 挑战耗时25:00以内", 3, "首席挑战获得金牌后解锁",
                    "teacherIcon", 1500, 900};
        default:
            return {"师门宗师", "金牌 挑战耗时7:30以内", "银牌 挑战耗时12:30以内", 1, "导师挑战获得金牌后解锁",
                    "professionIcon", 750, 450};
    }
}

}  // namespace

void SchoolChallengeGradeItemView::OnBound() {
    helpTip->SetActive(false);
    const host::Handle<SchoolChallengeGradeItemView> self(this);
    BindClick(btn_describe, self, &SchoolChallengeGradeItemView::OpenHelpTip);
    BindClick(btn_helpClose, self, &SchoolChallengeGradeItemView::CloseHelpTip);
}

void SchoolChallengeGradeItemView::SetItem(std::int32_t index, host::ToggleGroup& group,
                                           std::function<void(bool on)> onChange) {
    // The widget pointers are null until bound, so this comes before their first use.
    Bind();
    grade = index;
    tog_change->group = host::Handle<host::ToggleGroup>(&group);
    group.Register(*tog_change);
    // Each SetItem call adds another listener, so a second call on the same row would make the
    // handler run twice per change.
    tog_change->onValueChanged.AddListener([this, onChange = std::move(onChange)](bool on) {
        img_toggleBg->sprite = screen_parts::Sprite(kSheet, on ? "challegeBoxS" : "challengeBoxUnS");
        if (onChange) onChange(on);
    });
    // Starts the row unselected without running the listener above, so onChange hears nothing
    // during setup.
    tog_change->SetIsOnWithoutNotify(false);
    const GradeLook look = LookOf(index);
    txt_tipTitle->text = look.name;
    txt_grade->text = look.name;
    txt_tipGold->text = look.gold;
    txt_tipSilver->text = look.silver;
    txt_tipCopper->text = "铜牌 通关所有挑战";
    passTotal = look.passes;
    title = look.title;
    img_grade->sprite = screen_parts::Sprite(kSheet, look.icon);
}

void SchoolChallengeGradeItemView::ShowProgress(const SchoolChallengeVO& vo, const std::string& unfinishedTitle) {
    Bind();
    unlock->SetActive(true);
    locked->SetActive(false);
    img_medal->GetGameObject().SetActive(true);
    // Finished is judged by the challenge's own m_passSum, while the unfinished count below shows
    // passTotal from LookOf; a change to the number of opponents has to reach both.
    if (vo.m_currentPass() == vo.m_passSum) {
        pass->SetActive(true);
        unPass->SetActive(false);
        txt_passNum->text = SchoolChallengeItemView::TimeText(vo.m_totalTime());
        // Sets the medal, holdsGold and title from the time, which is why unfinishedTitle is not
        // used on this path.
        SetMedalTime(vo.m_totalTime());
        return;
    }
    pass->SetActive(false);
    unPass->SetActive(true);
    txt_unPassNum->text = std::to_string(vo.m_currentPass()) + "/" + std::to_string(passTotal);
    img_medal->sprite = screen_parts::Sprite(kSheet, "ironMedal");
    title = unfinishedTitle;
}

void SchoolChallengeGradeItemView::SetMedalTime(std::int32_t totalTime) {
    const GradeLook look = LookOf(grade);
    holdsGold = false;
    // Both limits are inclusive. For grade 2, 900 seconds is gold, 901 to 1500 silver and 1501
    // copper.
    if (totalTime <= look.goldLimit) {
        img_medal->sprite = screen_parts::Sprite(kSheet, "goldMedal");
        title = "已获得金牌，冲击排行吧！";
        holdsGold = true;
    } else if (totalTime <= look.silverLimit) {
        img_medal->sprite = screen_parts::Sprite(kSheet, "silverMedal");
        title = "已获得银牌，冲击排行吧！";
    } else {
        img_medal->sprite = screen_parts::Sprite(kSheet, "copperMedal");
        title = "已获得铜牌，冲击排行吧！";
    }
}

void SchoolChallengeGradeItemView::OpenHelpTip() {
    Bind();
    // The first opening lifts the tip under the screen's root, so that it draws above the lists.
    if (!tipMoved) {
        tipMoved = true;
        host::GameObject* root = &btn_helpClose->GetGameObject();
        // Starts at the close button inside the tip, so the first two steps reach the tip and the
        // row, and up to three more go above it; a shorter chain stops at its top. The climb is
        // done once, because from the lifted tip the same count would end somewhere else.
        for (int level = 0; level < 5 && root->Parent(); ++level) root = root->Parent();
        helpTip->SetParent(root);
    }
    helpTip->SetActive(true);
}

void SchoolChallengeGradeItemView::CloseHelpTip() { helpTip->SetActive(false); }
