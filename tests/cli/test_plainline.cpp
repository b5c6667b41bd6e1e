#include "cli/JsonLine.h"
#include "cli/PlainLine.h"

#include <gtest/gtest.h>

#include <string>

// Which lines the plain reader takes: the shape payroll exports write goes the quick way; everything the
// other reader writes back differently, or refuses, is left to it.
namespace salvero::cli {
namespace {

struct PlainCase {
    const char* name;
    std::string line;
    bool taken;
};

std::ostream& operator<<(std::ostream& os, const PlainCase& c) {
    return os << c.name;
}

class PlainLineTakes : public ::testing::TestWithParam<PlainCase> {};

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
        EXPECT_EQ(plain.id, full.id.dump());
    }
    EXPECT_EQ(plain.calculator, full.calculator);
    ASSERT_EQ(plain.inputs.size(), full.inputs.size());
    for (std::size_t i = 0; i < plain.inputs.size(); ++i)
        EXPECT_EQ(plain.inputs[i].key, full.inputs[i].first);
}

const std::string Tail = R"("calculator": "tax-scale", "inputs": {"TaxableIncome": 287345.67, "Age": 44}})";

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

} // namespace
} // namespace salvero::cli
