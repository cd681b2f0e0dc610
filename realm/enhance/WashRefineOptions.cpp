/*
 * Reads the workshop's two options into a config, then builds the wash and refine desk from it on
 * the item options' desk. Take has to run before AttachTo, which hands the config over.
 */
#include "realm/enhance/WashRefineOptions.h"

#include "realm/Realm.h"
#include "realm/enhance/WashRefineDesk.h"
#include "realm/items/ItemOptions.h"

#include <sstream>

namespace realm {

bool WashRefineOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--wash-fail") {
        config.failWashes = true;
        return true;
    }
    if (arg != "--refine-results") return false;
    if (i + 1 >= argc) {
        error = arg + " needs a value";
        return true;
    }
    std::stringstream list(argv[++i]);
    // A repeated option replaces the earlier list instead of extending it.
    config.refines.clear();
    // "rise,fall,0" scripts three outcomes in that order. An empty word between two commas is an
    // error, while one trailing comma adds nothing.
    for (std::string word; std::getline(list, word, ',');) {
        if (word == "rise")
            config.refines.push_back(WashRefineDesk::Refine::Rise);
        else if (word == "same")
            config.refines.push_back(WashRefineDesk::Refine::Same);
        else if (word == "fall")
            config.refines.push_back(WashRefineDesk::Refine::Fall);
        else if (word == "0")
            config.refines.push_back(WashRefineDesk::Refine::Fail);
        else {
            error = "--refine-results takes rise, same, fall or 0, not '" + word + "'";
            return true;
        }
    }
    return true;
}

bool WashRefineOptions::AttachTo(Realm& realm) {
    WashRefineDesk& desk = realm.Make<WashRefineDesk>(realm.Of<ItemOptions>().Items(realm), config);
    desk.SetPrintRequests(true);
    desk.AttachTo(realm.Server());
    return true;
}

}  // namespace realm
