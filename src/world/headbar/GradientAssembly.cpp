#include "world/headbar/GradientAssembly.h"

void GradientAssembly::SetGradientChangeValue(float, float, bool) {}

void GradientAssembly::update() {}

void GradientAssembly::setHpBarSize(float) {}

void GradientAssembly::Awake() {}
