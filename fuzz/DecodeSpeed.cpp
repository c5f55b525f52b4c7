// How long one input of a fuzz target takes under the fuzz build's sanitizers: runs the target
// on a file many times, whole and with one byte changed, and prints the time per run.
//
//   fuzz_save_speed FILE [RUNS] [BYTE...]
//
// Each BYTE given is flipped in a copy of the file, which is timed as well.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

double MillisecondsPerRun(const std::vector<uint8_t>& bytes, int runs) {
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());  // the first run prepares the world
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < runs; ++run) LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count() / runs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [RUNS] [BYTE...]\n", argv[0]);
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    if (!file && !file.eof()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    std::printf("%zu bytes as they are: %.3f ms per run\n", bytes.size(),
                MillisecondsPerRun(bytes, runs));
    for (int arg = 3; arg < argc; ++arg) {
        const size_t at = std::strtoul(argv[arg], nullptr, 10);
        if (at >= bytes.size()) continue;
        std::vector<uint8_t> changed = bytes;
        changed[at] ^= 0xFF;
        std::printf("byte %zu flipped: %.3f ms per run\n", at, MillisecondsPerRun(changed, runs));
    }
    return 0;
}
