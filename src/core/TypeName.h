#pragma once
// Short, readable names of C++ types for messages: the demangled name without its namespace
// and enclosing-class qualifiers ("Morvane::TitleFSM" -> "TitleFSM", "A::B<x::Y>::State" ->
// "State"). Template arguments are kept as the compiler spells them.
#include <string>
#include <typeinfo>

namespace Morvane {

std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace Morvane
