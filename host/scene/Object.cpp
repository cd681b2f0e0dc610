/*
 * Gives each object the next id from an atomic counter and a shared lifeline for its handles.
 */
#include "host/scene/Object.h"

#include <atomic>

namespace host {

namespace {
std::atomic<long long> nextInstanceId{1};
}  // namespace

Object::Object(std::string name)
    : name_(std::move(name)),
      instanceId_(nextInstanceId.fetch_add(1, std::memory_order_relaxed)),
      lifeline_(std::make_shared<Lifeline>(Lifeline{this})) {}

// Derived destructors have already run by now, so handles still reach the object during those.
Object::~Object() { lifeline_->object = nullptr; }

}  // namespace host
