#include <csignal>
#include <filesystem>
#include <iostream>
#include <map>

#include "files/safe_file.h"
#include "tools/tuko-map/output.h"
#include "tools/tuko-map/text_input.h"
#include "tools/tuko-map/tool.h"

namespace tuko::map_tool {

namespace {

// What is wrong, without the level it is wrong with: errors of one cause are
// told once, with a count of the others.
std::string Cause_of(const std::string& message) {
    if (message.rfind("level ", 0) != 0) return message;
    const auto colon = message.find(": ");
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

struct Found {
    std::string first;  // "FILE:LINE: message" of the first error of its cause
    std::int64_t more = 0;
};

// The summary on standard output. The file is the result: once it is
// replaced, a summary that cannot be written (a full disk, a closed
// descriptor, a pipe without reader) is a warning, and the exit code stays 0.
void Tell_written(const std::string& path, std::size_t levels) {
    const std::string summary =
        path + ": " + std::to_string(levels) + (levels == 1 ? " level" : " levels");
    signal(SIGPIPE, SIG_IGN);  // a pipe without reader is told as EPIPE, not by dying
    std::cout << summary << "\n";
    const std::string failed = Flush_standard_output_after_result();
    if (!failed.empty())
        std::cerr << "tuko-map: warning: " << summary
                  << " written, but this summary could not be: " << failed << "\n";
}

}  // namespace

// Text levels into one map file. Nothing is written unless every level can be stored.
int Import(const Args& args) {
    std::string out_path;
    bool out_given = false;
    std::vector<std::string> inputs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-o") {
            if (++i == args.size() || args[i].empty()) throw Tool_error("-o needs a file name");
            out_path = args[i];
            out_given = true;
        } else {
            inputs.push_back(args[i]);
        }
    }
    if (inputs.empty()) throw Tool_error("usage: tuko-map import [-o OUT] FILE...");
    if (!out_given) {
        out_path = std::filesystem::path(inputs[0]).replace_extension(".mp");
        // A text already named .mp would be replaced by its own map file unasked.
        std::error_code error;
        for (const auto& input : inputs)
            if (std::filesystem::equivalent(input, out_path, error))
                throw Tool_error(input + ": the map file would replace this text; name it with -o");
    }

    std::vector<Records> levels;
    std::vector<std::string> order;  // causes in the order they were first met
    std::map<std::string, Found> errors;
    for (const auto& input : inputs) {
        const Text_import text = Import_text(Read_text_input(input));
        if (text.levels.empty() && text.errors.empty())
            throw Tool_error(input + ": holds no level");
        levels.insert(levels.end(), text.levels.begin(), text.levels.end());
        for (const Text_error& e : text.errors) {
            const std::string cause = Cause_of(e.message);
            auto [at, added] = errors.try_emplace(cause);
            if (added) {
                at->second.first = input + ":" + std::to_string(e.line) + ": " + e.message;
                order.push_back(cause);
            } else {
                ++at->second.more;
            }
        }
    }
    if (!order.empty()) {
        auto line = [&](const std::string& cause) {
            const Found& f = errors.at(cause);
            if (f.more == 0) return f.first;
            return f.first + " (and " + std::to_string(f.more) + " more like it)";
        };
        for (std::size_t i = 0; i + 1 < order.size(); ++i)
            std::cerr << "tuko-map: " << line(order[i]) << "\n";
        throw Tool_error(line(order.back()) + "; nothing written");
    }
    files::Replace_file_safely(out_path, Encode_levels(levels));
    Tell_written(out_path, levels.size());
    return 0;
}

}  // namespace tuko::map_tool
