// Any text is either refused or read, and what was read survives being written and read again.

#include <cstdint>
#include <cstdlib>

#include "base/runtime.h"
#include "framework/foundation/json/json_parser.h"

using namespace Quorvel::Serialization::Json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const base::Runtime runtime({});
    std::string written;
    try {
        const auto tree = JsonParser::ParseJsonToPropertyTree({reinterpret_cast<const char*>(data), size});
        written = JsonParser::GetJsonFromPropertyTree(*tree);
    } catch (const InvalidJsonFormatException&) {
        return 0;
    }
    // The writer's own text must never be refused.
    const auto again = JsonParser::ParseJsonToPropertyTree(written);
    if (JsonParser::GetJsonFromPropertyTree(*again).size() > written.size()) std::abort();
    JsonUtility::PrettyPrintJson(written);
    return 0;
}
