/*
 * Writes one line about the running mini-game, found by going from the registered mediator to its
 * view and from there to the game unit below it. A gap anywhere on that path ends in the "none"
 * line. The common part comes from the unit's object and task row, the rest from the concrete
 * game's own fields. Nothing is changed by the dump.
 */
#include "features/quests/games/SmallGameDump.h"

#include <cmath>
#include <ostream>

#include "features/quests/games/Divination.h"
#include "features/quests/games/Eatchicken.h"
#include "features/quests/games/Eraser.h"
#include "features/quests/games/MedicationGame.h"
#include "features/quests/games/NeigongCircle.h"
#include "features/quests/games/PracticeNeigong.h"
#include "features/quests/games/RapPanel.h"
#include "features/quests/games/ShowEffect.h"
#include "features/quests/games/SmallGameMediator.h"
#include "features/quests/games/SmallGameView.h"
#include "features/quests/games/UnLockGame.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"

void SmallGameDump::Write(std::ostream& out) {
    SmallGameMediator* host = host::Registered<SmallGameMediator>();
    SmallGameView* view = host ? host->View() : nullptr;
    SmallGameUnit* unit = view ? view->GetGameObject().GetComponentInChildren<SmallGameUnit>(true) : nullptr;
    if (!unit) {
        out << "small game: none\n";
        return;
    }
    out << "small game: " << unit->GetGameObject().Name();
    // The row is optional in the base class, so type and task appear only once SetData has run.
    if (unit->GetData()) out << " type " << unit->GetData()->para2 << " of task " << unit->GetData()->id;
    // The base class has no call that describes its state, so the concrete type is tested. A game
    // without a branch here, such as Poetry or JigsawPuzzle, is written with its name, type and
    // task only.
    if (auto* drum = dynamic_cast<RapPanel*>(unit)) {
        // Cut toward zero, not rounded: 99.6 shows as 99%, so 100% appears only when the value has
        // reached it.
        out << ", bar " << static_cast<int>(std::trunc(drum->Value())) << "%";
    } else if (auto* grid = dynamic_cast<UnLockGame*>(unit)) {
        out << ", joined dots '" << grid->m_selectedLine << "' of '" << grid->m_givenLine << "'";
    } else if (auto* eraser = dynamic_cast<Eraser*>(unit)) {
        out << ", cleared pixels " << eraser->ClearedPixels() << " of " << eraser->completePixelCount
            << (eraser->isComplete ? ", revealed" : "");
    } else if (auto* meal = dynamic_cast<Eatchicken*>(unit)) {
        out << ", taps " << meal->clickCount << " of " << Eatchicken::kTaps;
    } else if (auto* box = dynamic_cast<PracticeNeigong*>(unit)) {
        // The ring is a separate component that may be missing; its angle then reads 0.
        out << ", ring " << (box->mCircleScript ? static_cast<int>(box->mCircleScript->Angle()) : 0)
            << " degrees" << (box->m_isComplete ? ", done" : "");
    } else if (auto* stick = dynamic_cast<Divination*>(unit)) {
        out << ", sticks drawn " << stick->Draws();
    } else if (auto* show = dynamic_cast<ShowEffect*>(unit)) {
        out << ", effect " << show->effectName << " for " << show->delayt << " s";
    } else if (auto* medicine = dynamic_cast<MedicationGame*>(unit)) {
        out << ", ingredients in the pot " << medicine->itemAnimFinishNum;
    }
    out << "\n";
}
