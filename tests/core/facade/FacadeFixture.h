#pragma once

#include <gtest/gtest.h>

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/singleton/TestReset.h"
#include "core/bus/MessagerMgr.h"
#include "core/facade/ClassCatalog.h"
#include "core/facade/GameFacade.h"
#include "core/model/DataModelManager.h"
#include "core/model/IDataModel.h"
#include "host/log/Log.h"
#include "registry/RegisterAllClasses.h"

// Every test starts from no facade and a catalog filled by every subsystem.
class FacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Fresh();
        RegisterAllClasses(ClassCatalog::Instance());
    }
    void TearDown() override { Fresh(); }

    static void Fresh() {
        TestReset::All();
        host::Log::ResetForTests();
    }

    static ClassCatalog& Catalog() { return ClassCatalog::Instance(); }
};

// The class behind a facade object: its type's name.
template <class Object>
std::string ClassOf(const Object* object) {
    if (object == nullptr) return "(none)";
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status), std::free);
    if (status == 0 && name) return name.get();
    return "(other)";
}

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A proxy that stands in a row and joins the data models, as the row's class does.
class ModelProbe : public host::Proxy, public IDataModel {
public:
    explicit ModelProbe(const char* name) : host::Proxy(name) { DataModelManager::RegisterDataModel(this); }
    void Reset() override {}
};

// A mediator that stands in a row and writes what reaches it to the journal.
class ProbeMediator : public host::Mediator {
public:
    ProbeMediator(std::string name, std::vector<std::string> interests)
        : host::Mediator(name), interests_(std::move(interests)) {}

    std::vector<std::string> ListNotificationInterests() const override { return interests_; }
    void HandleNotification(const host::Notification& n) override {
        Journal().push_back(GetMediatorName() + ":" + n.Name());
    }

private:
    std::vector<std::string> interests_;
};
