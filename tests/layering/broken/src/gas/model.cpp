// A model that reaches up into the configuration check: refused.
#include "config/rule_checks.hpp"
