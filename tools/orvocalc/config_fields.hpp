#pragma once

#include <orvocalcs/orvo_db_class.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "orvocalc/unit_symbols.hpp"

namespace OrvoCalcs::cli {

// A public field of OrvoDbClass: an 8- or 16-bit code, a single-precision
// value or a fixed-length table.
using ConfigMember = std::variant<uint8_t OrvoDbClass::*, uint16_t OrvoDbClass::*, float OrvoDbClass::*,
                                  std::array<float, 3> OrvoDbClass::*, std::array<float, 4> OrvoDbClass::*,
                                  std::array<float, 5> OrvoDbClass::*, std::array<float, 6> OrvoDbClass::*,
                                  std::array<float, 7> OrvoDbClass::*, std::array<float, 9> OrvoDbClass::*,
                                  std::array<float, 21> OrvoDbClass::*, std::array<float, 63> OrvoDbClass::*>;

struct ConfigField {
    std::string_view name;
    ConfigMember member;
    // For a unit field, the quantity of its unit symbols. The mass flow unit
    // is a volume flow unit for a gas whose mass flow is a standard volume
    // flow (see massFlowUnitQuantities).
    std::optional<Quantity> unit;
};

// Every public field of the record, in declaration order.
std::span<const ConfigField> configFields();

const ConfigField* findConfigField(std::string_view name);

// The quantities whose symbols the mass flow unit takes in this record.
std::span<const Quantity> massFlowUnitQuantities(const OrvoDbClass& record);

}  // namespace OrvoCalcs::cli
