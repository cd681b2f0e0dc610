#pragma once

#include <string>
#include <vector>

class ClassCatalog;

// Where the facade's registration table and the class catalog disagree, one line per wrong row or
// class, in table order: a row whose class is not filed under its kind, a filed class that no row
// uses, a row whose registration name differs from the name its class's object registers under.
// Empty when they agree. The client runs it before it builds the facade, so that a start-up names
// every wrong row at once instead of failing on the first.
std::vector<std::string> CheckRegistrations(const ClassCatalog& catalog);
