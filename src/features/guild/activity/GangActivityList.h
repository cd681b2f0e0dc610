#pragma once

#include <vector>

struct ActivityVO;

// Every guild activity of the activity table (its `tab` is 1), open now or not: a new list each
// time, in table order. Empty without the activity model.
std::vector<ActivityVO*> GangActivityList();
