#pragma once

// Everything a host needs: include this one header.
#include "orvocalcs/configuration_check.hpp"
#include "orvocalcs/conversions.hpp"
#include "orvocalcs/gas_calculations.hpp"
#include "orvocalcs/gas_properties.hpp"
#include "orvocalcs/orvo_calcs_class.hpp"
#include "orvocalcs/orvo_db_class.hpp"
#include "orvocalcs/result_texts.hpp"
#include "orvocalcs/value_types.hpp"
