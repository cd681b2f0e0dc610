#pragma once

// Per-login state that goes back to its state after construction when the player returns to role
// selection or logs out of the account. Implementers register themselves with DataModelManager in
// their constructors; the registration ends when the object is destroyed, so the registry never
// holds a destroyed model.
class IDataModel {
public:
    virtual ~IDataModel();
    virtual void Reset() = 0;

protected:
    IDataModel() = default;
    IDataModel(const IDataModel&) = default;
    IDataModel& operator=(const IDataModel&) = default;
};
