#pragma once
// Plain records to and from JSON. A record lists its fields once with
// ENG_RECORD; they are written as compact JSON in that order and read "over"
// an existing record: a key present replaces its field, a missing key keeps
// the field's value, an unknown key is ignored, and a value of the wrong type
// or out of range fails the whole document, leaving the record untouched.
//
//   struct LevelProgress {
//     int Cards = -1;
//     bool Completed = false;
//     ENG_RECORD(LevelProgress, Cards, Completed);
//   };
//
// Fields left out of the list are neither written nor read. Other types plug
// in by specialising eng::JsonCodec<T> with the two static functions
//   static bool Write(const T&, Json& out, JsonError& error);
//   static bool Read(const Json& in, T& value, JsonError& error);

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/data/Json.h"

namespace eng {

// What went wrong while converting, and the path of keys to the value.
class JsonError {
 public:
  // Records the message and returns false, so codecs can `return error.Fail(...)`.
  bool Fail(std::string message);
  // Both return false, for use on the way back out of a nested value.
  bool InField(std::string_view key);
  bool AtIndex(std::size_t index);
  // "field 'playerList[0].SaveData.Gold': expected integer, got "x"".
  std::string Text() const;

  const std::string& Path() const { return path_; }
  const std::string& Message() const { return message_; }

 private:
  std::string path_;
  std::string message_;
};

// "expected <what>, got <the value or its kind>".
std::string ExpectedMessage(std::string_view what, const Json& got);

template <class T>
struct JsonCodec;

namespace detail {

struct NoFieldVisitor {
  template <class F>
  bool operator()(const char*, F&) const {
    return true;
  }
};

}  // namespace detail

template <class T>
concept JsonRecord = requires(T& record) {
  { T::EngVisitFields(record, detail::NoFieldVisitor{}) } -> std::same_as<bool>;
};

template <class T>
concept JsonConvertible = requires(const T& in, T& out, Json& json, JsonError& error) {
  { JsonCodec<T>::Write(in, json, error) } -> std::same_as<bool>;
  { JsonCodec<T>::Read(std::as_const(json), out, error) } -> std::same_as<bool>;
};

template <>
struct JsonCodec<bool> {
  static bool Write(const bool& value, Json& out, JsonError&) {
    out = value;
    return true;
  }
  static bool Read(const Json& in, bool& value, JsonError& error) {
    if (!in.is_boolean()) return error.Fail(ExpectedMessage("boolean", in));
    value = in.get<bool>();
    return true;
  }
};

template <std::integral T>
struct JsonCodec<T> {
  static bool Write(const T& value, Json& out, JsonError&) {
    out = value;
    return true;
  }
  static bool Read(const Json& in, T& value, JsonError& error) {
    if (!in.is_number_integer()) return error.Fail(ExpectedMessage("integer", in));
    if (in.is_number_unsigned()) {
      const auto wide = in.get<std::uint64_t>();
      if (!std::in_range<T>(wide)) return error.Fail("integer " + std::to_string(wide) + " out of range");
      value = static_cast<T>(wide);
    } else {
      const auto wide = in.get<std::int64_t>();
      if (!std::in_range<T>(wide)) return error.Fail("integer " + std::to_string(wide) + " out of range");
      value = static_cast<T>(wide);
    }
    return true;
  }
};

// Enumerations are stored as their integer values; any value of the
// underlying type is accepted.
template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
  using Underlying = std::underlying_type_t<T>;
  static bool Write(const T& value, Json& out, JsonError& error) {
    return JsonCodec<Underlying>::Write(static_cast<Underlying>(value), out, error);
  }
  static bool Read(const Json& in, T& value, JsonError& error) {
    Underlying raw{};
    if (!JsonCodec<Underlying>::Read(in, raw, error)) return false;
    value = static_cast<T>(raw);
    return true;
  }
};

