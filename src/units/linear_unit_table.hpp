#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "units/unit_status.hpp"

namespace OrvoCalcs {

// A unit that converts by multiplication. Every code of a row converts alike;
// unused code slots hold kNoCode, which is never itself a known code.
// A factor is held in two parts applied one after the other, (v * a) * b; a
// one-part factor has b = 1, and multiplying by 1 changes no bit, so both
// forms share one code path.
//
// Rows are built only at compile time: a row with more codes than it has
// slots does not compile, and the unused slots can never default to code 0
// (which is a real unit, the kelvin).
struct LinearUnitFactor {
    static constexpr uint16_t kNoCode = 0xFFFF;
    static constexpr std::size_t kMaxCodes = 7;

    std::array<uint16_t, kMaxCodes> codes;
    double intoBaseA;
    double intoBaseB;
    double outOfBaseA;
    double outOfBaseB;

    // A unit with one-part factors in both directions.
    consteval LinearUnitFactor(std::initializer_list<uint16_t> unitCodes, double intoBase, double outOfBase)
        : LinearUnitFactor(unitCodes, intoBase, 1.0, outOfBase, 1.0) {}

    // A unit with two-part factors; pass 1.0 as the second part of a
    // direction that has a single factor.
    consteval LinearUnitFactor(std::initializer_list<uint16_t> unitCodes, double intoA, double intoB, double outOfA,
                               double outOfB)
        : codes{}, intoBaseA(intoA), intoBaseB(intoB), outOfBaseA(outOfA), outOfBaseB(outOfB) {
        codes.fill(kNoCode);
        std::size_t n = 0;
        for (uint16_t code : unitCodes) codes[n++] = code;  // too many codes: no constant
    }
};

enum class ConversionDirection { IntoBase, OutOfBase };

// Build-time check of a table: every code is a real code and appears in one
// row only, so no row can shadow another.
consteval bool unitCodesAreUnique(std::span<const LinearUnitFactor> table) {
    for (std::size_t r = 0; r < table.size(); ++r) {
        for (uint16_t code : table[r].codes) {
            if (code == LinearUnitFactor::kNoCode) continue;
            for (std::size_t s = r; s < table.size(); ++s) {
                int seen = 0;
                for (uint16_t other : table[s].codes) seen += other == code ? 1 : 0;
                if (seen > (s == r ? 1 : 0)) return false;
            }
        }
    }
    return true;
}

// Finds the row that holds `unit`, or null.
inline const LinearUnitFactor* findLinearUnit(std::span<const LinearUnitFactor> table, uint16_t unit) {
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
inline float convertLinearUnit(std::span<const LinearUnitFactor> table, ConversionDirection direction, uint16_t unit,
                               float value, uint16_t* result) {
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
