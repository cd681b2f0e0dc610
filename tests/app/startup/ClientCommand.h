#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "support/Executables.h"
#include "support/Lines.h"

// The client executable run with a command line's options, its standard output read in lines (its
// standard error is left out, so that the lines are what the option prints) and its exit status.
inline std::vector<std::string> RunClient(const std::string& arguments, int& status) {
    const std::string command = test::kBin + "client " + arguments + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string text;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe.get())) text.append(buffer, n);
    status = pclose(pipe.release());
    return test::Lines(text);
}
