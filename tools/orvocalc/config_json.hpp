#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace OrvoCalcs::cli {

// The JSON of a configuration as far as the reader needs it: the members of
// the top-level object with their values, numbers as the text they are
// written in (so that they are read by the tool's own number parser, not
// rounded to a double first), arrays one level deep.

enum class JsonKind : uint8_t { Null, Boolean, Integer, Number, String, Array, Object };

struct JsonValue {
    JsonKind kind = JsonKind::Null;
    // A string's content; a number's text as written, an integer in decimal
    // digits with an optional minus ("-0" comes as "0").
    std::string text;
    std::vector<JsonValue> elements;  // an array's elements, at most the number asked for
    std::size_t size = 0;             // an array's number of elements
};

struct JsonMember {
    std::string key;
    JsonValue value;
};

struct JsonObjectText {
    JsonKind kind = JsonKind::Null;   // of the whole text; Object for a configuration
    std::vector<JsonMember> members;  // in the order of the text, repeated keys included
    // Why the text is not valid JSON ("invalid UTF-8 at byte offset 12",
    // "syntax error at line 2, column 5: ..."); "" when it is.
    std::string syntaxError;
    // A number beyond the range of a double, at which the reading stopped:
    // the key (with "[i]" for an array element) and the number's text.
    std::string overflowKey;
    std::string overflowNumber;
    bool truncated = false;  // stopped after maxMembers members
};

// Reads the text: NUL bytes and ill-formed UTF-8 anywhere make it invalid
// JSON, named with their byte offset (from 0). Keeps at most maxMembers
// members and maxElements elements of each array.
JsonObjectText parseJsonObject(std::string_view text, std::size_t maxMembers, std::size_t maxElements);

// "an integer", "a number", "a string", "a boolean", "a null", "an array",
// "an object".
std::string_view kindName(JsonKind kind);

}  // namespace OrvoCalcs::cli