template <>
struct JsonCodec<float> {
  static bool Write(const float& value, Json& out, JsonError& error);
  static bool Read(const Json& in, float& value, JsonError& error);
};

template <>
struct JsonCodec<double> {
  static bool Write(const double& value, Json& out, JsonError& error);
  static bool Read(const Json& in, double& value, JsonError& error);
};

template <>
struct JsonCodec<std::string> {
  static bool Write(const std::string& value, Json& out, JsonError&) {
    out = value;
    return true;
  }
  static bool Read(const Json& in, std::string& value, JsonError& error) {
    if (!in.is_string()) return error.Fail(ExpectedMessage("string", in));
    value = in.get<std::string>();
    return true;
  }
};

// Vectors and colours are objects of float components, read over like records.
template <>
struct JsonCodec<Vec2> {
  static bool Write(const Vec2& value, Json& out, JsonError& error);
  static bool Read(const Json& in, Vec2& value, JsonError& error);
};

template <>
struct JsonCodec<Vec3> {
  static bool Write(const Vec3& value, Json& out, JsonError& error);
  static bool Read(const Json& in, Vec3& value, JsonError& error);
};

template <>
struct JsonCodec<Color> {
  static bool Write(const Color& value, Json& out, JsonError& error);
  static bool Read(const Json& in, Color& value, JsonError& error);
};

// A list is replaced whole; each element is read over a default element.
template <class E, class A>
struct JsonCodec<std::vector<E, A>> {
  static bool Write(const std::vector<E, A>& list, Json& out, JsonError& error) {
    Json array = Json::array();
    std::size_t index = 0;
    for (const E& element : list) {
      Json item;
      if (!JsonCodec<E>::Write(element, item, error)) return error.AtIndex(index);
      array.push_back(std::move(item));
      ++index;
    }
    out = std::move(array);
    return true;
  }
  static bool Read(const Json& in, std::vector<E, A>& list, JsonError& error) {
    if (!in.is_array()) return error.Fail(ExpectedMessage("array", in));
    std::vector<E, A> result;
    result.reserve(in.size());
    for (std::size_t index = 0; index < in.size(); ++index) {
      E element{};
      if (!JsonCodec<E>::Read(in[index], element, error)) return error.AtIndex(index);
      result.push_back(std::move(element));
    }
    list = std::move(result);
    return true;
  }
};

template <JsonRecord T>
struct JsonCodec<T> {
  static bool Write(const T& record, Json& out, JsonError& error) {
    Json object = Json::object();
    const bool ok = T::EngVisitFields(record, [&](const char* key, const auto& field) {
      Json value;
      if (!JsonCodec<std::remove_cvref_t<decltype(field)>>::Write(field, value, error)) return error.InField(key);
      object.emplace(key, std::move(value));
      return true;
    });
    if (!ok) return false;
    out = std::move(object);
    return true;
  }
  static bool Read(const Json& in, T& record, JsonError& error) {
    if (!in.is_object()) return error.Fail(ExpectedMessage("object", in));
    return T::EngVisitFields(record, [&](const char* key, auto& field) {
      const auto found = in.find(key);
      if (found == in.end()) return true;
      if (!JsonCodec<std::remove_cvref_t<decltype(field)>>::Read(*found, field, error)) return error.InField(key);
      return true;
    });
  }
};

template <class T>
bool ToJsonValue(const T& value, Json& out, std::string* error) {
  JsonError failure;
  Json result;
  if (!JsonCodec<T>::Write(value, result, failure)) {
    if (error) *error = failure.Text();
    return false;
  }
  out = std::move(result);
  return true;
}

// Compact JSON text, or nothing (with the reason in `error`) when a value
// cannot be written, such as a NaN.
template <class T>
std::optional<std::string> ToJson(const T& value, std::string* error = nullptr) {
  Json json;
  if (!ToJsonValue(value, json, error)) return std::nullopt;
  return DumpJson(json);
}

