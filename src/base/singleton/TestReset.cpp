#include "base/singleton/TestReset.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

struct Filed {
    std::mutex lock;
    std::vector<TestReset::Reset> resets;
};

Filed& filed() {
    static Filed instance;
    return instance;
}

}  // namespace

bool TestReset::File(Reset reset) {
    Filed& all = filed();
    std::lock_guard lock(all.lock);
    if (std::find(all.resets.begin(), all.resets.end(), reset) == all.resets.end()) all.resets.push_back(reset);
    return true;
}

void TestReset::All() {
    std::vector<Reset> resets;
    {
        Filed& all = filed();
        std::lock_guard lock(all.lock);
        resets = all.resets;
    }
    // A reset may file another one (an object it makes anew); that one runs next time.
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}
