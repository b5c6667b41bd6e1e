/*
 * Tests the plain line reader against the full JSON reader. A line it takes must read to the same
 * id, calculator, year and input keys as the full reader gives. A line outside its narrow shape
 * must be refused and left for the other readers. Three parameter tables drive this: whole lines
 * through PlainLineReader::Read, edge cases through the static Scan alone, and Scan given a
 * calculator registry, so that each input key is matched to its place in the calculator's input
 * list.
 */
#include "cli/JsonLine.h"
#include "cli/PlainLine.h"
#include "fuzz/FuzzChecks.h"

#include <gtest/gtest.h>

#include <string>

// Which lines the plain reader takes: the shape payroll exports write goes the quick way; everything the
// other reader writes back differently, or refuses, is left to it.
namespace salvero::cli {
namespace {

// One table row: a name that also becomes the generated test's name, the line, and whether the
// reader under test should take it.
struct PlainCase {
    const char* name;
    std::string line;
    bool taken;
};

// Lets gtest print a row by its name rather than its bytes when a case fails.
std::ostream& operator<<(std::ostream& os, const PlainCase& c) {
    return os << c.name;
}

class PlainLineTakes : public ::testing::TestWithParam<PlainCase> {};

// A row is compared only when the plain reader takes it. The full reader must then accept the same
// line too.
TEST_P(PlainLineTakes, OnlyWhatTheFullReaderReadsTheSame) {
    PlainLineReader reader;
    PlainLine plain;
    EXPECT_EQ(reader.Read(GetParam().line, plain), GetParam().taken) << GetParam().line;
    if (!GetParam().taken)
        return;
    JsonLine full;
    ASSERT_TRUE(ReadJsonLine(GetParam().line, full));
    EXPECT_EQ(plain.hasId, full.hasId);
    if (plain.hasId) {
        // The plain id is kept as text and must equal the full reader's JSON dump of the id. An
        // escaped letter in a text id must therefore come out the way dump writes it, not as the
        // line spelled it.
        EXPECT_EQ(plain.id, full.id.dump());
    }
    EXPECT_EQ(plain.calculator, full.calculator);
    EXPECT_EQ(plain.hasYear, full.hasYear);
    EXPECT_EQ(plain.year, full.year);
    ASSERT_EQ(plain.inputs.size(), full.inputs.size());
    // Only the input keys and their order are compared here; values are checked through
    // PlainReadingDiffers in the scanner tests below.
    for (std::size_t i = 0; i < plain.inputs.size(); ++i)
        EXPECT_EQ(plain.inputs[i].key, full.inputs[i].first);
}

// Shared end of most rows: a calculator and two numeric inputs, closing the object. Most rows
// therefore vary only the keys that open it.
const std::string Tail = R"("calculator": "tax-scale", "inputs": {"TaxableIncome": 287345.67, "Age": 44}})";

// The reader takes a whole, negative-zero or text id, no id at all, an escaped letter and a
// trailing carriage return, and a year given once as text. It refuses a year given twice or as a
// number, and decimal, null or object ids. It also refuses ids beyond 64 bits or holding a quote
// or non-ASCII bytes, any duplicated or unknown key, and null or boolean inputs. The last argument
// turns each row's name into its test name.
INSTANTIATE_TEST_SUITE_P(
    Lines, PlainLineTakes,
    ::testing::Values(
        PlainCase{"whole_id", R"({"id": 17, )" + Tail, true},
        PlainCase{"negative_zero_id", R"({"id": -0, )" + Tail, true},
        PlainCase{"text_id", R"({"id": "emp-17", )" + Tail, true},
        PlainCase{"escaped_letter", R"({"id": "emp-\u0031", )" + Tail, true},
        PlainCase{"no_id", "{" + Tail, true},
        PlainCase{"carriage_return", R"({"id": 1, )" + Tail + "\r", true},
        PlainCase{"dates_and_lists",
                  R"({"calculator": "salvero-monthly", "inputs": {"S": "01/06/2009", "OtherExp": [1, 2.5]}})",
                  true},
        PlainCase{"year", R"({"id": 1, "year": "2024/25", )" + Tail, true},
        PlainCase{"year_last", R"({"calculator": "tax-scale", "inputs": {}, "year": "2024/2025"})", true},
        PlainCase{"escaped_year", R"({"year": "2024\/25", )" + Tail, true},
        PlainCase{"year_twice", R"({"year": "2024/25", "year": "2024/25", )" + Tail, false},
        PlainCase{"year_a_number", R"({"year": 2024, )" + Tail, false},
        PlainCase{"decimal_id", R"({"id": 1.50, )" + Tail, false},
        PlainCase{"id_beyond_64_bits", R"({"id": 18446744073709551616, )" + Tail, false},
        PlainCase{"quote_in_id", R"({"id": "a\"b", )" + Tail, false},
        PlainCase{"non_ascii_id", "{\"id\": \"caf\xC3\xA9\", " + Tail, false},
        PlainCase{"null_id", R"({"id": null, )" + Tail, false},
        PlainCase{"object_id", R"({"id": {"a": 1}, )" + Tail, false},
        PlainCase{"duplicate_key", R"({"id": 1, "id": 2, )" + Tail, false},
        PlainCase{"unknown_key", R"({"x": 1, )" + Tail, false},
        PlainCase{"null_inputs", R"({"calculator": "tax-scale", "inputs": null})", false},
        PlainCase{"boolean_input", R"({"calculator": "tax-scale", "inputs": {"Age": true}})", false},
        PlainCase{"number_beyond_doubles", R"({"calculator": "tax-scale", "inputs": {"Age": 1e400}})", false},
        PlainCase{"leading_zero", R"({"calculator": "tax-scale", "inputs": {"Age": 044}})", false},
        PlainCase{"trailing_content", "{" + Tail + " {}", false},
        PlainCase{"trailing_comma", R"({"calculator": "tax-scale", "inputs": {"Age": 44,}})", false},
        PlainCase{"nul_byte", std::string("{\"id\": 1,\0 ", 10) + Tail, false},
        PlainCase{"not_an_object", "[1, 2]", false}),
    [](const auto& info) { return std::string(info.param.name); });


// The scanner alone, on lines at the edges of its shape: what it takes, the full reader reads as the same
// id, calculator and inputs (numbers to the same double); what it leaves goes on to the other readers.
class PlainScannerTakes : public ::testing::TestWithParam<PlainCase> {};

// Scan is the static fast path on its own. A row marked false says only that Scan refuses the
// line, since Read may still take it by another route.
TEST_P(PlainScannerTakes, OnlyWhatTheFullReaderReadsTheSame) {
    PlainLine plain;
    EXPECT_EQ(PlainLineReader::Scan(GetParam().line, plain), GetParam().taken) << GetParam().line;
    // The whole plain reader takes at least what its scanner takes, and reads it the same way.
    PlainLineReader reader;
    PlainLine read;
    const bool readerTakes = reader.Read(GetParam().line, read);
    // A line Scan refuses may still be taken by Read, but Read's reading must then match the full
    // reader's. An empty string from PlainReadingDiffers is treated as no difference.
    if (!GetParam().taken) {
        if (readerTakes) {
            JsonLine full;
            ASSERT_TRUE(ReadJsonLine(GetParam().line, full));
            EXPECT_EQ(fuzz::PlainReadingDiffers(read, full), "");
        }
        return;
    }
    // Whatever Scan takes, Read must take as well. Both readings, the scanner's and the reader's,
    // must match the full reader's.
    EXPECT_TRUE(readerTakes);
    JsonLine full;
    ASSERT_TRUE(ReadJsonLine(GetParam().line, full)) << GetParam().line;
    EXPECT_EQ(fuzz::PlainReadingDiffers(plain, full), "") << GetParam().line;
    EXPECT_EQ(fuzz::PlainReadingDiffers(read, full), "") << GetParam().line;
}

// Puts the given raw JSON text as the value of the single input Rem, so that each row tests one
// value's spelling.
std::string WithInput(const std::string& value) {
    return R"({"id": 7, "calculator": "monthly-check", "inputs": {"Rem": )" + value + "}}";
}
// Likewise puts raw text in place of the id, with a fixed calculator and a single input.
std::string WithId(const std::string& id) {
    return R"({"id": )" + id + R"(, "calculator": "tax-scale", "inputs": {"Age": 44}})";
}

// Scan takes JSON blanks (space, tab, carriage return, line feed) between tokens, an empty object,
// and numbers in full JSON grammar that fit a double, including integers past 64 bits. It takes
// flat lists of numbers and text with no escapes. It refuses escapes, non-ASCII or control bytes
// in text, and numbers outside double range. It also refuses nested values, duplicated top-level
// keys and anything but blanks after the closing brace. An id may be text or a whole number from
// the lowest signed to the highest unsigned 64-bit value.
INSTANTIATE_TEST_SUITE_P(
    Lines, PlainScannerTakes,
    ::testing::Values(
        PlainCase{"payroll_export",
                  R"({"id": 3, "calculator": "monthly-check", "inputs": {"Age": 40, "Rem": 20000, "S": )"
                  R"("01/06/2009", "E": "30/06/2009", "UIFLimit": 12478}})",
                  true},
        PlainCase{"no_blanks", R"({"id":"e-1","calculator":"tax-scale","inputs":{"Age":44,"TaxableIncome":1.5}})",
                  true},
        PlainCase{"blanks_everywhere",
                  " \t{ \"id\" :\t1 ,\r\"calculator\"  : \"tax-scale\" , \"inputs\" : { \"Age\" : 44 , "
                  "\"OtherExp\" : [ 1 , 2.5 ] } } \r",
                  true},
        PlainCase{"empty_object", "{}", true},
        PlainCase{"unknown_key_after_inputs", R"({"inputs": {}, "calculator": "x", "inputs2": 1})", false},
        PlainCase{"inputs_before_calculator", R"({"inputs": {"OtherExp": []}, "calculator": "salvero-monthly"})",
                  true},
        PlainCase{"exponent", WithInput("1.25e3"), true},
        PlainCase{"capital_exponent_with_sign", WithInput("125E+1"), true},
        PlainCase{"negative_exponent", WithInput("2.5e-1"), true},
        PlainCase{"negative_zero", WithInput("-0"), true},
        PlainCase{"negative_zero_decimal", WithInput("-0.0"), true},
        PlainCase{"sixteen_digits", WithInput("1234567890123456"), true},
        PlainCase{"many_decimals", WithInput("0.1000000000000000055511151231257827"), true},
        PlainCase{"beyond_64_bits", WithInput("123456789012345678901234567890"), true},
        PlainCase{"largest_double", WithInput("1.7976931348623157e308"), true},
        PlainCase{"beyond_doubles", WithInput("1e400"), false},
        PlainCase{"below_doubles", WithInput("1e-400"), false},
        PlainCase{"leading_zero", WithInput("012"), false},
        PlainCase{"plus_sign", WithInput("+12"), false},
        PlainCase{"bare_point", WithInput(".5"), false},
        PlainCase{"point_without_decimals", WithInput("5."), false},
        PlainCase{"exponent_without_digits", WithInput("5e"), false},
        PlainCase{"minus_alone", WithInput("-"), false},
        PlainCase{"two_points", WithInput("1.2.3"), false},
        PlainCase{"hexadecimal", WithInput("0x10"), false},
        PlainCase{"infinity", WithInput("Infinity"), false},
        PlainCase{"letters_after_number", WithInput("44x"), false},
        PlainCase{"true", WithInput("true"), false},
        PlainCase{"null", WithInput("null"), false},
        PlainCase{"nested_object", WithInput(R"({"a": 1})"), false},
        PlainCase{"nested_list", WithInput("[[1]]"), false},
        PlainCase{"text_in_list", WithInput(R"(["1"])"), false},
        PlainCase{"list_trailing_comma", WithInput("[1,]"), false},
        PlainCase{"escaped_text", WithInput(R"("a\u0062c")"), false},
        PlainCase{"escaped_slash", WithInput(R"("a\/b")"), false},
        PlainCase{"escaped_key", R"({"id": 1, "calculator": "tax-scale", "inputs": {"A\u0067e": 44}})", false},
        PlainCase{"utf8_text", WithInput("\"caf\xC3\xA9\""), false},
        PlainCase{"invalid_utf8_text", WithInput("\"caf\xE9\""), false},
        PlainCase{"control_byte_in_text", WithInput("\"a\tb\""), false},
        PlainCase{"delete_byte_in_text", WithInput("\"a\x7f\""), false},
        PlainCase{"unterminated_text", R"({"id": "abc)", false},
        PlainCase{"cut_short", R"({"id": 1, "calculator": "tax-scale", "inputs": {"Age": 44)", false},
        PlainCase{"byte_order_mark", "\xEF\xBB\xBF" + WithId("1"), false},
        PlainCase{"trailing_garbage", WithId("1") + " x", false},
        PlainCase{"second_object", WithId("1") + "{}", false},
        PlainCase{"missing_comma", R"({"id": 1 "calculator": "tax-scale"})", false},
        PlainCase{"missing_colon", R"({"id" 1})", false},
        PlainCase{"single_quotes", R"({'id': 1})", false},
        PlainCase{"duplicate_id", R"({"id": 1, "id": 1})", false},
        PlainCase{"duplicate_calculator", R"({"calculator": "tax-scale", "calculator": "tax-scale"})", false},
        PlainCase{"duplicate_inputs", R"({"inputs": {}, "inputs": {}})", false},
        // The full reader keeps both; the runner then names the key given twice.
        PlainCase{"duplicate_input_key", R"({"calculator": "tax-scale", "inputs": {"Age": 4, "Age": 5}})", true},
        PlainCase{"calculator_number", R"({"calculator": 5})", false},
        PlainCase{"inputs_null", R"({"inputs": null})", false},
        PlainCase{"inputs_list", R"({"inputs": [1]})", false},
        PlainCase{"negative_zero_id", WithId("-0"), true},
        PlainCase{"largest_id", WithId("18446744073709551615"), true},
        PlainCase{"id_beyond_64_bits", WithId("18446744073709551616"), false},
        PlainCase{"lowest_id", WithId("-9223372036854775808"), true},
        PlainCase{"id_below_64_bits", WithId("-9223372036854775809"), false},
        PlainCase{"decimal_id", WithId("1.0"), false},
        PlainCase{"exponent_id", WithId("1e2"), false},
        PlainCase{"empty_text_id", WithId(R"("")"), true},
        PlainCase{"nul_byte", std::string("{\"id\": \"a\0\"}", 12), false},
        PlainCase{"line_feed_in_blank", "{\"id\":\n1}", true},
        PlainCase{"top_level_list", "[1]", false},
        PlainCase{"blank", " ", false}),
    [](const auto& info) { return std::string(info.param.name); });


// With the calculators' keys, the scanner says which of the calculator's inputs each key is, whatever
// order the line gives them in; a key the calculator does not take has no place.
class RegisteredKeys final : public PlainKeys {
public:
    // Looks the calculator up by name in AllCalculators and returns its input list. An unknown
    // name returns null, which leaves every key of that line without a slot.
    const std::vector<InputSpec>* Of(std::string_view calculator) override {
        const CalculatorDef* calc = AllCalculators().Find(calculator);
        return calc ? &calc->inputs : nullptr;
    }
};

// One table row for slot matching: the line, and for each input in line order the calculator input
// key it should land on.
struct SlotCase {
    const char* name;
    std::string line;
    std::vector<std::string> placed; // the inputs with a place, in the line's order ("" for none)
};

// Prints a row by its name in failure messages.
std::ostream& operator<<(std::ostream& os, const SlotCase& c) {
    return os << c.name;
}

class PlainScannerSlots : public ::testing::TestWithParam<SlotCase> {};

TEST_P(PlainScannerSlots, NameTheCalculatorsInput) {
    RegisteredKeys keys;
    PlainLine plain;
    // Scan is given the registry, so for each input key it can record the index of the matching
    // entry in the calculator's input list.
    ASSERT_TRUE(PlainLineReader::Scan(GetParam().line, plain, &keys));
    ASSERT_EQ(plain.inputs.size(), GetParam().placed.size());
    for (std::size_t i = 0; i < plain.inputs.size(); ++i) {
        const auto& in = plain.inputs[i];
        // An empty name in the row means the key matched no input and must carry NoSlot.
        if (GetParam().placed[i].empty()) {
            EXPECT_EQ(in.slot, PlainLine::NoSlot) << in.key;
            continue;
        }
        // slotsOf is the input list that slots index into, so it must be set once any key has been
        // placed.
        ASSERT_NE(plain.slotsOf, nullptr);
        ASSERT_NE(in.slot, PlainLine::NoSlot) << in.key;
        // The slot is checked by the key it lands on, not by its index, so rows need not know the
        // list's order.
        EXPECT_EQ((*plain.slotsOf)[in.slot].key, GetParam().placed[i]);
    }
}

// Keys match only whole: a prefix of an input key, or a key one letter too long, gets no slot. A
// key given twice gets the same slot both times, and out-of-order keys are still placed. Keys of
// an unknown calculator, and inputs written before the calculator, are left without a slot.
INSTANTIATE_TEST_SUITE_P(
    Lines, PlainScannerSlots,
    ::testing::Values(
        SlotCase{"in_order", R"({"calculator": "monthly-check", "inputs": {"Age": 40, "Rem": 1, "Com": 2}})",
                 {"Age", "Rem", "Com"}},
        SlotCase{"gaps_and_out_of_order",
                 R"({"calculator": "salvero-monthly", "inputs": {"UIFLimit": 1, "Age": 40, "MedAidCont": 5, "NetReq": 9}})",
                 {"UIFLimit", "Age", "MedAidCont", "NetReq"}},
        SlotCase{"prefix_of_a_key", R"({"calculator": "salvero-monthly", "inputs": {"MedAid": 1, "MedAidContCC": 2}})",
                 {"", "MedAidContCC"}},
        SlotCase{"key_longer_than_expected", R"({"calculator": "monthly-check", "inputs": {"Agee": 1, "Rem": 2}})",
                 {"", "Rem"}},
        SlotCase{"given_twice", R"({"calculator": "monthly-check", "inputs": {"Rem": 1, "Rem": 2}})", {"Rem", "Rem"}},
        SlotCase{"unknown_calculator", R"({"calculator": "no-such", "inputs": {"Age": 40}})", {""}},
        SlotCase{"inputs_before_calculator", R"({"inputs": {"Age": 40}, "calculator": "monthly-check"})", {""}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace salvero::cli
