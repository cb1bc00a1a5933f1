// The library in a plugin loaded with dlopen gives, on the first call of a
// fresh thread, the bits it gives linked into this executable. (A thread's
// first access to the plugin's thread-local storage goes through the C
// library's allocation path; with TLS descriptors on glibc before 2.40 that
// path lost the vector registers, and the first result came back wrong.)
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <bit>
#include <cstdint>

#include "first_calls.hpp"

namespace {

using FirstCall = void (*)(int, double*);

TEST(DlopenedLibrary, TheFirstCallOfEachThreadGivesTheLinkedLibrarysBits) {
    void* plugin = dlopen(FIRST_CALLS_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(plugin, nullptr) << dlerror();
    const auto firstCall = reinterpret_cast<FirstCall>(dlsym(plugin, "firstCall"));
    ASSERT_NE(firstCall, nullptr) << dlerror();
    for (int round = 0; round < 3; ++round) {
        for (int which = 0; which < firstcalls::kCalls; ++which) {
            double linked[firstcalls::kNumbers] = {};
            double loaded[firstcalls::kNumbers] = {};
            firstcalls::run(which, linked);
            firstCall(which, loaded);
            for (std::size_t k = 0; k < firstcalls::kNumbers; ++k) {
                EXPECT_EQ(std::bit_cast<uint64_t>(loaded[k]), std::bit_cast<uint64_t>(linked[k]))
                    << "calculation " << which << ", number " << k << ": " << loaded[k] << " against " << linked[k];
            }
        }
    }
    dlclose(plugin);
}

}  // namespace
