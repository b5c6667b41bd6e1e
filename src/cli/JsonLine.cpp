/*
 * Turns one line of JSON text into a JsonLine through the library's event parser, so no whole
 * document tree is built. LineEvents keeps m_depth for the containers of the line itself: 1 is the
 * line's object and 2 is its "inputs" object. Every other value is captured into a json tree
 * through a stack of pointers: an id into the line, each input into its own entry, and calculator,
 * year or unknown keys into a scratch value. Most problems keep the first one noted and let
 * parsing go on, while others stop it. ReadJsonLine clears the line, runs the parse and then
 * settles the final problem.
 */
#include "cli/JsonLine.h"

namespace salvero::cli {
namespace {

using nlohmann::json;

class LineEvents final : public nlohmann::json_sax<json> {
public:
    explicit LineEvents(JsonLine& line) : m_line(line) {}

    bool null() override { return Scalar(json(nullptr)); }
    bool boolean(bool v) override { return Scalar(json(v)); }
    bool number_integer(number_integer_t v) override { return Scalar(json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return Scalar(json(v)); }
    bool number_float(number_float_t v, const string_t& /*text*/) override { return Scalar(json(v)); }
    bool string(string_t& v) override { return Scalar(json(std::move(v))); }
    bool binary(binary_t& /*v*/) override { return Scalar(json()); }

    bool start_object(std::size_t /*size*/) override { return Open(json::value_t::object); }
    bool start_array(std::size_t /*size*/) override { return Open(json::value_t::array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& k) override {
        if (m_capturing) {
            // While a value is being captured, a key names a member of a nested object inside it,
            // and Place stores the next value under this key.
            m_pendingKey = std::move(k);
            return true;
        }
        if (m_depth == 1) {
            // A second id, calculator, inputs or year finds its bit already set: with keys id,
            // inputs, id, m_topSeen goes 1, then 5, and 1 & 5 flags DuplicateKey. Any other key
            // maps to 0 and is never flagged here.
            const int seen = k == "id" ? 1 : k == "calculator" ? 2 : k == "inputs" ? 4 : k == "year" ? 8 : 0;
            if (seen & m_topSeen)
                NoteKey(JsonLine::Problem::DuplicateKey, k);
            m_topSeen |= seen;
            m_topKey = std::move(k);
        } else {
            // Not capturing at depth 2 only happens inside the inputs object, so this key names an
            // input, and Begin later moves it into a new entry.
            m_inputKey = std::move(k);
        }
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& token,
                     const nlohmann::detail::exception& ex) override {
        // The library refuses a number beyond the doubles (id 406, "number overflow") as a parse error.
        if (ex.id == 406 && m_line.problem == JsonLine::Problem::None) {
            m_line.problem = JsonLine::Problem::NumberTooLarge;
            if (m_inInputs) // the input whose value holds the number
                m_line.key = m_capturing && !m_line.inputs.empty() ? m_line.inputs.back().first : m_inputKey;
            m_line.token = token.substr(0, 40);
            return false;
        }
        // A TooDeep already noted is kept, and any other earlier problem gives way to Malformed.
        if (m_line.problem != JsonLine::Problem::TooDeep)
            m_line.problem = JsonLine::Problem::Malformed;
        return false;
    }

private:
    // The first problem noted stays, and later ones are dropped.
    void Note(JsonLine::Problem problem) {
        if (m_line.problem == JsonLine::Problem::None)
            m_line.problem = problem;
    }

    void NoteKey(JsonLine::Problem problem, const std::string& key) {
        if (m_line.problem == JsonLine::Problem::None) {
            m_line.problem = problem;
            m_line.key = key;
        }
    }

    // Where the value that starts now belongs; false when the line cannot be a case at all.
    bool Begin(json::value_t type) {
        if (m_depth == 0) {
            // Any top-level value other than an object sets NotObject over any earlier problem and
            // stops the parse.
            if (type != json::value_t::object) {
                m_line.problem = JsonLine::Problem::NotObject;
                return false;
            }
            return true;
        }
        // Each value directly inside inputs becomes its own (key, value) entry, in the order the
        // inputs appear, and is captured in place.
        if (m_depth == 2 && m_inInputs) {
            m_line.inputs.emplace_back(std::move(m_inputKey), json());
            StartCapture(&m_line.inputs.back().second);
            return true;
        }
        // depth 1: the value of a key of the line itself
        if (m_topKey == "id") {
            m_line.hasId = true;
            StartCapture(&m_line.id);
        } else if (m_topKey == "calculator") {
            // A calculator that is not a string is noted but still captured into scratch, so the
            // parse can step over it. Scalar copies out a string value.
            if (type != json::value_t::string)
                Note(JsonLine::Problem::CalculatorNotText);
            StartCapture(&m_scratch);
        } else if (m_topKey == "year") {
            m_line.hasYear = true;
            if (type != json::value_t::string)
                Note(JsonLine::Problem::YearNotText);
            StartCapture(&m_scratch);
        } else if (m_topKey == "inputs") {
            // The inputs object itself is not captured: its members then arrive at depth 2 as
            // separate entries. A null inputs value is taken without a problem and thrown away.
            if (type == json::value_t::object) {
                m_enteringInputs = true;
            } else {
                if (type != json::value_t::null)
                    Note(JsonLine::Problem::InputsNotObject);
                StartCapture(&m_scratch);
            }
        } else {
            NoteKey(JsonLine::Problem::UnknownKey, m_topKey);
            StartCapture(&m_scratch);
        }
        return true;
    }

    void StartCapture(json* root) {
        m_capturing = true;
        m_root = root;
        m_stack.clear();
    }

    // With nothing open, the value replaces the root. An array parent appends it. An object parent
    // stores it under m_pendingKey, where a repeated key notes DuplicateKey and the later value
    // replaces the earlier one. The returned pointer lets Open push a new container.
    json* Place(json&& value) {
        if (m_stack.empty()) {
            *m_root = std::move(value);
            return m_root;
        }
        json& parent = *m_stack.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        if (parent.contains(m_pendingKey))
            NoteKey(JsonLine::Problem::DuplicateKey, m_pendingKey);
        json& slot = parent[m_pendingKey];
        slot = std::move(value);
        return &slot;
    }

    bool Scalar(json&& value) {
        if (!m_capturing) {
            if (!Begin(value.type()))
                return false;
            if (!m_capturing)
                return true;
        }
        // Only a string that is the whole value of calculator or year is copied into the line.
        // Unknown keys also capture into scratch, but m_topKey keeps them out.
        if (m_root == &m_scratch && m_stack.empty() && m_depth == 1 && value.is_string()) {
            if (m_topKey == "calculator")
                m_line.calculator = value.get_ref<const std::string&>();
            else if (m_topKey == "year")
                m_line.year = value.get_ref<const std::string&>();
        }
        Place(std::move(value));
        // A scalar with no container open is the whole captured value, so the capture ends with
        // it.
        if (m_stack.empty())
            m_capturing = false;
        return true;
    }

    bool Open(json::value_t type) {
        // Deeply nested values are refused before anything recursive (a copy, a text) meets them.
        if (m_depth + static_cast<int>(m_stack.size()) >= JsonLine::MaxDepth) {
            Note(JsonLine::Problem::TooDeep);
            return false;
        }
        if (!m_capturing) {
            if (!Begin(type))
                return false;
            if (!m_capturing) {
                ++m_depth;
                // m_inInputs turns on only after the depth rises to 2, so keys read from then on
                // are treated as input keys.
                if (m_enteringInputs) {
                    m_inInputs = true;
                    m_enteringInputs = false;
                }
                return true;
            }
        }
        // The captured container is placed first, and then its pointer is pushed so its members go
        // inside it.
        m_stack.push_back(Place(json(type)));
        return true;
    }

    bool Close() {
        if (m_capturing) {
            m_stack.pop_back();
            if (m_stack.empty())
                m_capturing = false;
            return true;
        }
        // Leaving depth 2 means the inputs object has closed.
        if (m_depth == 2)
            m_inInputs = false;
        --m_depth;
        return true;
    }

    JsonLine& m_line;
    int m_depth = 0; // containers of the line itself that are open: 1 the line, 2 its inputs
    bool m_inInputs = false;
    bool m_enteringInputs = false;
    int m_topSeen = 0; // which of id (1), calculator (2), inputs (4) and year (8) the line has named
    std::string m_topKey;
    std::string m_inputKey;

    bool m_capturing = false; // building one value (an id, an input, or one that is thrown away)
    json* m_root = nullptr;
    // Pointers to the captured containers that are still open, innermost last; Place always writes
    // into the back one.
    std::vector<json*> m_stack;
    std::string m_pendingKey;
    // Receives values that are checked or thrown away: calculator, year, a non-object inputs and
    // unknown keys.
    json m_scratch;
};

} // namespace

// Resets every field, so one JsonLine can be reused for line after line.
void JsonLine::Clear() {
    problem = Problem::None;
    key.clear();
    token.clear();
    hasId = false;
    id = nullptr;
    calculator.clear();
    hasYear = false;
    year.clear();
    inputs.clear();
}

bool ReadJsonLine(std::string_view text, JsonLine& line) {
    line.Clear();
    LineEvents events(line);
    const bool ok = json::sax_parse(text.begin(), text.end(), &events);
    // A parse that stopped without noting a problem still counts as malformed.
    if (!ok && line.problem == JsonLine::Problem::None)
        line.problem = JsonLine::Problem::Malformed;
    // An id read only in part, or not at all, is not copied back.
    using P = JsonLine::Problem;
    // Problems such as UnknownKey, DuplicateKey or CalculatorNotText let the parse run to the end,
    // so the id stays whole for those.
    if (line.problem == P::Malformed || line.problem == P::NotObject || line.problem == P::TooDeep ||
        line.problem == P::NumberTooLarge)
        line.hasId = false;
    return line.problem == JsonLine::Problem::None;
}

} // namespace salvero::cli
