/*
 * Hooks the HUD's three companion checks up to the companion and recruit models.
 */
#include "hud/CompanionNeighbourFills.h"

#include "features/companions/model/TovanProxy.h"
#include "features/companions/recruit/TovanRecruitProxy.h"
#include "hud/entries/EntrysSeams.h"

void FillHudCompanionNeighbours() {
    EntrysSeams::Instance().tovanRedPoint = [] {
        const TovanProxy* model = TovanProxy::Current();
        // No current model means no red point; the model is fetched at each question, not when the
        // hook is set.
        return model && model->GetTovanRedPoint();
    };
    EntrysSeams::Instance().canAnyTovanRecuit = [] { return TovanRecruitProxy::RedPoint(); };
    EntrysSeams::Instance().fitAllZjCondi = [] { return TovanRecruitProxy::ZjRedPoint(); };
}
