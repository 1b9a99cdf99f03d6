/*
 * Demangles a type's name, then cuts it after its last top-level qualifier.
 */
#include "core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Morvane {

namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> text(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

}  // namespace

std::string ShortTypeName(const std::type_info& type) {
    std::string full = Demangle(type.name());
    // The last "::" outside template brackets starts the short name.
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<') ++depth;
        else if (c == '>') --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            // In "A::B<x::Y>::State" start moves to 3, then 12; the inner "::" is at depth 1.
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}

}  // namespace Morvane
