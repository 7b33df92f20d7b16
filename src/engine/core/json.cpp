/*
 * Turns JSON text into a Value and back. Reading is driven by the parser's notices: a stack holds
 * the containers still open, and each finished value goes into the innermost one, or becomes the
 * result when none is open. Writing recurses through the Value and joins the parts.
 */
#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "engine/core/value.h"

namespace engine {

namespace {

constexpr std::size_t kDeepestNesting = 128;

/// Builds a Value from the parser's notices.
class ValueBuilder final : public nlohmann::json::json_sax_t {
 public:
  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  bool number_unsigned(std::uint64_t value) override {
    // Integers above 9223372036854775807 do not fit the signed type and become doubles, which may
    // lose their last digits.
    return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value)) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(value); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(); }
  bool start_array(std::size_t) override { return Open(); }
  // Close takes the container off the stack before Add runs, so the finished record lands in its
  // parent and not in itself.
  bool end_object() override { return Add(Close().members); }
  bool end_array() override { return Add(Close().items); }

  bool key(std::string& name) override {
    // The name waits with an empty value until the next Add at this level fills it. A repeated
    // name is appended again, not merged.
    open_.back().members.push_back({name, {}});
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& exception) override {
    error = exception.what();
    return false;
  }

  Value result;
  // Stands when Open stops the parse, since the parser then sends no parse_error to replace it.
  std::string error = "nested too deeply";

 private:
  struct Container {
    Value::List items;
    Value::Record members;
  };

  bool Open() {
    open_.emplace_back();
    // The 128th container inside another is still taken; one more ends the parse.
    return open_.size() <= kDeepestNesting;
  }

  Container Close() {
    Container closed = std::move(open_.back());
    open_.pop_back();
    return closed;
  }

  // In an object a key comes before each value, so a container with members is an object and any
  // other an array. In `{"a":[1]}`, 1 joins the items of the inner container, and the closed list
  // then becomes the value of `a`.
  bool Add(Value value) {
    if (open_.empty()) {
      result = std::move(value);
    } else if (open_.back().members.empty()) {
      open_.back().items.push_back(std::move(value));
    } else {
      open_.back().members.back().value = std::move(value);
    }
    return true;
  }

  std::vector<Container> open_;
};

std::string Quoted(const std::string& text) {
  // Bytes that are not valid UTF-8 become replacement characters; the default handler would throw.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// JSON has no way to write an infinity.
template <class Number>
std::string FractionText(Number number) {
  const std::string text = fmt::to_string(std::isfinite(number) ? number : 0);
  // The point keeps a whole fraction from reading back as an integer: 2 becomes `2.0`, while
  // `1e+20` stays as it is.
  return text.find_first_of(".e") == text.npos ? text + ".0" : text;
}

}  // namespace

std::optional<Value> ParseJson(std::string_view text, std::string* error) {
  ValueBuilder builder;
  if (nlohmann::json::sax_parse(text, &builder)) return std::move(builder.result);
  if (error) *error = builder.error;
  return std::nullopt;
}

std::string WriteJson(const Value& value) {
  if (value.IsBool()) return value.AsBool() ? "true" : "false";
  if (value.IsInteger()) return fmt::to_string(value.AsInteger());
  // A float is written with its own shortest digits: 0.1f gives `0.1`, where widening it to double
  // would give 0.10000000149011612.
  if (const float* narrow = std::get_if<float>(&value.data_)) return FractionText(*narrow);
  if (value.IsNumber()) return FractionText(value.AsNumber());
  if (value.IsString()) return Quoted(value.AsString());

  std::vector<std::string> parts;
  for (const Value& item : value.AsList()) parts.push_back(WriteJson(item));
  for (const auto& [name, item] : value.AsRecord()) parts.push_back(Quoted(name) + ":" + WriteJson(item));
  if (value.IsList()) return "[" + Join(parts, ",") + "]";
  return value.IsRecord() ? "{" + Join(parts, ",") + "}" : "null";
}

}  // namespace engine
