/*
 * Checks the readers that fetch a member as an int, a float or text whatever JSON type it was
 * written in. A missing member reads as 0 or empty text, so callers need not test for it first.
 * Each test parses its own small document.
 */
#include "platform/lenient_json.h"

#include <gtest/gtest.h>

namespace orchard {
namespace {

TEST(LenientJson, NumbersMayComeAsTextAndTextAsNumbers) {
  const Json doc = Json::parse(R"({"a": 7, "b": "12", "c": " 3 ", "d": "x1", "e": 2.5, "f": "2.5",
                                   "g": true, "h": null, "t": 42, "u": "word"})");
  EXPECT_EQ(lenient::IntAt(doc, "a"), 7);
  EXPECT_EQ(lenient::IntAt(doc, "b"), 12);
  EXPECT_EQ(lenient::IntAt(doc, "c"), 3);
  EXPECT_EQ(lenient::IntAt(doc, "d"), 0);
  // A real number loses its fraction, while the same digits as text give 0 on the next line.
  EXPECT_EQ(lenient::IntAt(doc, "e"), 2);
  EXPECT_EQ(lenient::IntAt(doc, "f"), 0) << "a decimal text is not an integer";
  EXPECT_EQ(lenient::IntAt(doc, "missing"), 0);
  EXPECT_FLOAT_EQ(lenient::FloatAt(doc, "f"), 2.5f);
  EXPECT_FLOAT_EQ(lenient::FloatAt(doc, "e"), lenient::FloatAt(doc, "f"));
  EXPECT_EQ(lenient::TextAt(doc, "t"), "42");
  EXPECT_EQ(lenient::TextAt(doc, "u"), "word");
  EXPECT_EQ(lenient::TextAt(doc, "h"), "");
  EXPECT_EQ(lenient::TextAt(doc, "missing"), "");
  EXPECT_EQ(lenient::TextAt(Json::array(), "u"), "") << "member access on a non-object";
}

// The last value is the largest unsigned 64-bit number, which a plain narrowing would turn into
// -1.
TEST(LenientJson, HugeNumbersClampInsteadOfOverflowing) {
  const Json doc = Json::parse(R"({"big": 1e300, "neg": -99999999999, "ubig": 18446744073709551615})");
  EXPECT_EQ(lenient::IntAt(doc, "big"), std::numeric_limits<int>::max());
  EXPECT_EQ(lenient::IntAt(doc, "neg"), std::numeric_limits<int>::min());
  EXPECT_EQ(lenient::IntAt(doc, "ubig"), std::numeric_limits<int>::max());
}

// Objects that sorted their keys would give "amz" here.
TEST(LenientJson, MembersKeepDocumentOrder) {
  const Json doc = Json::parse(R"({"z": 1, "a": 2, "m": 3})");
  std::string order;
  for (const auto& [key, value] : doc.items()) order += key;
  EXPECT_EQ(order, "zam");
}

}  // namespace
}  // namespace orchard
