#pragma once

#include <orvocalcs/orvo_db_class.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace OrvoCalcs::cli {

// The fields a configuration must give. A field left out is 0, and for these
// fields 0 would silently stand for a choice the user never made: a unit
// code, a limit or base value that every check of the calculation type
// compares, the medium, the primary element. `calculationType` is the
// configuration's, or nothing when it is missing or unusable (then only the
// fields of every calculation type count); the heat transfer and viscosity
// flags, which decide whether their unit fields are read, come from the
// record.
std::vector<std::string_view> requiredFields(std::optional<uint8_t> calculationType, const OrvoDbClass& record);

// A required field that a configuration leaves out, and why it is required
// ("required for calculation type 2 (flow) when fcd_heat_transfer_rate_enable
// is not 0").
struct MissingField {
    std::string_view name;
    std::string reason;
};

// The required fields that are not among `given`, in the table's order.
std::vector<MissingField> missingFields(std::optional<uint8_t> calculationType, const OrvoDbClass& record,
                                        std::span<const std::string_view> given);

// "calculation type 2 (flow)"; "every calculation type" for nothing.
std::string calculationTypeName(std::optional<uint8_t> calculationType);

// The table in words, for the command's help.
std::string requiredFieldsDescription();

}  // namespace OrvoCalcs::cli
