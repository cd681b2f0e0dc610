// The login benchmarks' report ends with each one's ratio to its baseline in the same run.
#include "bench/BaselineRatioReporter.h"

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv,
                                 {{"BM_ExactCents", "BM_FloatTimes100"},
                                  {"BM_ServerListParse", "BM_RawJsonParse"},
                                  {"BM_NameLimitOnPaste", "BM_Utf8LengthCount"}});
}
