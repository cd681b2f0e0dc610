/*
 * Answers the HUD's haveDivination hook from whichever divination model is current at the call;
 * with none, it says false.
 */
#include "registry/DivinationEntrySeams.h"

#include "features/temperament/divination/DivinationProxy.h"
#include "hud/entries/EntrysSeams.h"

void InstallDivinationEntrySeams() {
    EntrysSeams::Instance().haveDivination = [] {
        DivinationProxy* divination = DivinationProxy::Current();
        return divination && divination->haveDivination();
    };
}
