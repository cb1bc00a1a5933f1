#pragma once

// Everything a host needs: include this one header.
#include "orvocalcs/orvo_calcs_class.hpp"
#include "orvocalcs/orvo_db_class.hpp"
