/*
 * Implements error reporting for record conversion and the codecs for floating-point numbers,
 * vectors and colours. A failing codec records its message with JsonError::Fail, and each
 * enclosing level adds its key or index while passing false outwards, so the path grows from the
 * innermost value to the root. Vector and colour codecs handle each component through
 * ReadComponent and WriteComponent, which leave type and range checks to the float codec.
 */
#include "engine/data/Records.h"

namespace eng {

namespace {

// Builds paths from the inside out: "Gold" becomes "SaveData.Gold", then "[0].SaveData.Gold", then
// "playerList[0].SaveData.Gold". No dot goes before a bracket.
void PrependSegment(std::string& path, std::string segment) {
  if (!path.empty()) {
    if (path.front() != '[') segment += '.';
    segment += path;
  }
  path = std::move(segment);
}

// Reads one float component of an object read over, such as "x" of a Vec3.
bool ReadComponent(const Json& in, const char* key, float& value, JsonError& error) {
  const auto found = in.find(key);
  // A missing key counts as success and leaves the component's present value.
  if (found == in.end()) return true;
  if (!JsonCodec<float>::Read(*found, value, error)) return error.InField(key);
  return true;
}

bool WriteComponent(Json& out, const char* key, float value, JsonError& error) {
  Json number;
  if (!JsonCodec<float>::Write(value, number, error)) return error.InField(key);
  out.emplace(key, std::move(number));
  return true;
}

}  // namespace

bool JsonError::Fail(std::string message) {
  message_ = std::move(message);
  // Segments left from an earlier failure would otherwise trail the new path when a JsonError is
  // used again.
  path_.clear();
  return false;
}

bool JsonError::InField(std::string_view key) {
  PrependSegment(path_, std::string(key));
  return false;
}

bool JsonError::AtIndex(std::size_t index) {
  std::string segment(1, '[');
  segment += std::to_string(index);
  segment += ']';
  PrependSegment(path_, std::move(segment));
  return false;
}

std::string JsonError::Text() const {
  // An empty path means the top-level value itself was at fault, so there is no field to name.
  if (path_.empty()) return message_;
  return "field '" + path_ + "': " + message_;
}

std::string ExpectedMessage(std::string_view what, const Json& got) {
  std::string text = "expected ";
  text += what;
  text += ", got ";
  // Numbers and booleans show their value, as in "expected integer, got 2.5". Other kinds show
  // only their type name, which keeps long strings and lists out of the message.
  if (got.is_number() || got.is_boolean()) {
    text += DumpJson(got);
  } else {
    text += got.type_name();
  }
  return text;
}

bool JsonCodec<float>::Write(const float& value, Json& out, JsonError& error) {
  // The library would write a NaN or infinity as null, which Read then refuses.
  if (!std::isfinite(value)) return error.Fail("cannot write a number that is not finite");
  out = FloatToJson(value);
  return true;
}

bool JsonCodec<float>::Read(const Json& in, float& value, JsonError& error) {
  // Integers pass as well, so a file may hold 3 for 3.0.
  if (!in.is_number()) return error.Fail(ExpectedMessage("number", in));
  // Halfway between the largest float and the next power of two: from there on
  // a double rounds to infinity.
  constexpr double kFloatOverflow = 0x1.ffffffp127;
  const double wide = in.get<double>();
  // The bound itself is refused because that tie rounds to infinity. 3.4028235e38 lies slightly
  // above the largest float but below the bound, so it still reads as the largest float.
  if (!std::isfinite(wide) || std::fabs(wide) >= kFloatOverflow) {
    return error.Fail("number out of range for a float");
  }
  // Rounds to the nearest float; a tiny number such as 1e-50 becomes 0 without an error.
  value = static_cast<float>(wide);
  return true;
}

bool JsonCodec<double>::Write(const double& value, Json& out, JsonError& error) {
  if (!std::isfinite(value)) return error.Fail("cannot write a number that is not finite");
  // A double needs no counterpart to FloatToJson, as the library's own decimal form reads back to
  // the same double.
  out = value;
  return true;
}

bool JsonCodec<double>::Read(const Json& in, double& value, JsonError& error) {
  if (!in.is_number()) return error.Fail(ExpectedMessage("number", in));
  const double wide = in.get<double>();
  if (!std::isfinite(wide)) return error.Fail("number out of range for a double");
  value = wide;
  return true;
}

bool JsonCodec<Vec2>::Write(const Vec2& value, Json& out, JsonError& error) {
  // Filled separately, so a component that cannot be written leaves the output untouched.
  Json object = Json::object();
  if (!WriteComponent(object, "x", value.x, error) || !WriteComponent(object, "y", value.y, error)) return false;
  out = std::move(object);
  return true;
}

bool JsonCodec<Vec2>::Read(const Json& in, Vec2& value, JsonError& error) {
  if (!in.is_object()) return error.Fail(ExpectedMessage("object", in));
  // Components are stored as they are read: if y is bad, x has already changed. FromJsonValue
  // hides this by reading into a copy. With {"y": 2} over (5, 7) the result is (5, 2).
  return ReadComponent(in, "x", value.x, error) && ReadComponent(in, "y", value.y, error);
}

bool JsonCodec<Vec3>::Write(const Vec3& value, Json& out, JsonError& error) {
  Json object = Json::object();
  if (!WriteComponent(object, "x", value.x, error) || !WriteComponent(object, "y", value.y, error) ||
      !WriteComponent(object, "z", value.z, error)) {
    return false;
  }
  out = std::move(object);
  return true;
}

bool JsonCodec<Vec3>::Read(const Json& in, Vec3& value, JsonError& error) {
  if (!in.is_object()) return error.Fail(ExpectedMessage("object", in));
  // Stops at the first bad component, so the error names that one only.
  return ReadComponent(in, "x", value.x, error) && ReadComponent(in, "y", value.y, error) &&
         ReadComponent(in, "z", value.z, error);
}

// Components are not clamped: 1.5 or -1 is written, and read back, as it stands.
bool JsonCodec<Color>::Write(const Color& value, Json& out, JsonError& error) {
  Json object = Json::object();
  if (!WriteComponent(object, "r", value.r, error) || !WriteComponent(object, "g", value.g, error) ||
      !WriteComponent(object, "b", value.b, error) || !WriteComponent(object, "a", value.a, error)) {
    return false;
  }
  out = std::move(object);
  return true;
}

bool JsonCodec<Color>::Read(const Json& in, Color& value, JsonError& error) {
  if (!in.is_object()) return error.Fail(ExpectedMessage("object", in));
  // Each key is optional, so {"a": 0.5} leaves r, g and b as they were.
  return ReadComponent(in, "r", value.r, error) && ReadComponent(in, "g", value.g, error) &&
         ReadComponent(in, "b", value.b, error) && ReadComponent(in, "a", value.a, error);
}

}  // namespace eng
