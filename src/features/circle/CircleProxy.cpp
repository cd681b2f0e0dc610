#include "features/circle/CircleProxy.h"

#include "base/singleton/TestReset.h"
#include "core/model/DataModelManager.h"

namespace {
[[maybe_unused]] const bool kResetFiled = TestReset::File(&CircleProxy::ResetForTests);
}

CircleProxy::CircleProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }
