/*
 * Checks ReadJsonLine, which reads one line of text into a reusable JsonLine record. A table of
 * line shapes pins which Problem it reports first and whether the id is kept. Two single tests pin
 * how the inputs are collected and that a reused record keeps nothing from the line before.
 */
#include "cli/JsonLine.h"

#include <gtest/gtest.h>

namespace salvero::cli {
namespace {

using nlohmann::json;
using Problem = JsonLine::Problem;

// One table row: the line, the Problem it should report, and whether hasId should be set
// afterwards.
struct LineCase {
    const char* text;
    Problem problem;
    bool hasId;
};

class ReadJsonLineShape : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadJsonLineShape, FindsTheFirstProblemAndKeepsTheIdOfWellFormedLines) {
    JsonLine line;
    ReadJsonLine(GetParam().text, line);
    EXPECT_EQ(line.problem, GetParam().problem) << GetParam().text;
    EXPECT_EQ(line.hasId, GetParam().hasId) << GetParam().text;
}

// A malformed or non-object line loses its id. A well-formed object whose calculator, inputs or
// key is wrong still keeps its id. Inputs given as null count as no problem at all.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ReadJsonLineShape,
    ::testing::Values(LineCase{R"({"id": 1, "calculator": "x", "inputs": {"a": 1}})", Problem::None, true},
                      LineCase{R"({"inputs": {"a": [1, {"b": 2}]}, "calculator": "x", "id": {"k": [1]}})",
                               Problem::None, true},
                      LineCase{R"({"calculator": "x", "inputs": null})", Problem::None, false},
                      LineCase{R"({"calculator": "x", "inputs": {"a": 1})", Problem::Malformed, false},
                      LineCase{R"({"calculator": "x"} trailing)", Problem::Malformed, false},
                      LineCase{R"("just text")", Problem::NotObject, false},
                      LineCase{R"([{"id": 1}])", Problem::NotObject, false},
                      LineCase{R"({"calculator": ["x"], "id": 5})", Problem::CalculatorNotText, true},
                      LineCase{R"({"inputs": [1, 2], "id": 5})", Problem::InputsNotObject, true},
                      LineCase{R"({"input": {"a": 1}, "id": "e"})", Problem::UnknownKey, true}));

// Inputs come out as pairs of key and raw JSON value, in the order they stand in the inputs
// object, even when inputs is written before id and calculator. The id keeps its whole nested
// value.
TEST(ReadJsonLine, CollectsInputsInOrderWithTheirValuesWhateverTheKeyOrder) {
    JsonLine line;
    ASSERT_TRUE(ReadJsonLine(R"({"inputs": {"Age": 40, "OtherExp": [1.5, 2], "S": "01/03/2009"}, )"
                             R"("id": ["a", {"b": null}], "calculator": "monthly-check"})",
                             line));
    EXPECT_EQ(line.calculator, "monthly-check");
    EXPECT_EQ(line.id, json::parse(R"(["a", {"b": null}])"));
    ASSERT_EQ(line.inputs.size(), 3u);
    EXPECT_EQ(line.inputs[0].first, "Age");
    EXPECT_EQ(line.inputs[0].second, 40);
    EXPECT_EQ(line.inputs[1].second, json::parse("[1.5, 2]"));
    EXPECT_EQ(line.inputs[2].second, "01/03/2009");
}

// The second line has neither id nor inputs, so hasId and inputs must be cleared rather than left
// over from the first read.
TEST(ReadJsonLine, ReusedRecordForgetsThePreviousLine) {
    JsonLine line;
    ASSERT_TRUE(ReadJsonLine(R"({"id": 1, "calculator": "a", "inputs": {"x": 1}})", line));
    ASSERT_TRUE(ReadJsonLine(R"({"calculator": "b"})", line));
    EXPECT_FALSE(line.hasId);
    EXPECT_EQ(line.calculator, "b");
    EXPECT_TRUE(line.inputs.empty());
}

} // namespace
} // namespace salvero::cli
