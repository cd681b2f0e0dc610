#pragma once

#include <type_traits>

#include "host/mvc/Facade.h"
#include "host/mvc/Mediator.h"

namespace host {

// The T registered under its class's own name, T::NAME, in the current facade: a proxy or a
// mediator. nullptr without a facade, before the facade has made it, or when that name holds
// something else. A class's own Current() is this one line:
//     SkillProxy* SkillProxy::Current() { return host::Registered<SkillProxy>(); }
template <class T>
T* Registered() {
    Facade* facade = Facade::Current();
    if (facade == nullptr) return nullptr;
    if constexpr (std::is_base_of_v<Mediator, T>)
        return facade->RetrieveMediator<T>(T::NAME);
    else
        return facade->RetrieveProxy<T>();
}

}  // namespace host
