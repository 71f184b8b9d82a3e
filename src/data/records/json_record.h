#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/records/enum_names.h"
#include "data/records/record_fields.h"

// Records to and from JSON: `ToJson(record)` and `FromJson<T>(json)`. Fields may be numbers, booleans, strings,
// enumerations, records, and vectors, optionals or shared pointers of these; any other type specialises `JsonCodec`.
// A missing key or a null keeps the field's default; `TakeOutNullListsAndRecords` finds the nulls that stand for a list
// or a record, which a writer of ours never leaves. Enumerations are written as numbers, and read from a number or,
// when their members are listed, a name.

namespace duskrun {

using Json = nlohmann::ordered_json;

/// A value that does not fit its field. The message names the key and the value.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Saves from another version may hold keys that this one lacks; in a hand-written file such a key is a typing mistake.
enum class UnknownKeys { Ignore, Reject };

/// A value being read, with the way that led to it. It refers to its parent, so it lives only during the read.
class JsonSource {
public:
    JsonSource(const Json& value, UnknownKeys unknownKeys) : value(value), unknownKeys(unknownKeys) {}

    JsonSource Member(std::string_view key, const Json& member) const;
    JsonSource Element(size_t index) const;

    /// Throws a RecordError such as `items[2].Value: expected a number, found "ten"`.
    [[noreturn]] void Expected(std::string_view what) const;
    /// Throws for a key of this object that is none of `known`, when unknown keys are rejected.
    void CheckKeys(const std::vector<std::string_view>& known) const;

    const Json& value;
    const UnknownKeys unknownKeys;

private:
    std::string Path() const;

