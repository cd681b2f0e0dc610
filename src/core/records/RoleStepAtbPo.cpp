/*
 * Fills atbExpArr from atbExp, which must therefore be set before Load.
 */
#include "core/records/RoleStepAtbPo.h"

#include "core/records/AttributePairText.h"

void RoleStepAtbPo::Load() { atbExpArr = ParseAttributePair(atbExp, "RoleStepAtbPo.atbExp"); }
