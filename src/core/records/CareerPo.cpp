#include "core/records/CareerPo.h"

#include "core/records/XmlParse.h"

const DataFields<CareerPo>& CareerPo::Fields() {
    static const DataFields<CareerPo> fields{
        {"name", &CareerPo::name},
        {"sex", &CareerPo::sex},
        {"attactType", &CareerPo::attactType},
        {"defaultModel", &CareerPo::defaultModel},
        {"defaultWeapon", &CareerPo::defaultWeapon},
        {"equip", &CareerPo::equip},
        {"icon", &CareerPo::icon},
        {"mainAtb", &CareerPo::mainAtb},
        {"initAtb", &CareerPo::initAtb},
        {"lvUpAtb", &CareerPo::lvUpAtb},
        {"armEffect", &CareerPo::armEffect},
        {"savvyEffect", &CareerPo::savvyEffect},
        {"bodyEffect", &CareerPo::bodyEffect},
        {"breathingEffect", &CareerPo::breathingEffect},
        {"boneEffect", &CareerPo::boneEffect},
        {"CareerPosition", &CareerPo::CareerPosition},
        {"careerIntroduce", &CareerPo::careerIntroduce},
        {"careerAtb", &CareerPo::careerAtb},
        {"skillPriority", &CareerPo::skillPriority},
        {"attackDistance", &CareerPo::attackDistance},
        {"rollSkillId", &CareerPo::rollSkillId},
        {"tipspos", &CareerPo::tipspos},
        {"createTeXiao1", &CareerPo::createTeXiao1},
        {"createTeXiao2", &CareerPo::createTeXiao2},
        {"sunPos", &CareerPo::sunPos},
        {"facilityvalue", &CareerPo::facilityvalue},
        {"createModel", &CareerPo::createModel},
        {"adviseSoulStoenSuit", &CareerPo::adviseSoulStoenSuit},
        {"position", &CareerPo::position},
        {"rotation", &CareerPo::rotation},
        {"positionC", &CareerPo::positionC},
        {"CrotationC", &CareerPo::CrotationC},
        {"editImageRole", &CareerPo::editImageRole},
        {"editImageCam", &CareerPo::editImageCam},
        {"editImageSwitch", &CareerPo::editImageSwitch},
        {"createCharacter", &CareerPo::createCharacter},
        {"isOpen", &CareerPo::isOpen},
    };
    return fields;
}

std::vector<CareerPo> CareerPo::XmlParse(const std::string& text) { return XmlParseRecords<CareerPo>(text); }
