// A plugin built from the static archive, as the Python extension is: loaded
// with dlopen, its thread-local state is allocated on the first access of
// each thread. firstCall runs one calculation as the first work of a fresh
// thread and returns its numbers.
#include <thread>

#include "first_calls.hpp"

extern "C" __attribute__((visibility("default"))) void firstCall(int which, double* numbers) {
    std::thread([=] { firstcalls::run(which, numbers); }).join();
}
