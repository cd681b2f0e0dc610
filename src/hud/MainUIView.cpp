#include "hud/MainUIView.h"

void MainUIView::PlayUIShowAni() {}
void MainUIView::PlayUIHideAni() {}
void MainUIView::resetView() {}
void MainUIView::hide() {}
void MainUIView::moveUp(bool) {}
void MainUIView::showTransparent(bool) {}
void MainUIView::showExp(int, int) {}
bool MainUIView::showSkillArea() { return false; }
void MainUIView::showGrowthArea() {}
void MainUIView::showToggleSkillAreaBtn(bool) {}
void MainUIView::showEntry(bool) {}
void MainUIView::showFriend(bool) {}
void MainUIView::showTempBag(bool, const glm::vec2&) {}
void MainUIView::showExamItem(bool, const std::string&, const std::string&) {}
void MainUIView::ShowParkourItem(bool, const std::string&, int) {}
void MainUIView::toggleGenre(int, int, int) {}
void MainUIView::showGenreInfo(int, int) {}
void MainUIView::toggleGenreState() {}
void MainUIView::showGenreBtn(bool) {}
void MainUIView::showOpenGenreBtn(bool) {}
void MainUIView::PointerPressedOverPropTip(const glm::vec2&) {}
void MainUIView::setAdjustViewPos() {}
void MainUIView::setChatBGHeightDelay() {}
void MainUIView::showRedPoint(const std::string&, bool) {}
void MainUIView::showBackpackRedPoint(bool) {}
void MainUIView::showFriendRedPoint(bool) {}
bool MainUIView::isAddtionActive(const std::string&) const { return false; }
void MainUIView::showMask(bool) {}
void MainUIView::setBossInfoBarState(bool) {}
void MainUIView::resetRightTopEntryView() {}
bool MainUIView::touchInThumb(const glm::vec2&) const { return false; }
bool MainUIView::touchInSkill(const glm::vec2&) const { return false; }
void MainUIView::CountTimer() {}
void MainUIView::Awake() { BaseUIView::Awake(); }
