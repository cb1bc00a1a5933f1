#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "units/unit_status.hpp"

namespace OrvoCalcs {

// A unit that converts by multiplication. Every code of a row converts alike;
// unused code slots hold kNoCode, which is never itself a known code.
// A factor is held in two parts applied one after the other, (v * a) * b; a
// one-part factor has b = 1, and multiplying by 1 changes no bit, so both
// forms share one code path.
struct LinearUnitFactor {
    static constexpr uint16_t kNoCode = 0xFFFF;
    std::array<uint16_t, 4> codes;
    double intoBaseA;
    double intoBaseB;
    double outOfBaseA;
    double outOfBaseB;
};

enum class ConversionDirection { IntoBase, OutOfBase };

// Finds the row that holds `unit`, or null.
inline const LinearUnitFactor* findLinearUnit(std::span<const LinearUnitFactor> table,
                                              uint16_t unit) {
    if (unit == LinearUnitFactor::kNoCode) return nullptr;
    for (const LinearUnitFactor& row : table) {
        for (uint16_t code : row.codes) {
            if (code == unit) return &row;
        }
    }
    return nullptr;
}

// The common conversion: status 0 and the scaled value for a known code;
// status 42 and the value unchanged for any other. One rounding to single
// precision, at the end.
inline float convertLinearUnit(std::span<const LinearUnitFactor> table,
                               ConversionDirection direction, uint16_t unit, float value,
                               uint16_t* result) {
    if (result != nullptr) *result = kUnitStatusOk;
    const LinearUnitFactor* row = findLinearUnit(table, unit);
    if (row == nullptr) {
        if (result != nullptr) *result = kUnitStatusUnknownCode;
        return value;
    }
    const double a = direction == ConversionDirection::IntoBase ? row->intoBaseA : row->outOfBaseA;
    const double b = direction == ConversionDirection::IntoBase ? row->intoBaseB : row->outOfBaseB;
    return static_cast<float>((static_cast<double>(value) * a) * b);
}

}  // namespace OrvoCalcs
