// Fuzz target: the JSON configuration reader of `orvocalc check`, on any
// text.
//
// Properties: the reader ends with a list of messages and nothing thrown;
// the same text read twice gives the same messages and the same record; a
// text read without a message gives a record whose check returns a status
// that checkConfig documents.

#include <cstring>
#include <string>
#include <vector>

#include "fuzz_support.hpp"
#include "orvocalc/config_reader.hpp"
#include "orvocalcs/orvocalcs.hpp"
#include "record_fields.hpp"

using namespace OrvoCalcs;
using namespace OrvoCalcs::fuzz;

namespace {

bool sameRecord(const OrvoDbClass& a, const OrvoDbClass& b) {
    bool same = true;
#define FUZZ_SAME_SCALAR(type, name) same = same && sameBits(a.name, b.name);
#define FUZZ_SAME_TABLE(name, length) same = same && sameBits(a.name, b.name);
    ORVO_RECORD_FIELDS(FUZZ_SAME_SCALAR, FUZZ_SAME_TABLE)
#undef FUZZ_SAME_SCALAR
#undef FUZZ_SAME_TABLE
    return same;
}

bool documentedStatus(uint16_t status, const OrvoDbClass& r) {
    if (status == 0 || (status >= 128 && status <= 140)) return true;
    const uint16_t detail = status & 0xFF;
    return status == r.gpd_configuration_result && (detail == 0 || (detail >= 128 && detail <= 150));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    OrvoDbClass first;
    const std::vector<std::string> messages = cli::readConfigText(text, first);
    OrvoDbClass second;
    FUZZ_CHECK(cli::readConfigText(text, second) == messages);
    FUZZ_CHECK(sameRecord(first, second));
    if (messages.empty()) {
        const uint16_t status = first.checkConfig();
        FUZZ_CHECK(documentedStatus(status, first));
    }
    return 0;
}
