#pragma once

#include <orvocalcs/orvo_db_class.hpp>

#include <string>
#include <vector>

namespace OrvoCalcs::cli {

// Fills the record from a configuration file: a JSON object whose keys are
// the record's public field names. Returns one message per problem, each
// naming its key (a key that is no field, a key given twice, a wrong type, a
// table of the wrong length, a number outside its field's range, a unit
// symbol that does not fit); the record is only meaningful when none is
// returned.
std::vector<std::string> readConfigFile(const std::string& path, OrvoDbClass& record);

// The same for JSON text already in memory.
std::vector<std::string> readConfigText(const std::string& text, OrvoDbClass& record);

}  // namespace OrvoCalcs::cli
