// The image header is the one piece numerics may take from config; the
// rules engine and the tool are not.
#include "config/device_parameter_image.hpp"
#include "config/business_rules.hpp"
#include "orvocalc/unit_symbols.hpp"
