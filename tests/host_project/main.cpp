// A minimal host: translates a HART unit code through the installed library.
#include <orvocalcs/orvocalcs.hpp>

#include <cstdint>
#include <cstdio>

int main() {
    uint16_t status = 99;
    const uint16_t bar = OrvoCalcs::OrvoDbClass::communicationUnitCodeConvertion(0, 7, &status);
    std::printf("HART 7 -> internal %u (status %u)\n", static_cast<unsigned>(bar), static_cast<unsigned>(status));
    return (status == 0 && bar == 137) ? 0 : 1;
}
