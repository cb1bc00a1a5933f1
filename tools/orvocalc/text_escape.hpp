#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace OrvoCalcs::cli {

// Text from a file or the command line (a key, a file name, a string value)
// made safe to print on a terminal: every control character (U+0000 to
// U+001F, DEL and U+0080 to U+009F, which can start an escape sequence)
// becomes \u00XX, and a byte that is not part of well-formed UTF-8 becomes
// \xNN; all other UTF-8 passes unchanged. Escaping escaped text changes
// nothing.
std::string escapeControls(std::string_view text);

// The offset of the first byte that is not part of well-formed UTF-8
// (overlong forms, surrogates and code points above U+10FFFF included), or
// npos.
std::size_t invalidUtf8Offset(std::string_view text);

// JSON text as nlohmann::json writes it, which escapes U+0000 to U+001F but
// leaves DEL and U+0080 to U+009F raw: those become \u escapes as well, so
// that the text decodes to the same strings and prints safely.
std::string escapeJsonControls(std::string_view json);

}  // namespace OrvoCalcs::cli
