/*
 * Defines the shared formation mode, starting at CREATE, and files its test reset.
 */
#include "features/sworn/formation/NewSwornOpenVar.h"

#include "base/singleton/TestReset.h"

NewSwornOpenVar NewSwornMode::VAR = NewSwornOpenVar::CREATE;

namespace {
[[maybe_unused]] const bool kNewSwornOpenVarResetFiled = TestReset::File(&NewSwornMode::ResetForTests);
}
