#include "orvocalcs/orvo_db_class.hpp"

namespace OrvoCalcs {

OrvoDbClass::OrvoDbClass() = default;

void OrvoDbClass::Dispose() {}

}  // namespace OrvoCalcs
