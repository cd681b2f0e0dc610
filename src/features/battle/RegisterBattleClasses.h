#pragma once

class ClassCatalog;

// Files the classes of this subsystem that the game facade registers.
void RegisterBattleClasses(ClassCatalog& catalog);

// Fills the ring duel's seam entries (part of RegisterBattleClasses).
void InstallDuelSeams();

// Fills the hundred-weapons raid's seam entries (part of RegisterBattleClasses).
void InstallRaidSeams();
// Fills the camp model's seam entries (part of RegisterBattleClasses).
void InstallCampSeams();
// Fills the entries the arena, battlefield and peach-garden model answers (part of
// RegisterBattleClasses).
void InstallBattleMessageSeams();
// Fills the entries the arena and battlefield model's queries and requests answer (part of
// RegisterBattleClasses).
void InstallBattleModelSeams();
// Fills the entries the arena and battlefield matching panel answers (part of
// RegisterBattleClasses).
void InstallBattleMatchingSeams();
// The battle rank group of a leaderboard score.
void InstallRankSeams();
