/*
 * Checks the conversions between numbers, angles, enums and text. Euler angles go through a
 * quaternion and back, numbers are formatted and parsed under a foreign global locale and under
 * the usual one, and enum names are looked for in the log. The locale is state of the whole
 * process, so the test that changes it also puts it back.
 */
#include <gmock/gmock.h>

#include <locale>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/core/value.h"
#include "support/world_fixture.h"

namespace engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-3) << axis;
}

TEST(EulerTest, AnglesReadBackInZeroTo360ByOneRule) {
  // Pitch past 90 folds over, so 100 reads as 80 with yaw and roll turned by 180. At pitch 90 yaw
  // and roll turn about one axis, so only 30 - 20 = 10 is left, read as yaw. A tiny negative angle
  // must read as 0, not as nearly 360.
  const std::pair<Vec3, Vec3> cases[] = {
      {{0, 0, 0}, {0, 0, 0}},        {{30, 200, 10}, {30, 200, 10}}, {{-10, -20, -30}, {350, 340, 330}},
      {{100, 0, 0}, {80, 180, 180}}, {{0, 720.5f, 0}, {0, 0.5f, 0}}, {{90, 30, 20}, {90, 10, 0}},
      {{-90, 45, 0}, {270, 45, 0}},  {{0, -0.0001f, 0}, {0, 0, 0}},
  };
  for (const auto& [given, read] : cases) {
    SCOPED_TRACE(ToText(given));
    ExpectNear(ToEuler(FromEuler(given)), read);
    // The angles read back give the same rotation.
    const Quat again = FromEuler(ToEuler(FromEuler(given)));
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(again, FromEuler(given))), 1, 1e-4);
  }
}

/// A device whose numbers are written "1.234,5".
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character with value 3 asks for groups of three digits.
  std::string do_grouping() const override { return "\3"; }
};

TEST(TextTest, FormattingIgnoresTheLocaleAndCountsCharacters) {
  // The locale takes over the facet and deletes it.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  EXPECT_EQ(WriteJson(Value::List{0.5, 1234.5f, 7}), "[0.5,1234.5,7]");
  EXPECT_EQ(ParseFloat("0.5"), 0.5f);
  EXPECT_EQ(ParseJson("[1234.5]")->AsList()[0].AsNumber(), 1234.5);
  EXPECT_EQ(FormatText("{0:F1}", 1234.56), "1234.6");
  std::locale::global(previous);

  EXPECT_EQ(ToText(true), "True");
  EXPECT_EQ(ToText(false), "False");
  EXPECT_EQ(ToText(0.5f), "0.5");
  // 2.25 is exact in binary, so one decimal is a tie, and it goes to the even digit: 2.2.
  EXPECT_EQ(ToText(Vec3(1, 2.25f, -3)), "(1.0, 2.2, -3.0)");
  // An inserted "{4}" stays as it is: arguments are not searched for placeholders.
  EXPECT_EQ(FormatText("{0} of {1:D3}, {2:F2} {3}", "Ada", 7, 0.5, "{4}"), "Ada of 007, 0.50 {4}");
  EXPECT_EQ(FormatText("{0:D2} {1", -5), "-05 {1");
  EXPECT_EQ(CharacterCount("请问有人在吗"), 6);
  EXPECT_EQ(Characters("请问有人在吗", 2, 2), "有人");
  EXPECT_EQ(Characters("ab", 5, 1), "");
  // Neither byte can occur in UTF-8, and each counts as one character.
  EXPECT_EQ(CharacterCount("\xff\xfe"), 2);
  EXPECT_EQ(ToLower("ÀÉ ΑΩ ЖЁ Ab"), "àé αω жё ab");
}

enum class Tide { Ebb, Flood };
enum Step : int { Step_Answer, Step_Video };

using LogTest = testing_support::WorldTest;

TEST_F(LogTest, LinesNameEnumsAsTheCodeSpellsThem) {
  // 30 matches no enumerator of Tide, so the number itself is written.
  LogInfo("[Tide] {} {} {} of {}", Tide::Flood, Step_Video, static_cast<Tide>(30), 2);
  EXPECT_EQ(testing_support::Logged("[Tide] Flood Step_Video 30 of 2"), 1);
}

TEST(TextTest, NumbersParseWholeOrNotAtAll) {
  EXPECT_EQ(ParseInt(" 42 "), 42);
  EXPECT_EQ(ParseInt("+7"), 7);
  EXPECT_EQ(ParseFloat("-0.25"), -0.25f);
  for (const char* bad : {"", "4x", "1,5", "+-3", "nan", "inf", "99999999999"}) {
    EXPECT_FALSE(ParseInt(bad)) << bad;
  }
  EXPECT_FALSE(ParseFloat("1,5"));
  EXPECT_FALSE(ParseFloat("inf"));
}

}  // namespace
}  // namespace engine
