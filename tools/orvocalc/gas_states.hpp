#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "orvocalc/gas_models.hpp"
#include "orvocalc/gas_options.hpp"

namespace OrvoCalcs::cli {

// `gas MODEL --states FILE.csv`: one calculation per row of a CSV file (or
// stdin for "-"). The header names the columns: "pressure [UNIT]" and
// "temperature [UNIT]", and optionally composition columns (the model's
// fraction options without dashes, n2, co2, h2, co; for the detail method
// the component names or formulas), which replace the option's value for
// their row. Every row gives one output row, with its status and text;
// a row that cannot be read is reported and the run goes on. Rows run on
// `threads` threads (0: one per core). Returns the exit status: 0 when every
// row computed, 1 when a row failed or could not be read; InputError (2) for
// a file or header the run cannot use.
int runGasStates(const GasModelInfo& model, const GasOptionText& text, const GasInputs& inputs);

// The fields of one CSV line: separated by commas, each optionally in double
// quotes with doubled quotes inside; spaces around a field are dropped.
std::vector<std::string> splitCsvLine(std::string_view line);

}  // namespace OrvoCalcs::cli