    const JsonSource* parent_ = nullptr;
    std::string_view key_;
    size_t index_ = 0;
};

/// How one type is stored: `static Json Write(const T&)` and `static void Read(const JsonSource&, T&)`.
template <class T>
struct JsonCodec;

template <class T>
Json ToJson(const T& value) {
    return JsonCodec<T>::Write(value);
}

/// Reads over `target`, which is left partly written when this throws.
template <class T>
void ReadJson(const JsonSource& source, T& target) {
    if (!source.value.is_null()) JsonCodec<T>::Read(source, target);
}

template <class T>
T FromJson(const Json& json, UnknownKeys unknownKeys = UnknownKeys::Ignore) {
    T value{};
    ReadJson(JsonSource(json, unknownKeys), value);
    return value;
}

template <>
struct JsonCodec<bool> {
    static Json Write(bool value) { return value; }
    static void Read(const JsonSource& source, bool& target) {
        if (!source.value.is_boolean()) source.Expected("true or false");
        target = source.value.get<bool>();
    }
};

template <std::integral T>
struct JsonCodec<T> {
    static Json Write(T value) { return value; }
    static void Read(const JsonSource& source, T& target) {
        const Json& value = source.value;
        if (!value.is_number_integer()) source.Expected("a whole number");
        const bool fits = value.is_number_unsigned() ? std::in_range<T>(value.get<uint64_t>())
                                                     : std::in_range<T>(value.get<int64_t>());
        if (!fits) source.Expected("a smaller whole number");
        target = value.get<T>();
    }
};

template <std::floating_point T>
struct JsonCodec<T> {
    static Json Write(T value) { return value; }
    static void Read(const JsonSource& source, T& target) {
        if (!source.value.is_number()) source.Expected("a number");
        // Beyond the field's range a number would turn into infinity, which is written as null and read back as 0.
        const double number = source.value.get<double>();
        if (!(std::abs(number) <= std::numeric_limits<T>::max())) source.Expected("a number that fits");
        target = static_cast<T>(number);
    }
};

template <>
struct JsonCodec<std::string> {
    static Json Write(const std::string& value) { return value; }
    static void Read(const JsonSource& source, std::string& target) {
        if (!source.value.is_string()) source.Expected("a text");
        target = source.value.get<std::string>();
    }
};

template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    static Json Write(T value) { return static_cast<int>(value); }
    static void Read(const JsonSource& source, T& target) {
        if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            if (source.value.is_string()) {
                const std::optional<T> member = EnumFromName<T>(source.value.get_ref<const std::string&>());
                if (!member) source.Expected("a member of the enumeration");
                target = *member;
                return;
            }
        }
        int number = 0;
        JsonCodec<int>::Read(source, number);
        target = static_cast<T>(number);
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static Json Write(const std::vector<T>& values) {
        Json list = Json::array();
        for (const T& value : values) list.push_back(ToJson(value));
        return list;
    }
    static void Read(const JsonSource& source, std::vector<T>& target) {
        if (!source.value.is_array()) source.Expected("a list");
        target.clear();
        for (size_t i = 0; i < source.value.size(); ++i) {
            // An element is never null, so that a list of shared records holds no empty pointer.
            T element{};
            JsonCodec<T>::Read(source.Element(i), element);
            target.push_back(std::move(element));
        }
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Read(const JsonSource& source, std::optional<T>& target) {
        JsonCodec<T>::Read(source, target.emplace());
    }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Read(const JsonSource& source, std::shared_ptr<T>& target) {
        target = std::make_shared<T>();
        JsonCodec<T>::Read(source, *target);
    }
};

template <Record T>
struct JsonCodec<T> {
    static Json Write(const T& record) {
        Json object = Json::object();
        ForEachField(record,
                     [&](std::string_view name, const auto& field) { object[std::string(name)] = ToJson(field); });
        return object;
    }
    static void Read(const JsonSource& source, T& record) {
        if (!source.value.is_object()) source.Expected("an object");
        std::vector<std::string_view> names;
        ForEachField(record, [&](std::string_view name, auto& field) {
            names.push_back(name);
            const auto member = source.value.find(std::string(name));
            if (member != source.value.end()) ReadJson(source.Member(name, *member), field);
        });
        source.CheckKeys(names);
    }
};

/// Whether a type is kept as a JSON list or object: a list, or a record, held or shared.
template <class T>
struct IsListOrRecord : std::false_type {};
template <class T>
struct IsListOrRecord<std::vector<T>> : std::true_type {};
template <class T>
struct IsListOrRecord<std::shared_ptr<T>> : IsListOrRecord<T> {};
template <Record T>
struct IsListOrRecord<T> : std::true_type {};

/// Finds the nulls that stand where a type keeps a list or a record. Numbers, texts and enumerations hold none, and an
/// empty optional is written as null.
template <class T>
struct NullsOfLists {
    static void TakeOut(Json&, const std::string&, std::vector<std::string>&) {}
};

template <class T>
struct NullsOfLists<std::vector<T>> {
    static void TakeOut(Json& list, const std::string& at, std::vector<std::string>& taken) {
        if (!list.is_array()) return;
        for (size_t index = 0, stored = 0; index < list.size(); ++stored) {
            const std::string element = at + "[" + std::to_string(stored) + "]";
            if (list[index].is_null() && IsListOrRecord<T>::value) {
                taken.push_back(element);
                list.erase(index);
            } else {
                NullsOfLists<T>::TakeOut(list[index++], element, taken);
            }
        }
    }
};

template <class T>
struct NullsOfLists<std::shared_ptr<T>> : NullsOfLists<T> {};
template <class T>
struct NullsOfLists<std::optional<T>> : NullsOfLists<T> {};

template <Record T>
struct NullsOfLists<T> {
    static void TakeOut(Json& object, const std::string& at, std::vector<std::string>& taken) {
        if (!object.is_object()) return;
        using Fields =
            boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
        boost::mp11::mp_for_each<Fields>([&](auto field) {
            using Field = std::remove_cvref_t<decltype(std::declval<T&>().*field.pointer)>;
            const std::string name = at.empty() ? field.name : at + "." + field.name;
            const auto member = object.find(field.name);
            if (member == object.end()) return;
            if (member->is_null() && IsListOrRecord<Field>::value) {
                taken.push_back(name);
                object.erase(member);
            } else {
                NullsOfLists<Field>::TakeOut(*member, name, taken);
            }
        });
    }
};

/// Takes each null out of the JSON of a `T` that stands where it keeps a list or a record, at any depth, and answers
/// where each stood, such as `S_EquipItemDatas` or `randomShopItem.shopItem[0].spawnAmountsData[2]`. Read without it, a
/// member keeps its default and a list lacks the element.
template <class T>
std::vector<std::string> TakeOutNullListsAndRecords(Json& json) {
    std::vector<std::string> taken;
    NullsOfLists<T>::TakeOut(json, "", taken);
    return taken;
}

}  // namespace duskrun
