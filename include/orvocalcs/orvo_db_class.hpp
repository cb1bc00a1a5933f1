#pragma once

#include <cstdint>

namespace OrvoCalcs {

// A device configuration record and its check. The record's fields and the
// check pipeline are added here as they are built; the protocol unit code
// translation is available to hosts now.
class OrvoDbClass {
public:
    OrvoDbClass();
    void Dispose();

    // Translates a protocol unit code (communication type 0 HART, 1 PROFIBUS,
    // 2 Fieldbus) into the library's internal unit code. The internal code is
    // returned; the status goes through `result`: 0 found, 42 not found or
    // unknown communication type (the returned code then means nothing; it is 0).
    static uint16_t communicationUnitCodeConvertion(uint8_t communicationType, uint16_t externCode,
                                                    uint16_t* result);
};

}  // namespace OrvoCalcs
