#pragma once

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace duskrun {

/// The member of an enumeration (listed with BOOST_DESCRIBE_ENUM) that has exactly this name.
template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    std::optional<Enum> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto member) {
        if (name == member.name) found = member.value;
    });
    return found;
}

/// The name of an enumeration's member, or the number of a value that is no member.
template <class Enum>
std::string EnumName(Enum value) {
    std::string name = std::to_string(static_cast<int>(value));
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto member) {
        if (value == member.value) name = member.name;
    });
    return name;
}

}  // namespace duskrun