// Reads over `target`; on failure `target` keeps every value it had.
template <class T>
bool FromJsonValue(const Json& in, T& target, std::string* error) {
  T copy = target;
  JsonError failure;
  if (!JsonCodec<T>::Read(in, copy, failure)) {
    if (error) *error = failure.Text();
    return false;
  }
  target = std::move(copy);
  return true;
}

// Parses (within kMaxJsonBytes and kMaxJsonDepth) and reads over `target`.
template <class T>
bool FromJsonOver(std::string_view text, T& target, std::string* error) {
  Json json;
  if (!ParseJson(text, json, error)) return false;
  return FromJsonValue(json, target, error);
}

}  // namespace eng

// Calls macro(x) for each argument, for up to 256 arguments.
#define ENG_RECORD_EXPAND(...) \
  ENG_RECORD_EXPAND4(ENG_RECORD_EXPAND4(ENG_RECORD_EXPAND4(ENG_RECORD_EXPAND4(__VA_ARGS__))))
#define ENG_RECORD_EXPAND4(...) \
  ENG_RECORD_EXPAND3(ENG_RECORD_EXPAND3(ENG_RECORD_EXPAND3(ENG_RECORD_EXPAND3(__VA_ARGS__))))
#define ENG_RECORD_EXPAND3(...) \
  ENG_RECORD_EXPAND2(ENG_RECORD_EXPAND2(ENG_RECORD_EXPAND2(ENG_RECORD_EXPAND2(__VA_ARGS__))))
#define ENG_RECORD_EXPAND2(...) \
  ENG_RECORD_EXPAND1(ENG_RECORD_EXPAND1(ENG_RECORD_EXPAND1(ENG_RECORD_EXPAND1(__VA_ARGS__))))
#define ENG_RECORD_EXPAND1(...) __VA_ARGS__
#define ENG_RECORD_PARENS ()
#define ENG_RECORD_FOR_EACH(macro, ...) __VA_OPT__(ENG_RECORD_EXPAND(ENG_RECORD_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ENG_RECORD_FOR_EACH_STEP(macro, first, ...) \
  macro(first) __VA_OPT__(ENG_RECORD_FOR_EACH_AGAIN ENG_RECORD_PARENS(macro, __VA_ARGS__))
#define ENG_RECORD_FOR_EACH_AGAIN() ENG_RECORD_FOR_EACH_STEP

#define ENG_RECORD_VISIT_FIELD(field) visit(#field, self.field)&&

#define ENG_RECORD_CHECK_TYPE(Type)                                                                                \
  static_assert(                                                                                                   \
      std::is_same_v<Type, std::remove_const_t<EngSelf>> || std::is_base_of_v<Type, std::remove_const_t<EngSelf>>, \
      "ENG_RECORD must name the type it is placed in")

// Placed inside a struct: lists the fields written to JSON, in order.
#define ENG_RECORD(Type, ...)                                             \
  template <class EngSelf, class EngVisitor>                              \
  static bool EngVisitFields(EngSelf& self, EngVisitor&& visit) {         \
    ENG_RECORD_CHECK_TYPE(Type);                                          \
    (void)self;                                                           \
    (void)visit;                                                          \
    return ENG_RECORD_FOR_EACH(ENG_RECORD_VISIT_FIELD, __VA_ARGS__) true; \
  }                                                                       \
  static_assert(true)

// As ENG_RECORD for a struct derived from the record Base: Base's fields come first.
#define ENG_RECORD_DERIVED(Type, Base, ...)                                                                    \
  template <class EngSelf, class EngVisitor>                                                                   \
  static bool EngVisitFields(EngSelf& self, EngVisitor&& visit) {                                              \
    ENG_RECORD_CHECK_TYPE(Type);                                                                               \
    return Base::EngVisitFields(self, visit) && ENG_RECORD_FOR_EACH(ENG_RECORD_VISIT_FIELD, __VA_ARGS__) true; \
  }                                                                                                            \
  static_assert(true)
