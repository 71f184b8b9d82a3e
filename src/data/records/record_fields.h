#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <string_view>
#include <type_traits>

namespace duskrun {

/// A plain struct whose stored fields are listed with BOOST_DESCRIBE_STRUCT. The list lives apart from the struct, in a
/// header that only the code which reads and writes files includes.
template <class T>
concept Record = boost::describe::has_describe_members<std::remove_const_t<T>>::value;

/// Calls `visit(name, field)` for each listed field of a record, in the listed order.
template <Record T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
    using Fields = boost::describe::describe_members<std::remove_const_t<T>,
                                                     boost::describe::mod_public | boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(std::string_view(field.name), record.*field.pointer); });
}

}  // namespace duskrun
