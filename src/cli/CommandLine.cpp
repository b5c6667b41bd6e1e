// salvero-calc's command line: options, files (written whole or not at all), exit status.
#include "calculators/InputValues.h"
#include "cli/AnswerOutput.h"
#include "cli/BatchRunner.h"
#include "cli/Messages.h"
#include "taxrules/TaxYearNames.h"

#include <cerrno>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include <unistd.h>

namespace salvero::cli {

namespace {

// An option of the command line, GNU style: a long name, a letter, and whether it takes a value.
struct OptionSpec {
    const char* name;
    char letter;
    bool takesValue;
};

constexpr OptionSpec kOptions[] = {
    {"format", 'f', true},   {"calculator", 'c', true}, {"input", 'i', true}, {"output", 'o', true},
    {"settings", 's', true}, {"display", 'd', false},    {"keep", 'k', true},  {"list", 'l', false},
    {"help", 'h', false},    {"version", 'V', false},   {"year", 'y', true},  {"compare-year", '\0', true},
};

// An option as given, with its value when it takes one.
struct GivenOption {
    const OptionSpec* spec;
    std::optional<std::string> value; // nullopt: no value followed
};

struct ParsedArguments {
    std::vector<GivenOption> options;
    std::vector<std::string> operands;
};

// GNU's conventions: "--name=VALUE", "--name VALUE", a long name shortened to any unique beginning, "-x",
// "-xVALUE", "-x VALUE", letters together ("-dl"), options and operands in any order, "--" ending the
// options, and "-" an operand (the standard stream). Returns the message of a usage error.
std::optional<std::string> ParseArguments(int argc, char** argv, ParsedArguments& parsed) {
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (optionsEnded || arg == "-" || !arg.starts_with('-')) {
            parsed.operands.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg.starts_with("--")) {
            const auto eq = arg.find('=');
            const std::string_view name = arg.substr(2, eq == std::string_view::npos ? arg.npos : eq - 2);
            // The option of that name, else the only one that begins so.
            const OptionSpec* found = nullptr;
            std::string candidates;
            int beginning = 0;
            for (const OptionSpec& spec : kOptions) {
                const std::string_view full = spec.name;
                if (full == name) {
                    found = &spec;
                    beginning = 1;
                    break;
                }
                if (!name.empty() && full.starts_with(name)) {
                    candidates += std::string(candidates.empty() ? "" : ", ") + "--" + spec.name;
                    found = &spec;
                    ++beginning;
                }
            }
            const std::string shown = "--" + std::string(name);
            if (!found)
                return "unknown option " + shown;
            if (beginning > 1)
                return "option " + shown + " is ambiguous: " + candidates;
            GivenOption given{found, std::nullopt};
            if (eq != std::string_view::npos) {
                if (!found->takesValue)
                    return "--" + std::string(found->name) + " takes no value";
                given.value = std::string(arg.substr(eq + 1));
            } else if (found->takesValue && i + 1 < argc) {
                given.value = argv[++i];
            }
            parsed.options.push_back(std::move(given));
            continue;
        }
        // One or more letters; a letter that takes a value takes the rest of the word, or the next word.
        for (std::size_t k = 1; k < arg.size(); ++k) {
            const auto spec = std::find_if(std::begin(kOptions), std::end(kOptions),
                                           [&](const OptionSpec& o) { return o.letter == arg[k]; });
            if (spec == std::end(kOptions))
                return "unknown option -" + std::string(1, arg[k]);
            GivenOption given{spec, std::nullopt};
            if (spec->takesValue) {
                if (k + 1 < arg.size())
                    given.value = std::string(arg.substr(k + 1));
                else if (i + 1 < argc)
                    given.value = argv[++i];
                parsed.options.push_back(std::move(given));
                break;
            }
            parsed.options.push_back(std::move(given));
        }
    }
    return std::nullopt;
}

// The system's words for a failed file operation ("No such file or directory").
std::string Reason(int error) {
    return std::strerror(error != 0 ? error : EIO);
}

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = std::min(text.find(',', start), text.size());
        if (end > start)
            items.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return items;
}

} // namespace

