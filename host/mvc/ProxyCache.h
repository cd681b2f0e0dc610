#pragma once

#include "host/mvc/Facade.h"

namespace host {

// A proxy of type T looked up by its class name once, then kept while the same facade stays
// current. A facade never drops a proxy, so the pointer holds as long as that facade does; a view
// that reads its models every frame keeps one of these from its enable to its disable and spares
// the name lookup. A miss is not kept: the next Get asks again, as a proxy may be registered later.
template <class T>
class ProxyCache {
public:
    T* Get() {
        Facade* facade = Facade::Current();
        if (facade != facade_ || !proxy_) {
            facade_ = facade;
            proxy_ = facade ? facade->template RetrieveProxy<T>() : nullptr;
        }
        return proxy_;
    }
    void Reset() {
        facade_ = nullptr;
        proxy_ = nullptr;
    }

private:
    Facade* facade_ = nullptr;
    T* proxy_ = nullptr;
};

}  // namespace host
