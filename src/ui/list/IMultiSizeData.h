#pragma once

#include <string>

#include "ui/list/MultiSizeCellPoolSeams.h"

// A record shown by a multi-size list: the name and the pool kind of the cell that draws it.
class IMultiSizeData {
public:
    virtual ~IMultiSizeData() = default;
    virtual std::string GetRenderGoName() const = 0;
    virtual CacheVars GetRenderCacheVars() const = 0;
};
