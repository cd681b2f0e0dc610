#include "world/headbar/CharacterInfoBar.h"

void CharacterInfoBar::init() {}
void CharacterInfoBar::initInfoBar() {}
void CharacterInfoBar::update() {}
void CharacterInfoBar::updateBarPos() {}
void CharacterInfoBar::updatePos(const glm::vec3&) {}
void CharacterInfoBar::initHeroBarPos() {}
void CharacterInfoBar::setHorseNameHeight(float) {}
void CharacterInfoBar::setTxtName(const std::string&) {}
void CharacterInfoBar::showOrHideTxtName(bool) {}
void CharacterInfoBar::setOtherIsShow(bool) {}
void CharacterInfoBar::setHpBarIsShow(bool) {}
void CharacterInfoBar::SetCareerVis(bool) {}
void CharacterInfoBar::setCareerIcon(int) {}
void CharacterInfoBar::setTeamIcon(bool) {}
void CharacterInfoBar::showIconByName(const std::string&, bool) {}
void CharacterInfoBar::setCampIcon(int) {}
void CharacterInfoBar::setHpValue(std::int64_t) {}
void CharacterInfoBar::setRobotHpBar() {}
void CharacterInfoBar::setfunctionName(const std::string&) {}
void CharacterInfoBar::setTitleName(int, const std::string&) {}
void CharacterInfoBar::setTitleName(const std::string&, const std::string&) {}
bool CharacterInfoBar::CheckTitle() { return false; }
void CharacterInfoBar::SetRumorSymbolState(bool) {}
void CharacterInfoBar::showChatMsg(const std::string&, float, float, const std::string&) {}
void CharacterInfoBar::hideChatMsg(Timer*) {}
void CharacterInfoBar::changeCashCarrierName(const std::string&) {}
void CharacterInfoBar::setCashCarrierHpBar() {}
void CharacterInfoBar::Awake() {}
void CharacterInfoBar::Start() {}
