/*
 * Holds the table that links a task's column names to its members, and the function that reads
 * tasks from XML text. Both are static, so neither needs an existing task. The table covers the
 * task's texts, level limits, conditions, awards, NPCs and display settings, while the reading
 * itself is left to the XmlParseRecords template.
 */
#include "core/records/NewTaskPo.h"

#include "core/records/XmlParse.h"

const DataFields<NewTaskPo>& NewTaskPo::Fields() {
    // A function-local static is created when first asked for, so even code that runs during the
    // set-up of other globals finds it complete. Names such as para1, para2 and para3 or
    // taskDropId and taskDropId2 are easy to cross: a key paired with the wrong member still
    // compiles and puts the value in the wrong place.
    static const DataFields<NewTaskPo> fields{
        {"name", &NewTaskPo::name},
        {"taskDesc", &NewTaskPo::taskDesc},
        {"taskMode", &NewTaskPo::taskMode},
        {"quality", &NewTaskPo::quality},
        {"minLv", &NewTaskPo::minLv},
        {"maxLv", &NewTaskPo::maxLv},
        {"career", &NewTaskPo::career},
        {"noticeId", &NewTaskPo::noticeId},
        {"taskStartDialog", &NewTaskPo::taskStartDialog},
        {"taskEndDialog", &NewTaskPo::taskEndDialog},
        {"taskAwardId", &NewTaskPo::taskAwardId},
        {"taskDropId", &NewTaskPo::taskDropId},
        {"taskDropId2", &NewTaskPo::taskDropId2},
        {"taskAwardicon", &NewTaskPo::taskAwardicon},
        {"iconAwardID", &NewTaskPo::iconAwardID},
        {"taskType", &NewTaskPo::taskType},
        {"taskCondition", &NewTaskPo::taskCondition},
        {"taskCondtionNum", &NewTaskPo::taskCondtionNum},
        {"para1", &NewTaskPo::para1},
        {"para2", &NewTaskPo::para2},
        {"para3", &NewTaskPo::para3},
        {"popLineEvt", &NewTaskPo::popLineEvt},
        {"showtext", &NewTaskPo::showtext},
        {"activeLv", &NewTaskPo::activeLv},
        {"activeExp", &NewTaskPo::activeExp},
        {"activeTasks", &NewTaskPo::activeTasks},
        {"isAuto", &NewTaskPo::isAuto},
        {"isAutoSubmit", &NewTaskPo::isAutoSubmit},
        {"isAutoExec", &NewTaskPo::isAutoExec},
        {"startNpcId", &NewTaskPo::startNpcId},
        {"endNpcId", &NewTaskPo::endNpcId},
        {"HuoDongID", &NewTaskPo::HuoDongID},
        {"storyID", &NewTaskPo::storyID},
        {"remember", &NewTaskPo::remember},
        {"showNpcList", &NewTaskPo::showNpcList},
        {"canGiveUp", &NewTaskPo::canGiveUp},
        {"changeResource", &NewTaskPo::changeResource},
        {"followNpcId", &NewTaskPo::followNpcId},
        {"flyWay", &NewTaskPo::flyWay},
        {"knightIslandRate", &NewTaskPo::knightIslandRate},
        {"showFinish", &NewTaskPo::showFinish},
        {"workIcon", &NewTaskPo::workIcon},
        {"buffId", &NewTaskPo::buffId},
        {"workAnimationId", &NewTaskPo::workAnimationId},
        {"isWorkHide", &NewTaskPo::isWorkHide},
        {"workEff", &NewTaskPo::workEff},
        {"workActionEff", &NewTaskPo::workActionEff},
        {"workResId", &NewTaskPo::workResId},
        {"npcHideList", &NewTaskPo::npcHideList},
        {"orderNum", &NewTaskPo::orderNum},
        {"Camp", &NewTaskPo::Camp},
        {"CampScene", &NewTaskPo::CampScene},
        {"isNoticeAuto", &NewTaskPo::isNoticeAuto},
        {"isShowTask", &NewTaskPo::isShowTask},
    };
    return fields;
}

// Names NewTaskPo explicitly because the template cannot deduce the row type from a string
// argument.
std::vector<NewTaskPo> NewTaskPo::XmlParse(const std::string& text) {
    return XmlParseRecords<NewTaskPo>(text);
}