int BatchMain(int argc, char** argv, std::istream& stdIn, std::ostream& stdOut, std::ostream& stdErr) {
    return BatchMain(argc, argv, stdIn, stdOut, stdErr, ProgramSettingsPlaces());
}

int BatchMain(int argc, char** argv, std::istream& stdIn, std::ostream& stdOut, std::ostream& toStdErr,
              const SettingsPlaces& places) {
    // Every message in the language of the environment, as the program's window speaks.
    const Messages messages(MessageLanguageFromEnvironment());
    TranslatedLines stdErr(toStdErr, messages);
    RunOptions options;
    std::string inputPath, outputPath, settingsPath;
    bool list = false, help = false, version = false, keepGiven = false;
    const auto usageError = [&](const std::string& text) {
        stdErr << "salvero-calc: " << text << "\n" << Usage;
        return 2;
    };
    ParsedArguments parsed;
    if (const auto refused = ParseArguments(argc, argv, parsed))
        return usageError(*refused);
    for (const GivenOption& given : parsed.options) {
        const std::string_view name = given.spec->name;
        const auto value = [&](std::string& into) {
            into = given.value.value_or(std::string());
            return !into.empty();
        };
        std::string text;
        if (name == "list" || name == "help" || name == "version" || name == "display") {
            list |= name == "list";
            help |= name == "help";
            version |= name == "version";
            options.display |= name == "display";
        } else if (name == "format") {
            if (!value(text) || (text != "jsonl" && text != "csv"))
                return usageError("--format takes jsonl or csv");
            options.format = text == "csv" ? Format::Csv : Format::Jsonl;
        } else if (name == "calculator") {
            if (!value(options.calculator))
                return usageError("--calculator takes a name");
        } else if (name == "input") {
            if (!value(inputPath))
                return usageError("--input takes a file name (- for standard input)");
        } else if (name == "output") {
            if (!value(outputPath))
                return usageError("--output takes a file name (- for standard output)");
        } else if (name == "settings") {
            if (!value(settingsPath))
                return usageError("--settings takes the file name of a settings database");
        } else if (name == "year" || name == "compare-year") {
            if (!value(text))
                return usageError(name == "year" ? "--year takes a tax year such as 2024/25"
                                                 : "--compare-year takes a tax year such as 2025/26");
            const TaxYearFacts* year = TaxYearNamed(text);
            if (!year)
                return usageError(UnknownTaxYearText(text));
            (name == "year" ? options.year : options.compareYear) = year;
        } else if (name == "keep") {
            if (!value(text))
                return usageError("--keep takes column names separated by commas");
            for (auto& column : SplitList(text))
                options.keep.push_back(std::move(column));
            keepGiven = true;
        }
    }
    // One FILE operand, the input; it and --input may not both name one.
    if (parsed.operands.size() > 1)
        return usageError("unexpected operand " + parsed.operands[1] + ": only one FILE is read");
    if (!parsed.operands.empty()) {
        if (!inputPath.empty())
            return usageError("the input is named twice: --input " + inputPath + " and " + parsed.operands[0]);
        inputPath = parsed.operands[0];
    }
    if (inputPath == "-")
        inputPath.clear();
    if (outputPath == "-")
        outputPath.clear();
    // What --help, --list and --version print must arrive whole: a full disk or a closed pipe is an error.
    // (errno is cleared before each such text is written: the failure may come from any write of it.)
    const auto printed = [&] {
        stdOut.flush();
        if (stdOut)
            return 0;
        stdErr << "salvero-calc: cannot write the output: " << Reason(errno) << "\n";
        return 2;
    };
    if (version) {
        errno = 0;
        std::string text = messages.Text(VersionText);
        text.replace(text.find("%1"), 2, SALVERO_VERSION);
        stdOut << text;
        return printed();
    }

    // The settings a line leaves out: --settings, else the program's own database, else a new
    // installation's values.
    const std::string settingsFile = settingsPath.empty() ? FindProgramSettings(places) : settingsPath;
    std::optional<std::string> settingsError;
    if (!settingsFile.empty())
        settingsError = ReadSettingsFile(settingsFile, options.settings);
    const std::string settingsLine =
        settingsError ? "cannot be read: " + *settingsError : options.settings.Describe();

    const Registry& registry = CalculatorsFor(options.year ? *options.year : NewInstallationTaxYear);
    if (help) {
        errno = 0;
        stdOut << messages.Text(Usage) << messages.Text(OptionsHelp) << "\n"
               << messages.Line("Settings in force for the inputs a line leaves out: " + settingsLine) << "\n";
        return printed();
    }
    if (list) {
        errno = 0;
        PrintCatalogue(registry, options.settings, stdOut);
        if (settingsError)
            stdOut << "\n" << messages.Line("The settings database " + settingsLine) << "\n";
        return printed();
    }
    if (settingsError) {
        stdErr << "salvero-calc: the settings " << (settingsPath.empty() ? "database of the program " : "")
               << settingsLine << (settingsPath.empty() ? " (--settings FILE names another)" : "") << "\n";
        return 2;
    }
    const CalculatorDef* csvCalc = nullptr;
    if (!options.calculator.empty()) {
        csvCalc = registry.Find(options.calculator);
        if (!csvCalc) {
            stdErr << "salvero-calc: unknown calculator " << options.calculator << " (see --list)\n";
            return 2;
        }
    }
    if (keepGiven && options.format != Format::Csv)
        return usageError("--keep names CSV columns: it goes with --format csv");
    if (csvCalc) {
        // A kept column is one the tool leaves alone: never an input (that would be ignored) nor one it
        // writes.
        for (const auto& name : options.keep) {
            const bool input = std::any_of(csvCalc->inputs.begin(), csvCalc->inputs.end(),
                                           [&](const InputSpec& s) { return s.key == name; });
            bool written = name == "message" || name == "error";
            for (std::size_t i = 0; i < csvCalc->outputs.size(); ++i)
                written |= CsvOutputName(*csvCalc, i) == name;
            if (input || written)
                return usageError("--keep " + name + ": " + name + " is " +
                                  (input ? "an input" : "an output column") + " of " + csvCalc->name);
        }
    }

    std::ifstream inFile;
    std::istream* in = &stdIn;
    if (!inputPath.empty()) {
        std::error_code ec;
        errno = 0;
        if (std::filesystem::is_directory(inputPath, ec))
            errno = EISDIR;
        else
            inFile.open(inputPath, std::ios::binary);
        if (!inFile.is_open()) {
            stdErr << "salvero-calc: cannot read " << inputPath << ": " << Reason(errno) << "\n";
            return 2;
        }
        in = &inFile;
    }
    // The output goes to a temporary file beside the named one and takes its name only when complete; a
    // failure or an interruption (Ctrl+C, a shutdown) removes it and leaves an earlier file as it was.
    AnswerOutput output(stdOut);
    if (const auto problem = output.Open(outputPath, inputPath, &stdIn == &std::cin)) {
        stdErr << "salvero-calc: " << *problem << "\n";
        return 2;
    }
    std::ostream* out = &output.Stream();
    bool allGood = false;
    try {
        allGood = options.format == Format::Csv ? RunCsv(registry, options, *in, *out)
                                                : RunJsonLines(registry, options, *in, *out);
    } catch (const NoCsvCalculator& e) {
        output.Abandon();
        return usageError(e.what());
    } catch (const std::exception& e) {
        // Not expected of any input; reported as a usage-class failure, and no half-written file is left.
        output.Abandon();
        stdErr << "salvero-calc: internal error: " << e.what() << "\n";
        return 2;
    }
    if (const auto problem = output.Finish()) {
        stdErr << "salvero-calc: " << *problem << "\n";
        return 2;
    }
    return allGood ? 0 : 1;
}

} // namespace salvero::cli
