#pragma once

#include <string>
#include <string_view>

// What the report template reader and filler must hold to for any template at all, checked on one input:
// the fuzz target aborts on a broken rule, and the regression test runs every kept input through the same
// checks. Empty when the rules hold, else the rule broken.
namespace salvero::fuzz {

// The input is a template file's bytes; a first byte below 8 is taken off and picks how the record's
// fields are filled (numbers, zeros and empty texts, texts in figure fields, nothing at all). The record
// holds every field the template names except those whose name is 7 or 14 … characters long, which are
// missing from it. Rules: reading and filling never crash nor run without end; a report is either made
// or refused with a message naming the file; a report made holds no "{{" left over, is within the size
// limit, is the same on a second filling, and is the template's own text where it has no placeholder.
std::string CheckTemplateFilling(std::string_view input);

} // namespace salvero::fuzz
