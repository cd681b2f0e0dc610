#pragma once

// Per-frame work driven by DataModelManager::UpdateCaller. As with IDataModel, a destroyed updater
// leaves the registry by itself.
class IDataUpdater {
public:
    virtual ~IDataUpdater();
    virtual void Update() = 0;

protected:
    IDataUpdater() = default;
    IDataUpdater(const IDataUpdater&) = default;
    IDataUpdater& operator=(const IDataUpdater&) = default;
};
