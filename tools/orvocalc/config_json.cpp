/*
 * Turns configuration text into a JsonObjectText by driving nlohmann's SAX parser with a
 * collector, without building a document tree. parseJsonObject turns away NUL bytes, ill-formed
 * UTF-8 and blank text first, then hands the events to ObjectCollector, which tracks the nesting
 * depth and fills the caller's result through target(). Values nested deeper than an element of a
 * member's array are parsed but not kept. A callback that returns false ends the parse, so the
 * reason has to be in the result before it returns.
 */
#include "orvocalc/config_json.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "orvocalc/text_escape.hpp"

namespace OrvoCalcs::cli {

namespace {

using nlohmann::json;

// JSON's integers: digits with an optional minus, nothing else. The parser
// hands over integers beyond 64 bits as floating-point numbers with their
// text, which is then still an integer.
bool isIntegerText(std::string_view text) {
    // At most one minus is removed: "-12" leaves "12" and passes, while "-" and "--1" fail.
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Events of nlohmann's SAX parser into members of the top-level object.
class ObjectCollector {
public:
    ObjectCollector(JsonObjectText& out, std::size_t maxMembers, std::size_t maxElements)
        : out_(out), maxMembers_(maxMembers), maxElements_(maxElements) {}

    bool null() { return scalar(JsonKind::Null, {}); }
    bool boolean(bool value) { return scalar(JsonKind::Boolean, value ? "true" : "false"); }
    bool number_integer(json::number_integer_t value) { return scalar(JsonKind::Integer, std::to_string(value)); }
    bool number_unsigned(json::number_unsigned_t value) { return scalar(JsonKind::Integer, std::to_string(value)); }
    // 18446744073709551616 (2 to the 64th) arrives here as a double, but its text is digits alone,
    // so it stays an Integer; 1.0 and 1e3 become Number. The double itself is dropped.
    bool number_float(json::number_float_t, const json::string_t& text) {
        return scalar(isIntegerText(text) ? JsonKind::Integer : JsonKind::Number, text);
    }
    bool string(json::string_t& value) { return scalar(JsonKind::String, std::move(value)); }
    bool binary(json::binary_t&) { return scalar(JsonKind::String, {}); }  // not in JSON text

    bool start_object(std::size_t) { return open(JsonKind::Object); }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(JsonKind::Array); }
    bool end_array() { return close(); }

    bool key(json::string_t& key) {
        if (depth_ != 1 || out_.kind != JsonKind::Object) return true;
        // Tested before the key is stored: with a limit of 2, the third key sets truncated and
        // ends the parse, leaving two members with their values.
        if (out_.members.size() == maxMembers_) {
            out_.truncated = true;
            return false;
        }
        out_.members.push_back({std::move(key), {}});
        return true;
    }

    bool parse_error(std::size_t, const std::string& token, const json::exception& error) {
        constexpr int kNumberOverflow = 406;
        if (error.id == kNumberOverflow) {
            out_.overflowKey = where();
            out_.overflowNumber = token;
            return false;
        }
        // "[json.exception.parse_error.101] parse error at line 1, column 2:
        // syntax error while parsing value - ..." without the bracketed name.
        std::string_view message = error.what();
        const std::size_t close = message.find("] ");
        if (close != std::string_view::npos) message.remove_prefix(close + 2);
        out_.syntaxError = escapeControls(message);
        return false;
    }

private:
    // The value now read belongs to the last member (depth 1), or is an
    // element of its array (depth 2).
    JsonValue* target() {
        if (out_.members.empty()) return nullptr;
        JsonValue& value = out_.members.back().value;
        if (depth_ == 1) return &value;
        if (depth_ == 2 && inArray_) {
            // Counted before the limit applies, so size is the array's true length: with a limit
            // of 63, an array of 70 ends with size 70 and 63 elements.
            ++value.size;
            if (value.elements.size() == maxElements_) return nullptr;
            value.elements.emplace_back();
            return &value.elements.back();
        }
        return nullptr;
    }

    bool scalar(JsonKind kind, std::string text) {
        if (depth_ == 0) {
            out_.kind = kind;
        } else if (JsonValue* value = target()) {
            value->kind = kind;
            value->text = std::move(text);
        }
        return true;
    }

    // target() needs the depth outside the new container, so depth_ grows last. In {"a":[1,[2]]}
    // the outer array is the value of a, the inner one its second element, and the 2 at depth 3 is
    // dropped.
    bool open(JsonKind kind) {
        if (depth_ == 0) {
            out_.kind = kind;
        } else if (JsonValue* value = target()) {
            value->kind = kind;
            if (depth_ == 1 && kind == JsonKind::Array) inArray_ = true;
        }
        ++depth_;
        return true;
    }

    bool close() {
        --depth_;
        // At depth 1 the member's value has ended. Closing a nested array goes from 3 to 2 and
        // must leave the flag set for the elements that follow.
        if (depth_ == 1) inArray_ = false;
        return true;
    }

    // The member whose value is being read, for a number the parser cannot
    // hold.
    std::string where() const {
        if (out_.members.empty() || depth_ == 0) return "";
        const JsonMember& member = out_.members.back();
        // The overflowing number never reached target(), so size counts the elements before it,
        // which is its index: {"a":[1,1e400]} gives "a[1]".
        if (depth_ == 2 && inArray_) return member.key + "[" + std::to_string(member.value.size) + "]";
        return member.key;
    }

    JsonObjectText& out_;
    std::size_t maxMembers_;
    std::size_t maxElements_;
    std::size_t depth_ = 0;
    bool inArray_ = false;
};

}  // namespace

JsonObjectText parseJsonObject(std::string_view text, std::size_t maxMembers, std::size_t maxElements) {
    JsonObjectText out;
    // The parser takes a NUL for the end of the input, so text after one would otherwise be
    // ignored unnoticed.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        out.syntaxError = "a NUL byte at byte offset " + std::to_string(nul);
        return out;
    }
    if (const std::size_t bad = invalidUtf8Offset(text); bad != std::string_view::npos) {
        out.syntaxError = "invalid UTF-8 at byte offset " + std::to_string(bad);
        return out;
    }
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        out.syntaxError = "the text is empty";
        return out;
    }
    ObjectCollector collector(out, maxMembers, maxElements);
    // The returned bool is not needed: a stop shows in syntaxError, overflowNumber or truncated.
    // Members collected before a syntax error stay in the result, so a caller has to test
    // syntaxError first.
    json::sax_parse(text.begin(), text.end(), &collector);
    return out;
}

// The article belongs to the text, so that messages can append it straight after "found ".
std::string_view kindName(JsonKind kind) {
    switch (kind) {
        case JsonKind::Null:
            return "a null";
        case JsonKind::Boolean:
            return "a boolean";
        case JsonKind::Integer:
            return "an integer";
        case JsonKind::Number:
            return "a number";
        case JsonKind::String:
            return "a string";
        case JsonKind::Array:
            return "an array";
        case JsonKind::Object:
            return "an object";
    }
    return "a value";
}

}  // namespace OrvoCalcs::cli
