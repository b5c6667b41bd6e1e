// salvero-calc's command line: options, files (written whole or not at all), exit status.
#include "cli/AnswerOutput.h"
#include "cli/BatchRunner.h"
#include "cli/InputValues.h"

#include <cerrno>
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

const char* const Usage =
    "usage: salvero-calc [--format jsonl|csv] [--calculator NAME] [--input FILE] [--output FILE]\n"
    "                    [--settings FILE] [--display] [--keep COL,...]\n"
    "       salvero-calc --list | --help | --version\n";

const char* const OptionsHelp =
    "\n"
    "  --format jsonl|csv  JSON Lines (the default) or CSV; CSV needs --calculator or a \"calculator\"\n"
    "                      column. A CSV file may use commas, semicolons or tabs (taken from the header\n"
    "                      row); with semicolons or tabs numbers have a decimal comma. An \"id\" column\n"
    "                      passes through.\n"
    "  --calculator NAME   the calculator of every line (--list names them)\n"
    "  --input FILE        read FILE instead of standard input (- is standard input)\n"
    "  --output FILE       write FILE (complete, or not at all) instead of standard output\n"
    "                      (- is standard output)\n"
    "  --settings FILE     take the settings a line leaves out from this settings database\n"
    "                      (default: the program's own Settings.mdb)\n"
    "  --display           write figures as the windows show them (two decimals or whole Rand)\n"
    "  --keep COL,...      CSV columns that are not inputs and pass through to the output\n"
    "  --list              the calculators with their inputs, defaults, ranges and outputs\n"
    "  --version           the version of salvero-calc\n"
    "\n"
    "A long option's value may also follow an equals sign: --format=csv.\n"
    "Exit status: 0 every line calculated, 1 some line has an error, 2 usage error.\n";

const char* const VersionText =
    "salvero-calc (Salvero 2010) " SALVERO_VERSION "\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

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

int BatchMain(int argc, char** argv, std::istream& stdIn, std::ostream& stdOut, std::ostream& stdErr,
              const SettingsPlaces& places) {
    RunOptions options;
    std::string inputPath, outputPath, settingsPath;
    bool list = false, help = false, version = false, keepGiven = false;
    const auto usageError = [&](const std::string& text) {
        stdErr << "salvero-calc: " << text << "\n" << Usage;
        return 2;
    };
    for (int i = 1; i < argc; ++i) {
        // GNU long options: "--input FILE" or "--input=FILE".
        std::string_view arg = argv[i];
        std::optional<std::string> attached;
        if (arg.starts_with("--")) {
            if (const auto eq = arg.find('='); eq != std::string_view::npos) {
                attached = std::string(arg.substr(eq + 1));
                arg = arg.substr(0, eq);
            }
        }
        const auto value = [&](std::string& into) {
            if (attached) {
                into = *attached;
            } else {
                if (i + 1 >= argc)
                    return false;
                into = argv[++i];
            }
            return !into.empty();
        };
        const auto takesNoValue = [&](std::string_view name) {
            return attached ? std::optional<int>(usageError(std::string(name) + " takes no value"))
                            : std::nullopt;
        };
        std::string text;
        if (arg == "--list" || arg == "--help" || arg == "--version" || arg == "--display") {
            if (const auto refused = takesNoValue(arg))
                return *refused;
            list |= arg == "--list";
            help |= arg == "--help";
            version |= arg == "--version";
            options.display |= arg == "--display";
        } else if (arg == "-h") {
            help = true;
        } else if (arg == "--format") {
            if (!value(text) || (text != "jsonl" && text != "csv"))
                return usageError("--format takes jsonl or csv");
            options.format = text == "csv" ? Format::Csv : Format::Jsonl;
        } else if (arg == "--calculator") {
            if (!value(options.calculator))
                return usageError("--calculator takes a name");
        } else if (arg == "--input") {
            if (!value(inputPath))
                return usageError("--input takes a file name (- for standard input)");
        } else if (arg == "--output") {
            if (!value(outputPath))
                return usageError("--output takes a file name (- for standard output)");
        } else if (arg == "--settings") {
            if (!value(settingsPath))
                return usageError("--settings takes the file name of a settings database");
        } else if (arg == "--keep") {
            if (!value(text))
                return usageError("--keep takes column names separated by commas");
            for (auto& name : SplitList(text))
                options.keep.push_back(std::move(name));
            keepGiven = true;
        } else {
            return usageError("unknown option " + std::string(argv[i]));
        }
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
        stdOut << VersionText;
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

    const Registry& registry = AllCalculators();
    if (help) {
        errno = 0;
        stdOut << Usage << OptionsHelp
               << "\nSettings in force for the inputs a line leaves out: " << settingsLine << "\n";
        return printed();
    }
    if (list) {
        errno = 0;
        PrintCatalogue(registry, options.settings, stdOut);
        if (settingsError)
            stdOut << "\nThe settings database " << settingsLine << "\n";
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
