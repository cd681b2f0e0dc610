#pragma once

#include <vector>

#include "core/model/IDataModel.h"
#include "core/model/IDataUpdater.h"

// The per-login reset registry and the short list of per-frame data updaters. Both lists keep
// registration order, hold each object at most once and only shrink when an object is destroyed
// (the facade's objects live for the process, so in the client they never shrink).
// Main thread only.
class DataModelManager {
public:
    DataModelManager() = delete;

    // Appends the model unless it is already registered.
    static void RegisterDataModel(IDataModel* target);
    static void UnregisterDataModel(IDataModel* target);
    // Appends the updater unless it is already registered.
    static void RegisterDataUpdater(IDataUpdater* updater);
    static void UnregisterDataUpdater(IDataUpdater* updater);

    // One IDataUpdater::Update per updater, called once per frame by the preview stage.
    static void UpdateCaller();
    // Resets every model in registration order. A Reset that throws ends the walk: the models
    // after it keep their state and the error reaches the logout code.
    static void ResetDataModel();

    static const std::vector<IDataModel*>& DataModels();
    static const std::vector<IDataUpdater*>& DataUpdaters();

    // Empties both lists, for tests that need a fresh registry in one process.
    static void ResetForTests();
};
