// SPDX-License-Identifier: GPL-3.0-or-later
// darvelio_load_timing DIRECTORY
// Loads and sorts DIRECTORY's deutsch.txt and esperanto.txt once, as the program does
// on start, and prints one line:
//   seconds=<wall time of LoadDictionaryLists> peak_rss_kib=<process peak> deutsch=<count> esperanto=<count>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>

#include <sys/resource.h>

#include "dictionary/list_loading.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        darvelio::DictionaryLists lists;
        darvelio::LoadDictionaryLists((std::filesystem::path(argv[1]) / "").string(), lists);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

        rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("seconds=%.6f peak_rss_kib=%ld deutsch=%d esperanto=%d\n", elapsed.count(),
                    usage.ru_maxrss, lists.countDeut, lists.countEspa);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
