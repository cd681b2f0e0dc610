// The asset benchmarks' report ends with each one's ratio to its baseline in the same run.
#include "bench/BaselineRatioReporter.h"

int main(int argc, char** argv) {
    return RunWithBaselineRatios(argc, argv,
                                 {{"BM_Crc32Ours", "BM_Crc32Zlib"},
                                  {"BM_Crc32Bundle", "BM_Crc32Zlib"},
                                  {"BM_IndexReadAndParse", "BM_IndexRead"},
                                  {"BM_IsCached/100000", "BM_IsCached/100"},
                                  {"BM_RepeatRequestOfAnOpenBundle", "BM_OneHashLookup"},
                                  {"BM_FrameOver1000PendingOperations", "BM_1000Lookups"},
                                  {"BM_LRUCache/10000", "BM_LRUCache/100"}});
}
